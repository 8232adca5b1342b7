#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "app/core/point.h"
#include "app/core/rectangle.h"
#include "render/animation.h"

namespace pq {

// Where a portal leads: a map (999999999 for none), the target portal's
// name there, and the portal's own name.
struct WarpInfo {
    static constexpr int32_t no_map = 999999999;

    WarpInfo() = default;
    WarpInfo(int32_t mapid, std::string toname, std::string name, bool intramap)
        : mapid(mapid), toname(std::move(toname)), name(std::move(name)), intramap(intramap), valid(mapid < no_map) {}

    int32_t mapid = no_map;
    std::string toname;
    std::string name;
    bool intramap = false;  // the target is the map the portal stands in
    bool valid = false;     // mapid names a map
};

// One portal of a map, drawn with the shared animation of its type.
class Portal {
public:
    // animation is the shared one of the portal's type and must outlive it.
    Portal(const Animation* animation, int32_t type, std::string name, Point<int16_t> position, WarpInfo warp_info);

    // Types 3 and 10 remember whether the player stands in the portal's box.
    void update(Point<int16_t> player_position);
    // A hidden portal (type 10) shows only while touched.
    void draw(Point<int16_t> view, float alpha) const;

    // From 25 px left to 25 px right, 100 px above to 25 px below; inclusive.
    Rectangle<int16_t> bounds() const;
    Point<int16_t> get_position() const { return position_; }
    const std::string& get_name() const { return name_; }
    int32_t get_type() const { return type_; }
    const WarpInfo& get_warp_info() const { return warp_info_; }
    bool is_touched() const { return touched_; }

private:
    const Animation* animation_;
    int32_t type_;
    std::string name_;
    Point<int16_t> position_;
    WarpInfo warp_info_;
    bool touched_ = false;
};

}  // namespace pq
