#pragma once

#include "net/packet_writer.h"

#include <cstdint>

namespace pq {

// The room actions of the omok window, each one byte of the player
// interaction request.
enum class MinigameAction : int8_t { EXIT = 10, READY = 40, START = 41, ABSTAIN = 44, DRAW = 45 };

PacketWriter minigame_action_packet(MinigameAction action);

}  // namespace pq
