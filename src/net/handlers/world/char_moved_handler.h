#pragma once

#include "net/packet_handler.h"

namespace pq {

// Another character moved (185).
class CharMovedHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
