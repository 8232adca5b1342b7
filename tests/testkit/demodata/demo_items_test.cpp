// The demo character's carried items, its passive skill and its quest read
// back through the client's own records; every piece of equipment it wears
// or carries has its icons, and every quest tracker goal the demo server
// sets names an item the tracker can name.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "../../support/demo_set_fixture.h"
#include "character/inventory/inventory.h"
#include "character/social/quest_log.h"
#include "character/stats/passive_buffs.h"
#include "data/cache/bullet_data.h"
#include "data/cache/item_data.h"
#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"
#include "net/handlers/field/set_field_handler.h"
#include "net/handlers/quill/quill_quests_handler.h"
#include "testserver/scenario.h"
#include "ui/windows/quest/quest_tracker_data.h"

namespace pq {
namespace {

class DemoItems : public test::DemoSetTest {};

testserver::Scenario demo_items_scenario() {
    std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
    EXPECT_TRUE(file);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return testserver::Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
}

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

// Read from the archives rather than the item cache, which keeps what an
// earlier test of the process built from other archives.
TEST_F(DemoItems, EveryEquipTheCharacterWearsOrCarriesHasItsIcons) {
    const testserver::Scenario scenario = demo_items_scenario();
    size_t equips = 0;
    for (const testserver::Scenario::Step& step : scenario.steps()) {
        if (step.kind != testserver::Scenario::Step::Kind::SEND || step.packets[0].opcode() != 125)
            continue;
        const std::vector<uint8_t>& body = step.packets[0].body();
        PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 2, body.size() - 2);
        const SetFieldPacket packet = parse_set_field(reader);
        ASSERT_TRUE(packet.entry.has_value());
        for (const ItemRecord& item : packet.entry->inventory.items) {
            if (ItemData::prefix_of(item.item_id) != 1)
                continue;
            const NxNode info = ItemData::locate(item.item_id).info;
            for (const char* icon : {"icon", "iconRaw"}) {
                const NxNode node = info[icon];
                EXPECT_EQ(node.data_type(), NxNode::BITMAP) << item.item_id << " " << icon;
                EXPECT_GT(node.get_bitmap().width(), 0u) << item.item_id << " " << icon;
            }
            ++equips;
        }
    }
    // The helmet, tunic, trousers, boots and sword worn; the great sword and
    // the cap carried.
    EXPECT_EQ(equips, 7u);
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

// The tracker names a goal's item only when the item has its record in
// Item.nx and its name in String.nx; otherwise it shows "Item <id>". Read from
// the archives rather than the item cache (see above).
class DemoTrackerGoals : public test::DemoSetTest {
protected:
    void SetUp() override {
        reset_quest_tracker_data();
        DemoSetTest::SetUp();
    }
    void TearDown() override {
        reset_quest_tracker_data();
        DemoSetTest::TearDown();
    }
};

TEST_F(DemoTrackerGoals, EveryGoalTheServerSetsNamesAnItemWithItsRecordAndIcon) {
    const testserver::Scenario scenario = demo_items_scenario();
    bool found = false;
    for (const testserver::Scenario::Step& step : scenario.steps()) {
        if (step.kind != testserver::Scenario::Step::Kind::SEND)
            continue;
        for (const testserver::Packet& packet : step.packets) {
            if (packet.opcode() != 426)
                continue;
            found = true;
            const std::vector<uint8_t>& body = packet.body();
            PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 2, body.size() - 2);
            QuillQuestsHandler().handle(reader);
            ASSERT_FALSE(quest_tracker_list().entries.empty()) << step.text;
            for (const QuestTrackerEntry& goal : quest_tracker_list().entries) {
                SCOPED_TRACE("goal " + std::to_string(goal.objective_id) + ", item " + std::to_string(goal.item_id));
                const ItemData::Location where = ItemData::locate(goal.item_id);
                EXPECT_TRUE(where.info.exists());
                EXPECT_FALSE(where.text["name"].to_string().empty());
                EXPECT_EQ(where.info["icon"].data_type(), NxNode::BITMAP);
            }
        }
    }
    EXPECT_TRUE(found) << "the scenario sets no tracker goals";
}

}  // namespace
}  // namespace pq
