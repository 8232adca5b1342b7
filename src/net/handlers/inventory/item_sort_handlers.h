#pragma once

#include "net/packet_handler.h"

namespace pq {

// The server finished gathering the item window's stacks.
class GatherResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// The server finished sorting the item window's tab.
class SortResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
