#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "data/nx/nx_node.h"

namespace pq {

// The texts of one map from String.nx.
struct MapStrings {
    std::string description;  // mapDesc
    std::string name;         // mapName
    std::string street;       // streetName
    std::string full_name;    // street + " : " + name
};

// One entry of a map's life list.
struct MapLifeName {
    std::string type;  // "m" for a mob, "n" for an NPC
    std::string text;  // display text
};

// The child of String.nx Map.img under which the texts of a map are stored,
// chosen from the map id.
std::string map_category(int32_t map_id);

// Map.nx Map/Map{id / 100000000}/{id in 9 digits}.img; empty when missing.
NxNode get_map_node(int32_t map_id);

// The map's texts; missing nodes give empty texts.
MapStrings load_map_strings(int32_t map_id);

// Names of the mobs ("Name(Lv. 12)") and NPCs of a map's life list, by life
// id. Entries whose names (or, for mobs, levels) are missing are left out.
std::unordered_map<int32_t, MapLifeName> map_life_names(int32_t map_id);

}  // namespace pq
