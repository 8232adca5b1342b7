/*
 * Turns fixed tables into screen positions for key codes and palette actions, and supplies the
 * bindable actions with their types and the default bindings. Positions are looked up by using the
 * code or action itself as the index, and entries that no table names stay at the zero point,
 * which has_slot reads as absent. Nothing is kept between calls but two constant tables, each
 * built on first use.
 */
#include "ui/windows/keys/key_layouts.h"

#include <algorithm>

namespace pq::key_layouts {

namespace {
namespace key_layouts_tables {

struct SlotRow {
    int16_t y;
    std::vector<std::pair<int32_t, int16_t>> slots;  // code, x
};

// Every row has a y above zero, which keeps a listed key distinct from the (0, 0) of an absent
// one. Key 104 has a row to itself because it sits at y 139, 16 below its neighbours at 123.
const std::vector<SlotRow>& slot_rows() {
    static const std::vector<SlotRow> rows = {
        {52, {{84, 11}, {59, 79}, {60, 113}, {61, 147}, {62, 181}, {63, 223}, {64, 257}, {65, 291}, {66, 325},
              {67, 367}, {68, 401}, {69, 435}, {70, 469}, {88, 511}}},
        {89, {{41, 11}, {3, 45}, {4, 79}, {5, 113}, {6, 147}, {7, 181}, {8, 215}, {9, 249}, {10, 283}, {11, 317},
              {2, 351}, {12, 385}, {13, 419}, {82, 511}, {71, 545}, {73, 579}, {107, 661}, {106, 695}, {105, 729}}},
        {123, {{16, 61}, {17, 95}, {18, 129}, {19, 163}, {20, 197}, {21, 231}, {22, 265}, {23, 299}, {24, 333},
               {25, 367}, {26, 401}, {27, 435}, {43, 469}, {83, 511}, {79, 545}, {81, 579}, {100, 627}, {101, 661},
               {102, 695}}},
        {139, {{104, 729}}},
        {156, {{30, 78}, {31, 112}, {32, 146}, {33, 180}, {34, 214}, {35, 248}, {36, 282}, {37, 316}, {38, 350},
               {39, 384}, {40, 418}, {97, 627}, {98, 661}, {99, 695}}},
        {189, {{42, 36}, {44, 95}, {45, 129}, {46, 163}, {47, 197}, {48, 231}, {49, 265}, {50, 299}, {51, 333},
               {52, 367}, {86, 407}, {94, 627}, {95, 661}, {96, 695}}},
        {222, {{29, 19}, {56, 120}, {57, 231}, {87, 362}, {85, 453}, {93, 644}, {103, 695}}},
    };
    return rows;
}

// The palette's two rows: the action of each cell, left to right.
constexpr int32_t PALETTE_ROW_1[] = {0, 1, 2, 3, 21, 19, 10, 16, 9, 14, 28, 15, 25, 29, 5, 7, 8};
constexpr int32_t PALETTE_ROW_2[] = {52, 53, 50, 54, 100, 101};
constexpr int16_t PALETTE_ROW_1_Y = 303;
constexpr int16_t PALETTE_ROW_2_Y = 337;
constexpr int16_t PALETTE_LEFT = 5;
// Cell n of a row, counted from 0, starts at 5 + 34 * n: action 21, at n = 4 in the first row,
// lands at x 141.
constexpr int16_t PALETTE_PITCH = 34;

}  // namespace key_layouts_tables
}  // namespace

KeySlots load_key_slots() {
    using namespace key_layouts_tables;
    KeySlots slots{};
    // Codes index the array unchecked, so a new table entry must fit its size; for a code in two
    // rows the later one would win.
    for (const SlotRow& row : slot_rows())
        for (const auto& [code, x] : row.slots)
            slots[static_cast<size_t>(code)] = {x, row.y};
    return slots;
}

bool hidden_in_laptop(int32_t code) {
    return code >= FIRST_KEYPAD_KEY && code <= LAST_KEYPAD_KEY;
}

bool has_slot(const KeySlots& slots, int32_t code, bool laptop) {
    // This has to precede the lookup, since a negative code cast to size_t would become a huge
    // index.
    if (code < 0 || code >= KEY_COUNT)
        return false;
    if (laptop && hidden_in_laptop(code))
        return false;
    const Point<int16_t> slot = slots[static_cast<size_t>(code)];
    return slot.x() != 0 || slot.y() != 0;
}

PalettePositions load_palette_positions() {
    using namespace key_layouts_tables;
    PalettePositions positions{};
    int16_t x = PALETTE_LEFT;
    for (int32_t action : PALETTE_ROW_1) {
        positions[static_cast<size_t>(action)] = {x, PALETTE_ROW_1_Y};
        x = static_cast<int16_t>(x + PALETTE_PITCH);
    }
    // Without this reset the second row would carry on at x 583, where the 17 cells of the first
    // row end.
    x = PALETTE_LEFT;
    for (int32_t action : PALETTE_ROW_2) {
        positions[static_cast<size_t>(action)] = {x, PALETTE_ROW_2_Y};
        x = static_cast<int16_t>(x + PALETTE_PITCH);
    }
    return positions;
}

std::vector<KeyMapping> load_palette_mappings() {
    std::vector<KeyMapping> mappings;
    // 42 menu actions (0 to 42 without 36), 5 from 50 to 54 and 7 from 100 to 106.
    mappings.reserve(54);
    // Menu action 36 is no palette action.
    for (int32_t action = 0; action <= 42; ++action)
        if (action != 36)
            mappings.emplace_back(KeyType::MENU, action);
    for (int32_t action = 50; action <= 54; ++action)
        mappings.emplace_back(KeyType::ACTION, action);
    for (int32_t action = 100; action <= 106; ++action)
        mappings.emplace_back(KeyType::FACE, action);
    return mappings;
}

// Uses the same ranges as load_palette_mappings, except that 36 also counts as MENU here. Negative
// numbers and the gaps, such as 43 to 49, give NONE.
KeyType key_type_of_action(int32_t action) {
    if (action >= 0 && action <= 42)
        return KeyType::MENU;
    if (action >= 50 && action <= 54)
        return KeyType::ACTION;
    if (action >= 100 && action <= 106)
        return KeyType::FACE;
    return KeyType::NONE;
}

// Keyed by key code. One action may sit on several keys: 52 is on 29 and 85, 53 on 56 and 87.
const std::map<int32_t, KeyMapping>& default_keys() {
    using K = KeyType;
    static const std::map<int32_t, KeyMapping> keys = {
        {7, {K::MENU, 21}},    {17, {K::MENU, 5}},    {18, {K::MENU, 0}},    {23, {K::MENU, 1}},
        {24, {K::MENU, 25}},   {25, {K::MENU, 19}},   {26, {K::MENU, 14}},   {27, {K::MENU, 15}},
        {29, {K::ACTION, 52}}, {31, {K::MENU, 2}},    {35, {K::MENU, 11}},   {37, {K::MENU, 3}},
        {40, {K::MENU, 16}},   {43, {K::MENU, 9}},    {44, {K::ACTION, 50}}, {50, {K::MENU, 7}},
        {56, {K::ACTION, 53}}, {57, {K::ACTION, 54}}, {59, {K::FACE, 100}},  {60, {K::FACE, 101}},
        {85, {K::ACTION, 52}}, {87, {K::ACTION, 53}}, {93, {K::ACTION, 50}},
    };
    return keys;
}

}  // namespace pq::key_layouts
