#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 59. The guild board: a page of posts (operation 6) or one
// post with its replies (operation 7).
class GuildBBSHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
