#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 206. Item gains in the chat log and the server's echo of a skill's use effect.
class ShowItemGainInChatHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
