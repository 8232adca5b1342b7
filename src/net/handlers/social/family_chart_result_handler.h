#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 94. The family chart: the tree's plates and the family's member names.
class FamilyChartResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
