#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 100. The costs and use limits of the five family privileges.
class FamilyPrivilegeListHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
