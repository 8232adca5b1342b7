#pragma once

#include "net/packet_handler.h"

namespace pq {

// An NPC controlled by this client appears, or mode 0 removes it (259).
class SpawnNpcControllerHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
