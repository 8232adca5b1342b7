/*
 * Converts Stance values to and from names, numeric ids and state bytes, and sorts them into
 * groups. The functions keep no state; the name lookups rely on stance_names being indexed by the
 * enumerator's number, so the two must stay in the same order. Unknown input gives an empty name,
 * NONE or, for a state byte, WALK1.
 */
#include "character/look/stance.h"

namespace pq {

std::string_view stance_name(Stance stance) {
    const auto index = static_cast<std::size_t>(stance);
    return index < stance_names.size() ? stance_names[index] : std::string_view();
}

Stance stance_by_name(std::string_view name) {
    for (std::size_t i = 0; i < stance_names.size(); ++i) {
        if (stance_names[i] == name) {
            return static_cast<Stance>(i);
        }
    }
    return Stance::NONE;
}

Stance stance_by_id(uint8_t id) {
    return id < STANCE_COUNT ? static_cast<Stance>(id) : Stance::NONE;
}

Stance stance_by_state(uint8_t state) {
    static constexpr std::array<Stance, 10> by_half = {
        Stance::WALK1, Stance::STAND1, Stance::JUMP, Stance::ALERT, Stance::PRONE,
        Stance::FLY,   Stance::LADDER, Stance::ROPE, Stance::DEAD,  Stance::SIT,
    };
    // The lowest bit is dropped, so 4 and 5 both give half 2, STAND1. Bytes from 128 up turn
    // negative and, like 0, 1 and 22 to 127, fall back to WALK1.
    const int half = static_cast<int8_t>(state) / 2;
    return half >= 1 && half <= 10 ? by_half[static_cast<std::size_t>(half - 1)] : Stance::WALK1;
}

Stance stance_base_of(Stance stance) {
    switch (stance) {
        case Stance::STAND2:
            return Stance::STAND1;
        case Stance::WALK2:
            return Stance::WALK1;
        default:
            return stance;
    }
}

bool stance_is_attack(Stance stance) {
    const auto id = static_cast<uint8_t>(stance);
    // Tied to the enumerators' numbers: inserting or moving a stance means reworking these ranges.
    return id == 8 || (id >= 10 && id <= 13) || (id >= 15 && id <= 20) || (id >= 23 && id <= 33) ||
           (id >= 36 && id <= 38);
}

bool stance_is_climbing(Stance stance) {
    return stance == Stance::LADDER || stance == Stance::ROPE;
}

}  // namespace pq
