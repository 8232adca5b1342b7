#pragma once

#include "net/packet_handler.h"

namespace pq {

// A pet is renamed (172).
class PetNameChangeHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
