#pragma once

#include "net/packet_handler.h"

namespace pq {

// A pet says something (171).
class PetChatHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
