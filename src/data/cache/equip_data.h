#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "character/look/equip_slot.h"
#include "character/stats/basic_stat.h"
#include "character/stats/equip_stat.h"
#include "data/cache/cache.h"
#include "data/cache/item_data.h"

namespace pq {

// What only equipment has: requirements to wear it, the stats it adds, its
// tooltip type text and the slot it occupies. Built after the item record of
// the same id.
class EquipData : public Cache<EquipData> {
public:
    explicit EquipData(int32_t id);

    const ItemData& get_itemdata() const { return *item_; }
    // The item record's validity; equipment has none of its own.
    bool is_valid() const { return item_->is_valid(); }
    explicit operator bool() const { return is_valid(); }
    uint16_t get_reqstat(BasicStat stat) const;
    uint16_t get_defstat(EquipStat stat) const;
    const std::string& get_type() const { return type_; }
    uint16_t get_eqslot() const { return slot_; }
    bool is_weapon() const { return slot_ == static_cast<uint16_t>(EquipSlot::WEAPON); }
    uint8_t get_upgrade_slots() const { return upgrade_slots_; }
    bool is_cash() const { return cash_; }
    bool is_untradable() const { return untradable_; }

    // Tooltip type text and slot of an equipment id.
    struct Kind {
        const char* type;
        EquipSlot slot;
    };
    static Kind kind_of(int32_t id);

private:
    const ItemData* item_;
    std::array<uint16_t, BASIC_STAT_COUNT> requirements_{};
    std::array<uint16_t, EQUIP_STAT_COUNT> default_stats_{};
    std::string type_;
    uint16_t slot_ = 0;
    uint8_t upgrade_slots_ = 0;
    bool cash_ = false;
    bool untradable_ = false;
};

}  // namespace pq
