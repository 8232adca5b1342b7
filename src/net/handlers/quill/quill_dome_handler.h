#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 408. A dome of a skill: its place, size and lifetime and
// the two id lists of what it holds, handed to Combat whole. A list count
// above 200 drops the packet quietly.
class QuillDomeHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
