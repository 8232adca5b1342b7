#pragma once

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "gameplay/physics/foothold_tree.h"
#include "gameplay/physics/physics_object.h"

namespace pq {

// The movement engine of the current map: advances a PhysicsObject by one
// fixed 8 ms step over the map's footholds. Nothing here reads a clock.
class Physics {
public:
    // No footholds (before the first map).
    Physics() = default;
    // From the map's "foothold" node.
    explicit Physics(NxNode src);

    // One step: floor update, forces by type, walls and borders, barrier
    // domes, leash, then the move itself. Allocates nothing.
    void move_object(PhysicsObject& phobj) const;

    // The slowing a NORMAL object on the ground takes in one step at its
    // speed when no force acts: a walker that pushes this hard keeps its pace.
    static double ground_drag(const PhysicsObject& phobj);

    // The point one pixel above the floor under position (or above the
    // bottom border when there is none): where spawned objects stand.
    Point<int16_t> get_y_below(Point<int16_t> position) const;

    // The speed with which a NORMAL object on flat ground with this friction
    // and no force slides distance pixels before it stops; 0 when there is
    // no such speed.
    static double slide_speed_for_distance(double distance, double friction);

    FootholdTree& get_fht() { return fht_; }
    const FootholdTree& get_fht() const { return fht_; }
    const FootholdTree& get_fht_const() const { return fht_; }

private:
    FootholdTree fht_;
};

}  // namespace pq
