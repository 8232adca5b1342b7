#pragma once

#include "data/nx/nx_node.h"
#include "gameplay/map/background.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// One switchable picture of the map's "env" node.
struct MapObstacle {
    std::string name;
    Background picture;
    bool enabled = true;
};

// The map's switchable scenery, shown and hidden by name from the server.
class MapObstacles {
public:
    MapObstacles() = default;
    // From the map's "env" node; a missing node gives an empty list.
    explicit MapObstacles(NxNode env);

    // Switches the first entry of that name; switching one on restarts its animation.
    void toggle(const std::string& name, int32_t state);
    // One step of every enabled entry.
    void update();
    void draw(double view_x, double view_y, float alpha) const;

    const std::vector<MapObstacle>& entries() const { return entries_; }

private:
    std::vector<MapObstacle> entries_;
};

}  // namespace pq
