// The demo character's attack skill read back as the client's own move, and
// the skills its book lists.

#include <gtest/gtest.h>

#include <string>

#include "../../support/demo_set_fixture.h"
#include "audio/sound.h"
#include "data/cache/skill_class_table.h"
#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"
#include "gameplay/combat/skill/skill.h"
#include "gameplay/mapobjects/summon.h"

namespace pq {
namespace {

class DemoSkills : public test::DemoSetTest {};

TEST_F(DemoSkills, HeavyStrikeIsASwordAttackWithItsArt) {
    const SkillData& data = SkillData::get(1001004);
    EXPECT_TRUE(data.is_attack());
    EXPECT_EQ(data.get_name(), "Heavy Strike");
    EXPECT_EQ(data.get_masterlevel(), 20);
    EXPECT_EQ(data.get_stats(20).mobcount, 3);
    EXPECT_NE(data.get_stats(1).range.left(), 0);

    const Skill skill(1001004);
    const auto& action = skill.action();
    const auto& use_effect = skill.use_effect();
    const auto& hit_effect = skill.hit_effect();
    EXPECT_EQ(typeid(action), typeid(SingleAction));
    EXPECT_EQ(typeid(use_effect), typeid(SingleUseEffect));
    EXPECT_EQ(typeid(hit_effect), typeid(SingleHitEffect));
    EXPECT_TRUE(nx_sound.resolve("Skill.img/1001004/Use").exists());
    EXPECT_TRUE(nx_sound.resolve("Skill.img/1001004/Hit").exists());
    EXPECT_TRUE(nx_effect.resolve("BasicEff.img/Flying/0").exists());

    // The demo sword (weapon type 130) may use it.
    const SkillPoolEntry* row = find_skill_class(1001004);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->weapon_mask & weapon_mask_bit(130), 0u);
    EXPECT_EQ(skill.can_use(5, 130, Job(100), 100, 100, 0), SpecialMove::USABLE);
}

TEST_F(DemoSkills, EmberHawkIsASummonThatAttacks) {
    const SkillData& data = SkillData::get(3111005);
    EXPECT_TRUE(data.is_summon());
    EXPECT_FALSE(data.is_attack());
    EXPECT_EQ(data.get_name(), "Ember Hawk");

    const Summon hawk(1, 101, 3111005, 10, 0, Point<int16_t>(0, 0), 1, true);
    EXPECT_TRUE(hawk.is_attacker());
    EXPECT_EQ(hawk.get_state(), Summon::SUMMONED) << "it appears first";
    EXPECT_EQ(hawk.get_mob_count(), 2);
    EXPECT_EQ(hawk.get_attack_duration(), 600);
    EXPECT_EQ(hawk.get_attack_after(), 300);
    EXPECT_EQ(hawk.get_range(true), Rectangle<int16_t>(-180, 30, -120, 60));
}

// Rowan is a warrior with a sword: his book opens on the fighter's tab and
// also lists the warrior's; every row there has a name and an icon.
TEST_F(DemoSkills, TheBookNamesAndDrawsEverySkillOfTheDemoPath) {
    int32_t fighter_rows = 0;
    for (const SkillPoolEntry& entry : builtin_skill_pool()) {
        const int32_t job = entry.skill_id / 10000;
        if (job != 100 && job != 110)
            continue;
        fighter_rows += job == 110 ? 1 : 0;
        const std::string id = std::to_string(entry.skill_id);
        SCOPED_TRACE(id);
        EXPECT_NE(nx_string.resolve("Skill.img/" + id + "/name").to_string(), "");
        EXPECT_TRUE(nx_skill.resolve(std::to_string(job) + ".img/skill/" + id + "/icon").exists());
    }
    EXPECT_GT(fighter_rows, 0) << "the pool lists the fighter's skills";
}

}  // namespace
}  // namespace pq
