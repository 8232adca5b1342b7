#pragma once

#include "net/packet_handler.h"

namespace pq {

// The custom skills' zone packet (416): marks, traps, throws and the effects
// of the other custom-skill managers, all read by the skill zone manager.
class QuillZoneHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
