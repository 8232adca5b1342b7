#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 211. Quest results and timer changes, chosen by a mode byte.
class UpdateQuestInfoHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
