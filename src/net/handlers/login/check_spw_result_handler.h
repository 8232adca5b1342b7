#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 28. The secondary-password check: a pass lets clicks through again, a failure
// shows its notice.
class CheckSpwResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
