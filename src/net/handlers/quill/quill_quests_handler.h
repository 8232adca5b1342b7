#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 426. The item goals the quest tracker shows: the list
// replaces the old one whole.
class QuillQuestsHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
