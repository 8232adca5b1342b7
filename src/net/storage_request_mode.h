#pragma once

#include <cstdint>

namespace pq {

// The mode byte that starts every storage request (outgoing opcode 62). The
// client's requests and the test server's scenarios read the same table.
enum class StorageRequestMode : int8_t {
    // byte inventory tab (1 to 5), byte list index: the whole stack
    TAKE_OUT = 4,
    // int16 inventory slot, int32 item id, int16 count
    STORE = 5,
    // no fields
    SORT = 6,
    // int32 amount: negative stores gold, positive takes it out
    GOLD = 7,
    // no fields
    CLOSE = 8,
};

}  // namespace pq
