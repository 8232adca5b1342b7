/*
 * Serialises the changes in vector order, neither sorted nor merged, so a key listed twice is
 * written twice; an empty vector yields count zero and no entries.
 */
#include "ui/windows/keys/key_config_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

PacketWriter change_keymap_packet(const std::vector<KeyChange>& changes) {
    PacketWriter packet(CHANGE_KEYMAP);
    packet.write_int(0);
    packet.write_int(static_cast<int32_t>(changes.size()));
    for (const KeyChange& change : changes) {
        packet.write_int(change.key);
        packet.write_byte(static_cast<int8_t>(change.mapping.type));
        packet.write_int(change.mapping.action);
    }
    return packet;
}

}  // namespace pq
