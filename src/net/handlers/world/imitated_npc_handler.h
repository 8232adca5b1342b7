#pragma once

#include "net/packet_handler.h"

namespace pq {

// NPCs of a template take a character's look, or mode 0 removes one (81).
class ImitatedNpcHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
