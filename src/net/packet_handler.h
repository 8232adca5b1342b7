#pragma once

#include "net/packet_reader.h"

namespace pq {

// Base of every incoming-packet handler. One object serves every packet of
// its opcode for the whole run, so a handler may keep state between packets.
class PacketHandler {
public:
    virtual ~PacketHandler() = default;

    // Reads the rest of the body, after the opcode, and acts on it.
    virtual void handle(PacketReader& reader) = 0;
};

}  // namespace pq
