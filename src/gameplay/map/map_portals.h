#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "gameplay/map/portal.h"
#include "render/animation.h"

namespace pq {

// The portals of the current map: spawn points by id and by name, the warp
// under the player, and the portal art, which all maps share.
class MapPortals {
public:
    // Steps between two warp checks; also the wait after a map loads.
    static constexpr int16_t warp_cooldown = 48;

    // One-time load of the portal animations at start-up, from Map.nx.
    static void init();
    // The same from the given Map.nx root.
    static void init(NxNode map_root);

    // No portals.
    MapPortals() = default;
    // The portals of a map's "portal" node; mapid is the map being loaded.
    MapPortals(NxNode src, int32_t mapid);

    // One step: the shared animations, the touched state, the cooldown.
    void update(Point<int16_t> player_position);
    void draw(Point<int16_t> view, float alpha) const;

    // (x, y - 30) of that portal, (0, 0) when there is none.
    Point<int16_t> get_portal_by_id(uint8_t id) const;
    // The same for the first portal loaded with that name.
    Point<int16_t> get_portal_by_name(const std::string& name) const;
    // The warp of the portal under the player, at most once every 48 steps;
    // the default WarpInfo otherwise.
    WarpInfo find_warp_at(Point<int16_t> player_position);

    const std::unordered_map<uint8_t, Portal>& get_portals() const { return portals_by_id_; }

private:
    // The shared art by portal type; a type without art gets an empty entry.
    static const Animation* animation_for(int32_t type);

    std::unordered_map<uint8_t, Portal> portals_by_id_;
    std::unordered_map<std::string, uint8_t> portal_ids_by_name_;
    int16_t cooldown_ = warp_cooldown;
};

}  // namespace pq
