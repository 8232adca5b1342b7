#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 428, the city feature; the first byte picks the body.
// Mode 0, the alliance block, and mode 3, the town-owner list, go into the
// city state (mode 0 also sets the emblem under the player's name while the
// player is in a guild); modes 4, 5 and 9, the citizen data and the friendly
// and citizen ids, into the guild's city data. Other modes read nothing more.
class QuillCityHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
