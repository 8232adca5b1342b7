#pragma once

#include "net/packet_handler.h"

namespace pq {

// A pet reacts to food or a command (174).
class PetCommandHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;

    // The child of the pet's Sound.nx node that plays: "eat" for food,
    // else "alert" on success and "chat" on failure.
    static const char* sound_name(bool food, bool success);
};

}  // namespace pq
