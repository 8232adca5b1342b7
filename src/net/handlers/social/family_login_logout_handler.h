#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 102. A family member logged in or out.
class FamilyLoginLogoutHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
