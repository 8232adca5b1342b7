/*
 * Turns a map's foothold nodes into tables and answers from them where the ground is, where an
 * object must stop and where it may stand. The constructor stores the footholds, derives walls and
 * borders from their extents, and builds an index by x column, which the floor lookups scan. In a
 * physics step update_fh settles which foothold the object belongs to, and limit_movement then
 * relies on that id when it cuts the coming movement short. Placing works without a step:
 * settle_on_floor corrects an object, while find_place and walk_to only compute a spot.
 */
#include "gameplay/physics/foothold_tree.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>

#include "app/string_utils.h"
#include "gameplay/physics/quill_log.h"

namespace pq {

namespace {

constexpr int32_t int16_min = std::numeric_limits<int16_t>::min();
constexpr int32_t int16_max = std::numeric_limits<int16_t>::max();

int16_t clamp16(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, int16_min, int16_max)); }

// A real truncated toward zero into 16 bits; NaN gives fallback.
int16_t truncate16(double v, int16_t fallback) {
    if (std::isnan(v)) {
        return fallback;
    }
    // Clamping comes before the cast, which would be undefined outside 16 bits: -3.7 gives -3 and
    // 40000.0 gives 32767.
    return static_cast<int16_t>(std::clamp(std::trunc(v), static_cast<double>(int16_min), static_cast<double>(int16_max)));
}

// A map without footholds gets this box: ordered, and small enough that the
// camera's spans (right - left, bottom - top, plus a screen) fit in 16 bits.
constexpr int16_t empty_map_extent = 15000;

// The column index of a hostile archive could ask for billions of entries
// (every foothold spanning the whole map); past this many the remaining
// footholds are left out of the index.
constexpr size_t max_column_entries = size_t{1} << 25;

}  // namespace

FootholdTree::FootholdTree() : footholds_(1) {}

// The id table has an entry for each 16-bit value, so get_fh can index it with any id and needs no
// range check.
FootholdTree::FootholdTree(NxNode src) : footholds_(1), slot_by_id_(size_t{1} << 16, 0) {
    // The limits start reversed so that the first foothold's ends replace them.
    int32_t leftw = 30000;
    int32_t rightw = -30000;
    int32_t topb = 30000;
    int32_t botb = -30000;
    std::vector<uint16_t> order;

    for (NxNode layer_node : src) {
        int32_t layer_number = 0;
        if (!parse_leading_int(layer_node.name(), layer_number)) {
            continue;
        }
        // The narrowing to 8 bits happens before the cap, so a layer of -1 becomes 255 and ends up
        // as 7.
        auto layer = static_cast<uint8_t>(layer_number);
        if (layer > 7) {
            layer = 7;
        }
        for (NxNode group : layer_node) {
            for (NxNode fh_node : group) {
                int32_t id_number = 0;
                if (!parse_leading_int(fh_node.name(), id_number)) {
                    continue;
                }
                // Ids wrap to 16 bits: 65536 becomes 0 and is skipped below.
                const auto id = static_cast<uint16_t>(id_number);
                // Id 0 means "no foothold" everywhere; a stored one would stand
                // in for the null foothold and hide the floors below it.
                if (id == 0) {
                    continue;
                }
                // A repeated id keeps the foothold stored first, though its slot may enter order
                // again. The reference points into slot_by_id_, so growing footholds_ does not
                // invalidate it.
                uint16_t& slot = slot_by_id_[id];
                if (slot == 0) {
                    // Slots fit in 16 bits: there are at most 65535 ids other than 0, and the null
                    // foothold takes slot 0.
                    slot = static_cast<uint16_t>(footholds_.size());
                    footholds_.emplace_back(fh_node, id, layer);
                }
                // Taken after the insertion, since emplace_back may move the whole vector.
                const Foothold& fh = footholds_[slot];
                leftw = std::min<int32_t>(leftw, fh.left());
                rightw = std::max<int32_t>(rightw, fh.right());
                topb = std::min<int32_t>(topb, fh.top());
                botb = std::max<int32_t>(botb, fh.bottom());
                // Walls widen the map's extents but stay out of floor lookups, as they have no
                // single height at their x.
                if (!fh.is_wall()) {
                    order.push_back(slot);
                }
            }
        }
    }

    if (footholds_.size() == 1) {
        walls_ = {-empty_map_extent, empty_map_extent};
        borders_ = {-empty_map_extent, empty_map_extent};
    } else {
        // Footholds over x -500..800 and y -200..400 give walls -475 and 775 and borders -500 and
        // 500. On a map less than 50 px wide the left wall ends up right of the right one, which
        // is why later clamps take the larger of the two as upper bound.
        walls_ = {clamp16(int64_t{leftw} + 25), clamp16(int64_t{rightw} - 25)};
        borders_ = {clamp16(int64_t{topb} - 300), clamp16(int64_t{botb} + 100)};
    }
    build_columns(order);
}

// Builds the flat index in three passes: count the entries per column, sum the counts into start
// offsets, then drop the slots into place. Footholds A over 0..2 and B over 2..3 give starts 0, 1,
// 2, 4, 5 and slots A, A, A, B, B.
void FootholdTree::build_columns(const std::vector<uint16_t>& order) {
    // column_start_ stays empty here, and get_fhid_below takes that as having no floors.
    if (order.empty()) {
        return;
    }
    int32_t lo = int16_max;
    int32_t hi = int16_min;
    size_t total = 0;
    size_t used = 0;
    for (uint16_t slot : order) {
        const Foothold& fh = footholds_[slot];
        const size_t width = static_cast<size_t>(fh.right() - fh.left()) + 1;
        // Checked before adding, and the first foothold that does not fit ends the loop, so later
        // narrower ones are left out too. One foothold covers at most 65536 columns, so the first
        // is accepted and lo and hi are valid afterwards.
        if (total + width > max_column_entries) {
            std::cerr << "[Warning] Foothold column index is full: " << order.size() - used
                      << " footholds of this map are left out of floor lookups" << std::endl;
            break;
        }
        total += width;
        ++used;
        lo = std::min<int32_t>(lo, fh.left());
        hi = std::max<int32_t>(hi, fh.right());
    }
    min_x_ = lo;
    const size_t columns = static_cast<size_t>(hi - lo) + 1;
    // One entry more than there are columns, so the last column also has an end offset.
    column_start_.assign(columns + 1, 0);
    for (size_t i = 0; i < used; ++i) {
        const Foothold& fh = footholds_[order[i]];
        for (int32_t x = fh.left(); x <= fh.right(); ++x) {
            // Counted one place further on, so that after the running sum entry c holds the start
            // of column c and not its end.
            ++column_start_[static_cast<size_t>(x - lo) + 1];
        }
    }
    for (size_t c = 1; c <= columns; ++c) {
        column_start_[c] += column_start_[c - 1];
    }
    column_slots_.resize(total);
    // A separate write position per column; column_start_ itself must keep the starts for the
    // lookups.
    std::vector<uint32_t> fill(column_start_.begin(), column_start_.end() - 1);
    // Going through order again keeps insertion order within a column, which decides between
    // floors of equal height in get_fhid_below.
    for (size_t i = 0; i < used; ++i) {
        const Foothold& fh = footholds_[order[i]];
        for (int32_t x = fh.left(); x <= fh.right(); ++x) {
            column_slots_[fill[static_cast<size_t>(x - lo)]++] = order[i];
        }
    }
}

// A link leads on only to a foothold the map stores that reaches further
// that way: a link to an id the map lacks, or one back into the chain (a
// loop), ends the platform, so no walker goes past the chain's own extent.
bool FootholdTree::continues_right(const Foothold& fh) const {
    const Foothold& next = get_fh(fh.next());
    // A wall standing at the shared end has the same right side and reaches no further, so the
    // platform ends there as well.
    return next.exists() && next.right() > fh.right();
}

bool FootholdTree::continues_left(const Foothold& fh) const {
    const Foothold& prev = get_fh(fh.prev());
    return prev.exists() && prev.left() < fh.left();
}

size_t FootholdTree::memory_bytes() const {
    return footholds_.capacity() * sizeof(Foothold) + slot_by_id_.capacity() * sizeof(uint16_t) +
           column_start_.capacity() * sizeof(uint32_t) + column_slots_.capacity() * sizeof(uint16_t);
}

const Foothold& FootholdTree::get_fh(uint16_t id) const {
    // A tree built without a map has no id table; its only entry is the null foothold.
    if (slot_by_id_.empty()) {
        return footholds_[0];
    }
    return footholds_[slot_by_id_[id]];
}

// Picks the nearest floor at or below fy. With fy 100 and floors at 90, 150 and 220 in the column
// the result is the one at 150.
uint16_t FootholdTree::get_fhid_below(double fx, double fy) const {
    if (std::isnan(fx) || column_start_.empty()) {
        return 0;
    }
    // The column comes from x cut toward zero, so -3.7 looks in column -3, while the height below
    // is taken at the exact x.
    const int32_t x = truncate16(fx, 0);
    // The table has one entry more than the columns, hence the -1 in the upper limit.
    if (x < min_x_ || x >= min_x_ + static_cast<int32_t>(column_start_.size()) - 1) {
        return 0;
    }
    const size_t c = static_cast<size_t>(x - min_x_);
    // Starting at the bottom border leaves out floors that lie below it.
    double best = borders_.second;
    uint16_t result = 0;
    for (uint32_t i = column_start_[c]; i < column_start_[c + 1]; ++i) {
        const Foothold& fh = footholds_[column_slots_[i]];
        const double g = fh.ground_below(fx);
        // Of two floors at the same height the later one in the map's order wins, since equality
        // with best is accepted. A fy that is not a number matches nothing and gives 0.
        if (best >= g && g >= fy) {
            result = fh.id();
            best = g;
        }
    }
    return result;
}

uint16_t FootholdTree::get_fhid_below(Point<int16_t> position) const {
    return get_fhid_below(position.x(), position.y());
}

int16_t FootholdTree::get_y_below(Point<int16_t> position) const {
    const uint16_t id = get_fhid_below(position);
    if (id == 0) {
        return borders_.second;
    }
    // The height is cut toward zero, so 120.8 gives 120 and -120.8 gives -120.
    return truncate16(get_fh(id).ground_below(position.x()), borders_.second);
}

// Finds the object's foothold for its present position, then sets slope, on_ground, layer and
// can_jump_down from it. On the ground it follows the links between footholds; in the air it
// searches the column.
void FootholdTree::update_fh(PhysicsObject& phobj) const {
    // A FIXED object is looked up until it has a foothold and is then left alone.
    if (phobj.type == PhysicsObject::FIXED && phobj.fhid != 0) {
        return;
    }
    // Stays bound to the foothold held on entry while phobj.fhid changes below; the slope test and
    // the way back at the end need the old one.
    const Foothold& cur = get_fh(phobj.fhid);
    const double x = phobj.x;
    const double y = phobj.y;
    bool check_slope = false;

    if (phobj.on_ground) {
        // Rounding leaves room for a fraction of a pixel: with the right end at 100 an x of 100.6
        // still belongs to it, and 101 leaves it.
        if (std::floor(x) > cur.right()) {
            phobj.fhid = continues_right(cur) ? cur.next() : 0;
        } else if (std::ceil(x) < cur.left()) {
            phobj.fhid = continues_left(cur) ? cur.prev() : 0;
        }
        if (phobj.fhid != 0) {
            check_slope = true;
        } else {
            // Here the platform has ended, so a floor further down may be found. check_slope stays
            // false, which keeps the object from being pulled down to it.
            phobj.fhid = get_fhid_below(x, y);
        }
    } else {
        phobj.fhid = get_fhid_below(x, y);
    }

    const Foothold& nxt = get_fh(phobj.fhid);
    // An id the map does not store (from elsewhere) is no floor.
    phobj.fhid = nxt.id();
    const bool has_floor = nxt.exists();
    // Without a floor the slope is 0 and the ground unknown: nothing below
    // compares with it and ground_below keeps its last value.
    phobj.fhslope = nxt.slope();
    const double ground = has_floor ? nxt.ground_below(x) : 0.0;

    if (has_floor && phobj.vspeed == 0.0 && check_slope) {
        const double slope = phobj.fhslope;
        double d = 0.0;
        if (slope < 0.0) {
            d = std::abs(slope) * (ground - y);
        } else if (slope > 0.0) {
            d = std::abs(slope) * (y - ground);
        }
        // Keeps a walker on sloping ground, including the change from a slope to a flat piece.
        // With hspeed 2, slope -0.5 and y 100, ground at 99 gives d -0.5 and y becomes 99; ground
        // at 110 gives d 5, which is too far, and the object is left in the air.
        if ((cur.slope() != 0.0 || nxt.slope() != 0.0) &&
            ((phobj.hspeed > 0.0 && d <= phobj.hspeed) || (phobj.hspeed < 0.0 && d >= phobj.hspeed))) {
            phobj.last_y = phobj.y;
            phobj.y = ground;
        }
    }

    // Exact equality works because landing and the step above store a y that ground_below
    // returned. A y rounded on the way would not count as standing.
    phobj.on_ground = has_floor && phobj.y == ground;

    if (phobj.can_jump_down || phobj.is_flag_set(PhysicsObject::CHECK_BELOW)) {
        // Searching from one pixel under the ground keeps the present floor from being found as
        // the one below.
        const uint16_t below = has_floor ? get_fhid_below(x, ground + 1.0) : 0;
        if (below != 0) {
            phobj.ground_below = ground + 1.0;
            // A drop of 600 px or more does not count. While the result is true it is worked out
            // again on each call; once false, CHECK_BELOW has to be set to ask again.
            phobj.can_jump_down = get_fh(below).ground_below(x) - ground < 600.0;
        } else {
            phobj.can_jump_down = false;
        }
        phobj.clear_flag(PhysicsObject::CHECK_BELOW);
    }

    // In the air the layer of the last floor is kept, so a jump past other platforms does not
    // change it.
    if (phobj.fhlayer == 0 || phobj.on_ground) {
        phobj.fhlayer = nxt.layer();
    }

    if (phobj.fhid == 0 && cur.exists()) {
        // Back to the first end of the foothold it came from. An object that
        // never stood on one has nowhere to go back to: it stays and falls.
        phobj.fhid = cur.id();
        // on_ground was already set to false above, so the next call searches the column at the
        // new position.
        phobj.limit_x(cur.x1());
    }
}

// Checks the coming step against walls, edges, the floor and the borders, and changes position and
// speed where it would cross one. The second pass runs only after a landing, because the lower
// vspeed changes the height used for the wall test.
void FootholdTree::limit_movement(PhysicsObject& phobj) const {
    for (int pass = 0; pass < 2; ++pass) {
        if (phobj.hspeed != 0.0) {
            const double cx = phobj.x;
            const double nx = phobj.x + phobj.hspeed;
            const double next_y = std::trunc(phobj.y + phobj.vspeed);
            // Limited before the cast, so that the conversion and the subtractions below stay
            // within 32 bits.
            const int32_t ny = std::isnan(next_y) ? 0 : static_cast<int32_t>(std::clamp(next_y, -1e9, 1e9));
            // The part of the object that walls can block, from 50 px to 1 px above the feet. With
            // ny 200 it is 150..199: a wall over 140..200 blocks, while one over 200..260 is a
            // step down and does not.
            const std::pair<int32_t, int32_t> range{ny - 50, ny - 1};
            const Foothold& fh = get_fh(phobj.fhid);
            bool stop = false;
            double at = 0.0;
            if (phobj.hspeed < 0.0) {
                const Foothold& p = get_fh(fh.prev());
                double wall = walls_.first;
                // Looks one and two links ahead, so a wall behind a short neighbour is found as
                // well. The stop is at the end of the foothold in front of the wall.
                if (p.is_blocking(range)) {
                    wall = fh.left();
                } else if (get_fh(p.prev()).is_blocking(range)) {
                    wall = p.left();
                }
                // Stops only a movement that reaches or crosses the wall. With the wall at 0,
                // going from 3 to -2 stops at 0, but an object already at -1 is not held.
                if (cx >= wall && nx <= wall) {
                    stop = true;
                    at = wall;
                } else if (phobj.is_flag_set(PhysicsObject::TURN_AT_EDGES)) {
                    // Without a foothold there is no platform: only the map's
                    // wall counts, not an edge at x 0. A link that leads
                    // nowhere or back into the chain ends the platform; a
                    // wall may lead down a step.
                    double edge = walls_.first;
                    if (fh.exists() && !continues_left(fh) && !p.is_wall()) {
                        edge = fh.left();
                    } else if (fh.exists() && p.prev() == 0) {
                        edge = p.left();
                    }
                    if (cx >= edge && nx <= edge) {
                        stop = true;
                        at = edge;
                    }
                }
            } else {
                // Mirrors the branch above, with next links, right ends and the right wall.
                const Foothold& n = get_fh(fh.next());
                double wall = walls_.second;
                if (n.is_blocking(range)) {
                    wall = fh.right();
                } else if (get_fh(n.next()).is_blocking(range)) {
                    wall = n.right();
                }
                if (cx <= wall && nx >= wall) {
                    stop = true;
                    at = wall;
                } else if (phobj.is_flag_set(PhysicsObject::TURN_AT_EDGES)) {
                    double edge = walls_.second;
                    if (fh.exists() && !continues_right(fh) && !n.is_wall()) {
                        edge = fh.right();
                    } else if (fh.exists() && n.next() == 0) {
                        edge = n.right();
                    }
                    if (cx <= edge && nx >= edge) {
                        stop = true;
                        at = edge;
                    }
                }
            }
            if (stop) {
                phobj.limit_x(at);
                // Dropped on a stop at a wall too, so it has to be set again before edges count
                // once more.
                phobj.clear_flag(PhysicsObject::TURN_AT_EDGES);
            }
        }

        // Without vertical movement there is nothing to land on; this also ends the second pass,
        // as landing sets vspeed to 0.
        if (phobj.vspeed == 0.0) {
            return;
        }
        const double cy = phobj.y;
        const Foothold& fh = get_fh(phobj.fhid);
        if (fh.exists()) {
            const double next_ground = fh.ground_below(phobj.x + phobj.hspeed);
            // A landing means being at or above the ground now and at or below it after the step:
            // y 98 with vspeed 5 over flat ground at 100 would reach 103, so y becomes 100. The
            // ground is taken at the next x to suit slopes.
            if (fh.ground_below(phobj.x) >= cy && cy + phobj.vspeed >= next_ground) {
                phobj.last_y = phobj.y;
                phobj.y = next_ground;
                phobj.vspeed = 0.0;
                continue;  // once more: the wall test at the landed height
            }
        }
        if (cy + phobj.vspeed < borders_.first) {
            phobj.y = borders_.first;
            phobj.last_y = cy;
            phobj.vspeed = 0.0;
        } else if (cy + phobj.vspeed > borders_.second) {
            phobj.y = borders_.second;
            phobj.last_y = cy;
            phobj.vspeed = 0.0;
        }
        return;
    }
}

bool FootholdTree::settle_on_floor(PhysicsObject& phobj) const {
    // Starts 10 px higher, so an object sunk up to 10 px into a floor still finds that floor and
    // not one beneath it.
    const uint16_t id = get_fhid_below(phobj.x, phobj.y - 10.0);
    if (id == 0) {
        return false;
    }
    const Foothold& fh = get_fh(id);
    phobj.fhid = id;
    phobj.fhslope = fh.slope();
    const double g = fh.ground_below(phobj.x);
    if (g <= phobj.y) {
        // Corrections of half a pixel or less are made without a log line.
        if (g < phobj.y - 0.5) {
            write_quill_log("quill place settle (" + std::to_string(round_to_int16(phobj.x)) + "," +
                            std::to_string(round_to_int16(phobj.y)) + ") was inside the floor: moved to foothold " +
                            std::to_string(id) + " at " + std::to_string(round_to_int16(phobj.x)) + "," +
                            std::to_string(round_to_int16(g)));
        }
        phobj.y = g;
        phobj.last_y = g;
        phobj.vspeed = 0.0;
        phobj.on_ground = true;
        phobj.fhlayer = fh.layer();
    } else {
        // The floor is further down: foothold and slope are recorded, but the height is kept and
        // the object can fall to it.
        phobj.on_ground = false;
    }
    return true;
}

FootholdPlace FootholdTree::find_place(uint16_t fhid, Point<int16_t> from, Point<int16_t> to, bool direct) const {
    // If no floor lies under the target, the walk from the starting point below is used.
    if (direct) {
        const int16_t tx = std::clamp(to.x(), walls_.first, std::max(walls_.first, walls_.second));
        const uint16_t id = get_fhid_below(tx, static_cast<double>(to.y()) - 10.0);
        if (id != 0) {
            const Foothold& fh = get_fh(id);
            FootholdPlace place;
            place.x = tx;
            place.y = fh.ground_below(tx);
            place.fhid = id;
            place.slope = fh.slope();
            place.moved_to_edge = tx != to.x();
            return place;
        }
    }
    uint16_t start = 0;
    const Foothold& fh = get_fh(fhid);
    // The given foothold is used only when from lies within its ends and at most 2 px from its
    // ground; otherwise the floor is looked up, starting 10 px above from.
    if (fh.exists() && !fh.is_wall() && from.x() >= fh.left() && from.x() <= fh.right() &&
        std::abs(fh.ground_below(from.x()) - from.y()) <= 2.0) {
        start = fhid;
    } else {
        start = get_fhid_below(from.x(), static_cast<double>(from.y()) - 10.0);
    }
    return walk_to(start, to.x());
}

FootholdPlace FootholdTree::walk_to(uint16_t start, int16_t target_x) const {
    FootholdPlace place;
    const Foothold* fh = &get_fh(start);
    if (!fh->exists() || fh->is_wall()) {
        return place;
    }
    int32_t x = target_x;
    // The limit ends a walk through links that form a loop; the clamp near the end then puts x on
    // the foothold reached.
    for (int i = 0; i < 256; ++i) {
        bool right = false;
        if (x > fh->right()) {
            right = true;
        } else if (x >= fh->left()) {
            break;
        }
        const Foothold* neighbour = nullptr;
        // Both links are tried, because the direction in which a foothold was stored does not tell
        // which one lies on the wanted side. The ends must meet within 1 px: 100 and 101 join, 100
        // and 102 do not.
        for (uint16_t id : {fh->next(), fh->prev()}) {
            const Foothold& n = get_fh(id);
            if (!n.exists() || n.is_wall()) {
                continue;
            }
            const int32_t gap = right ? n.left() - fh->right() : n.right() - fh->left();
            if (std::abs(gap) <= 1) {
                neighbour = &n;
                break;
            }
        }
        if (neighbour == nullptr) {
            // Stops a little inside the last foothold: 8 px from the end when it is 100 wide, 5 px
            // when it is 10 wide.
            const int32_t inset = std::min((fh->right() - fh->left()) / 2, 8);
            x = right ? fh->right() - inset : fh->left() + inset;
            place.moved_to_edge = true;
            break;
        }
        fh = neighbour;
    }
    if (x < walls_.first || x > walls_.second) {
        x = std::clamp<int32_t>(x, walls_.first, std::max(walls_.first, walls_.second));
        place.moved_to_edge = true;
    }
    // Comes after the wall clamp and overrides it, so that x is on the foothold whose height and
    // id are returned.
    x = std::clamp<int32_t>(x, fh->left(), fh->right());
    place.x = x;
    place.y = fh->ground_below(x);
    place.fhid = fh->id();
    place.slope = fh->slope();
    return place;
}

}  // namespace pq
