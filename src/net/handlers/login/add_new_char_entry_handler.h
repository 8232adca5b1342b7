#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 14. The character just created: it joins character select and the creation windows close.
class AddNewCharEntryHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
