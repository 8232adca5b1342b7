#pragma once

#include "net/packet_handler.h"

namespace pq {

// A party member's HP (201).
class UpdatePartyMemberHPHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
