#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pq {

// The character stances; each is stored in Character.nx under the node named
// by stance_names. The numbers are passed between tables, so the order is fixed.
enum class Stance : uint8_t {
    NONE = 0,
    ALERT,
    DEAD,
    FLY,
    HEAL,
    JUMP,
    LADDER,
    PRONE,
    PRONESTAB,
    ROPE,
    SHOT,
    SHOOT1,
    SHOOT2,
    SHOOTF,
    SIT,
    STABO1,
    STABO2,
    STABOF,
    STABT1,
    STABT2,
    STABTF,
    STAND1,
    STAND2,
    SWINGO1,
    SWINGO2,
    SWINGO3,
    SWINGOF,
    SWINGP1,
    SWINGP2,
    SWINGPF,
    SWINGT1,
    SWINGT2,
    SWINGT3,
    SWINGTF,
    WALK1,
    WALK2,
    MAGIC1,
    MAGIC2,
    MAGIC3,
};

inline constexpr std::size_t STANCE_COUNT = 39;

// Archive node name of each stance; NONE has the empty name.
inline constexpr std::array<std::string_view, STANCE_COUNT> stance_names = {
    "",        "alert",   "dead",    "fly",     "heal",    "jump",    "ladder",  "prone",
    "proneStab", "rope",  "shot",    "shoot1",  "shoot2",  "shootF",  "sit",     "stabO1",
    "stabO2",  "stabOF",  "stabT1",  "stabT2",  "stabTF",  "stand1",  "stand2",  "swingO1",
    "swingO2", "swingO3", "swingOF", "swingP1", "swingP2", "swingPF", "swingT1", "swingT2",
    "swingT3", "swingTF", "walk1",   "walk2",   "magic1",  "magic2",  "magic3",
};

// Node name of a stance; the empty text for a value outside the table.
std::string_view stance_name(Stance stance);

// The first stance whose name equals the text exactly (case-sensitive, whole
// text); NONE when none does, which includes the empty text.
Stance stance_by_name(std::string_view name);

// The stance of an id that arrives from outside (the attack code): 1 to 38
// give that stance, 0 and 39 to 255 give NONE.
Stance stance_by_id(uint8_t id);

// The stance shown for a character state byte. The lowest bit (the facing) is
// ignored: the byte is read as signed and halved toward zero; halves 1 to 10
// select walk, stand, jump, alert, prone, fly, ladder, rope, dead and sit,
// every other byte shows WALK1.
Stance stance_by_state(uint8_t state);

// STAND2 and WALK2 count as STAND1 and WALK1 (the one- and two-handed
// variants of the same stance); every other stance is itself.
Stance stance_base_of(Stance stance);

// Prone stab, shot and shoot, every stab and swing, and the magic stances.
bool stance_is_attack(Stance stance);

// Ladder and rope: the look turns to its back view.
bool stance_is_climbing(Stance stance);

}  // namespace pq
