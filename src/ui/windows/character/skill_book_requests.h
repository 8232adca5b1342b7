#pragma once

#include "character/player/skill_macros.h"
#include "net/packet_writer.h"

#include <array>
#include <cstdint>

namespace pq {

// Asks the server to raise a skill by one level: the time, the skill id.
PacketWriter spend_sp_packet(int32_t skill_id);
// Stores all five macros on the server: the count, then each macro's name,
// shout flag and six cells.
PacketWriter skill_macro_packet(const SkillMacros& macros);

}  // namespace pq
