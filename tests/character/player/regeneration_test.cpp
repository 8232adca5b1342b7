/*
 * Checks regen_amounts, which turns vitals, level, INT, skill and chair into the HP and MP of one
 * request.
 */
#include "character/player/regeneration.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

TEST(RegenerationTest, AmountsOfOneRequest) {
    struct Case {
        const char* name;
        int32_t hp, max_hp, mp, max_mp, level, int_total, mp_skill;
        bool chair;
        int16_t expected_hp, expected_mp;
    };
    // The HP gain is level / 5 + 2, the MP gain level / 5 + INT / 10 + 3 in whole numbers, and a
    // chair triples both. Each is then limited to what is missing and to 100 HP or 999 MP. Level
    // 200 gives 40 + 2 = 42 HP.
    const Case cases[] = {
        {"level 1, INT 4", 10, 50, 5, 50, 1, 4, 0, false, 2, 3},
        {"level 1, INT 4 on a chair", 10, 50, 5, 50, 1, 4, 0, true, 6, 9},
        {"missing 150 with a gain of 200 is capped", 0, 150, 0, 0, 1000, 0, 0, false, 100, 0},
        {"missing HP beyond 16 bits", 10000, 50000, 0, 0, 200, 0, 0, false, 42, 0},
        {"a big gain beyond 16 bits", 10000, 50000, 0, 0, 1000, 0, 0, false, 100, 0},
        {"only what is missing", 48, 50, 49, 50, 100, 100, 0, false, 2, 1},
        {"full HP and MP", 50, 50, 50, 50, 10, 4, 0, false, 0, 0},
        {"MP skill adds level x skill / 10", 0, 0, 0, 5000, 50, 40, 10, false, 0, 50 / 5 + 4 + 3 + 50},
        {"MP capped at 999", 0, 0, 0, 100000, 10000, 100000, 20, false, 0, 999},
        {"HP above the maximum", 60, 50, 0, 0, 10, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        const RegenAmounts a =
            regen_amounts(c.hp, c.max_hp, c.mp, c.max_mp, c.level, c.int_total, c.mp_skill, c.chair);
        EXPECT_EQ(a.hp, c.expected_hp) << c.name;
        EXPECT_EQ(a.mp, c.expected_mp) << c.name;
    }
}

}  // namespace
}  // namespace pq
