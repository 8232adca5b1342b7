#pragma once

#include "net/packet_handler.h"

namespace pq {

// A summon's skill; read and ignored (180).
class SummonSkillHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
