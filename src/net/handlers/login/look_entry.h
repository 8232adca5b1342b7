#pragma once

#include "net/packet_reader.h"

#include <cstdint>
#include <map>
#include <vector>

namespace pq {

// The appearance of one character as the server sends it: body, face and
// hair, the visible equipment and the pieces hidden under it, by slot.
struct LookEntry {
    // Where the hidden weapon goes in masked_equips.
    static constexpr int8_t MASKED_WEAPON_SLOT = -111;

    bool female = false;
    uint8_t skin = 0;
    int32_t face = 0;
    int32_t hair = 0;
    std::map<int8_t, int32_t> equips;
    std::map<int8_t, int32_t> masked_equips;
    std::vector<int32_t> pet_ids;
};

// Reads one look. Each equipment list is {slot, item id} pairs ended by the
// slot byte 0xFF; a slot sent twice keeps its last item.
LookEntry parse_look(PacketReader& reader);

}  // namespace pq
