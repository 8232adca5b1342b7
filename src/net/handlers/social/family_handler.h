#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 95. The family record: name, reputation, precept and privilege uses.
class FamilyHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
