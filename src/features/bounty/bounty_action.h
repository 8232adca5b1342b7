#pragma once

#include "net/packet_writer.h"

#include <cstdint>
#include <string>

namespace pq {

// The bounty action packet: one sub-op byte, then its body. The bounty to
// post on is named by the target's name.
class BountyAction {
public:
    // Gold on a bounty: adds to an open one (hint map 0) or opens a new one
    // with the map the poster names as a hint.
    static PacketWriter post(const std::string& target_name, int32_t gold, int32_t hint_map_id);
    // Buys off the bounty on the player.
    static PacketWriter buy_off();
    // Tells the board where a marked character is now.
    static PacketWriter sighting(int32_t character_id);
    // Takes the player's gold back from a bounty.
    static PacketWriter take_back(int32_t character_id);
    // Pays off part of the debt; gold beyond int32 is sent as its largest
    // value.
    static PacketWriter pay_debt(int64_t gold);
};

}  // namespace pq
