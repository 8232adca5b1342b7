#pragma once

#include "net/packet_handler.h"

namespace pq {

// The server's answer to this client's monster moves (240): nothing to do.
class MoveMonsterResponseHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
