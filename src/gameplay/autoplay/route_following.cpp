// Moving toward the target by simulated keys: walking on the platform, and
// the first move of the route by its kind (walk off, drop, jump, climb),
// with the moves that fail blocked for a while.

#include <cstdlib>

#include "character/player/player.h"
#include "gameplay/autoplay/auto_play.h"
#include "gameplay/autoplay/autoplay_log.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/stage/stage.h"

namespace pq {

namespace {

// Steps without moving before a walk tries a jump to get unstuck.
constexpr int32_t STALL_STEPS = 62;
constexpr int32_t UNSTICK_JUMPS = 2;
// Steps without moving that block the edge being followed.
constexpr int32_t EDGE_STALL_STEPS = 125;
constexpr int32_t EDGE_TRIES = 3;
// The seventh blocked edge for one target gives the target up.
constexpr int32_t BLOCKED_MOVES_ALLOWED = 6;
// Cooldowns after a jump or a ladder exit, and after a drop.
constexpr int32_t JUMP_COOLDOWN = 62;
constexpr int32_t DROP_COOLDOWN = 125;
constexpr int32_t DROP_DOWN_STEPS = 10;
constexpr int32_t LADDER_EXIT_RELEASE = 4;
constexpr int32_t CLIMB_STEPS = 1250;
// Close enough to the point to stop walking.
constexpr int32_t WALK_SLACK = 10;
// How close to an edge's start a drop or a straight jump begins.
constexpr int32_t STANDING_SLACK = 4;
constexpr int32_t TAKE_OFF_SLACK = 8;
constexpr int32_t RUN_UP = 30;
// A ladder is within reach of the climb key this close across.
constexpr int32_t LADDER_SLACK = 5;
// A climb ends this far short of the ladder's end.
constexpr int32_t CLIMB_END_SLACK = 12;
// The Stage mounts a ladder from the floor only when its foot lies at most
// 5 px above the feet (MapInfo::find_ladder): one further up needs a jump,
// or the player would stand under it holding up for ever.
constexpr int32_t LADDER_JUMP_HEIGHT = 5;

void append_edge(std::string& text, const PlatformEdge& edge) {
    text.append(edge_kind_name(edge.kind)).append(" at x ");
    autoplay_append_number(text, edge.from_x);
    text.append(" -> plat ");
    autoplay_append_number(text, edge.target);
    text.append(" x ");
    autoplay_append_number(text, edge.to_x);
    text.append(" cost ");
    autoplay_append_number(text, edge.cost);
}

}  // namespace

void AutoPlay::tap_jump() {
    set_key(KeyAction::JUMP, true);
    set_key(KeyAction::JUMP, false);
}

void AutoPlay::hold_direction(bool right) {
    set_key(right ? KeyAction::LEFT : KeyAction::RIGHT, false);
    set_key(right ? KeyAction::RIGHT : KeyAction::LEFT, true);
}

void AutoPlay::stop_walking() { release_left_right(); }

void AutoPlay::route_to(const Player& player, Point<int16_t> target) {
    const int32_t from = player_platform(player);
    const int32_t to = platform_under(target);
    if (from < 0 || to < 0 || from == to) {
        decision.assign("walk on platform to x ");
        autoplay_append_number(decision, target.x());
        decision.append(" (from ");
        autoplay_append_number(decision, from);
        decision.append(" to ");
        autoplay_append_number(decision, to);
        decision.push_back(')');
        walk_toward(player.get_position(), target);
        if (still_steps <= STALL_STEPS)
            return;
        still_steps = 0;
        if (unstick_jumps < UNSTICK_JUMPS && move_cooldown == 0) {
            ++unstick_jumps;
            tap_jump();
            move_cooldown = JUMP_COOLDOWN;
        } else {
            give_up_target();
        }
        return;
    }
    update_routes(player);
    const PlatformEdge* first =
        static_cast<size_t>(to) < route_first_edge.size() ? route_first_edge[static_cast<size_t>(to)] : nullptr;
    if (first != nullptr) {
        decision.assign("route ");
        autoplay_append_number(decision, from);
        decision.append(" -> ");
        autoplay_append_number(decision, to);
        decision.append(": ");
        append_edge(decision, *first);
        follow_edge(player, from, *first);
        return;
    }
    decision.assign("no route ");
    autoplay_append_number(decision, from);
    decision.append(" -> ");
    autoplay_append_number(decision, to);
    decision.append(", give up");
    give_up_target();
}

bool AutoPlay::try_edge(uint64_t key) {
    if (++edge_attempts[key] <= EDGE_TRIES)
        return true;
    block_edge(key);
    return false;
}

void AutoPlay::block_edge(uint64_t key) {
    if (autoplay_log() != nullptr)
        write_autoplay_log("  blocked a move (" + decision + ")");
    blocked_edges[key] = BLOCK_STEPS;
    edge_attempts.erase(key);
    still_steps = 0;
    run_up = false;
    if (++blocked_moves > BLOCKED_MOVES_ALLOWED)
        give_up_target();
}

void AutoPlay::walk_toward(Point<int16_t> position, Point<int16_t> target) {
    const int16_t x = SkillObjectManager::get().clamp_to_anchor(target.x());
    set_key(KeyAction::DOWN, false);
    set_key(KeyAction::UP, false);
    // 32 bits: on a map wider than 32767 px a 16-bit difference would turn.
    const int32_t dx = int32_t{x} - position.x();
    set_key(dx <= 0 ? KeyAction::RIGHT : KeyAction::LEFT, false);
    set_key(dx <= 0 ? KeyAction::LEFT : KeyAction::RIGHT, std::abs(dx) > WALK_SLACK);
}

void AutoPlay::follow_edge(const Player& player, int32_t from, const PlatformEdge& edge) {
    const uint64_t key = PlatformGraph::edge_key(from, edge);
    const int32_t px = player.get_position().x();
    const int32_t dx = int32_t{edge.from_x} - px;
    if (still_steps > EDGE_STALL_STEPS) {
        block_edge(key);
        return;
    }
    switch (edge.kind) {
    case EdgeKind::WALK_OFF:
        hold_direction(edge.to_x > edge.from_x);
        return;
    case EdgeKind::DROP:
        if (std::abs(dx) > STANDING_SLACK) {
            hold_direction(dx > 0);
            return;
        }
        stop_walking();
        if (move_cooldown > 0 || !try_edge(key))
            return;
        set_attack_key(false);
        jump_down_steps = DROP_DOWN_STEPS;
        move_cooldown = DROP_COOLDOWN;
        return;
    case EdgeKind::JUMP: {
        const int32_t span = int32_t{edge.to_x} - edge.from_x;
        if (std::abs(span) <= TAKE_OFF_SLACK) {
            if (std::abs(dx) > STANDING_SLACK) {
                hold_direction(dx > 0);
                return;
            }
            stop_walking();
        } else {
            const bool right = span > 0;
            const bool overshot = right ? px > edge.from_x + STANDING_SLACK : px < edge.from_x - STANDING_SLACK;
            if (overshot) {
                hold_direction(!right);
                run_up = true;
                return;
            }
            if (run_up && (right ? px > edge.from_x - RUN_UP : px < edge.from_x + RUN_UP)) {
                hold_direction(!right);
                return;
            }
            run_up = false;
            hold_direction(right);
            if (std::abs(dx) > TAKE_OFF_SLACK)
                return;
        }
        if (move_cooldown > 0 || !try_edge(key))
            return;
        tap_jump();
        move_cooldown = JUMP_COOLDOWN;
        return;
    }
    case EdgeKind::CLIMB_UP:
    case EdgeKind::CLIMB_DOWN:
        if (!try_edge(key))
            return;
        release_keys();
        climb = ClimbTask{true, edge.kind == EdgeKind::CLIMB_UP, false, edge.from_x, edge.ladder_top,
                          edge.ladder_bottom, 0};
        leave_x = edge.to_x;
        climb_step(player);
        return;
    }
}

bool AutoPlay::climb_step(const Player& player) {
    const int32_t climb_key = climb.upwards ? KeyAction::UP : KeyAction::DOWN;
    if (++climb.steps > CLIMB_STEPS) {
        // A climb that never ends: the target is skipped for a while.
        climb.active = false;
        if (target_oid != 0)
            ignored_mobs[target_oid] = IGNORE_STEPS;
        target_oid = 0;
        restart_target_progress();
        release_keys();
        return true;
    }
    const Point<int16_t> at = player.get_position();
    if (player.is_climbing()) {
        climb.mounted = true;
        const bool finished = climb.upwards ? at.y() <= climb.top_y + CLIMB_END_SLACK
                                            : at.y() >= climb.bottom_y - CLIMB_END_SLACK;
        if (finished) {
            leave_ladder_or_seat(player);
            climb.active = false;
            still_steps = 0;
        } else {
            release_left_right();
            set_key(climb_key, true);
        }
        return true;
    }
    if (climb.mounted) {
        // Fell off, or stepped off at an end.
        climb.active = false;
        release_keys();
        still_steps = 0;
        return false;
    }
    const int32_t dx = int32_t{climb.ladder_x} - at.x();
    if (std::abs(dx) <= LADDER_SLACK) {
        release_left_right();
        set_key(climb_key, true);
        // A foot out of reach from the floor: jump with the climb key held.
        if (climb.upwards && climb.bottom_y < at.y() - LADDER_JUMP_HEIGHT && move_cooldown == 0) {
            tap_jump();
            move_cooldown = JUMP_COOLDOWN;
        }
    } else {
        set_key(climb_key, false);
        hold_direction(dx > 0);
    }
    return true;
}

void AutoPlay::leave_ladder_or_seat(const Player& player) {
    release_keys();
    const int32_t px = player.get_position().x();
    bool right = true;
    if (leave_x == 0 || std::abs(int32_t{leave_x} - px) <= TAKE_OFF_SLACK) {
        if (const Mob* mob = Stage::get().get_mobs().get_mob(target_oid))
            right = mob->get_position().x() >= px;
    } else {
        right = leave_x > px;
    }
    leave_x = 0;
    set_key(right ? KeyAction::RIGHT : KeyAction::LEFT, true);
    set_key(KeyAction::JUMP, true);
    move_cooldown = JUMP_COOLDOWN;
    key_release_steps = LADDER_EXIT_RELEASE;
}

void AutoPlay::jump_down_step() {
    const int32_t before = jump_down_steps;
    jump_down_steps = before - 1;
    set_key(KeyAction::DOWN, before != 1);
    // Down held with a jump drops the player through the floor.
    if (jump_down_steps == 4)
        tap_jump();
    still_steps = 0;
}

}  // namespace pq
