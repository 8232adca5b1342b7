#pragma once

#include "net/packet_handler.h"

namespace pq {

// A character's guild name changes (202).
class GuildNameChangedHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
