#pragma once

#include "net/packet_handler.h"

namespace pq {

// Another character gets up from its chair (205).
class CancelChairHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
