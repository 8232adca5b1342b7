#pragma once

// Where the client shows a map point: the X driver's clicks and the pixel
// probes take window points, the map objects stand at map points.

#include "app/core/point.h"
#include "data/nx/nx_node.h"

#include <cstdint>

namespace pq::e2e {

// The player's feet after the map entry: the floor under the portal.
Point<int16_t> spawn_feet(NxNode map_root, int32_t map_id, uint8_t portal = 0);

// The window point of a map point while the player stands at feet on the
// map and the camera has come to rest on it, in a window of width x height
// at UI scale 1 (the client's own camera rules, walls and borders).
Point<int16_t> map_to_window(NxNode map_root, int32_t map_id, Point<int16_t> feet, Point<int16_t> map_point,
                             int16_t width = 800, int16_t height = 600);

}  // namespace pq::e2e
