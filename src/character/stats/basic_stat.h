#pragma once

#include <cstddef>
#include <cstdint>

namespace pq {

// The basic statistics of a character, in the order of the stat-change packet.
// Equipment requirements use LEVEL, JOB, STR, DEX, INT and LUK.
enum class BasicStat : int32_t {
    SKIN = 0,
    FACE = 1,
    HAIR = 2,
    LEVEL = 3,
    JOB = 4,
    STR = 5,
    DEX = 6,
    INT = 7,
    LUK = 8,
    HP = 9,
    MAXHP = 10,
    MP = 11,
    MAXMP = 12,
    ABILITY_POINTS = 13,
    SKILL_POINTS = 14,
    EXP = 15,
    FAME = 16,
    MONEY = 17,
    EXTRA1 = 18,
    EXTRA2 = 19,
};

inline constexpr std::size_t BASIC_STAT_COUNT = 20;

}  // namespace pq
