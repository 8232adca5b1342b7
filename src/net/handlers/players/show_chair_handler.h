#pragma once

#include "net/packet_handler.h"

namespace pq {

// Another character sits down on a chair or stands up (196).
class ShowChairHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
