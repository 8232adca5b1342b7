#pragma once

#include "net/packet_handler.h"

namespace pq {

// Statuses are taken off a monster (243).
class CancelMonsterStatusHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
