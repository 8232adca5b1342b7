#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 118. A new-year card update.
class NewYearCardHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
