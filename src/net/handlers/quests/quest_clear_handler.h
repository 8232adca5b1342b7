#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 49. A completed quest: the chat line, the effect, the sound and the status bar's mark.
class QuestClearHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
