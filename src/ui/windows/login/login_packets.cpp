#include "ui/windows/login/login_packets.h"

#include "app/core/configuration.h"

#include <cstddef>
#include <cstdint>

namespace pq {

namespace {

constexpr int16_t CLIENT_START = 35;
constexpr int16_t LOGIN_REQUEST = 1;
constexpr size_t RESERVED_ZEROS = 6;

// The value of the two serial characters from position, or 0 past the end.
int8_t serial_byte(const std::string& serial, size_t position) {
    if (position >= serial.size())
        return 0;
    return static_cast<int8_t>(static_cast<uint8_t>(hex_to_int(serial.substr(position, 2))));
}

}  // namespace

PacketWriter client_start_packet() {
    return PacketWriter(CLIENT_START);
}

PacketWriter login_request_packet(const std::string& account, const std::string& password) {
    PacketWriter packet(LOGIN_REQUEST);
    packet.write_string(account);
    packet.write_string(password);
    packet.skip(RESERVED_ZEROS);
    const std::string serial = Configuration::get().get_machine_serial();
    for (size_t position : {6u, 4u, 2u, 0u})
        packet.write_byte(serial_byte(serial, position));
    return packet;
}

}  // namespace pq
