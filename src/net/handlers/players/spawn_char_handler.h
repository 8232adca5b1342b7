#pragma once

#include "net/packet_handler.h"

namespace pq {

// Another character enters the map with its look, guild tag, pets and mini-room balloon (160).
class SpawnCharHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
