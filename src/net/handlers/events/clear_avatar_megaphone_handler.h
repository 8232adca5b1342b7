#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 112. The avatar megaphone banner goes.
class ClearAvatarMegaphoneHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
