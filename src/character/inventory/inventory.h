#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "character/inventory/equip.h"
#include "character/inventory/inventory_move.h"
#include "character/inventory/inventory_slot.h"
#include "character/inventory/inventory_type.h"
#include "character/inventory/item.h"
#include "character/inventory/pet.h"
#include "character/stats/equip_stat.h"

namespace pq {

// What the player owns: numbered slots in seven tabs, one record per occupied
// slot (found by a unique key), the slot limits, the gold, and the two results
// the stat rebuild needs: the statistic sums of the worn pieces and the
// ammunition slot in use. Slot numbers are positive; the worn tab keeps the
// absolute value of the wire's negative numbers.
class Inventory {
public:
    Inventory();

    // Filling. Each add takes a new key and replaces whatever the slot held,
    // discarding the old record. Slot numbers below 1 are refused.
    void add_equip(InventoryType type, int16_t slot, int32_t item_id, bool cash, int64_t expiration, uint8_t slots,
                   uint8_t level, const EquipStats& stats, const std::string& owner, int16_t flags,
                   uint8_t extra_byte, int16_t extra_value, int32_t bonus_word, uint64_t bonus_bits);
    void add_item(InventoryType type, int16_t slot, int32_t item_id, bool cash, int64_t expiration, int16_t count,
                  const std::string& owner, int16_t flags);
    void add_pet(InventoryType type, int16_t slot, int32_t item_id, bool cash, int64_t expiration,
                 const std::string& name, uint8_t value1, int16_t value2, uint8_t value3);
    void set_gold(int64_t gold) { gold_ = gold; }
    void set_slotmax(InventoryType type, uint8_t limit) { slot_limits_[index(type)] = limit; }

    // Changing: mode 1 sets a count, 2 moves, 3 removes; a negative slot means
    // the worn tab. Anything else, and any slot 0, is ignored. A move of
    // either equip kind goes between the equipment tab and the worn tab, its
    // direction set by which slot is negative.
    void modify(InventoryType type, int16_t slot, int8_t mode, int16_t value, InventoryMove move);
    void remove(InventoryType type, int16_t slot);
    // Exchanges two slot entries whole (records stay under their keys) and
    // drops a slot left empty; slots below 1 are refused.
    void swap(InventoryType type_a, int16_t slot_a, InventoryType type_b, int16_t slot_b);
    void set_preferred_bullet(int32_t item_id) { preferred_bullet_ = item_id; }
    // Recomputes the worn pieces' sums and the ammunition slot for the weapon.
    void recalc_totals(int32_t weapon_type);

    // Queries.
    int32_t get_item_id(InventoryType type, int16_t slot) const;
    int16_t get_item_count(InventoryType type, int16_t slot) const;
    const Equip* get_equip(InventoryType type, int16_t slot) const;
    const Item* get_item(InventoryType type, int16_t slot) const;
    const Pet* get_pet(InventoryType type, int16_t slot) const;
    bool has_equipped(int16_t slot) const;
    int16_t find_item(InventoryType type, int32_t item_id) const;
    int16_t find_free_slot(InventoryType type) const;
    // Sum of the counts in the id's tab; a negative stack counts 0.
    int32_t count_item(int32_t item_id) const;
    uint8_t get_slotmax(InventoryType type) const { return slot_limits_[index(type)]; }
    int64_t get_gold() const { return gold_; }
    int32_t get_stat(EquipStat stat) const { return totals_[static_cast<std::size_t>(stat)]; }
    int16_t get_bullet_slot() const { return bullet_slot_; }
    int32_t get_bullet_id() const;
    int16_t get_bullet_count() const;
    bool has_bullet() const { return bullet_slot_ > 0; }
    int32_t get_preferred_bullet() const { return preferred_bullet_; }
    static uint16_t get_equip_slot(int32_t item_id);
    // A tab's entries in ascending slot order.
    const std::map<int16_t, InventorySlot>& get_tab(InventoryType type) const { return slots_[index(type)]; }
    // Records held in all three record maps; equals the occupied slots.
    std::size_t record_count() const { return items_.size() + equips_.size() + pets_.size(); }

private:
    static std::size_t index(InventoryType type) { return static_cast<std::size_t>(type); }
    // Takes a new key for the slot, discarding the record it held; false
    // when the slot number is refused.
    bool add_slot(InventoryType type, int16_t slot, int32_t item_id, int16_t count, bool cash);
    void erase_record(InventoryType type, int32_t key);
    const InventorySlot* find_slot(InventoryType type, int16_t slot) const;

    std::array<std::map<int16_t, InventorySlot>, INVENTORY_TYPE_COUNT> slots_;
    std::unordered_map<int32_t, Item> items_;
    std::unordered_map<int32_t, Equip> equips_;
    std::unordered_map<int32_t, Pet> pets_;
    int32_t running_key_ = 0;
    EquipStats totals_{};
    std::array<uint8_t, INVENTORY_TYPE_COUNT> slot_limits_{};
    int64_t gold_ = 0;
    int16_t bullet_slot_ = 0;
    int32_t preferred_bullet_ = 0;
};

}  // namespace pq
