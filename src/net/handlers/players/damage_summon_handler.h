#pragma once

#include "net/packet_handler.h"

namespace pq {

// A summon takes damage; nothing shows it (179).
class DamageSummonHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
