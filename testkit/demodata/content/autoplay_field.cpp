// The auto-play field (Map.nx Map/Map1/100000002.img): the footholds and
// ladders of the layout library's field, a camera range around them, the
// fields' music and a spawn point on the ground floor. Auto-play's tests and
// its end-to-end case enter it to see the graph that auto-play builds.

#include <string>

#include "demodata/demo_contributors.h"
#include "layouts/map_layouts.h"

namespace pq::demo {

void add_autoplay_field(DemoArchiveSet& set) {
    NxWriter::Node& map = set.node("Map.nx", "Map/Map1/" + std::to_string(AUTOPLAY_FIELD_MAP) + ".img");
    NxWriter::Node& info = map["info"];
    info["VRLeft"] = -100;
    info["VRRight"] = 3500;
    info["VRTop"] = -1400;
    info["VRBottom"] = 300;
    info["bgm"] = "DemoBgm/Meadow";
    layouts::write_layout(map, layouts::autoplay_field());
    NxWriter::Node& spawn = map["portal"]["0"];
    spawn["pt"] = 0;
    spawn["pn"] = "sp";
    spawn["tn"] = "";
    spawn["tm"] = 999999999;
    spawn["x"] = 600;
    spawn["y"] = 0;
}

}  // namespace pq::demo
