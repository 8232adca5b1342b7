#pragma once

#include "net/packet_handler.h"

namespace pq {

// A character opens or closes its mini-room balloon (165).
class UpdateCharBoxHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
