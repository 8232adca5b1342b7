#pragma once

#include <cstdint>

namespace pq {

// One occupied slot of a tab; copied whole when two slots are swapped.
struct InventorySlot {
    int32_t unique_key = 0;  // key of the slot's record; 0 = none
    int32_t item_id = 0;     // 0 marks an empty entry
    int16_t count = 0;       // equipment and pets count 1
    bool cash = false;
};

}  // namespace pq
