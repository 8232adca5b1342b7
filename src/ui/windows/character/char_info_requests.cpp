/*
 * Builds the packets for character information, bounty sightings and moving items to and from a
 * bot, and passes finished ones to the UI's host. The builders only return a packet; nothing goes
 * out until send_char_info_request gets it.
 */
#include "ui/windows/character/char_info_requests.h"

#include "features/bounty/bounty_action.h"
#include "net/outgoing_opcodes.h"
#include "ui/framework/ui.h"

#include <utility>

namespace pq {

namespace {

constexpr int8_t BOT_TAKE = 0;
constexpr int8_t BOT_GIVE = 1;
constexpr int8_t BOT_TAKE_WORN = 2;

// Taking from the bot and giving to it share this layout, so the mode byte alone tells them apart.
PacketWriter bot_item_request(int8_t mode, int32_t bot_id, uint8_t inventory_type, int16_t slot) {
    PacketWriter packet(BOT_ITEM_ACTION);
    packet.write_byte(mode);
    packet.write_int(bot_id);
    packet.write_byte(static_cast<int8_t>(inventory_type));
    packet.write_short(slot);
    return packet;
}

}  // namespace

PacketWriter char_info_request(int32_t character_id) {
    PacketWriter packet(CHAR_INFO_REQUEST);
    packet.write_random();
    packet.write_int(character_id);
    return packet;
}

PacketWriter bounty_sighting_request(int32_t character_id) {
    return BountyAction::sighting(character_id);
}

PacketWriter bot_take_request(int32_t bot_id, uint8_t inventory_type, int16_t slot) {
    return bot_item_request(BOT_TAKE, bot_id, inventory_type, slot);
}

// This mode has a layout of its own: two slots and no inventory type. Slot 11 is written as 11 and
// then -11.
PacketWriter bot_take_worn_request(int32_t bot_id, int16_t slot) {
    PacketWriter packet(BOT_ITEM_ACTION);
    packet.write_byte(BOT_TAKE_WORN);
    packet.write_int(bot_id);
    packet.write_short(slot);
    // Negated in 32 bits: slot -32768 has no 16-bit negation and stays as it is.
    packet.write_short(static_cast<int16_t>(-int32_t{slot}));
    return packet;
}

PacketWriter bot_give_request(int32_t bot_id, uint8_t inventory_type, int16_t slot) {
    return bot_item_request(BOT_GIVE, bot_id, inventory_type, slot);
}

// Takes the packet by value and moves it on, so a caller can pass a builder's result directly.
void send_char_info_request(PacketWriter packet) {
    UI::get().host().send_packet(std::move(packet));
}

}  // namespace pq
