#include "ui/windows/login/login_packets.h"

#include "app/core/configuration.h"
#include "net/outgoing_opcodes.h"

#include <cstddef>
#include <cstdint>

namespace pq {

namespace {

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

PacketWriter charlist_request_packet(uint8_t world, uint8_t channel) {
    PacketWriter packet(CHARLIST_REQUEST);
    packet.write_byte(0);
    packet.write_byte(static_cast<int8_t>(world));
    packet.write_byte(static_cast<int8_t>(channel));
    return packet;
}

PacketWriter accept_tos_packet() {
    PacketWriter packet(ACCEPT_TOS);
    packet.write_byte(1);
    return packet;
}

PacketWriter set_gender_packet() {
    PacketWriter packet(SET_GENDER);
    packet.write_byte(1);
    packet.write_byte(0);
    return packet;
}

PacketWriter serverlist_request_packet() {
    return PacketWriter(SERVERLIST_REQUEST);
}

PacketWriter select_char_packet(int32_t character_id) {
    PacketWriter packet(SELECT_CHAR);
    packet.write_int(character_id);
    packet.write_hardware_info();
    return packet;
}

PacketWriter select_char_pic_packet(const std::string& pic, int32_t character_id) {
    PacketWriter packet(SELECT_CHAR_PIC);
    packet.write_string(pic);
    packet.write_int(character_id);
    packet.write_hardware_info();
    return packet;
}

PacketWriter register_pic_packet(int32_t character_id, const std::string& pic) {
    PacketWriter packet(REGISTER_PIC);
    packet.write_byte(0);
    packet.write_int(character_id);
    packet.write_hardware_info();
    packet.write_string(pic);
    return packet;
}

PacketWriter delete_char_packet(const std::string& pic, int32_t character_id) {
    PacketWriter packet(DELETE_CHAR);
    packet.write_string(pic);
    packet.write_int(character_id);
    return packet;
}

PacketWriter player_login_packet(int32_t character_id) {
    PacketWriter packet(PLAYER_LOGIN);
    packet.write_int(character_id);
    return packet;
}

}  // namespace pq
