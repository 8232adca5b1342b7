#pragma once

#include "ui/widgets/key_mapping.h"

#include <array>
#include <cstdint>
#include <map>

namespace pq {

// Turns physical keys (GLFW key tokens) into what they do: the bindings the
// server keeps per game key code, the fixed arrow and Enter keys, the editing
// keys of text fields and the eight quick-slot keys of the status bar.
class Keyboard {
public:
    using QuickSlotKeys = std::array<uint8_t, 8>;

    // The two Control keys, watched by the input router for the clipboard.
    static constexpr int32_t LEFT_CONTROL = 341;
    static constexpr int32_t RIGHT_CONTROL = 345;

    // Fixed keys, default bindings, text actions and quick-slot keys.
    Keyboard();

    // Binds the physical key of a game key code (and the other side of a
    // Control, Shift or Alt key, unless that code has its own binding in the
    // game key map). The game key map is not touched; codes >= 108 do nothing.
    void assign(uint8_t code, KeyMapping mapping);
    // Types outside 1..9 do nothing; otherwise binds as above and records the
    // binding in the game key map (codes 108..255 land only there).
    void assign(uint8_t code, uint8_t type, int32_t action);
    // Unbinds a code: its key (and free twin) and its game key map entry
    // become {NONE, 0}; entries are overwritten, never erased.
    void remove(uint8_t code);
    // Back to the fixed keys only; text actions and quick-slot keys stay.
    void clear();

    // What a physical key does now; {NONE, 0} when unbound. Prints a
    // "[KEYPROBE]" line when the key debug switch is on.
    KeyMapping get_mapping(int32_t glfw_key) const;
    // What a key does inside a text field.
    KeyMapping get_text_mapping(int32_t glfw_key) const;
    // COPY for the C key, PASTE for the V key, NO_CONTROL otherwise.
    KeyAction::Id get_ctrl_action(int32_t glfw_key) const;

    // Every code the server bound (unbound ones as {NONE, 0}), by code.
    const std::map<int32_t, KeyMapping>& get_game_keys() const { return game_keys_; }
    KeyMapping get_game_mapping(int32_t code) const;

    const QuickSlotKeys& get_quickslot_keys() const { return quickslot_keys_; }
    void set_quickslot_keys(const QuickSlotKeys& keys) { quickslot_keys_ = keys; }

private:
    void add_fixed_keys();

    std::map<int32_t, KeyMapping> key_map_;
    std::map<int32_t, KeyMapping> game_keys_;
    std::map<int32_t, KeyAction::Id> text_actions_;
    QuickSlotKeys quickslot_keys_{};
};

}  // namespace pq
