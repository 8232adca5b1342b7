#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 400. The monster farm: the whole farm, one monster placed, moved or removed, or a request's result.
class MonsterLifeUpdateHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
