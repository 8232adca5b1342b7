#include "app/map_names.h"

#include "app/string_utils.h"
#include "data/nx/nx_files.h"

namespace pq {

std::string map_category(int32_t map_id) {
    // The first matching range wins; the special ranges inside the wedding
    // block come before the block itself.
    if (map_id <= 99999999) return "pelko";
    if (map_id <= 199999999) return "heartland";
    if (map_id <= 299999999) return "highland";
    if (map_id <= 539999999) return "elderwood";
    if (map_id <= 599999999) return "harbour";
    if (map_id <= 669999999) return "frontierGL";
    if (map_id >= 674000000 && map_id <= 674999999) return "etc";
    if (map_id >= 677000000 && map_id <= 677999999) return "chapterGL";
    if (map_id >= 680100000 && map_id <= 680199999) return "etc";
    if (map_id <= 681999999) return "weddingGL";
    if (map_id <= 682999999) return "HalloweenGL";
    if (map_id <= 799999999) return "event";
    if (map_id <= 899999999) return "east";
    return "etc";
}

NxNode get_map_node(int32_t map_id) {
    const std::string folder = "Map" + std::to_string(map_id / 100000000);
    return nx_map["Map"][folder][zero_pad(map_id, 9) + ".img"];
}

MapStrings load_map_strings(int32_t map_id) {
    const NxNode node = nx_string["Map.img"][map_category(map_id)][std::to_string(map_id)];
    MapStrings strings;
    strings.description = node["mapDesc"].to_string();
    strings.name = node["mapName"].to_string();
    strings.street = node["streetName"].to_string();
    strings.full_name = strings.street + " : " + strings.name;
    return strings;
}

std::unordered_map<int32_t, MapLifeName> map_life_names(int32_t map_id) {
    std::unordered_map<int32_t, MapLifeName> names;
    for (NxNode life : get_map_node(map_id)["life"]) {
        const int32_t id = life["id"].to_int32();
        const std::string type = life["type"].to_string();
        if (type == "m") {
            const NxNode name = nx_string["Mob.img"][std::to_string(id)]["name"];
            const NxNode level = nx_mob[zero_pad(id, 7) + ".img"]["info"]["level"];
            if (name.exists() && level.exists()) {
                names[id] = {type, name.to_string() + "(Lv. " + level.to_string() + ")"};
            }
        } else if (type == "n") {
            const NxNode name = nx_string["Npc.img"][std::to_string(id)]["name"];
            if (name.exists()) {
                names[id] = {type, name.to_string()};
            }
        }
    }
    return names;
}

}  // namespace pq
