/*
 * Turns item ids and wire bytes into inventory tabs, with NONE for anything out of range.
 */
#include "character/inventory/inventory_type.h"

namespace pq {

InventoryType get_inventory_type(int32_t item_id) {
    // Integer division truncates: 2999999 gives 2, 999999 gives 0.
    const int32_t prefix = item_id / 1000000;
    return prefix >= 1 && prefix <= 5 ? static_cast<InventoryType>(prefix) : InventoryType::NONE;
}

InventoryType wire_to_inventory_type(int8_t value) {
    if (value == -1) {
        return InventoryType::EQUIPPED;
    }
    return value >= 1 && value <= 5 ? static_cast<InventoryType>(value) : InventoryType::NONE;
}

}  // namespace pq
