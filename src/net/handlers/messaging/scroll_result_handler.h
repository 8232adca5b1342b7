#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 167. The outcome of a scroll used on an item: the effect on that character and, for the player, a game message.
class ScrollResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
