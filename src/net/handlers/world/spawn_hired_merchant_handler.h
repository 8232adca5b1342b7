#pragma once

#include "net/packet_handler.h"

namespace pq {

// A hired merchant appears on the map (265).
class SpawnHiredMerchantHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
