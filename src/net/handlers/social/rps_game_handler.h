#pragma once

#include "net/packet_handler.h"

#include <cstdint>

namespace pq {

// The outcome of a rock-paper-scissors game from the player's side (choices
// 0 rock, 1 paper, 2 scissors), in the window's codes (UIRPSGame::Outcome):
// a draw for equal hands, a win when the own hand beats the other, else a
// loss, also for an own choice outside 0..2.
int8_t rps_outcome(int8_t own, int8_t other);

// Incoming opcode 312. The rock-paper-scissors game: not enough gold, the
// window opening, one game's result, the window closing.
class RPSGameHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
