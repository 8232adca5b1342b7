#include "gameplay/map/obj.h"

#include "data/nx/nx_node_text.h"

namespace pq {

NxNode Obj::sprite(NxNode src, NxNode obj_root, std::string& scratch) {
    scratch.clear();
    nx_append_string(src["oS"], scratch);
    scratch += ".img";
    return obj_root[scratch][src["l0"]][src["l1"]][src["l2"]];
}

Obj::Obj(const Animation& animation, NxNode src)
    : animation_(animation),
      position_(src["x"].to_int16(), src["y"].to_int16()),
      z_(src["z"].to_uint8()),
      flipped_(src["f"].get_bool()) {}

void Obj::draw(Point<int16_t> view, float alpha) const {
    const Point<int16_t> at = view + position_;
    animation_.draw(DrawParams(at, at, Point<int16_t>(), flipped_ ? -1.0f : 1.0f, 1.0f, 1.0f, 0.0f), alpha);
}

}  // namespace pq
