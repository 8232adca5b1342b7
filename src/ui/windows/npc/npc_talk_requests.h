#pragma once

#include "net/packet_writer.h"

#include <cstdint>
#include <string>

namespace pq {

// The answers of the NPC talk window: the step's talk type and the action
// (1 accept or next, 0 decline, previous or cancel, 255 end the talk).
PacketWriter npc_talk_answer_packet(uint8_t talk_type, uint8_t action);
// An accepted text step with the typed text.
PacketWriter npc_talk_text_packet(uint8_t talk_type, const std::string& text);
// An accepted number step, or a chosen list item, with its number.
PacketWriter npc_talk_number_packet(uint8_t talk_type, int32_t number);

}  // namespace pq
