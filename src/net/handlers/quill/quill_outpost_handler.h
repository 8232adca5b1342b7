#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 424, the outposts of the current map: byte n, then n
// records (id, position, radius, owner id and name, capturer id and name,
// held, needed, capture state and reset seconds, EXP and drop bonus). The
// whole list is replaced; a cut packet keeps the old one.
class QuillOutpostHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
