#pragma once

#include "net/packet_writer.h"

#include <cstdint>
#include <string>

namespace pq {

// The packets of the login window, ready for PacketWriter::dispatch.

// Outgoing opcode 35, no body: announces the client to the server each time
// a login window is built.
PacketWriter client_start_packet();

// Outgoing opcode 1, the login request: the account and the password exactly
// as typed, six zero bytes, then the machine serial of the configuration as a
// 32-bit value, least significant byte first (the serial text's character
// pairs 6-7, 4-5, 2-3, 0-1). A serial text shorter than 8 characters gives 0
// for every pair it does not hold.
PacketWriter login_request_packet(const std::string& account, const std::string& password);

// Asks for the character list of a world and channel: {0, world, channel}.
PacketWriter charlist_request_packet(uint8_t world, uint8_t channel);
// The answer to a login result that wants the terms accepted: {1}.
PacketWriter accept_tos_packet();
// The answer to a login result that asks for the gender first: {1, 0}.
PacketWriter set_gender_packet();
// Asks for the world list; no body.
PacketWriter serverlist_request_packet();
// Enters the game with a character on an account without a PIC: the
// character id, then the machine identity texts.
PacketWriter select_char_packet(int32_t character_id);
// Enters the game giving the PIC: the PIC, the character id, the machine
// identity texts.
PacketWriter select_char_pic_packet(const std::string& pic, int32_t character_id);
// Registers a new PIC and enters the game: a zero byte, the character id,
// the machine identity texts, the PIC.
PacketWriter register_pic_packet(int32_t character_id, const std::string& pic);
// Deletes a character: the PIC (empty without one), the character id.
PacketWriter delete_char_packet(const std::string& pic, int32_t character_id);
// Logs in on the channel server with the chosen character.
PacketWriter player_login_packet(int32_t character_id);

}  // namespace pq
