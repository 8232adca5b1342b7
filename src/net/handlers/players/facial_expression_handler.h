#pragma once

#include "net/packet_handler.h"

namespace pq {

// A character makes a face (193).
class FacialExpressionHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
