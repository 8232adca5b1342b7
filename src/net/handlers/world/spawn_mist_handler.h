#pragma once

#include "net/packet_handler.h"

namespace pq {

// A skill leaves a mist on the map (273).
class SpawnMistHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
