#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pq {

// One territory of the city feature that a side can own.
struct CityTerritory {
    static constexpr uint8_t TOWN = 0;
    static constexpr uint8_t SINGLE_MAP = 1;

    uint8_t kind = TOWN;
    // A town (region) id for a town, a map id for a single map.
    int32_t id = 0;
    // 0 while nobody owns it.
    int32_t owner_id = 0;
    std::string owner_name;
    uint8_t emblem_symbol = 0;
    uint8_t emblem_colour = 0;
};

// The client's copy of the city feature: who owns which territory. Created
// at its first use; the city packet handler that fills it joins the client
// with the city-siege feature, so until then the list stays empty.
class QuillCityState {
public:
    static QuillCityState& get();

    const std::vector<CityTerritory>& town_owners() const { return town_owners_; }
    // Replaces the whole list; the version counter moves on.
    void set_town_owners(std::vector<CityTerritory> owners) {
        town_owners_ = std::move(owners);
        ++version_;
    }
    // Grows whenever the list changes, so readers can tell a change cheaply.
    uint32_t version() const { return version_; }

    // The first territory of that kind with that id; null when none.
    const CityTerritory* find(uint8_t kind, int32_t id) const;

    // Back to an empty list (a new session, a test).
    void reset() { *this = QuillCityState(); }

private:
    QuillCityState() = default;

    std::vector<CityTerritory> town_owners_;
    uint32_t version_ = 0;
};

}  // namespace pq
