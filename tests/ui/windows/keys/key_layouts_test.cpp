// The key configuration's fixed tables: key slots, the laptop picture, the
// palette and the action type rule.
#include "ui/windows/keys/key_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace pq {
// Named, not anonymous: the test files compile in batches.
namespace key_layouts_cases {

using namespace key_layouts;

// Checks the fixed key tables against expected numbers: slot positions, the palette's mappings and
// cells, the default bindings and the rule that derives a type from an action id. Each test loads
// its table afresh and asks has_slot whether a code is drawn, in the full picture or, with the
// laptop flag, in the laptop one. The tables are also checked against each other, so an id or slot
// changed in one place has to be changed in the others too.
int count_slots(const KeySlots& slots, bool laptop) {
    int count = 0;
    for (int32_t code = 0; code < KEY_COUNT; ++code)
        if (has_slot(slots, code, laptop))
            ++count;
    return count;
}

TEST(KeyLayouts, TheDigitRowFollowsTheCodeOrderNotTheKeyboardOrder) {
    const KeySlots slots = load_key_slots();
    // Code 2 is the 0 key, right of the 9 key (code 11).
    EXPECT_EQ(slots[2], Point<int16_t>(351, 89));
    // Keys of this row stand 34 apart: code 3 at x 45, code 11 eight steps on at 317, code 2 one
    // more at 351.
    EXPECT_EQ(slots[11], Point<int16_t>(317, 89));
    EXPECT_EQ(slots[3], Point<int16_t>(45, 89));
}

TEST(KeyLayouts, KeypadAddIsAloneInItsRow) {
    const KeySlots slots = load_key_slots();
    std::set<int32_t> row_139;
    for (int32_t code = 0; code < KEY_COUNT; ++code)
        if (has_slot(slots, code, false) && slots[static_cast<size_t>(code)].y() == 139)
            row_139.insert(code);
    EXPECT_EQ(row_139, std::set<int32_t>{104});
}

TEST(KeyLayouts, TheLaptopPictureLeavesOutTheKeypad) {
    const KeySlots slots = load_key_slots();
    EXPECT_EQ(count_slots(slots, false), 88);
    // The difference of 15 is the codes 93 to 107, which the loop below checks one by one.
    EXPECT_EQ(count_slots(slots, true), 73);
    for (int32_t code = 93; code <= 107; ++code) {
        EXPECT_TRUE(has_slot(slots, code, false)) << code;
        EXPECT_FALSE(has_slot(slots, code, true)) << code;
    }
    // -1 and 108 lie just outside the drawn codes; has_slot has to answer false for them too.
    for (int32_t code : {0, 1, 14, 15, 28, 53, 54, 55, 58, 72, 74, 78, 80, 89, 92, -1, 108})
        EXPECT_FALSE(has_slot(slots, code, false)) << code;
}

TEST(KeyLayouts, ActionTypesFollowTheIdRanges) {
    struct Case {
        int32_t first;
        int32_t last;
        KeyType type;
    };
    const Case cases[] = {
        {0, 42, KeyType::MENU},      {43, 49, KeyType::NONE},  {50, 54, KeyType::ACTION},
        {55, 99, KeyType::NONE},     {100, 106, KeyType::FACE}, {107, 213, KeyType::NONE},
        {-5, -1, KeyType::NONE},
    };
    // Both ends of a range are included, and together the ranges cover -5 to 213 without a gap, so
    // a boundary moved by one fails.
    for (const Case& c : cases)
        for (int32_t action = c.first; action <= c.last; ++action)
            EXPECT_EQ(key_type_of_action(action), c.type) << action;
    // 36 is a menu action but no palette mapping.
    EXPECT_EQ(key_type_of_action(36), KeyType::MENU);
}

TEST(KeyLayouts, ThePaletteHoldsFiftyFourMappingsAndTwentyThreeCells) {
    const std::vector<KeyMapping> mappings = load_palette_mappings();
    // The count agrees with the id ranges: 43 menu ids less 36, 5 action ids and 7 face ids make
    // 54.
    EXPECT_EQ(mappings.size(), 54u);
    EXPECT_EQ(std::count(mappings.begin(), mappings.end(), KeyMapping(KeyType::MENU, 36)), 0);
    for (const KeyMapping& mapping : mappings)
        EXPECT_EQ(key_type_of_action(mapping.action), mapping.type) << mapping.action;

    const PalettePositions cells = load_palette_positions();
    int with_cell = 0;
    // A default Point marks an action without a cell, as for 11 below.
    for (const Point<int16_t>& cell : cells)
        if (cell != Point<int16_t>())
            ++with_cell;
    EXPECT_EQ(with_cell, 23);
    EXPECT_EQ(cells[0], Point<int16_t>(5, 303));
    EXPECT_EQ(cells[8], Point<int16_t>(549, 303));
    EXPECT_EQ(cells[52], Point<int16_t>(5, 337));
    EXPECT_EQ(cells[101], Point<int16_t>(175, 337));
    EXPECT_EQ(cells[11], Point<int16_t>());
}

TEST(KeyLayouts, TheDefaultMapHasTwentyThreeBindingsOnSlottedKeys) {
    const std::map<int32_t, KeyMapping>& keys = default_keys();
    EXPECT_EQ(keys.size(), 23u);
    const KeySlots slots = load_key_slots();
    for (const auto& [code, mapping] : keys)
        EXPECT_TRUE(has_slot(slots, code, false)) << code;
    EXPECT_EQ(keys.at(43), KeyMapping(KeyType::MENU, 9));
    // Two keys may carry the same mapping, so a search by mapping can find more than one code.
    EXPECT_EQ(keys.at(29), keys.at(85));
    EXPECT_EQ(keys.at(44), keys.at(93));
}

}  // namespace key_layouts_cases
}  // namespace pq
