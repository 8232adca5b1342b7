#pragma once

#include "net/packet_handler.h"

namespace pq {

// The player's ground traction (opcode 141): an IEEE double that scales the
// walk friction, 1.0 on normal ground. Only finite values in 0..9 are taken:
// beyond about 9.67 a single step turns a walk around. Anything else, or a
// body under 8 bytes, changes nothing (the former with a log line).
class SetTractionHandler : public PacketHandler {
public:
    static constexpr double MAX_TRACTION = 9.0;

    void handle(PacketReader& reader) override;
};

}  // namespace pq
