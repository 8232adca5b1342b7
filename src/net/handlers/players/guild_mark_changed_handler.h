#pragma once

#include "net/packet_handler.h"

namespace pq {

// A character's guild mark changes (203).
class GuildMarkChangedHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
