/*
 * Shows a door as looping portal art at its map position. Each door loads its own Animation when
 * built, so doors run their frames independently. update only advances that animation and reports
 * the layer; it does not move the door.
 */
#include "gameplay/mapobjects/door.h"

#include "data/nx/nx_files.h"

namespace pq {

namespace {

Animation door_art() {
    const NxNode node = nx_map["MapHelper.img"]["portal"]["game"]["portal"];
    return node.exists() ? Animation(node) : Animation();
}

}  // namespace

Door::Door(int32_t oid, int32_t owner, Point<int16_t> position, bool town)
    : MapObject(oid, position), owner_(owner), town_(town), animation_(door_art()) {}

int8_t Door::update(const Physics&) {
    animation_.update();
    return get_layer();
}

void Door::draw(double view_x, double view_y, float alpha) const {
    if (!active)
        return;
    const Point<int16_t> at = phobj.get_absolute(view_x, view_y, alpha);
    animation_.draw(DrawParams(at), alpha);
}

}  // namespace pq
