#pragma once

#include "features/bounty/bounty_records.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace pq {

class PacketReader;

// A bounty list as the server sent it, read whole before anything of the
// bounty state changes.
struct BountyListPacket {
    bool open_board = false;
    int32_t bounty_on_me = 0;
    std::array<int32_t, 2> poster_ids{};
    std::vector<BountyEntry> entries;
    // Character ids of the open entries.
    std::set<int32_t> marked_ids;
    // The player's own gold per bounty, only values above 0.
    std::map<int32_t, int64_t> my_posts;
    // The debt is part of the list only when the post lists were sent.
    bool has_debt = false;
    int64_t debt = 0;
    std::vector<BountyClaim> claims;
};

// Reads a list body after its mode byte. A list that ends early between
// sections or records loses only what follows; a record cut in the middle
// throws PacketError. Nothing is reserved from a count of the body.
BountyListPacket read_bounty_list_packet(PacketReader& reader);

}  // namespace pq
