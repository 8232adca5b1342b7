#pragma once

#include <cstdint>

namespace pq {

// What a bound key does. Carried as one byte on the wire; values 3 and 7 are
// accepted in bindings although nothing acts on them.
enum class KeyType : int32_t {
    NONE = 0,
    SKILL = 1,
    ITEM = 2,
    MENU = 4,
    ACTION = 5,
    FACE = 6,
    MACRO = 8,
    TEXT = 9,  // a typed character, only from Keyboard::get_text_mapping
};

// The action ids a key mapping carries. MENU keys use 0..42, FACE keys 98..121
// (expression index = id - 98); the rest are ACTION keys and text editing.
namespace KeyAction {
enum Id : int32_t {
    MENU_FIRST = 0,
    MENU_LAST = 42,
    PICKUP = 50,
    SIT = 51,
    ATTACK = 52,
    JUMP = 53,
    NPC_CHAT = 54,
    FACE_FIRST = 98,
    FACE_LAST = 121,
    LEFT = 200,
    RIGHT = 201,
    UP = 202,
    DOWN = 203,
    BACK = 204,
    TAB = 205,
    RETURN = 206,
    ESCAPE = 207,
    SPACE = 208,
    DELETE = 209,
    HOME = 210,
    END = 211,
    COPY = 212,
    PASTE = 213,
    NO_CONTROL = 214,
};
}  // namespace KeyAction

// One key binding; {NONE, 0} means unbound.
struct KeyMapping {
    KeyType type = KeyType::NONE;
    int32_t action = 0;

    constexpr KeyMapping() = default;
    constexpr KeyMapping(KeyType t, int32_t a) : type(t), action(a) {}

    constexpr bool operator==(const KeyMapping&) const = default;
};

}  // namespace pq
