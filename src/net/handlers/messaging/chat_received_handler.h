#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 162. Map chat: the line in the chat log and, from a speaker on the map, a balloon.
class ChatReceivedHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
