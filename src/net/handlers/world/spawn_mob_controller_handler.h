#pragma once

#include "net/packet_handler.h"

namespace pq {

// The server hands a monster's control to this client or takes it back (238).
class SpawnMobControllerHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
