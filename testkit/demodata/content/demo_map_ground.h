#pragma once

// The ground of the two demo maps as line segments, for content that draws
// the maps small.

#include <vector>

namespace pq::demo {

struct DemoGroundLine {
    int x1;
    int y1;
    int x2;
    int y2;
};

// Both demo maps share it: the ground chain with its walls, then the platform.
std::vector<DemoGroundLine> demo_map_ground();

}  // namespace pq::demo
