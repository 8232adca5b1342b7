#pragma once

#include "net/packet_handler.h"

#include <cstdint>

namespace pq {

// The answer to a family join request: accepting sends the requester's id
// back, declining sends nothing. It keeps its own copy of the id.
class FamilyJoinAnswer {
public:
    explicit FamilyJoinAnswer(int32_t requester_id) : requester_id_(requester_id) {}
    void operator()(bool accepted) const;

private:
    int32_t requester_id_;
};

// Incoming opcode 97. A player asks to join the player's family: an
// invitation card and a notification, each of whose answers goes back to
// the server, and a chat line.
class FamilyJoinRequestHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
