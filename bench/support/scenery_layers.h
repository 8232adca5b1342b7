#pragma once

// Generated map scenery shared by the map benchmarks.

#include "nxwrite/nx_writer.h"

#include <string>

namespace pq::bench {

// items tiles and objects spread over the eight layers of map, alternating:
// tiles from tile set "bench" (u "bsc", eight pictures), objects from object
// set "bench" (a/b, eight pictures). Positions cover a 1280 x 720 view whose
// top is at top.
inline void write_scenery_layers(NxWriter::Node& map, int items, int top) {
    for (int i = 0; i < items; ++i) {
        auto& layer = map[std::to_string(i % 8)];
        layer["info"]["tS"] = "bench";
        const int x = (i * 37) % 1280;
        const int y = (i * 53) % 720 + top;
        if (i % 2 == 0) {
            auto& tile = layer["tile"][std::to_string(i)];
            tile["u"] = "bsc";
            tile["no"] = i % 8;
            tile["x"] = x;
            tile["y"] = y;
        } else {
            auto& obj = layer["obj"][std::to_string(i)];
            obj["oS"] = "bench";
            obj["l0"] = "a";
            obj["l1"] = "b";
            obj["l2"] = i % 8;
            obj["x"] = x;
            obj["y"] = y;
            obj["z"] = i % 5;
        }
    }
}

}  // namespace pq::bench
