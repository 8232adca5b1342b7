#pragma once

#include "net/packet_handler.h"

namespace pq {

// The items a pet does not pick up (173).
class PetExceptionListHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
