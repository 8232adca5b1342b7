#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "gameplay/physics/foothold.h"
#include "gameplay/physics/physics_object.h"

namespace pq {

// A standing place found by FootholdTree::find_place or walk_to; fhid 0
// when nothing was found.
struct FootholdPlace {
    double x = 0.0;
    double y = 0.0;
    uint16_t fhid = 0;
    double slope = 0.0;
    bool moved_to_edge = false;
};

// All footholds of the current map, indexed by id and by integer x column,
// with the outer walls and the top and bottom borders derived from them.
// Built once per map load and never changed afterwards.
class FootholdTree {
public:
    // No footholds; walls and borders (0, 0).
    FootholdTree();
    // From the map's "foothold" node: layer -> group -> foothold id.
    explicit FootholdTree(NxNode src);

    // The foothold, or the null foothold for an id that is not stored.
    const Foothold& get_fh(uint16_t id) const;
    // The highest floor at or above the bottom border and at or below fy in
    // the column of fx; 0 when there is none.
    uint16_t get_fhid_below(double fx, double fy) const;
    uint16_t get_fhid_below(Point<int16_t> position) const;
    // The floor's y under position (truncated), or the bottom border.
    int16_t get_y_below(Point<int16_t> position) const;

    std::pair<int16_t, int16_t> get_walls() const { return walls_; }
    std::pair<int16_t, int16_t> get_borders() const { return borders_; }

    // The floor update at the start of every physics step.
    void update_fh(PhysicsObject& phobj) const;
    // Stops a moving object at walls, platform edges and the map borders.
    void limit_movement(PhysicsObject& phobj) const;
    // Puts an object that is inside or under its floor onto it; false, with
    // nothing changed, when there is no floor near it.
    bool settle_on_floor(PhysicsObject& phobj) const;
    // A standing place for the target spot to: straight under it when direct
    // and there is a floor, else by walking from the floor at from.
    FootholdPlace find_place(uint16_t fhid, Point<int16_t> from, Point<int16_t> to, bool direct) const;
    // Walks the chain of footholds from start toward target_x.
    FootholdPlace walk_to(uint16_t start, int16_t target_x) const;

    // Every stored foothold, walls included, in the order the map listed
    // them (the null foothold left out).
    std::span<const Foothold> all() const { return {footholds_.data() + 1, footholds_.size() - 1}; }
    // Number of stored footholds, walls included.
    size_t size() const { return footholds_.size() - 1; }
    // Bytes held by the tree's tables (for the memory benchmark).
    size_t memory_bytes() const;

private:
    // Builds the x-column index from the non-wall footholds, given as slots
    // in insertion order (a slot may repeat).
    void build_columns(const std::vector<uint16_t>& order);
    // Whether the foothold's link on that side leads on to a stored foothold
    // that reaches further that way.
    bool continues_right(const Foothold& fh) const;
    bool continues_left(const Foothold& fh) const;

    // Slot 0 is the null foothold; slot_by_id_ maps an id to its slot (0 for
    // ids that are not stored) and is empty while the tree is.
    std::vector<Foothold> footholds_;
    std::vector<uint16_t> slot_by_id_;
    // The x-column index: the slots of column min_x_ + i, in insertion order,
    // are column_slots_[column_start_[i] .. column_start_[i + 1]). A flat
    // table keyed by the column, so a lookup is one index and one short scan.
    int32_t min_x_ = 0;
    std::vector<uint32_t> column_start_;
    std::vector<uint16_t> column_slots_;
    std::pair<int16_t, int16_t> walls_{0, 0};
    std::pair<int16_t, int16_t> borders_{0, 0};
};

}  // namespace pq
