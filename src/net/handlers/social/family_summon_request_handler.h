#pragma once

#include "net/packet_handler.h"

#include <string>
#include <utility>

namespace pq {

// The answer to a family summons, sent both ways with the family name as
// received. It keeps its own copy of the name.
class FamilySummonAnswer {
public:
    explicit FamilySummonAnswer(std::string family_name) : family_name_(std::move(family_name)) {}
    void operator()(bool accepted) const;

private:
    std::string family_name_;
};

// Incoming opcode 104. A family member summons the player: an invitation
// card and a notification, each of whose answers goes back to the server,
// and a chat line.
class FamilySummonRequestHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
