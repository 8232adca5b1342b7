#pragma once

#include "app/core/point.h"
#include "render/texture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// One outpost of the current map as the server last described it: the
// fields the map views read.
struct OutpostRecord {
    int32_t id = 0;
    Point<int16_t> position;  // the flag, in map coordinates
    int32_t owner_id = 0;  // holding alliance; 0 = free
    std::string owner_name;
    int32_t capturer_id = 0;  // alliance taking it; 0 = none
    std::string capturer_name;
    uint8_t capture_state = 0;  // 0 no capture, 1 taking, 2 paused, 3 resetting

    bool is_contested() const { return capturer_id != 0 && capture_state != 0; }
};

// The outposts of the current map and their mini-map markers. The server's
// outpost packet fills the list; until it arrives the list is empty.
class OutpostDisplay {
public:
    std::vector<OutpostRecord> outposts;

    const std::vector<OutpostRecord>& get_outposts() const { return outposts; }
    // The held marker for an owned outpost, else the free one; read from UI.nx
    // on first use.
    const Texture& icon_for(const OutpostRecord& outpost);

    // Back to the start-up state, the markers forgotten (tests).
    void reset();

private:
    bool icons_loaded_ = false;
    Texture free_icon_;
    Texture held_icon_;
};

OutpostDisplay& outpost_display();

}  // namespace pq
