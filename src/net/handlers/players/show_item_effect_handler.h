#pragma once

#include "net/packet_handler.h"

namespace pq {

// A character's lasting item effect (194).
class ShowItemEffectHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
