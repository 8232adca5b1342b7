/*
 * Keeps three maps: physical key to action, game key code to binding, and physical key to
 * text-editing action. assign() writes a binding through key_codes into the physical map, and its
 * three-argument form also records it under the code. Lookups by GLFW key never consult that
 * record, but it decides whether a modifier's other side counts as bound on its own, so the order
 * of binding calls matters.
 */
#include "ui/widgets/keyboard.h"

#include "ui/widgets/key_codes.h"
#include "ui/widgets/key_debug.h"

#include <GLFW/glfw3.h>

#include <cstdio>

namespace pq {

Keyboard::Keyboard() {
    add_fixed_keys();

    // Control attacks, Alt jumps, Z and keypad 0 pick up.
    assign(29, static_cast<uint8_t>(KeyType::ACTION), KeyAction::ATTACK);
    // Both Alt codes are recorded, so a later binding of 56 alone leaves 87 on JUMP. Control
    // records only 29, so a later binding of 29 also changes the right Control key.
    assign(56, static_cast<uint8_t>(KeyType::ACTION), KeyAction::JUMP);
    assign(87, static_cast<uint8_t>(KeyType::ACTION), KeyAction::JUMP);
    assign(44, static_cast<uint8_t>(KeyType::ACTION), KeyAction::PICKUP);
    assign(93, static_cast<uint8_t>(KeyType::ACTION), KeyAction::PICKUP);

    text_actions_[GLFW_KEY_BACKSPACE] = KeyAction::BACK;
    text_actions_[GLFW_KEY_ENTER] = KeyAction::RETURN;
    text_actions_[GLFW_KEY_KP_ENTER] = KeyAction::RETURN;
    text_actions_[GLFW_KEY_SPACE] = KeyAction::SPACE;
    text_actions_[GLFW_KEY_TAB] = KeyAction::TAB;
    text_actions_[GLFW_KEY_ESCAPE] = KeyAction::ESCAPE;
    text_actions_[GLFW_KEY_HOME] = KeyAction::HOME;
    text_actions_[GLFW_KEY_END] = KeyAction::END;
    text_actions_[GLFW_KEY_DELETE] = KeyAction::DELETE;

    // Left Shift, Insert, Home, Page Up, Left Control, Delete, End, Page Down.
    quickslot_keys_ = {42, 82, 71, 73, 29, 83, 79, 81};
}

// Written straight to key_map_, so these keys do not show up in get_game_keys(). No game key code
// translates to them, which means assign() and remove() cannot overwrite them.
void Keyboard::add_fixed_keys() {
    key_map_[GLFW_KEY_LEFT] = {KeyType::ACTION, KeyAction::LEFT};
    key_map_[GLFW_KEY_RIGHT] = {KeyType::ACTION, KeyAction::RIGHT};
    key_map_[GLFW_KEY_UP] = {KeyType::ACTION, KeyAction::UP};
    key_map_[GLFW_KEY_DOWN] = {KeyType::ACTION, KeyAction::DOWN};
    key_map_[GLFW_KEY_ENTER] = {KeyType::ACTION, KeyAction::RETURN};
    key_map_[GLFW_KEY_KP_ENTER] = {KeyType::ACTION, KeyAction::RETURN};
    key_map_[GLFW_KEY_TAB] = {KeyType::ACTION, KeyAction::TAB};
}

void Keyboard::assign(uint8_t code, KeyMapping mapping) {
    if (code >= key_codes::COUNT) {
        return;
    }
    if (int32_t key = key_codes::to_glfw(code); key != 0) {
        key_map_[key] = mapping;
    }
    // One server binding of a modifier serves both sides of the keyboard
    // unless the other side is bound on its own.
    int32_t twin = key_codes::modifier_twin(code);
    if (twin >= 0 && game_keys_.find(twin) == game_keys_.end()) {
        if (int32_t twin_key = key_codes::to_glfw(twin); twin_key != 0) {
            key_map_[twin_key] = mapping;
        }
    }
}

void Keyboard::assign(uint8_t code, uint8_t type, int32_t action) {
    // Type 0 is refused too, so unbinding has to go through remove().
    if (type < 1 || type > 9) {
        return;
    }
    KeyMapping mapping{static_cast<KeyType>(type), action};
    assign(code, mapping);
    game_keys_[code] = mapping;
}

void Keyboard::remove(uint8_t code) {
    assign(code, KeyMapping{});
    // The emptied entry still counts as the code's own binding: after remove(85), binding 29
    // leaves the right Control key unbound.
    game_keys_[code] = KeyMapping{};
}

void Keyboard::clear() {
    key_map_.clear();
    game_keys_.clear();
    add_fixed_keys();
}

KeyMapping Keyboard::get_mapping(int32_t glfw_key) const {
    auto it = key_map_.find(glfw_key);
    KeyMapping mapping = it == key_map_.end() ? KeyMapping{} : it->second;
    if (key_debug_enabled()) {
        // A key without an entry prints NO MAPPING, while one emptied by remove() still has its
        // entry and prints type=0 action=0.
        if (it == key_map_.end()) {
            std::printf("[KEYPROBE] glfw=%d -> NO MAPPING\n", glfw_key);
        } else {
            bool jump = mapping == KeyMapping{KeyType::ACTION, KeyAction::JUMP};
            std::printf("[KEYPROBE] glfw=%d -> type=%d action=%d%s\n", glfw_key,
                        static_cast<int>(mapping.type), mapping.action, jump ? "  (JUMP)" : "");
        }
        std::fflush(stdout);
    }
    return mapping;
}

KeyMapping Keyboard::get_text_mapping(int32_t glfw_key) const {
    // Space needs its entry in this map because its token, 32, lies just below the printable range
    // tested next. Keypad digits, from 320 up, match nothing here and give {NONE, 0}.
    if (auto it = text_actions_.find(glfw_key); it != text_actions_.end()) {
        return {KeyType::ACTION, it->second};
    }
    // Printable keys type characters; the characters themselves arrive
    // separately, so the action carries nothing anyone reads.
    if (glfw_key >= 33 && glfw_key <= 126) {
        return {KeyType::TEXT, glfw_key};
    }
    switch (glfw_key) {
        case GLFW_KEY_LEFT:
        case GLFW_KEY_RIGHT:
        case GLFW_KEY_UP:
        case GLFW_KEY_DOWN:
            if (auto it = key_map_.find(glfw_key); it != key_map_.end()) {
                return it->second;
            }
            return {};
        default:
            return {};
    }
}

KeyAction::Id Keyboard::get_ctrl_action(int32_t glfw_key) const {
    switch (glfw_key) {
        case GLFW_KEY_C: return KeyAction::COPY;
        case GLFW_KEY_V: return KeyAction::PASTE;
        default: return KeyAction::NO_CONTROL;
    }
}

// Sees recorded codes only: after construction code 85 reads as unbound here, although the right
// Control key attacks through key_map_.
KeyMapping Keyboard::get_game_mapping(int32_t code) const {
    auto it = game_keys_.find(code);
    return it == game_keys_.end() ? KeyMapping{} : it->second;
}

}  // namespace pq
