/*
 * Checks the table of skill rows that decides which weapons suit a skill, whether custom-class
 * mode is on and which skill grants an air jump. The mode is not stored by these tests but follows
 * from the id of the first row, so replacing the table also switches the mode. The air jump lookup
 * depends on the mode, the learned skills and the weapon mask together.
 */
#include "character/player/skill_pool.h"

#include "character/social/skill_book.h"

#include <gtest/gtest.h>

#include <vector>

namespace pq {
namespace {

// The pool is process-wide: every test starts from the built-in rows and
// leaves them behind.
class SkillPoolTest : public ::testing::Test {
protected:
    void SetUp() override { restore(); }
    void TearDown() override { restore(); }
    static void restore() { ASSERT_TRUE(replace_skill_pool(builtin_skill_pool())); }

    static SkillPoolEntry row(int32_t id, uint8_t kind, uint32_t mask = 0) {
        SkillPoolEntry entry;
        entry.skill_id = id;
        entry.skill_class = kind;
        entry.weapon_mask = mask;
        return entry;
    }
};

TEST_F(SkillPoolTest, BuiltInPoolIsNotCustom) {
    EXPECT_FALSE(is_custom_class_mode());
    EXPECT_FALSE(replace_skill_pool({}));  // an empty packet changes nothing
    EXPECT_FALSE(is_custom_class_mode());
    EXPECT_EQ(get_skill_pool().size(), builtin_skill_pool().size());
}

TEST_F(SkillPoolTest, EmptyPoolIsNotCustom) {
    // The table is emptied through the returned reference, because replace_skill_pool refuses an
    // empty list.
    get_skill_pool().clear();
    EXPECT_FALSE(is_custom_class_mode());
}

TEST_F(SkillPoolTest, ModeFollowsTheFirstId) {
    struct Case {
        int32_t first_id;
        bool custom;
    };
    // The second row is always 10001, inside the custom range of 10000 to 19999, so the cases with
    // 9999 and 20000 show that only the first row counts.
    for (const Case& c : {Case{9999, false}, Case{10000, true}, Case{19999, true}, Case{20000, false}}) {
        ASSERT_TRUE(replace_skill_pool({row(c.first_id, skill_class::ATTACK), row(10001, skill_class::ATTACK)}));
        EXPECT_EQ(is_custom_class_mode(), c.custom) << c.first_id;
    }
}

TEST_F(SkillPoolTest, WeaponRules) {
    const SkillPoolEntry builtin_jump = row(4111006, skill_class::AIR_JUMP);
    const SkillPoolEntry custom_jump = row(10005, skill_class::AIR_JUMP, weapon_mask_bit(147) | weapon_mask_bit(161));
    const SkillPoolEntry builtin_attack = row(1001004, skill_class::ATTACK, weapon_mask_bit(130));
    struct Case {
        const SkillPoolEntry* entry;
        int32_t weapon;
        bool allowed;
    };
    // The built-in air jump has an empty mask and still suits every weapon tried, while the
    // built-in attack obeys its mask. 129 and 162 lie just beyond the lowest and highest weapon
    // given a bit here.
    const Case cases[] = {
        {&builtin_jump, 0, true},       {&builtin_jump, 147, true},    {&builtin_jump, 200, true},
        {&custom_jump, 147, true},      {&custom_jump, 161, true},     {&custom_jump, 145, false},
        {&custom_jump, 0, false},       {&custom_jump, 162, false},    {&custom_jump, 129, false},
        {&builtin_attack, 130, true},   {&builtin_attack, 131, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.entry->allows_weapon(c.weapon), c.allowed) << c.entry->skill_id << " with " << c.weapon;
    }
}

TEST_F(SkillPoolTest, AirJumpSkillIsTheFirstLearnedRowThatSuitsTheWeapon) {
    SkillBook book;
    book.set_skill(10002, 1, 10, 0);
    book.set_skill(10003, 1, 10, 0);
    book.set_skill(10004, 1, 10, 0);
    ASSERT_TRUE(replace_skill_pool({
        row(10000, skill_class::ATTACK),
        row(10001, skill_class::AIR_JUMP, weapon_mask_bit(147)),  // not learned
        row(10002, skill_class::AIR_JUMP, weapon_mask_bit(145)),  // other weapon
        row(10003, skill_class::AIR_JUMP, weapon_mask_bit(147)),
        row(10004, skill_class::AIR_JUMP, weapon_mask_bit(147)),  // also matches, later
    }));
    // For 147 the search passes over 10001, which is not learned, and 10002, whose mask differs,
    // and stops at 10003 before reaching 10004.
    EXPECT_EQ(air_jump_skill(book, 147), 10003);
    EXPECT_EQ(air_jump_skill(book, 145), 10002);
    EXPECT_EQ(air_jump_skill(book, 130), 0);

    // Outside custom-class mode no pool row grants an air jump.
    ASSERT_TRUE(replace_skill_pool({row(1000, skill_class::ATTACK), row(10003, skill_class::AIR_JUMP, ~0u)}));
    // 10003 is learned and its mask has every bit set, so only the first id of 1000 can be what
    // prevents the jump.
    EXPECT_EQ(air_jump_skill(book, 147), 0);
}

}  // namespace
}  // namespace pq
