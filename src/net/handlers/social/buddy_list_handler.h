#pragma once

#include "net/packet_handler.h"

#include <cstdint>
#include <string>

namespace pq {

// The answer of a buddy request, from its card or from its notification:
// each keeps its own copy of the requester's id. Accepting sends the
// acceptance; declining sends nothing.
class BuddyRequestAnswer {
public:
    explicit BuddyRequestAnswer(int32_t requester_id) : requester_id_(requester_id) {}

    void operator()(bool accepted) const;

private:
    int32_t requester_id_;
};

// "Kim wants to be your buddy."
std::string buddy_request_message(const std::string& requester);

// Incoming opcode 63: the player's buddy list, buddies logging in and out,
// the list's capacity, refused requests and requests from other players.
class BuddyListHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
