#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 68. Server notices and megaphones: chat lines, the scrolling notice and dialogs.
class ServerMessageHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
