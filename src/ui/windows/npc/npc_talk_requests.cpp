/*
 * Builds the packets that answer an NPC dialogue step. Each starts with the talk type and the
 * action; the text and number forms take that start from the plain answer, with the accepting
 * action, and append their value.
 */
#include "ui/windows/npc/npc_talk_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

namespace {

constexpr uint8_t NPC_ANSWER_ACCEPT = 1;

}  // namespace

PacketWriter npc_talk_answer_packet(uint8_t talk_type, uint8_t action) {
    PacketWriter packet(NPC_TALK_ANSWER);
    packet.write_byte(static_cast<int8_t>(talk_type));
    // The cast keeps the bits: action 255 is written as -1, the same byte.
    packet.write_byte(static_cast<int8_t>(action));
    return packet;
}

PacketWriter npc_talk_text_packet(uint8_t talk_type, const std::string& text) {
    PacketWriter packet = npc_talk_answer_packet(talk_type, NPC_ANSWER_ACCEPT);
    packet.write_string(text);
    return packet;
}

PacketWriter npc_talk_number_packet(uint8_t talk_type, int32_t number) {
    PacketWriter packet = npc_talk_answer_packet(talk_type, NPC_ANSWER_ACCEPT);
    packet.write_int(number);
    return packet;
}

}  // namespace pq
