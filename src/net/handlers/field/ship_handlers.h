#pragma once

#include "net/packet_handler.h"

#include <cstdint>
#include <string>

namespace pq {

// The ship of a continent route leaves or arrives (opcode 148).
class ContiMoveHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// "Waiting", "In Transit", "Arrived" or "Unknown (n)".
std::string ship_state_text(int8_t state);

// The ship's state (opcode 149), as "[Ship] Status: ..." in the chat log.
class ContiStateHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
