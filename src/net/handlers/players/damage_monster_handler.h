#pragma once

#include "net/packet_handler.h"

namespace pq {

// Damage that another player dealt to a monster (246).
class DamageMonsterHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
