#pragma once

#include <cstdint>

namespace pq {

// What a move of the modify-inventory packet does.
enum class InventoryMove : int8_t {
    NONE = -1,
    WITHIN_TAB = 0,
    UNEQUIP = 1,
    EQUIP = 2,
};

// 0, 1 and 2 keep their meaning; every other byte is NONE.
constexpr InventoryMove wire_to_move(int8_t value) {
    return value >= 0 && value <= 2 ? static_cast<InventoryMove>(value) : InventoryMove::NONE;
}

}  // namespace pq
