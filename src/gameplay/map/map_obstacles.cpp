/*
 * Loads numbered pictures that all start enabled, and lets toggle() decide which of them update()
 * and draw() visit.
 */
#include "gameplay/map/map_obstacles.h"

namespace pq {

MapObstacles::MapObstacles(NxNode env) {
    for (int32_t i = 0;; ++i) {
        const NxNode entry = env[i];
        // The first missing or childless index ends the list, so entries after a gap are not
        // loaded.
        if (entry.size() == 0) {
            break;
        }
        // Obstacles never blend additively.
        entries_.push_back({std::to_string(i), Background(entry, false), true});
    }
}

void MapObstacles::toggle(const std::string& name, int32_t state) {
    for (MapObstacle& entry : entries_) {
        if (entry.name == name) {
            entry.enabled = state != 0;
            // A nonzero state restarts the animation even when the entry was already on.
            if (entry.enabled) {
                entry.picture.reset_animation();
            }
            return;
        }
    }
}

void MapObstacles::update() {
    for (MapObstacle& entry : entries_) {
        // A hidden entry's animation stands still.
        if (entry.enabled) {
            entry.picture.update();
        }
    }
}

void MapObstacles::draw(double view_x, double view_y, float alpha) const {
    for (const MapObstacle& entry : entries_) {
        if (entry.enabled) {
            entry.picture.draw(view_x, view_y, alpha);
        }
    }
}

}  // namespace pq
