#pragma once

#include "net/packet_handler.h"

namespace pq {

// NPC templates that run a script (263).
class SetNpcScriptableHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
