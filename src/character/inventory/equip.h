#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "character/stats/equip_stat.h"

namespace pq {

// Grade from the owner text.
enum class EquipRarity : int32_t {
    NONE = 0,
    RARE = 2,
    EPIC = 3,
    UNIQUE = 4,
    LEGENDARY = 5,
};

// Grade from how far the statistics lie from the item's defaults.
enum class EquipQuality : int32_t {
    POOR = 0,
    NORMAL = 1,
    UPGRADED = 2,
    GOOD = 3,
    GREAT = 4,
    EXCEPTIONAL = 5,
};

using EquipStats = std::array<int32_t, EQUIP_STAT_COUNT>;

// The quality of a piece with these statistics: the sum of their distances
// from the item data's defaults, in 16 bits, graded.
EquipQuality equip_quality(int32_t item_id, bool upgraded, const EquipStats& stats);
// The rarity word of an owner text (whole text, case-sensitive).
EquipRarity equip_rarity(const std::string& owner);

// The record of one piece of equipment, carried or worn. The grades are
// worked out once, when it is built.
class Equip {
public:
    Equip(int32_t item_id, int64_t expiration, std::string owner, int16_t flags, uint8_t slots, uint8_t level,
          const EquipStats& stats, uint8_t extra_byte, int16_t extra_value, int32_t bonus_word,
          uint64_t bonus_bits);

    int32_t get_item_id() const { return item_id_; }
    int32_t get_stat(EquipStat stat) const { return stats_[static_cast<std::size_t>(stat)]; }
    const EquipStats& get_stats() const { return stats_; }
    uint8_t get_level() const { return level_; }
    // The kept bonus of Attack Power to Avoid (stats 6 to 11); 0 for the others.
    uint16_t get_bonus(EquipStat stat) const;
    // The 9-bit bonus field number index (0 to 5); 0 for any other index.
    uint16_t get_bonus_by_index(int index) const;
    uint8_t get_reforge_count() const { return static_cast<uint8_t>((bonus_bits_ >> 54) & 0x1F); }
    uint8_t get_reforge_max() const { return static_cast<uint8_t>((bonus_bits_ >> 59) & 0x1F); }
    uint32_t get_bonus_stats() const { return static_cast<uint32_t>(bonus_word_); }
    uint64_t get_bonus_bits() const { return bonus_bits_; }
    int64_t get_expiration() const { return expiration_; }
    int16_t get_flags() const { return flags_; }
    uint8_t get_slots() const { return slots_; }
    const std::string& get_owner() const { return owner_; }
    uint8_t get_extra_byte() const { return extra_byte_; }
    int16_t get_extra_value() const { return extra_value_; }
    EquipRarity get_rarity() const { return rarity_; }
    EquipQuality get_quality() const { return quality_; }

private:
    EquipStats stats_;
    int32_t item_id_;
    int64_t expiration_;
    std::string owner_;
    int16_t flags_;
    uint8_t slots_;
    uint8_t level_;
    uint8_t extra_byte_;
    int16_t extra_value_;
    int32_t bonus_word_;
    uint64_t bonus_bits_;
    EquipRarity rarity_;
    EquipQuality quality_;
};

}  // namespace pq
