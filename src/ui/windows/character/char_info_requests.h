#pragma once

#include "net/packet_writer.h"

#include <cstdint>

namespace pq {

// The requests of the character information window and its bot page.

// Asks the server for what the window shows of the character.
PacketWriter char_info_request(int32_t character_id);
// Tells the bounty board where a marked character was seen.
PacketWriter bounty_sighting_request(int32_t character_id);
// Takes the item in a slot of the bot's inventory of that type.
PacketWriter bot_take_request(int32_t bot_id, uint8_t inventory_type, int16_t slot);
// Takes a piece the bot wears (its slot as the bot's list gives it).
PacketWriter bot_take_worn_request(int32_t bot_id, int16_t slot);
// Gives the bot the player's item in a slot of the player's inventory.
PacketWriter bot_give_request(int32_t bot_id, uint8_t inventory_type, int16_t slot);

// Hands a request to the connection through the UI's host.
void send_char_info_request(PacketWriter packet);

}  // namespace pq
