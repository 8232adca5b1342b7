/*
 * Checks that the generated demo set holds a boss with its warning, and skills with their move
 * kinds, art and numbers. Boss and job skill nodes are read straight from nx_mob and nx_skill, the
 * server's own skills through custom_skill_node and custom_skill_move_kind. The fixture resets the
 * skill kinds around each test.
 */
#include "data/nx/nx_files.h"
#include "gameplay/custom_skills/skill_kinds.h"

#include "../../support/demo_set_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace pq {
namespace {

class DemoCombatExtras : public test::DemoSetTest {
protected:
    void SetUp() override {
        DemoSetTest::SetUp();
        // This comes after the base set-up, and the reset in TearDown before the base tear-down,
        // so both run while the demo set is in place.
        reset_skill_kinds();
    }
    void TearDown() override {
        reset_skill_kinds();
        DemoSetTest::TearDown();
    }

    // An animation of at least one frame with pixels.
    static bool is_animation(NxNode node) {
        // An empty node stops at size(). Otherwise only frame "0" counts: it must be a bitmap
        // wider than zero, and later frames are not looked at.
        return node.size() > 0 && node["0"].data_type() == NxNode::Type::BITMAP &&
               node["0"].get_bitmap().width() > 0;
    }
};

TEST_F(DemoCombatExtras, TheBossWarnsAndShakes) {
    const NxNode boss = nx_mob["0100110.img"];
    EXPECT_TRUE(is_animation(boss["warn"]));
    EXPECT_TRUE(is_animation(boss["stand"]));
    EXPECT_EQ(boss["info"]["warnShake"].get_integer(), 5);
    EXPECT_EQ(boss["info"]["boss"].get_integer(), 1);
}

TEST_F(DemoCombatExtras, TheServersMovingAndDomeSkillsCarryTheirArt) {
    EXPECT_EQ(custom_skill_move_kind(10101), "blink");
    EXPECT_EQ(custom_skill_move_kind(10102), "grapple");
    for (const char* art : {"puff", "spark"})
        EXPECT_TRUE(is_animation(custom_skill_node(10101)[art])) << art;
    for (const char* art : {"hook", "ball"})
        EXPECT_TRUE(is_animation(custom_skill_node(10102)[art])) << art;
    const NxNode dome = custom_skill_node(10103);
    EXPECT_TRUE(is_animation(dome["dome"]));
    EXPECT_TRUE(is_animation(dome["drain"]));
    EXPECT_EQ(dome["artRadius"].get_integer(), 100);
    EXPECT_EQ(dome["artHeight"].get_integer(), 100);
    EXPECT_GE(custom_skill_node(10101)["level"]["1"]["range"].get_integer(), 1);
    EXPECT_TRUE(is_animation(nx_skill["1310.img"]["skill"]["13101003"]["ball"]));
    EXPECT_TRUE(is_animation(nx_skill["112.img"]["skill"]["1121006"]["effect"]));
}

}  // namespace
}  // namespace pq
