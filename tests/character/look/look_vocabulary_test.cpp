/*
 * Pins down the lookups that turn names, ids, state bytes and action numbers into stances,
 * expressions and equip slots. The tests are independent tables of input and expected value that
 * need no archive or fixture. They concentrate on the edges of each range, where an unknown input
 * has to fall back to a fixed value: NONE for stance names, stance ids and slots, WALK1 for states
 * and DEFAULT for expressions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "character/look/equip_slot.h"
#include "character/look/expression.h"
#include "character/look/stance.h"

namespace pq {
namespace {

// Names must match exactly, including case: a capital letter or a mere prefix such as "stand"
// gives NONE.
TEST(LookVocabulary, StanceByName) {
    struct Case { const char* name; Stance expected; };
    const Case cases[] = {
        {"stand1", Stance::STAND1}, {"Stand1", Stance::NONE}, {"stand", Stance::NONE},
        {"", Stance::NONE},         {"magic3", Stance::MAGIC3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stance_by_name(c.name), c.expected) << c.name;
    }
    // The number is pinned as well as the name, since stance_by_id maps the same 21 to STAND1.
    EXPECT_EQ(static_cast<int>(stance_by_name("stand1")), 21);
}

TEST(LookVocabulary, StanceById) {
    struct Case { uint8_t id; Stance expected; };
    const Case cases[] = {
        {0, Stance::NONE},   {1, Stance::ALERT}, {21, Stance::STAND1}, {38, Stance::MAGIC3},
        {39, Stance::NONE},  {255, Stance::NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stance_by_id(c.id), c.expected) << int{c.id};
    }
}

// Two neighbouring states share a stance, the even and the odd one, so 2 and 3 both mean WALK1.
TEST(LookVocabulary, StanceByState) {
    struct Case { uint8_t state; Stance expected; };
    // Byte 236 reads as -20 when signed. Dropping the sign would find SIT at 20, but WALK1 is
    // expected.
    const Case cases[] = {
        {2, Stance::WALK1},  {3, Stance::WALK1},   {4, Stance::STAND1}, {5, Stance::STAND1}, {6, Stance::JUMP},
        {8, Stance::ALERT},  {10, Stance::PRONE},  {12, Stance::FLY},   {14, Stance::LADDER}, {17, Stance::ROPE},
        {18, Stance::DEAD},  {19, Stance::DEAD},   {20, Stance::SIT},   {21, Stance::SIT},
        // Outside the table: 0 and 1, 22 and above, and bytes read as negative.
        {0, Stance::WALK1},  {1, Stance::WALK1},   {22, Stance::WALK1}, {127, Stance::WALK1},
        {200, Stance::WALK1}, {236, Stance::WALK1}, {255, Stance::WALK1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stance_by_state(c.state), c.expected) << int{c.state};
    }
}

// The second stand and walk variants fold into the first; the other stances tried here come back
// unchanged.
TEST(LookVocabulary, StanceBaseOf) {
    struct Case { Stance stance; Stance expected; };
    const Case cases[] = {
        {Stance::STAND2, Stance::STAND1}, {Stance::WALK2, Stance::WALK1}, {Stance::STAND1, Stance::STAND1},
        {Stance::WALK1, Stance::WALK1},   {Stance::ALERT, Stance::ALERT}, {Stance::NONE, Stance::NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stance_base_of(c.stance), c.expected) << static_cast<int>(c.stance);
    }
}

TEST(LookVocabulary, StanceIsAttack) {
    // Prone stab, shot and shoot, every stab and swing, the magic stances;
    // every other value from 0 to 255 is not an attack.
    const std::set<Stance> attacks = {
        Stance::PRONESTAB, Stance::SHOT,    Stance::SHOOT1,  Stance::SHOOT2,  Stance::SHOOTF,  Stance::STABO1,
        Stance::STABO2,    Stance::STABOF,  Stance::STABT1,  Stance::STABT2,  Stance::STABTF,  Stance::SWINGO1,
        Stance::SWINGO2,   Stance::SWINGO3, Stance::SWINGOF, Stance::SWINGP1, Stance::SWINGP2, Stance::SWINGPF,
        Stance::SWINGT1,   Stance::SWINGT2, Stance::SWINGT3, Stance::SWINGTF, Stance::MAGIC1,  Stance::MAGIC2,
        Stance::MAGIC3,
    };
    // All 256 byte values are tried, so a stance newly counted as an attack fails here until it is
    // added to the set. Ids above 38 name no stance and must answer false.
    for (int id = 0; id < 256; ++id) {
        const auto stance = static_cast<Stance>(id);
        EXPECT_EQ(stance_is_attack(stance), attacks.count(stance) != 0) << id;
    }
    EXPECT_TRUE(stance_is_attack(Stance::SHOT));
    EXPECT_TRUE(stance_is_attack(Stance::PRONESTAB));
    EXPECT_FALSE(stance_is_attack(Stance::PRONE));
    EXPECT_FALSE(stance_is_attack(Stance::SIT));
    EXPECT_FALSE(stance_is_attack(Stance::STAND2));
    EXPECT_FALSE(stance_is_attack(Stance::WALK2));
}

// Ladder and rope are the two climbing stances; ids without a stance must answer false too.
TEST(LookVocabulary, StanceIsClimbing) {
    for (int id = 0; id < 256; ++id) {
        const auto stance = static_cast<Stance>(id);
        EXPECT_EQ(stance_is_climbing(stance), stance == Stance::LADDER || stance == Stance::ROPE) << id;
    }
}

TEST(LookVocabulary, ExpressionByAction) {
    struct Case { uint32_t id; Expression expected; };
    // Actions 98 to 121 span DEFAULT to WINK. The neighbours 97 and 122, zero and the largest
    // 32-bit value lie outside and must give DEFAULT, not a wrapped or out of range expression.
    const Case cases[] = {
        {97, Expression::DEFAULT},  {98, Expression::DEFAULT}, {99, Expression::BLINK},
        {101, Expression::SMILE},   {121, Expression::WINK},   {122, Expression::DEFAULT},
        {0, Expression::DEFAULT},   {0xFFFFFFFFu, Expression::DEFAULT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(expression_by_action(c.id), c.expected) << c.id;
    }
}

TEST(LookVocabulary, EquipSlotById) {
    struct Case { int64_t id; EquipSlot expected; };
    // Ids 1 to 59 convert to a slot of the same number, even where no enumerator is used, as for
    // 13 and 59. The check must use the full 64 bits: 65536 + 5 cut to 16 bits would become 5 and
    // pass for a real slot.
    const Case cases[] = {
        {0, EquipSlot::NONE},  {1, EquipSlot::CAP},    {11, EquipSlot::WEAPON}, {13, static_cast<EquipSlot>(13)},
        {50, EquipSlot::BELT}, {59, static_cast<EquipSlot>(59)}, {60, EquipSlot::NONE}, {-1, EquipSlot::NONE},
        {65536 + 5, EquipSlot::NONE}, {INT64_MIN, EquipSlot::NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(equip_slot_by_id(c.id), c.expected) << c.id;
    }
}

}  // namespace
}  // namespace pq
