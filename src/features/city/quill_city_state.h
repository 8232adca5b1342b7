#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// One entry of the server's town-owner list.
struct TownOwner {
    uint8_t kind = 0;  // 0 a town region, 1 a single map
    int32_t region_id = 0;  // a town id for kind 0, a map id for kind 1
    int32_t owner_id = 0;  // 0: nobody owns it
    std::string owner_name;
    uint8_t symbol = 0;  // emblem symbol 0..16
    uint8_t colour = 0;  // emblem colour 0..8
};

// The city feature's state as the rest of the client reads it: which side
// owns each town, and a counter that changes whenever that list does, so
// readers rebuild what they made from it. The server's city packet fills
// them; until it arrives nobody owns anything and the counter stays 0.
class QuillCityState {
public:
    static QuillCityState& get();

    std::vector<TownOwner> town_owners;
    int32_t town_owners_version = 0;

    // The first town-region entry of that region; null when there is none.
    const TownOwner* find_town(int32_t region_id) const;

    // Back to the start-up state (tests).
    void reset();
};

}  // namespace pq
