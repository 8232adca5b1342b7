#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 414. The most members a party may hold on this server:
// one signed byte, stored within 1..6.
class QuillPartyHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
