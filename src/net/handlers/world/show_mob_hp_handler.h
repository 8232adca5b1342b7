#pragma once

#include "net/packet_handler.h"

namespace pq {

// A monster's HP gauge (250).
class ShowMobHpHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
