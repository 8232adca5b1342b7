#pragma once

#include "net/packet_handler.h"

namespace pq {

// A hired merchant leaves the map (266).
class DestroyHiredMerchantHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
