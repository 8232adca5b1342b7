#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 0. Answers the login request: on success asks for the world list (or for the
// gender first); a refusal shows its notice, whose OK gives the fields back.
class LoginResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
