/*
 * Checks the two map lists of the teleport rocks, normal and extended, which are filled slot by
 * slot from character data and later replaced as a whole by a result. Filling keeps empty slots,
 * replacing drops them.
 */
#include "character/social/teleport_rocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace pq {
namespace {

using Maps = std::vector<int32_t>;

constexpr int32_t EMPTY = 999999999;

// As the character data fills them: 5 and 10 slots, empty ones included.
TeleportRocks from_character_data() {
    TeleportRocks rocks;
    for (int32_t id : {100000000, EMPTY, EMPTY, EMPTY, EMPTY}) rocks.add_rock(id);
    for (int i = 0; i < 10; ++i) rocks.add_extended_rock(i == 2 ? 220000000 : EMPTY);
    return rocks;
}

TEST(TeleportRocksTest, CharacterDataKeepsEmptySlots) {
    const TeleportRocks rocks = from_character_data();
    EXPECT_EQ(rocks.get_rocks(false), (Maps{100000000, EMPTY, EMPTY, EMPTY, EMPTY}));
    // The parentheses matter: with braces this would be a list of two values, not ten empty slots.
    Maps extended(10, EMPTY);
    extended[2] = 220000000;
    EXPECT_EQ(rocks.get_rocks(true), extended);
}

TEST(TeleportRocksTest, ResultReplacesOneListWithoutEmptySlots) {
    struct Case {
        Maps given;
        bool extended;
        Maps kept;
    };
    // Dropping the empty slots keeps the given order: 300000000 stays ahead of 200000000.
    const Case cases[] = {
        {{100000000, EMPTY, 101000000}, false, {100000000, 101000000}},
        {{EMPTY, 300000000, EMPTY, 200000000}, true, {300000000, 200000000}},
        {{}, false, {}},
        {{EMPTY, EMPTY}, true, {}},
    };
    for (const Case& c : cases) {
        TeleportRocks rocks = from_character_data();
        // Copied before the change, so the untouched list is compared with its earlier content.
        const Maps other = rocks.get_rocks(!c.extended);
        rocks.set_rocks(c.given, c.extended);
        EXPECT_EQ(rocks.get_rocks(c.extended), c.kept);
        EXPECT_EQ(rocks.get_rocks(!c.extended), other);
    }
}

}  // namespace
}  // namespace pq
