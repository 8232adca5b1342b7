// The demo character's carried items, its passive skill and its quest read
// back through the client's own records.

#include <gtest/gtest.h>

#include "../../support/demo_set_fixture.h"
#include "character/inventory/inventory.h"
#include "character/social/quest_log.h"
#include "character/stats/passive_buffs.h"
#include "data/cache/bullet_data.h"
#include "data/cache/item_data.h"
#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"

namespace pq {
namespace {

class DemoItems : public test::DemoSetTest {};

TEST_F(DemoItems, CarriedItemsHaveRecordsAndIcons) {
    for (int32_t id : {2000000, 2000001, 2060000, 2070000, 3010000, 4000000}) {
        const ItemData& item = ItemData::get(id);
        EXPECT_TRUE(item.is_valid()) << id;
        EXPECT_FALSE(item.get_name().empty()) << id;
        EXPECT_TRUE(item.get_icon(false).is_valid()) << id;
    }
    EXPECT_EQ(BulletData::get(2060000).get_watk(), 1);
    EXPECT_EQ(BulletData::get(2070000).get_watk(), 15);
    EXPECT_NE(BulletData::get(2070000).get_animation().get_dimensions(), Point<int16_t>(0, 0));
    EXPECT_TRUE(nx_item.resolve("Install/0301.img/03010000/effect/0").exists());

    Inventory inventory;
    inventory.add_item(InventoryType::USE, 1, 2070000, false, 0, 300, "", 0);
    inventory.recalc_totals(147);
    EXPECT_EQ(inventory.get_bullet_slot(), 1);
    EXPECT_EQ(inventory.get_stat(EquipStat::ATTACK), 15);
}

TEST_F(DemoItems, BowPracticeRaisesMastery) {
    EXPECT_TRUE(SkillData::get(3100000).is_passive());
    CharStatsRecord record;
    record.stats[static_cast<std::size_t>(BasicStat::JOB)] = 310;
    CharStats stats(record);
    stats.set_weapon_type(145);
    stats.init_totals();
    PassiveBuffs().apply_buff(stats, 3100000, 20);
    EXPECT_FLOAT_EQ(stats.get_mastery(), 0.6f);
    EXPECT_EQ(stats.get_total(EquipStat::ACCURACY), 20);
}

TEST_F(DemoItems, QuestAsksForPeltsAndKills) {
    QuestLog log;
    Inventory inventory;
    inventory.add_item(InventoryType::ETC, 1, 4000000, false, 0, 10, "", 0);
    log.add_started(1000, "004");
    EXPECT_FALSE(log.can_complete(1000, inventory));
    log.add_started(1000, "005");
    EXPECT_TRUE(log.can_complete(1000, inventory));
    inventory.modify(InventoryType::ETC, 1, 1, 9, InventoryMove::NONE);
    EXPECT_FALSE(log.can_complete(1000, inventory));
}

}  // namespace
}  // namespace pq
