#pragma once

#include <cstdint>

namespace pq {

// The opcodes of the packets the client sends, by name. Packet builders use
// these; no bare opcode number appears elsewhere.
namespace out_opcode {

inline constexpr int16_t NPC_TALK = 58;  // int32 oid of the NPC

}  // namespace out_opcode

}  // namespace pq
