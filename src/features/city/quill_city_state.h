#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// One entry of the server's town-owner list.
struct TownOwner {
    static constexpr uint8_t TOWN = 0;
    static constexpr uint8_t SINGLE_MAP = 1;

    uint8_t kind = TOWN;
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

    // Replaces the whole list; the counter moves on.
    void set_town_owners(std::vector<TownOwner> owners);

    // The first town-region entry of that region; null when there is none.
    const TownOwner* find_town(int32_t region_id) const { return find(TownOwner::TOWN, region_id); }
    // The first entry of that kind for that region or map; null when none.
    const TownOwner* find(uint8_t kind, int32_t region_id) const;

    // Back to the start-up state (tests).
    void reset();
};

}  // namespace pq
