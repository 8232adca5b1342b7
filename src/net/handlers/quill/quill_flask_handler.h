#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 423. The flasks: int32 HP amount, int32 MP amount, then,
// when 4 bytes remain, int32 capacity (kept only when above 0), then, when a
// byte remains, the auto-fill flags (bit 1 HP, bit 2 MP; none when absent).
class QuillFlaskHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
