#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 41. The outcome of sending a note.
class MemoResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
