#pragma once

#include "app/core/point.h"
#include "ui/widgets/key_mapping.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace pq {

// The fixed data of the key configuration window: where each game key code
// has its slot on the keyboard picture, which codes the laptop picture
// leaves out, the palette of actions under the keyboard and the default key
// map. Positions are the top-left corners of 32-pixel cells relative to the
// window.
namespace key_layouts {

// Game key codes 0..107; 108 stands for no key.
inline constexpr int32_t KEY_COUNT = 108;
inline constexpr int32_t NO_KEY = 108;
// Action ids 0..213; 214 stands for no action.
inline constexpr int32_t ACTION_COUNT = 214;
inline constexpr int32_t NO_ACTION = 214;
// The numeric keypad, which the laptop picture does not show.
inline constexpr int32_t FIRST_KEYPAD_KEY = 93;
inline constexpr int32_t LAST_KEYPAD_KEY = 107;
// A palette cell is this many pixels square.
inline constexpr int16_t CELL = 36;

using KeySlots = std::array<Point<int16_t>, KEY_COUNT>;
using PalettePositions = std::array<Point<int16_t>, ACTION_COUNT>;

// The slot of every code in the full picture; (0, 0) for a code without one.
KeySlots load_key_slots();
// True for the codes of the numeric keypad.
bool hidden_in_laptop(int32_t code);
// Whether a code has a slot in the chosen picture.
bool has_slot(const KeySlots& slots, int32_t code, bool laptop);

// The cells of the 23 actions that have a palette icon; (0, 0) elsewhere.
PalettePositions load_palette_positions();
// The 54 mappings that count as palette actions, in palette order.
std::vector<KeyMapping> load_palette_mappings();
// The type of a palette icon's mapping: MENU for 0..42, ACTION for 50..54,
// FACE for 100..106, NONE otherwise.
KeyType key_type_of_action(int32_t action);

// The 23 bindings the default button restores, by key code.
const std::map<int32_t, KeyMapping>& default_keys();

}  // namespace key_layouts

}  // namespace pq
