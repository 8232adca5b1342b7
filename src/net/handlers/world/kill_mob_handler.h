#pragma once

#include "net/packet_handler.h"

namespace pq {

// A monster dies (237).
class KillMobHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
