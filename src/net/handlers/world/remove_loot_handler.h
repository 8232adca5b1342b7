#pragma once

#include "net/packet_handler.h"

namespace pq {

// A drop leaves the map: it fades, vanishes, or flies to whoever took it (269).
class RemoveLootHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
