/*
 * Builds one packet per cash tab request and returns it unsent; the order and width of the writes
 * are the wire layout, so neither may change on this side alone.
 */
#include "ui/windows/inventory/cash_item_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

PacketWriter merchant_permit_check_packet() {
    return PacketWriter(MERCHANT_PERMIT_CHECK);
}

PacketWriter pet_item_packet(int16_t slot) {
    PacketWriter packet(PET_ITEM);
    packet.write_int(0);
    packet.write_short(slot);
    packet.write_byte(0);
    return packet;
}

PacketWriter pet_name_packet(int16_t slot, int32_t item_id, const std::string& name) {
    PacketWriter packet(USE_CASH_ITEM);
    packet.write_short(slot);
    packet.write_int(item_id);
    packet.write_string(name);
    return packet;
}

}  // namespace pq
