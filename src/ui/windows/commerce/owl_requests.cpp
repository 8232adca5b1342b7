/*
 * Builds the owl window's requests; the search travels as a cash-item use that ends with the
 * wanted item's id.
 */
#include "ui/windows/commerce/owl_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

PacketWriter owl_opened_packet() {
    return PacketWriter(OWL_OPENED);
}

PacketWriter owl_search_packet(int16_t slot, int32_t owl_item_id, int32_t wanted_item_id) {
    PacketWriter packet(USE_CASH_ITEM);
    packet.write_short(slot);
    packet.write_int(owl_item_id);
    packet.write_int(wanted_item_id);
    return packet;
}

PacketWriter owl_visit_packet(int32_t visit_a, int32_t visit_b) {
    PacketWriter packet(OWL_VISIT_SHOP);
    // visit_a goes first here, although a result row carries visit_b ahead of it.
    packet.write_int(visit_a);
    packet.write_int(visit_b);
    return packet;
}

}  // namespace pq
