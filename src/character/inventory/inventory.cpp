/*
 * Keeps the player's items as slot entries in one ordered map per tab, with the detailed records
 * in separate maps under each entry's unique key. Adding creates the entry first and then stores
 * the record under the key just taken; removing drops both. Moving exchanges entries and leaves
 * records where they are, so a key stays with its item. The stat sums and the ammunition slot are
 * snapshots: recalc_totals must run again after changes to worn pieces, ammunition or the
 * preferred bullet.
 */
#include "character/inventory/inventory.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <limits>

#include "data/cache/bullet_data.h"
#include "data/cache/equip_data.h"

namespace pq {

namespace {

// The item-id family (id / 1000) of the ammunition a weapon type fires; 0
// for weapons without ammunition.
int32_t ammunition_family(int32_t weapon_type) {
    switch (weapon_type) {
        case 145: return 2060;  // bow: arrows
        case 146: return 2061;  // crossbow: bolts
        case 147: return 2070;  // claw: throwing stars
        case 149: return 2330;  // gun: bullets
        default: return 0;
    }
}

int16_t bullet_attack(int32_t item_id) { return static_cast<int16_t>(BulletData::get(item_id).get_watk()); }

}  // namespace

// The other limits start at 0, so find_free_slot reports no room in an empty tab until set_slotmax
// is called.
Inventory::Inventory() { slot_limits_[index(InventoryType::EQUIPPED)] = 60; }

bool Inventory::add_slot(InventoryType type, int16_t slot, int32_t item_id, int16_t count, bool cash) {
    if (slot < 1) {
        // Slot 0 would hold an item that find_item reports as absent.
        std::cerr << "[Inventory] Refused item " << item_id << " at slot " << slot << " of tab "
                  << static_cast<int>(type) << std::endl;
        return false;
    }
    auto& tab = slots_[index(type)];
    // The old record has to go before the entry is overwritten, as the entry holds the one key
    // that leads to it.
    if (auto old = tab.find(slot); old != tab.end()) {
        erase_record(type, old->second.unique_key);
    }
    // Raised before use, so keys start at 1. The add methods read this counter right after a
    // successful call to file their record under the same key.
    ++running_key_;
    tab[slot] = InventorySlot{running_key_, item_id, count, cash};
    return true;
}

// The type should be EQUIP or EQUIPPED, since get_equip and erase_record look for equipment
// records under those two tabs.
void Inventory::add_equip(InventoryType type, int16_t slot, int32_t item_id, bool cash, int64_t expiration,
                          uint8_t slots, uint8_t level, const EquipStats& stats, const std::string& owner,
                          int16_t flags, uint8_t extra_byte, int16_t extra_value, int32_t bonus_word,
                          uint64_t bonus_bits) {
    // Going on after a refusal would overwrite the record of the last accepted item, whose key the
    // counter still holds.
    if (!add_slot(type, slot, item_id, 1, cash)) {
        return;
    }
    equips_.insert_or_assign(running_key_, Equip(item_id, expiration, owner, flags, slots, level, stats, extra_byte,
                                                 extra_value, bonus_word, bonus_bits));
}

void Inventory::add_item(InventoryType type, int16_t slot, int32_t item_id, bool cash, int64_t expiration,
                         int16_t count, const std::string& owner, int16_t flags) {
    if (!add_slot(type, slot, item_id, count, cash)) {
        return;
    }
    items_.insert_or_assign(running_key_, Item(item_id, expiration, owner, flags));
}

// Pets belong in the CASH tab: get_pet answers for no other, and erase_record clears pet records
// for that tab alone.
void Inventory::add_pet(InventoryType type, int16_t slot, int32_t item_id, bool cash, int64_t expiration,
                        const std::string& name, uint8_t value1, int16_t value2, uint8_t value3) {
    if (!add_slot(type, slot, item_id, 1, cash)) {
        return;
    }
    pets_.insert_or_assign(running_key_, Pet(item_id, expiration, name, value1, value2, value3));
}

void Inventory::erase_record(InventoryType type, int32_t key) {
    switch (type) {
        case InventoryType::EQUIP:
        case InventoryType::EQUIPPED:
            equips_.erase(key);
            break;
        case InventoryType::CASH:
            // A cash slot can hold a plain item or a pet. Erasing an absent key does nothing, so
            // both maps are tried without asking which.
            items_.erase(key);
            pets_.erase(key);
            break;
        default:
            items_.erase(key);
            break;
    }
}

void Inventory::modify(InventoryType type, int16_t slot, int8_t mode, int16_t value, InventoryMove move) {
    // Widened: the absolute value of -32768 does not fit 16 bits.
    int32_t where = slot;
    // A worn slot arrives negative: -11 becomes slot 11 of the worn tab, whatever type was passed.
    if (where < 0) {
        type = InventoryType::EQUIPPED;
        where = -where;
    }
    const int32_t amount = std::abs(static_cast<int32_t>(value));
    // Reached by slot -32768, whose absolute value is one more than a slot number can hold.
    if (where > std::numeric_limits<int16_t>::max()) {
        return;
    }
    const auto source = static_cast<int16_t>(where);
    switch (mode) {
        case 1: {
            auto& tab = slots_[index(type)];
            // A count for an unoccupied slot is dropped; using operator[] here would create an
            // entry without an item.
            if (auto it = tab.find(source); it != tab.end()) {
                // The sign is dropped and the size capped, so -32768 gives 32767. A count of 0
                // keeps the entry; taking it away needs mode 3.
                it->second.count = static_cast<int16_t>(std::min(amount, 32767));
            }
            break;
        }
        case 2: {
            if (amount > std::numeric_limits<int16_t>::max()) {
                return;
            }
            const auto target = static_cast<int16_t>(amount);
            switch (move) {
                case InventoryMove::WITHIN_TAB: swap(type, source, type, target); break;
                case InventoryMove::UNEQUIP:
                case InventoryMove::EQUIP: {
                    // Servers disagree on which of the two kinds means "equip",
                    // so the slots' signs decide: a worn slot is negative, so a
                    // negative source comes off and a negative target goes on.
                    const auto tab_of = [](int32_t wire_slot) {
                        return wire_slot < 0 ? InventoryType::EQUIPPED : InventoryType::EQUIP;
                    };
                    // Uses the signed slot and value, since source and target have lost their
                    // signs. Slot 3 with value -11 exchanges equipment slot 3 with worn slot 11.
                    swap(tab_of(slot), source, tab_of(value), target);
                    break;
                }
                default: break;
            }
            break;
        }
        case 3:
            remove(type, source);
            break;
        default:
            break;
    }
}

void Inventory::remove(InventoryType type, int16_t slot) {
    auto& tab = slots_[index(type)];
    auto it = tab.find(slot);
    if (it == tab.end()) {
        return;
    }
    // Copied out first, because erasing the entry ends the iterator's validity.
    const int32_t key = it->second.unique_key;
    tab.erase(it);
    erase_record(type, key);
}

void Inventory::swap(InventoryType type_a, int16_t slot_a, InventoryType type_b, int16_t slot_b) {
    if (slot_a < 1 || slot_b < 1) {
        // A move to slot 0 would leave an item that find_item cannot report.
        std::cerr << "[Inventory] Refused move between slots " << slot_a << " and " << slot_b << std::endl;
        return;
    }
    auto& tab_a = slots_[index(type_a)];
    auto& tab_b = slots_[index(type_b)];
    // operator[] creates a missing entry, so a move to a free slot and an exchange of two items
    // take the same path.
    std::swap(tab_a[slot_a], tab_b[slot_b]);
    // Moving slot 5 to a free slot 8 leaves the blank entry in 5, and it is removed here. Left in
    // place, it would make the slot look occupied to find_free_slot and has_equipped.
    if (tab_a[slot_a].item_id == 0) {
        remove(type_a, slot_a);
    }
    // Checked separately because both slots can be blank. If both names mean the same slot, this
    // lookup creates the entry anew and drops it again.
    if (tab_b[slot_b].item_id == 0) {
        remove(type_b, slot_b);
    }
}

// Works in three steps: sum the worn pieces, choose the ammunition slot, then add that
// ammunition's attack. The sums start from zero on each run, so earlier ammunition is not counted
// twice.
void Inventory::recalc_totals(int32_t weapon_type) {
    // Summed wide: the pieces' values come from the server unchecked.
    std::array<int64_t, EQUIP_STAT_COUNT> sums{};
    for (const auto& [slot, entry] : slots_[index(InventoryType::EQUIPPED)]) {
        if (auto it = equips_.find(entry.unique_key); it != equips_.end()) {
            for (std::size_t i = 0; i < EQUIP_STAT_COUNT; ++i) {
                sums[i] += it->second.get_stats()[i];
            }
        }
    }
    for (std::size_t i = 0; i < EQUIP_STAT_COUNT; ++i) {
        // Sums beyond 32 bits stop at the limit instead of wrapping to the opposite sign.
        totals_[i] = static_cast<int32_t>(std::clamp<int64_t>(sums[i], std::numeric_limits<int32_t>::min(),
                                                              std::numeric_limits<int32_t>::max()));
    }

    // Cleared first, so changing to a weapon without ammunition leaves no slot from the previous
    // one.
    bullet_slot_ = 0;
    const int32_t family = ammunition_family(weapon_type);
    if (family != 0) {
        int16_t preferred_slot = 0;
        int16_t best_slot = 0;
        // Starts below zero so that ammunition with 0 attack can still be chosen.
        int32_t best_attack = -1;
        for (const auto& [slot, entry] : slots_[index(InventoryType::USE)]) {
            // The family is the id without its last three digits: 2070005 / 1000 is 2070, which
            // fits a claw. A preferred bullet of another family is skipped here too.
            if (entry.count == 0 || entry.item_id / 1000 != family) {
                continue;
            }
            const int16_t attack = bullet_attack(entry.item_id);
            if (entry.item_id == preferred_bullet_) {
                preferred_slot = slot;
            }
            // The strict comparison keeps the lowest slot when several stacks have equal attack.
            if (attack > best_attack) {
                best_attack = attack;
                best_slot = slot;
            }
        }
        // The preferred ammunition wins even over a stronger one; the strongest is the fallback
        // when no usable stack of it was found.
        bullet_slot_ = preferred_slot != 0 ? preferred_slot : best_slot;
    }

    // With no ammunition chosen the slot is 0, which add_slot and swap refuse to fill, so the
    // lookup finds nothing.
    if (const InventorySlot* bullet = find_slot(InventoryType::USE, bullet_slot_); bullet && bullet->item_id != 0) {
        auto& attack = totals_[static_cast<std::size_t>(EquipStat::ATTACK)];
        // Added in 64 bits before capping: 2147483640 plus 20 stops at 2147483647.
        attack = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(attack) + bullet_attack(bullet->item_id),
                                                        std::numeric_limits<int32_t>::max()));
    }
}

// The pointer leads into the tab's map and is valid until that entry is erased; a swap changes the
// contents behind it.
const InventorySlot* Inventory::find_slot(InventoryType type, int16_t slot) const {
    const auto& tab = slots_[index(type)];
    auto it = tab.find(slot);
    return it == tab.end() ? nullptr : &it->second;
}

int32_t Inventory::get_item_id(InventoryType type, int16_t slot) const {
    const InventorySlot* entry = find_slot(type, slot);
    return entry ? entry->item_id : 0;
}

int16_t Inventory::get_item_count(InventoryType type, int16_t slot) const {
    const InventorySlot* entry = find_slot(type, slot);
    return entry ? entry->count : 0;
}

const Equip* Inventory::get_equip(InventoryType type, int16_t slot) const {
    if (type != InventoryType::EQUIP && type != InventoryType::EQUIPPED) {
        return nullptr;
    }
    const InventorySlot* entry = find_slot(type, slot);
    if (!entry) {
        return nullptr;
    }
    // The second step, from key to record. The returned pointer survives moves between slots, but
    // ends when the item is removed or its slot refilled.
    auto it = equips_.find(entry->unique_key);
    return it == equips_.end() ? nullptr : &it->second;
}

const Item* Inventory::get_item(InventoryType type, int16_t slot) const {
    if (type == InventoryType::EQUIP || type == InventoryType::EQUIPPED) {
        return nullptr;
    }
    const InventorySlot* entry = find_slot(type, slot);
    if (!entry) {
        return nullptr;
    }
    // A pet in the cash tab has an entry but no item record, so it gives null here; get_pet does
    // the same for plain cash items.
    auto it = items_.find(entry->unique_key);
    return it == items_.end() ? nullptr : &it->second;
}

const Pet* Inventory::get_pet(InventoryType type, int16_t slot) const {
    if (type != InventoryType::CASH) {
        return nullptr;
    }
    const InventorySlot* entry = find_slot(type, slot);
    if (!entry) {
        return nullptr;
    }
    auto it = pets_.find(entry->unique_key);
    return it == pets_.end() ? nullptr : &it->second;
}

bool Inventory::has_equipped(int16_t slot) const { return find_slot(InventoryType::EQUIPPED, slot) != nullptr; }

// Returns the lowest matching slot, without looking at its count; 0 means absent.
int16_t Inventory::find_item(InventoryType type, int32_t item_id) const {
    for (const auto& [slot, entry] : slots_[index(type)]) {
        if (entry.item_id == item_id) {
            return slot;
        }
    }
    return 0;
}

int16_t Inventory::find_free_slot(InventoryType type) const {
    int32_t next = 1;  // wide: a tab filled to slot 32767 must not wrap
    for (const auto& [slot, entry] : slots_[index(type)]) {
        // The ascending order makes the first mismatch the lowest gap: with slots 1, 2 and 4
        // filled, 3 is expected when 4 comes up, so 3 is returned.
        if (slot != next) {
            return static_cast<int16_t>(next);
        }
        ++next;
    }
    // Without a gap the next number must fit the limit: 24 filled slots with a limit of 24 give
    // 25, so the answer is 0.
    return next <= get_slotmax(type) ? static_cast<int16_t>(next) : 0;
}

int32_t Inventory::count_item(int32_t item_id) const {
    // At most 32767 slots of at most 32767 each: the sum fits 32 bits.
    int32_t total = 0;
    for (const auto& [slot, entry] : slots_[index(get_inventory_type(item_id))]) {
        if (entry.item_id == item_id && entry.count > 0) {
            total += entry.count;
        }
    }
    return total;
}

// Looks up the slot chosen by the last recalc_totals, so it reports what lies there now, or 0 if
// the slot has been emptied since.
int32_t Inventory::get_bullet_id() const {
    const InventorySlot* entry = find_slot(InventoryType::USE, bullet_slot_);
    return entry ? entry->item_id : 0;
}

int16_t Inventory::get_bullet_count() const {
    const InventorySlot* entry = find_slot(InventoryType::USE, bullet_slot_);
    return entry ? entry->count : 0;
}

uint16_t Inventory::get_equip_slot(int32_t item_id) {
    const EquipData& data = EquipData::get(item_id);
    // An id without valid item data gives 0, which no stored entry uses as its slot number.
    return data.is_valid() ? data.get_eqslot() : 0;
}

}  // namespace pq
