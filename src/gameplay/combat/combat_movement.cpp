// Skills that move the player: teleports along floors and up and down, the
// grapple that pulls the player to a floor it hooks, the ground dash, the
// leap and the jump boosts, and the map effects of the custom moving skills.

#include "gameplay/combat/combat.h"

#include "character/other_char.h"
#include "character/player/player.h"
#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"
#include "gameplay/combat/combat_geometry.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/map/map_effect_list.h"
#include "gameplay/physics/physics.h"
#include "gameplay/physics/quill_log.h"
#include "gameplay/stage/stage.h"
#include "ui/widgets/key_mapping.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pq {

namespace {

constexpr int32_t JUMP_BOOST_SKILL = 4111006;
constexpr int32_t JUMP_BOOST_SKILL_NIGHT = 14101004;
// Used when the skill data gives no distance of at least 1.
constexpr int32_t DEFAULT_TELEPORT_DISTANCE = 130;
// Teleports and the dash test the floor every 8 pixels, so distances are rounded down to a
// multiple of this: 130 becomes 128.
constexpr int32_t WALK_STEP = 8;
// A floor further than this from the start floor ends a walk along floors.
constexpr int32_t FLOOR_TOLERANCE = 35;
constexpr double GRAPPLE_SPEED = 11.0;
// Must stay above GRAPPLE_SPEED. A pull that has not arrived is then more than one step away, so
// it cannot overshoot, and its distance is never zero when divided by.
constexpr double GRAPPLE_ARRIVAL = 12.0;
constexpr int8_t MOVE_EFFECT_Z = 7;
// Longer searches than this cannot reach past a 16-bit map; they are cut
// to the same multiple of eight so that they end where the long walk would.
constexpr int64_t LONGEST_SEARCH = 70000;

const Animation& dash_effect() {
    static const Animation effect(nx_skill["112.img"]["skill"]["1121006"]["effect"]);
    return effect;
}

}  // namespace

bool is_teleport_skill(int32_t id) {
    switch (id) {
        case 2101002:
        case 2201002:
        case 2301001:
        case 9001002:
        case 9101002:
            return true;
        default:
            return custom_skill_move_kind(id) == "blink";
    }
}

// Runs the movement of a move that is being used. Custom skills are chosen by their move kind and
// never fall through to the fixed ids; a custom kind not handled here moves nothing.
void Combat::perform_movement(SpecialMove& move) {
    const int32_t id = move.get_id();
    if (is_custom_skill(id)) {
        const std::string& kind = custom_skill_move_kind(id);
        if (kind == "leap") {
            const SkillData& data = SkillData::get(id);
            const int32_t level = player_.get_skill_level(id);
            jump_boost(data.get_level_int("leapPower", level), data.get_level_int("highJump", level));
        } else if (kind == "grapple") {
            grapple(move, false);
        } else if (kind == "blink") {
            teleport(move, false);
        }
        return;
    }
    if (is_teleport_skill(id))
        teleport(move, false);
    else if (id == DASH_SKILL)
        dash(move, false);
    else if (id == GRAPPLE_SKILL)
        grapple(move, false);
    else if (id == JUMP_BOOST_SKILL || id == JUMP_BOOST_SKILL_NIGHT)
        jump_boost(100, 0);
}

// Finds a destination from the held direction and moves the player there. With check_only it
// answers whether that would work and changes nothing. Both modes refuse during the cooldown and
// when the destination equals the current position.
bool Combat::teleport(SpecialMove& move, bool check_only) {
    if (teleport_cooldown_ >= 1)
        return false;
    const int32_t id = move.get_id();
    // "range" is kept as a factor of 100; a small margin undoes the float.
    const double range = std::trunc(static_cast<double>(SkillData::get(id).get_stats(player_.get_skill_level(id)).hrange) *
                                        100.0 +
                                    1e-3);
    // An undefined factor from the archive counts as none.
    int32_t distance = std::isnan(range) ? 0 : static_cast<int32_t>(std::clamp(range, -1.0, 65535.0));
    if (distance < 1)
        distance = DEFAULT_TELEPORT_DISTANCE;

    const FootholdTree& fht = physics_.get_fht();
    const int32_t top = fht.get_borders().first;
    const int32_t bottom = fht.get_borders().second;
    const int32_t left_wall = fht.get_walls().first;
    const int32_t right_wall = fht.get_walls().second;
    const Point<int16_t> p = player_.get_position();
    const auto floor_y = [&](int32_t x, int32_t y) {
        return int32_t{physics_.get_y_below({combat_clamp16(x), combat_clamp16(y)}).y()};
    };
    // A lookup result at the bottom border or within 1 of it is treated as having found no floor.
    const auto is_floor = [&](int32_t y) { return y < bottom - 1; };

    Point<int16_t> destination = p;
    switch (get_move_direction()) {
        case 1: {
            // Going up, the search starts at the full distance but no higher than 10 below the top
            // border. From y = 500 with a distance of 130 it starts at 370 and takes the first
            // floor below that. A floor not more than 15 above the player does not count, and then
            // 370 itself is the destination.
            const int32_t m = std::max(top + 10, p.y() - distance);
            const int32_t o = floor_y(p.x(), m);
            destination = {p.x(), combat_clamp16(is_floor(o) && o < p.y() - 15 ? o : m)};
            break;
        }
        case 2: {
            // Going down, the search starts 3 pixels lower to get past the floor underfoot. A
            // floor further away than the distance is not reached: the destination is then the
            // point at that distance.
            const int32_t l = floor_y(p.x(), p.y() + 3);
            if (is_floor(l))
                destination = {p.x(), combat_clamp16(distance < l - p.y() ? p.y() + distance : l)};
            break;
        }
        default: {
            const uint8_t direction = get_move_direction();
            // Directions 3 and 4 mean left and right; with any other the player moves the way they
            // face.
            const int32_t step = direction == 3 ? -1 : direction == 4 ? 1 : (player_.is_facing_right() ? 1 : -1);
            const int32_t start = floor_y(p.x(), p.y() - 6);
            // The start floor is the first destination, so a walk blocked at once leaves a player
            // standing on that floor where they are, and the teleport is refused below.
            destination = {p.x(), combat_clamp16(start)};
            for (int32_t offset = WALK_STEP; offset <= distance; offset += WALK_STEP) {
                const int32_t t = p.x() + step * offset;
                if (t <= left_wall || t >= right_wall)
                    break;
                const int32_t y = floor_y(t, p.y() - 6);
                // Heights are compared with the start floor, not with the previous step, so a long
                // slope ends the walk once it has risen or dropped more than 35 in total.
                if (!is_floor(y) || std::abs(y - start) > FLOOR_TOLERANCE)
                    break;
                destination = {combat_clamp16(t), combat_clamp16(y)};
            }
            break;
        }
    }
    if (destination == p)
        return false;
    // Repeats the tests of place_player, including its lookup from 10 pixels above, so that the
    // check and the real move agree.
    if (check_only)
        return dome_allows_point(destination) && fht.get_fhid_below(destination.x(), destination.y() - 10.0) != 0;
    // The cooldown, the effect and move_to_ are set only after the move has succeeded.
    if (!place_player(destination))
        return false;
    move_to_ = destination;
    if (!is_custom_skill(id))
        player_.show_attack_effect(OtherChar::teleport_effect(), 0);
    teleport_cooldown_ = TELEPORT_COOLDOWN;
    return true;
}

// Puts the player on the floor under a point. The dome and the floor are tested before anything
// changes, so a refusal leaves the player untouched.
bool Combat::place_player(Point<int16_t> p) {
    if (!dome_allows_point(p))
        return false;
    const FootholdTree& fht = physics_.get_fht();
    // Searching from 10 pixels above still finds a floor that runs exactly through the point or
    // slightly over it.
    const uint16_t fh = fht.get_fhid_below(p.x(), p.y() - 10.0);
    if (fh == 0) {
        write_quill_log("quill place hero: no floor under " + std::to_string(p.x()) + "," + std::to_string(p.y()) +
                        ", not moved");
        return false;
    }
    player_.teleport(p.x(), p.y());
    PhysicsObject& body = player_.get_physics_object();
    // The foothold is set before settle_on_floor is called on the body.
    body.fhid = fh;
    fht.settle_on_floor(body);
    return true;
}

// Starts a pull towards a hooked point; update_grapple then carries it out step by step. A running
// pull refuses another, which also keeps the saved body type from being overwritten with FIXED.
bool Combat::grapple(SpecialMove& move, bool check_only) {
    if (grappling_)
        return false;
    const bool left = player_.is_key_down(KeyAction::LEFT);
    const bool right = player_.is_key_down(KeyAction::RIGHT);
    // With both side keys or neither held, the facing decides.
    const bool to_right = left != right ? right : player_.is_facing_right();
    const int32_t id = move.get_id();
    const int32_t level = player_.get_skill_level(id);

    bool up = player_.is_key_down(KeyAction::UP);
    bool down = player_.is_key_down(KeyAction::DOWN);
    bool side = left != right;
    int32_t range = 0;
    // Custom grapples read the move direction instead of the raw keys and never search diagonally.
    // No direction means up; directions 3 and 4 leave up and down both false, which makes
    // find_grapple_point search straight to the side.
    if (custom_skill_move_kind(id) == "grapple") {
        const uint8_t direction = get_move_direction();
        up = direction == 0 || direction == 1;
        down = direction == 2;
        side = false;
        range = SkillData::get(id).get_level_int("range", level);
    }
    Point<int16_t> point;
    if (!find_grapple_point(level, static_cast<int8_t>(to_right ? 1 : -1), up, down, side, range, point))
        return false;
    // A point can be found in mid-air, so a floor under it is still required. All refusals come
    // before the first change of state.
    const uint16_t fh = physics_.get_fht().get_fhid_below(point);
    if (fh == 0 || !dome_allows_point(point))
        return false;
    if (check_only)
        return true;

    player_.face_direction(to_right);
    grappling_ = true;
    grapple_skill_ = id;
    grapple_target_ = point;
    move_to_ = point;
    // The starting position is kept for the case that the pull ends over no floor.
    grapple_return_ = player_.get_position();
    PhysicsObject& body = player_.get_physics_object();
    // The body type is saved before it is replaced, and update_grapple restores it when the pull
    // ends.
    grapple_saved_type_ = body.type;
    body.type = PhysicsObject::FIXED;
    body.fhid = fh;
    body.hspeed = 0.0;
    body.vspeed = 0.0;
    // Time for the distance at 11 pixels a step plus 10 spare steps: 330 pixels give 40. The pull
    // ends when they run out, even if the target was not reached.
    grapple_steps_ = combat_clamp16(10 + static_cast<int64_t>(combat_distance(grapple_return_, point) / GRAPPLE_SPEED));
    return true;
}

// Looks for a point to hook, according to the held directions, and writes out only when it returns
// true. Every search prefers a floor clearly above or below the player; most fall back to a point
// straight to the side.
bool Combat::find_grapple_point(int32_t level, int8_t step, bool up, bool down, bool side, int32_t range,
                                Point<int16_t>& out) const {
    // Without a range of its own the reach grows with the level up to 20: level 10 gives 322
    // pixels, level 20 and above 402.
    const int64_t reach = range > 0 ? range : int64_t{std::min(level, 20)} * 8 + 242;
    const FootholdTree& fht = physics_.get_fht();
    const int64_t left_wall = fht.get_walls().first;
    const int64_t right_wall = fht.get_walls().second;
    const int64_t top = fht.get_borders().first;
    const int64_t bottom = fht.get_borders().second;
    const Point<int16_t> p = player_.get_position();
    const int64_t px = p.x();
    const int64_t py = p.y();
    const int64_t limit = bottom - 1;
    const auto floor_y = [&](int64_t x, int64_t y) {
        return int64_t{physics_.get_y_below({combat_clamp16(x), combat_clamp16(y)}).y()};
    };
    const auto between = [&](int64_t x) { return x > left_wall && x < right_wall; };
    // Above the top border every height finds the same floor: the search
    // stops there.
    const int64_t highest = std::min(reach, py - top + 10);
    const auto found = [&](int64_t x, int64_t y) {
        out = {combat_clamp16(x), combat_clamp16(y)};
        return true;
    };
    // Takes a point k pixels to the side and, if it lies beyond a wall, comes back in steps of 8.
    // From x = 100 with k = 322 and a wall at 400 it tries 422, 414 and 406 and stops at 398. A
    // result closer than 16 pixels is refused.
    const auto straight = [&](int64_t k) {
        if (k > LONGEST_SEARCH)
            k -= (k - LONGEST_SEARCH) / WALK_STEP * WALK_STEP;
        int64_t x = px + step * k;
        while (!between(x) && (x - px) * step > 0)
            x -= step * WALK_STEP;
        if (std::abs(x - px) < 16)
            return false;
        // The floor is searched from 60 above the player, so a somewhat higher ledge can be
        // hooked. Without a floor in reach the player's own height is used.
        int64_t y = floor_y(x, py - 60);
        if (y >= limit || y - py > reach)
            y = py;
        return found(x, y);
    };

    // Neither key and both keys mean the same: straight to the side.
    if (up == down)
        return straight(reach);
    // Scans columns outwards from 30 pixels and each one upwards from 20, so the nearest column
    // with a usable floor wins, and within it the lowest floor found.
    if (up && side) {
        for (int64_t o = 30; reach > 29 && o <= reach && between(px + step * o); o += 10) {
            const int64_t x = px + step * o;
            for (int64_t h = 20; h <= highest; h += 10) {
                const int64_t y = floor_y(x, py - h);
                // Floors not more than 15 above the player are skipped, since they are usually the
                // one being stood on.
                if (y >= limit || y >= py - 15)
                    continue;
                // Compares squares to test the diagonal distance without a root. With a reach of
                // 322, a floor 200 across and 250 up passes, as 102500 is not more than 103684.
                // Higher floors in the same column are only further away, so the column ends here.
                if (reach * reach < (py - y) * (py - y) + o * o)
                    break;
                return found(x, y);
            }
        }
        return straight(reach);
    }
    // Straight up takes the lowest floor more than 15 above. If there is none, the player is
    // pulled at most 80 pixels to the side.
    if (up) {
        for (int64_t h = 20; reach >= 20 && h <= highest; h += 10) {
            const int64_t y = floor_y(px, py - h);
            if (y < limit && y < py - 15)
                return found(px, y);
        }
        return straight(80);
    }
    // Only down with a side key remains here, as up has been handled and one of the two is held.
    // The first column with a floor more than 15 below and within reach is taken.
    if (side) {
        for (int64_t o = 30; reach > 29 && o <= reach && between(px + step * o); o += 10) {
            const int64_t x = px + step * o;
            const int64_t y = floor_y(x, py + 15);
            if (y < limit && y - py > 15 && reach * reach >= (y - py) * (y - py) + o * o)
                return found(x, y);
        }
        return straight(reach);
    }
    const int64_t y = floor_y(px, py + 15);
    if (y < limit && y - py > 15 && y - py <= reach)
        return found(px, y);
    return straight(80);
}

// Advances the pull by one step or ends it. Arriving and running out of steps both place the
// player at the target; starting to climb or having no HP left ends the pull where the player is.
void Combat::update_grapple() {
    PhysicsObject& body = player_.get_physics_object();
    const Point<int16_t> position = player_.get_position();
    const double d = combat_distance(position, grapple_target_);
    const bool arrived = d <= GRAPPLE_ARRIVAL || grapple_steps_ <= 0;
    if (arrived || player_.is_climbing() || player_.get_stats().get_stat(BasicStat::HP) <= 0) {
        // The type and gravity are restored before place_player settles the body on a floor.
        body.type = grapple_saved_type_;
        body.clear_flag(PhysicsObject::NO_GRAVITY);
        grappling_ = false;
        if (arrived)
            place_player(grapple_target_);
        // A pull that ends over no floor puts the player back where it began.
        const auto bottom = physics_.get_fht().get_borders().second;
        // If the starting point is refused as well, by a dome or for want of a floor, the player
        // is moved there without the tests, so the pull does not leave them over the void.
        if (physics_.get_y_below(player_.get_position()).y() >= bottom - 1 && !place_player(grapple_return_))
            player_.teleport(grapple_return_.x(), grapple_return_.y());
        return;
    }
    --grapple_steps_;
    body.set_flag(PhysicsObject::NO_GRAVITY);
    // With no gravity and no speed, the position set below is what moves the player.
    body.hspeed = 0.0;
    body.vspeed = 0.0;
    // The offset divided by the distance gives the direction, and each step covers 11 pixels along
    // it. From (100, 200) with an offset of (30, -40) and a distance of 50, the step is (6.6,
    // -8.8) and the new position (107, 191).
    const double dx = grapple_target_.x() - position.x();
    const double dy = grapple_target_.y() - position.y();
    // std::round rounds halves away from zero.
    player_.set_position_xy(combat_clamp16(static_cast<int64_t>(std::round(position.x() + dx / d * GRAPPLE_SPEED))),
                            combat_clamp16(static_cast<int64_t>(std::round(position.y() + dy / d * GRAPPLE_SPEED))));
}

// Finds how far the floor runs in the chosen direction and hands that goal to the player to dash
// to. It works only from the ground, and check_only stops before anything changes.
bool Combat::dash(SpecialMove& move, bool check_only) {
    if (!player_.get_physics_object().on_ground)
        return false;
    const int32_t id = move.get_id();
    // Level 1 gives 160 pixels and level 10 or above 250.
    const int32_t distance = (std::clamp(player_.get_skill_level(id), 1, 10) + 15) * 10;
    const bool left = player_.is_key_down(KeyAction::LEFT);
    const bool right = player_.is_key_down(KeyAction::RIGHT);
    const bool to_right = left != right ? right : player_.is_facing_right();
    const int32_t step = to_right ? 1 : -1;

    const FootholdTree& fht = physics_.get_fht();
    const int32_t left_wall = fht.get_walls().first;
    const int32_t right_wall = fht.get_walls().second;
    const int32_t bottom = fht.get_borders().second;
    const Point<int16_t> p = player_.get_position();
    const auto floor_y = [&](int32_t x) {
        return int32_t{physics_.get_y_below({combat_clamp16(x), combat_clamp16(p.y() - 6)}).y()};
    };
    const int32_t start = floor_y(p.x());
    int32_t goal = p.x();
    // The same walk as the sideways teleport: it stops at a wall, a gap or a floor more than 35
    // from the start floor, and goal keeps the last x that passed.
    for (int32_t offset = WALK_STEP; offset <= distance; offset += WALK_STEP) {
        const int32_t x = p.x() + step * offset;
        if (x <= left_wall || x >= right_wall)
            break;
        const int32_t y = floor_y(x);
        if (y >= bottom - 1 || std::abs(y - start) > FLOOR_TOLERANCE)
            break;
        goal = x;
    }
    // Goals lie in steps of 8, so this refuses a dash of 0 or 8 pixels and allows one from 16.
    if (std::abs(goal - p.x()) <= 15)
        return false;
    if (check_only)
        return true;
    player_.face_direction(to_right);
    player_.dash_to(goal);
    move_to_ = {combat_clamp16(goal), p.y()};
    player_.show_attack_effect(dash_effect(), 0);
    return true;
}

// Changes the speed of a player already in the air and does nothing on the ground. Only a positive
// height allows the variants straight up and straight down; otherwise the boost goes sideways.
void Combat::jump_boost(int32_t power, int32_t height) {
    PhysicsObject& body = player_.get_physics_object();
    if (body.on_ground)
        return;
    if (height > 0) {
        const uint8_t direction = get_move_direction();
        if (direction == 1) {
            body.hspeed *= 0.3;
            // Negative speed is upwards. A height of 700 gives the root of 196, a rise of 14,
            // while the sideways speed drops to 30 percent.
            body.vspeed = -std::sqrt(height * 0.28);
            return;
        }
        if (direction == 2) {
            body.hspeed = 0.0;
            body.vspeed = 9.0;
            return;
        }
    }
    // A held left key wins, even with right held too. Without either key the facing decides.
    const bool forward = !player_.is_key_down(KeyAction::LEFT) &&
                         (player_.is_key_down(KeyAction::RIGHT) || player_.is_facing_right());
    // Power is a percentage, and zero or less counts as 100. A power of 120 gives a sideways speed
    // of 9 before the slow factor.
    const double g = (power <= 0 ? 100 : power) / 100.0;
    body.hspeed = player_.get_slow_factor() * (forward ? 1.0 : -1.0) * 7.5 * g;
    // Only a fall is turned into a small rise; a player already rising keeps that speed.
    if (body.vspeed > 0.0)
        body.vspeed = -2.0 * g;
}

void Combat::show_movement_effects(int32_t skill, uint8_t direction, Point<int16_t> from, Point<int16_t> to,
                                   bool facing_right) const {
    // Direction 4 always flips and 3 never does. Otherwise the art follows the travel, and the
    // facing decides only when the x values are equal.
    const bool flip = direction == 4 || (direction != 3 && (from.x() == to.x() ? facing_right : from.x() < to.x()));
    const NxNode node = custom_skill_node(skill);
    const std::string& kind = custom_skill_move_kind(skill);
    MapEffectList& effects = Stage::get().get_effect_list();
    if (kind == "leap") {
        const char* name = direction == 1 ? "leapUp" : direction == 2 ? "leapDown" : "leapSide";
        effects.add(node[name], from, MOVE_EFFECT_Z, flip, 0);
    } else if (kind == "blink" && from != to) {
        effects.add(node["puff"], from, MOVE_EFFECT_Z, flip, 0);
        effects.add(node["puff"], to, MOVE_EFFECT_Z, flip, 40);
        for (int32_t t = 1; t <= 3; ++t) {
            // Three sparks at the quarter points of the path, 30 pixels above it: from x = 100 to
            // 180 they stand at 120, 140 and 160. Their last arguments of 10, 20 and 30 lie
            // between the 0 and 40 of the two puffs.
            const Point<int16_t> spark(combat_clamp16(from.x() + t * (to.x() - from.x()) / 4),
                                       combat_clamp16(from.y() + t * (to.y() - from.y()) / 4 - 30));
            effects.add(node["spark"], spark, MOVE_EFFECT_Z, flip, static_cast<int16_t>(t * 10));
        }
    } else if (kind == "grapple" && from != to) {
        // The hook is flipped by the travel alone, not by the direction, so it always matches the
        // side the rope comes from.
        effects.add(node["hook"], to, MOVE_EFFECT_Z, from.x() < to.x(), 0);
    }
}

}  // namespace pq
