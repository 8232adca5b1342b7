#pragma once

#include "net/packet_writer.h"
#include "ui/widgets/key_mapping.h"

#include <cstdint>
#include <vector>

namespace pq {

// One key of a key map change; a removed key carries {NONE, 214}.
struct KeyChange {
    int32_t key = 0;
    KeyMapping mapping;
};

// The key map change (mode 0): the count, then per key its code, its type
// as one byte and its action.
PacketWriter change_keymap_packet(const std::vector<KeyChange>& changes);

}  // namespace pq
