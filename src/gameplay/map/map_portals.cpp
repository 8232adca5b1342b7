/*
 * Builds a map's portals with an index from name to id, and keeps the portal animations in one
 * table shared by all maps. Portals hold pointers into that table, so update() advances the art
 * once for all of them. Warp lookups are throttled by a cooldown that only update() counts down.
 */
#include "gameplay/map/map_portals.h"

#include "app/string_utils.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

constexpr int32_t visible_type = 2;
constexpr int32_t hidden_type = 10;

// Looked up by type; entries are never removed, so pointers to them (held by
// every Portal) stay valid for the whole run.
std::unordered_map<int32_t, Animation>& animations() {
    static std::unordered_map<int32_t, Animation> shared;
    return shared;
}

}  // namespace

void MapPortals::init() { init(nx_map); }

void MapPortals::init(NxNode map_root) {
    const NxNode game = map_root["MapHelper.img"]["portal"]["game"];
    // Assigning into the entry keeps its address, so a repeated init() changes the art behind
    // pointers already handed out.
    animations()[hidden_type] = Animation(game["ph"]["default"]["portalContinue"]);
    animations()[visible_type] = Animation(game["pv"]);
}

// operator[] inserts an empty animation for an unknown type, and a later rehash does not move
// existing entries.
const Animation* MapPortals::animation_for(int32_t type) { return &animations()[type]; }

MapPortals::MapPortals(NxNode src, int32_t mapid) {
    for (NxNode node : src) {
        int32_t number = 0;
        if (!parse_leading_int(node.name(), number)) {
            // An unreadable name gets 255, which the range check below discards; the ids kept are
            // 0..127.
            number = 255;
        }
        const auto id = static_cast<uint8_t>(number);
        if (id >= 128) {
            continue;
        }
        const int32_t type = node["pt"].to_int32();
        const std::string name = node["pn"].to_string();
        const int32_t target_map = node["tm"].to_int32();
        const Point<int16_t> position(node["x"].to_int16(), node["y"].to_int16());
        WarpInfo warp(target_map, node["tn"].to_string(), name, target_map == mapid);
        // try_emplace keeps the first portal when an id repeats.
        portals_by_id_.try_emplace(id, animation_for(type), type, name, position, std::move(warp));
        portal_ids_by_name_.try_emplace(name, id);
    }
}

void MapPortals::update(Point<int16_t> player_position) {
    animations()[visible_type].update();
    animations()[hidden_type].update();
    for (auto& [id, portal] : portals_by_id_) {
        portal.update(player_position);
    }
    if (cooldown_ > 0) {
        --cooldown_;
    }
}

void MapPortals::draw(Point<int16_t> view, float alpha) const {
    for (const auto& [id, portal] : portals_by_id_) {
        portal.draw(view, alpha);
    }
}

Point<int16_t> MapPortals::get_portal_by_id(uint8_t id) const {
    const auto it = portals_by_id_.find(id);
    if (it == portals_by_id_.end()) {
        return {};
    }
    const Point<int16_t> p = it->second.get_position();
    // Raised in 32 bits and held at the 16-bit minimum: -32760 would become -32790 and wrap to a
    // large positive y.
    const int32_t y = int32_t{p.y()} - 30;
    return {p.x(), static_cast<int16_t>(y < INT16_MIN ? INT16_MIN : y)};
}

Point<int16_t> MapPortals::get_portal_by_name(const std::string& name) const {
    const auto it = portal_ids_by_name_.find(name);
    if (it == portal_ids_by_name_.end()) {
        return {};
    }
    return get_portal_by_id(it->second);
}

WarpInfo MapPortals::find_warp_at(Point<int16_t> player_position) {
    if (cooldown_ != 0) {
        return {};
    }
    // Set before the search, so a check that finds no portal also costs the full 48 steps. This
    // keeps a player arriving by warp from being tested on each step.
    cooldown_ = warp_cooldown;
    // The map is unordered, so where portal bounds overlap, which one wins is unspecified.
    for (const auto& [id, portal] : portals_by_id_) {
        if (portal.bounds().contains(player_position)) {
            return portal.get_warp_info();
        }
    }
    return {};
}

}  // namespace pq
