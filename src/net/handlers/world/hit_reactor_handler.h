#pragma once

#include "net/packet_handler.h"

namespace pq {

// A reactor moves to another state (277).
class HitReactorHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
