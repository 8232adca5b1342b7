// The moves auto-play fights with on the demo character, read back as the
// client reads them.

#include <gtest/gtest.h>

#include "../../support/demo_set_fixture.h"
#include "character/stats/job.h"
#include "data/cache/skill_class_table.h"
#include "data/cache/skill_data.h"
#include "gameplay/autoplay/auto_skill_ids.h"
#include "gameplay/combat/skill/skill.h"

namespace pq {
namespace {

class DemoAutoPlaySkills : public test::DemoSetTest {};

TEST_F(DemoAutoPlaySkills, TheSweepHitsThreeTwiceAndTheBuffsLastAMinute) {
    // Numbers are read at level 1: three targets struck twice each, so one use lands up to 3 x 2 =
    // 6 hits.
    const SkillData& sweep = SkillData::get(1001005);
    EXPECT_TRUE(sweep.is_attack());
    EXPECT_EQ(sweep.get_name(), "Twin Sweep");
    EXPECT_EQ(sweep.get_stats(1).mobcount, 3);
    EXPECT_EQ(sweep.get_stats(1).attackcount, 2);
    // A hit box whose left edge is at 0 fails here, so the box has to reach past its origin to the
    // left.
    EXPECT_LT(sweep.get_stats(1).range.left(), 0);

    struct Case {
        int32_t id;
        const char* name;
        bool booster;
    };
    // Both must be neither attack nor passive, which is what sets a buff apart here; only the
    // second counts as a booster, and that is asked by id alone.
    for (const Case c : {Case{1101006, "Battle Cry", false}, Case{1101004, "Blade Haste", true}}) {
        const SkillData& data = SkillData::get(c.id);
        EXPECT_FALSE(data.is_attack()) << c.id;
        EXPECT_FALSE(data.is_passive()) << c.id;
        EXPECT_EQ(data.get_name(), c.name);
        EXPECT_EQ(data.get_time(1), 60) << c.id;
        EXPECT_EQ(is_booster_skill(c.id), c.booster);
    }
    EXPECT_EQ(SkillData::get(1004).get_name(), "Novice Recall");
    EXPECT_TRUE(is_auto_excluded(1004));

    // No cool-down, and the demo sword (weapon type 130) may use each one.
    for (const int32_t id : {1001005, 1101006, 1101004}) {
        EXPECT_EQ(SkillData::get(id).get_cooldown(1), 0) << id;
        // A null class ends the whole test here, so Skill(id) below is never built for an id
        // without one.
        ASSERT_NE(find_skill_class(id), nullptr) << id;
        EXPECT_EQ(Skill(id).can_use(1, 130, Job(100), 100, 100, 0), SpecialMove::USABLE) << id;
    }
}

}  // namespace
}  // namespace pq
