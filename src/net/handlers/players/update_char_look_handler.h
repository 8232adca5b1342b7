#pragma once

#include "net/packet_handler.h"

namespace pq {

// Another character's look changes (197).
class UpdateCharLookHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
