/*
 * Gathers an object's child nodes in one lookup, resolves its sprite from four of them, and
 * converts the rest when the object is built.
 */
#include "gameplay/map/obj.h"

#include "data/nx/nx_node_text.h"

namespace pq {

Obj::Record::Record(NxNode src) {
    // Built once for all records; the order here must match the indexes read below.
    static const NxChildNames names{"oS", "l0", "l1", "l2", "x", "y", "z", "f"};
    const auto values = src.find_children(names);
    set = values[0];
    l0 = values[1];
    l1 = values[2];
    l2 = values[3];
    x = values[4];
    y = values[5];
    z = values[6];
    f = values[7];
}

// The caller's scratch string is reused between calls, which saves building a new one for each
// object.
NxNode Obj::sprite(const Record& record, NxNode obj_root, std::string& scratch) {
    scratch.clear();
    nx_append_string(record.set, scratch);
    scratch += ".img";
    return obj_root[scratch][record.l0][record.l1][record.l2];
}

Obj::Obj(const Animation& animation, const Record& record)
    : animation_(animation),
      position_(record.x.to_int16(), record.y.to_int16()),
      z_(record.z.to_uint8()),
      flipped_(record.f.get_bool()) {}

void Obj::draw(Point<int16_t> view, float alpha) const {
    const Point<int16_t> at = view + position_;
    // A negative horizontal scale mirrors the picture.
    animation_.draw(DrawParams(at, at, Point<int16_t>(), flipped_ ? -1.0f : 1.0f, 1.0f, 1.0f, 0.0f), alpha);
}

}  // namespace pq
