#include "gameplay/map/obj.h"

#include "data/nx/nx_node_text.h"

namespace pq {

NxNode Obj::sprite(NxNode src, NxNode obj_root, std::string& scratch) {
    static const NxChildNames names{"oS", "l0", "l1", "l2"};
    const auto path = src.find_children(names);
    scratch.clear();
    nx_append_string(path[0], scratch);
    scratch += ".img";
    return obj_root[scratch][path[1]][path[2]][path[3]];
}

Obj::Obj(const Animation& animation, NxNode src) : animation_(animation) {
    static const NxChildNames names{"x", "y", "z", "f"};
    const auto values = src.find_children(names);
    position_ = Point<int16_t>(values[0].to_int16(), values[1].to_int16());
    z_ = values[2].to_uint8();
    flipped_ = values[3].get_bool();
}

void Obj::draw(Point<int16_t> view, float alpha) const {
    const Point<int16_t> at = view + position_;
    animation_.draw(DrawParams(at, at, Point<int16_t>(), flipped_ ? -1.0f : 1.0f, 1.0f, 1.0f, 0.0f), alpha);
}

}  // namespace pq
