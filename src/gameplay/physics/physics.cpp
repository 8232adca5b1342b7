/*
 * Advances one PhysicsObject per move_object call in a fixed order: floor state, forces into
 * speed, stops, then speed into position. The barriers and the leash test position plus speed,
 * write the corrected position and zero the speed, so the final addition leaves the object where
 * they put it. Forces last one step, so an owner that wants a steady push sets them before each
 * call.
 */
#include "gameplay/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pq {

namespace {

constexpr double gravity = 0.14;
constexpr double swim_sink = 0.03;
// Drag takes a share of the speed, so a swimmer with no force nears a steady sink of 0.03 / 0.08 =
// 0.375 pixels per step.
constexpr double swim_drag = 0.08;
constexpr double fly_drag = 0.05;
constexpr double ground_slide = 0.1;  // slower than this with no force stops at once

// One axis of a drag step: a speed left below 0.1 with no acceleration stops.
void settle_drag_axis(double acc, double& speed) {
    if (acc == 0.0 && speed > -ground_slide && speed < ground_slide) {
        speed = 0.0;
    }
}

void move_normal(PhysicsObject& p) {
    p.hacc = 0.0;
    p.vacc = 0.0;
    if (p.on_ground) {
        p.hacc = p.hforce;
        p.vacc = p.vforce;
        // Drag only takes a share of the speed and would not bring it to exactly 0, so this
        // cut-off is what ends a slide.
        if (p.hacc == 0.0 && p.hspeed > -ground_slide && p.hspeed < ground_slide) {
            p.hspeed = 0.0;
        } else {
            p.hacc -= Physics::ground_drag(p);
        }
    } else if (!p.is_flag_set(PhysicsObject::NO_GRAVITY)) {
        // In the air forces do nothing; the owner steers by setting hspeed.
        p.vacc = gravity;
    }
    p.hspeed += p.hacc;
    p.vspeed += p.vacc;
    p.hforce = 0.0;
    p.vforce = 0.0;
}

void move_with_drag(PhysicsObject& p, double drag, double sink) {
    p.hacc = p.hforce - drag * p.hspeed;
    p.vacc = p.vforce - drag * p.vspeed;
    if (!p.is_flag_set(PhysicsObject::NO_GRAVITY)) {
        p.vacc += sink;
    }
    p.hforce = 0.0;
    p.vforce = 0.0;
    p.hspeed += p.hacc;
    p.vspeed += p.vacc;
    settle_drag_axis(p.hacc, p.hspeed);
    settle_drag_axis(p.vacc, p.vspeed);
}

// Needs both half axes above 0, which move_object checks. With centre (0, 0) and radii 100 and 50,
// keep_inside holds x within -92..92, and at x = 60 the ceiling is -50 * 0.8 + 4 = -36.
void apply_barrier(PhysicsObject& p, const PhysicsBarrier& b) {
    const double x0 = p.x;
    const double y0 = p.y;
    double nx = p.x + p.hspeed;
    const double ny = p.y + p.vspeed;
    if (b.keep_inside) {
        const double lo = b.center_x - b.radius_x + 8.0;
        const double hi = b.center_x + b.radius_x - 8.0;
        if (nx < lo || nx > hi) {
            nx = nx < lo ? lo : hi;
            p.x = nx;
            p.last_x = x0;
            p.hspeed = 0.0;
            p.clear_flag(PhysicsObject::TURN_AT_EDGES);
        }
        const double t = (nx - b.center_x) / b.radius_x;
        const double top = b.center_y - b.radius_y * std::sqrt(std::max(0.0, 1.0 - t * t)) + 4.0;
        const double bottom = b.center_y + b.depth;
        if (ny < top) {
            p.y = top;
            p.last_y = y0;
            p.vspeed = 0.0;
        } else if (ny > bottom) {
            p.y = bottom;
            p.last_y = y0;
            p.vspeed = 0.0;
        }
    } else if (b.contains(nx, ny) && !b.contains(x0, y0)) {
        // Only a step from outside to inside is stopped, so an object already within can still
        // leave. If the horizontal part alone would enter, x is blocked and the fall goes on;
        // otherwise y is blocked.
        if (b.contains(nx, y0)) {
            p.x = x0;
            p.last_x = x0;
            p.hspeed = 0.0;
        } else {
            p.y = y0;
            p.last_y = y0;
            p.vspeed = 0.0;
        }
        p.clear_flag(PhysicsObject::TURN_AT_EDGES);
    }
}

void apply_leash(PhysicsObject& p) {
    const double r = p.leash_radius;
    const double nx = p.x + p.hspeed;
    if (nx < p.leash_x - r || nx > p.leash_x + r) {
        p.x = nx < p.leash_x - r ? p.leash_x - r : p.leash_x + r;
        p.hspeed = 0.0;
        p.clear_flag(PhysicsObject::TURN_AT_EDGES);
    }
    const double ny = p.y + p.vspeed;
    if (ny < p.leash_y - r || ny > p.leash_y + r) {
        p.y = ny < p.leash_y - r ? p.leash_y - r : p.leash_y + r;
        p.vspeed = 0.0;
    }
}

}  // namespace

Physics::Physics(NxNode src) : fht_(src) {}

void Physics::move_object(PhysicsObject& phobj) const {
    // Comes first because move_normal branches on on_ground and its drag reads fhslope.
    fht_.update_fh(phobj);

    bool moved_by_forces = true;
    switch (phobj.type) {
        case PhysicsObject::NORMAL:
            move_normal(phobj);
            break;
        case PhysicsObject::SWIMMING:
            move_with_drag(phobj, swim_drag, swim_sink);
            break;
        case PhysicsObject::FLYING:
            move_with_drag(phobj, fly_drag, 0.0);
            break;
        default:
            // FIXED and unknown types skip the foothold limits, yet any speed they carry still
            // moves them at the end.
            moved_by_forces = false;
            break;
    }
    if (moved_by_forces) {
        fht_.limit_movement(phobj);
    }

    if (phobj.type != PhysicsObject::FIXED) {
        for (const PhysicsBarrier& barrier : phobj.barriers) {
            if (barrier.radius_x > 0.0 && barrier.radius_y > 0.0) {
                apply_barrier(phobj, barrier);
            }
        }
        // The leash runs after the barriers, so where the two disagree the leash box wins.
        if (phobj.leash_active && phobj.leash_radius > 0.0) {
            apply_leash(phobj);
        }
    }

    // Taken after the stops, so drawing blends from the corrected position, not from the one
    // before it.
    phobj.last_x = phobj.x;
    phobj.last_y = phobj.y;
    phobj.x += phobj.hspeed;
    phobj.y += phobj.vspeed;
}

double Physics::ground_drag(const PhysicsObject& p) {
    // On flat ground with friction 1, a speed of 3 loses 0.4 * 1 = 0.4 in a step.
    const double inertia = p.hspeed / 3.0;
    const double s = std::clamp(p.fhslope, -0.5, 0.5);
    // Downhill the slope lightens the drag; at high speed it would turn
    // negative and speed the object up without bound, so it stops at 0.
    const double drag = std::max(0.0, (1.0 - s * inertia) * 0.1 + p.friction * 0.3);
    return drag * inertia;
}

Point<int16_t> Physics::get_y_below(Point<int16_t> position) const {
    const int32_t y = fht_.get_y_below(position) - 1;
    // Clamped before narrowing, since -32769 would wrap round to 32767.
    return {position.x(), static_cast<int16_t>(std::max<int32_t>(y, std::numeric_limits<int16_t>::min()))};
}

double Physics::slide_speed_for_distance(double distance, double friction) {
    const double k = (friction * 0.3 + 0.1) / 3.0;
    if (!(distance > 0.0) || !(k > 0.0 && k < 1.0)) {
        return 0.0;
    }
    // Each step keeps 1 - k of the speed, so the moves form a geometric series, cut off once the
    // speed is below 0.1. With friction 1, k / (1 - k) is 2 / 13, so 130 pixels need 20 + 0.1.
    return k * distance / (1.0 - k) + 0.1;
}

}  // namespace pq
