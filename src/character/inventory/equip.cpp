/*
 * Grades a piece of equipment and unpacks its bonus fields. The constructor works out both grades
 * from the values it stores, and since the record has no setters they keep matching those values.
 */
#include "character/inventory/equip.h"

#include <utility>

#include "data/cache/equip_data.h"

namespace pq {

EquipQuality equip_quality(int32_t item_id, bool upgraded, const EquipStats& stats) {
    const EquipData& data = EquipData::get(item_id);
    uint16_t sum = 0;  // the distance wraps in 16 bits
    for (std::size_t i = 0; i < EQUIP_STAT_COUNT; ++i) {
        sum = static_cast<uint16_t>(sum + static_cast<uint16_t>(stats[i]) - data.get_defstat(static_cast<EquipStat>(i)));
    }
    // Reads the wrapped sum as signed: a piece 5 below its defaults leaves 65531, which becomes -5
    // and still grades as NORMAL.
    const auto d = static_cast<int16_t>(sum);
    if (d < -5) {
        return upgraded ? EquipQuality::UPGRADED : EquipQuality::POOR;
    }
    // The upgraded flag matters just below 7: an upgraded piece at 6 is UPGRADED, at 7 it is GOOD
    // like any other.
    if (d < 7) {
        return upgraded ? EquipQuality::UPGRADED : EquipQuality::NORMAL;
    }
    if (d < 14) {
        return EquipQuality::GOOD;
    }
    if (d < 21) {
        return EquipQuality::GREAT;
    }
    return EquipQuality::EXCEPTIONAL;
}

EquipRarity equip_rarity(const std::string& owner) {
    if (owner == "Rare") return EquipRarity::RARE;
    if (owner == "Epic") return EquipRarity::EPIC;
    if (owner == "Unique") return EquipRarity::UNIQUE;
    if (owner == "Legendary") return EquipRarity::LEGENDARY;
    return EquipRarity::NONE;
}

// The rarity is read from the member owner_, because the parameter has been moved from by then.
// Members are initialised in declaration order, so owner_ must stay declared before rarity_.
Equip::Equip(int32_t item_id, int64_t expiration, std::string owner, int16_t flags, uint8_t slots, uint8_t level,
             const EquipStats& stats, uint8_t extra_byte, int16_t extra_value, int32_t bonus_word,
             uint64_t bonus_bits)
    : stats_(stats),
      item_id_(item_id),
      expiration_(expiration),
      owner_(std::move(owner)),
      flags_(flags),
      slots_(slots),
      level_(level),
      extra_byte_(extra_byte),
      extra_value_(extra_value),
      bonus_word_(bonus_word),
      bonus_bits_(bonus_bits),
      rarity_(equip_rarity(owner_)),
      quality_(equip_quality(item_id, level > 0, stats)) {}

uint16_t Equip::get_bonus(EquipStat stat) const {
    const auto id = static_cast<int32_t>(stat);
    const auto first = static_cast<int32_t>(EquipStat::ATTACK);
    const auto last = static_cast<int32_t>(EquipStat::AVOID);
    // Relies on the enumerators from ATTACK to AVOID being consecutive: ATTACK maps to field 0 and
    // AVOID to field 5.
    return id >= first && id <= last ? get_bonus_by_index(id - first) : 0;
}

uint16_t Equip::get_bonus_by_index(int index) const {
    if (index < 0 || index > 5) {
        return 0;
    }
    // Six 9-bit fields fill bits 0 to 53, below the reforge counts. Index 2 shifts by 18, and the
    // mask leaves 0 to 511.
    return static_cast<uint16_t>((bonus_bits_ >> (9 * index)) & 0x1FF);
}

}  // namespace pq
