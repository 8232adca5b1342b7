/*
 * Gives map objects their default step through the physics engine, which moves phobj, and a
 * position setter that leaves no trail to interpolate.
 */
#include "gameplay/mapobjects/map_object.h"

namespace pq {

MapObject::MapObject(int32_t oid, Point<int16_t> position) : phobj(position), oid(oid) {}

int8_t MapObject::update(const Physics& physics) {
    physics.move_object(phobj);
    return get_layer();
}

int8_t MapObject::get_layer() const { return static_cast<int8_t>(phobj.fhlayer); }

void MapObject::set_position_xy(int16_t x, int16_t y) {
    phobj.x = x;
    phobj.last_x = x;
    phobj.y = y;
    phobj.last_y = y;
}

}  // namespace pq
