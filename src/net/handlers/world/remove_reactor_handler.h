#pragma once

#include "net/packet_handler.h"

namespace pq {

// A reactor breaks and leaves the map (280).
class RemoveReactorHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
