#pragma once

#include "net/packet_writer.h"

#include <cstdint>

namespace pq {

// The requests of the owl item search window.

// The window opened: the server answers with its list of suggested items.
PacketWriter owl_opened_packet();
// Uses the search item in slot to look for the wanted item's shops.
PacketWriter owl_search_packet(int16_t slot, int32_t owl_item_id, int32_t wanted_item_id);
// Asks for a visit to the shop of a result row.
PacketWriter owl_visit_packet(int32_t visit_a, int32_t visit_b);

}  // namespace pq
