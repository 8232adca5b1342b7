#pragma once

#include <cstddef>
#include <cstdint>

namespace pq {

// The tabs of the inventory. EQUIPPED holds the worn pieces; the wire calls
// it -1 and gives its slots as negative numbers.
enum class InventoryType : int8_t {
    NONE = 0,
    EQUIP = 1,
    USE = 2,
    SETUP = 3,
    ETC = 4,
    CASH = 5,
    EQUIPPED = 6,
};

inline constexpr std::size_t INVENTORY_TYPE_COUNT = 7;

// The tab an item id belongs to (id / 1000000); NONE for ids outside 1 to 5
// millions. Never EQUIPPED.
InventoryType get_inventory_type(int32_t item_id);
// The tab of a wire byte: -1 is EQUIPPED, 1 to 5 keep their value, anything
// else is NONE.
InventoryType wire_to_inventory_type(int8_t value);

}  // namespace pq
