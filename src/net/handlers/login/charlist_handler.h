#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 11. The account's characters of the entered world: opens the character select.
class CharlistHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
