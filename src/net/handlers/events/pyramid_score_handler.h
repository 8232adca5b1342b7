#pragma once

#include "net/packet_handler.h"

#include <cstdint>

namespace pq {

// "S", "A", "B", "C", "D" for the ranks 0 to 4, "?" above.
const char* pyramid_rank_letter(uint8_t rank);

// Incoming opcode 158. The pyramid's rank and experience, as a chat line.
class PyramidScoreHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
