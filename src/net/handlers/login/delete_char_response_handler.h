#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 15. The answer to a deletion: removes the character or shows why not.
class DeleteCharResponseHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
