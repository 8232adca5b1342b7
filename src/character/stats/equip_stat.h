#pragma once

#include <cstddef>
#include <cstdint>

namespace pq {

// The statistics that equipment adds to a character.
enum class EquipStat : int32_t {
    STR = 0,
    DEX = 1,
    INT = 2,
    LUK = 3,
    MAXHP = 4,
    MAXMP = 5,
    ATTACK = 6,
    MAGIC = 7,
    DEFENSE = 8,
    MAGIC_DEFENSE = 9,
    ACCURACY = 10,
    AVOID = 11,
    HANDS = 12,
    SPEED = 13,
    JUMP = 14,
};

inline constexpr std::size_t EQUIP_STAT_COUNT = 15;

}  // namespace pq
