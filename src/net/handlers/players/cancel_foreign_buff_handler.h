#pragma once

#include "net/packet_handler.h"

namespace pq {

// Those buffs end (200).
class CancelForeignBuffHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
