#pragma once

#include "net/packet_handler.h"

namespace pq {

// Another character leaves the map (161).
class RemoveCharHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
