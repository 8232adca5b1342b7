/*
 * Builds the quest packets through one helper, so they share the order opcode, mode byte, quest
 * id; start and complete append the NPC id.
 */
#include "ui/windows/quest/quest_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

namespace {

// The values go out as the mode byte, so renumbering them changes what is sent.
enum QuestActionMode : int8_t { START = 1, COMPLETE = 2, FORFEIT = 3 };

PacketWriter quest_action(QuestActionMode mode, int16_t quest_id) {
    PacketWriter packet(QUEST_ACTION);
    packet.write_byte(mode);
    packet.write_short(quest_id);
    return packet;
}

}  // namespace

PacketWriter quest_start_packet(int16_t quest_id, int32_t npc_id) {
    PacketWriter packet = quest_action(START, quest_id);
    packet.write_int(npc_id);
    return packet;
}

PacketWriter quest_complete_packet(int16_t quest_id, int32_t npc_id) {
    PacketWriter packet = quest_action(COMPLETE, quest_id);
    packet.write_int(npc_id);
    return packet;
}

PacketWriter quest_forfeit_packet(int16_t quest_id) {
    return quest_action(FORFEIT, quest_id);
}

}  // namespace pq
