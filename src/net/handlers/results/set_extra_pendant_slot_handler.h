#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 121. The extra pendant slot switched on or off.
class SetExtraPendantSlotHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
