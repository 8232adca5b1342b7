#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 135. Whispers and the answers of a find or a whisper to someone offline.
class WhisperHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
