#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 145. An OX quiz question, as a chat line; none while it is hidden.
class OXQuizHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
