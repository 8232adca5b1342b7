#pragma once

#include <cstdint>
#include <vector>

#include "nxwrite/nx_writer.h"

namespace pq::layouts {

// One foothold of a map: id, ends and the ids it links to (0 = none).
struct FootholdLine {
    uint16_t id = 0;
    int16_t x1 = 0;
    int16_t y1 = 0;
    int16_t x2 = 0;
    int16_t y2 = 0;
    uint16_t prev = 0;
    uint16_t next = 0;
};

// A ladder (or rope) at x from its top y1 to its foot y2.
struct LadderLine {
    int16_t x = 0;
    int16_t y1 = 0;
    int16_t y2 = 0;
    bool ladder = true;
};

struct MapLayout {
    std::vector<FootholdLine> footholds;
    std::vector<LadderLine> ladders;

    // Adds a chain of linked footholds through the points, ids from the next
    // free one; returns the first id.
    uint16_t chain(const std::vector<std::pair<int16_t, int16_t>>& points);
    // Adds one unlinked foothold (x1 == x2 makes a wall).
    uint16_t line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
};

// Writes the layout below a map node: "foothold"/0/0/<id> and "ladderRope"/<n>.
void write_layout(NxWriter::Node& map, const MapLayout& layout);

// The auto-play field: a 2,400 px ground floor (y 0, x 0..2400), a ledge 50 px
// up reached only by a jump, an upper floor 250 px up with a ladder and a
// rope, a perch 450 px up reached by a ladder beside it and left only by a
// drop, a walled dead end entered by walking off the ground's right end, an
// island no edge reaches, and a sloped chain with a 100 px gap.
MapLayout autoplay_field();

// Platforms of one to three linked footholds scattered over rows 60 px
// apart, with a ladder every eighth platform; the same seed gives the same
// layout.
MapLayout seeded_layout(uint32_t seed, int32_t platforms);

// 65,535 footholds, every id in use, chained over the whole 16-bit width in
// 1 px zig-zag steps.
MapLayout hostile_layout();

}  // namespace pq::layouts
