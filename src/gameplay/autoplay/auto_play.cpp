#include "gameplay/autoplay/auto_play.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "character/player/player.h"
#include "gameplay/autoplay/autoplay_log.h"
#include "gameplay/custom_skills/skill_zone_manager.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/auto_play_settings.h"

namespace pq {

namespace {

// How far a weapon reaches before auto-play walks closer: wands and staves
// 200, bows, crossbows, claws and guns 260, the rest 100.
int32_t closing_range(int32_t weapon_type) {
    switch (weapon_type) {
    case 137:
    case 138:
        return 200;
    case 145:
    case 146:
    case 147:
    case 149:
        return 260;
    default:
        return 100;
    }
}

}  // namespace

bool AutoPlay::use_skills() { return auto_play_settings.skills; }

bool AutoPlay::aim() { return auto_play_settings.aim; }

int16_t AutoPlay::hp_threshold() {
    return std::clamp(auto_play_settings.hp_percent, AutoPlaySettings::MIN_PERCENT, AutoPlaySettings::MAX_PERCENT);
}

int16_t AutoPlay::mp_threshold() {
    return std::clamp(auto_play_settings.mp_percent, AutoPlaySettings::MIN_PERCENT, AutoPlaySettings::MAX_PERCENT);
}

void AutoPlay::send(Player& player, int32_t action, bool pressed) {
    if (record_sent)
        sent.emplace_back(action, pressed);
    player.send_action(action, pressed);
}

void AutoPlay::set_key(int32_t action, bool pressed) {
    Player& player = Stage::get().get_player();
    bool& held = held_keys[action];
    if (held != pressed) {
        held = pressed;
        send(player, action, pressed);
        return;
    }
    // A jump is always sent, so a held jump can be tapped again; a press the
    // player's own record lost is sent again.
    const bool again = action == KeyAction::JUMP || (pressed && !player.is_key_down(action));
    if (again)
        send(player, action, pressed);
}

void AutoPlay::set_attack_key(bool pressed) {
    const auto it = player_keys.find(KeyAction::ATTACK);
    if (it != player_keys.end() && it->second)
        return;
    set_key(KeyAction::ATTACK, pressed);
}

void AutoPlay::release_keys() {
    Player& player = Stage::get().get_player();
    for (auto& [action, held] : held_keys) {
        if (!held)
            continue;
        held = false;
        send(player, action, false);
    }
}

void AutoPlay::release_left_right() {
    set_key(KeyAction::LEFT, false);
    set_key(KeyAction::RIGHT, false);
}

void AutoPlay::drop_moves() {
    key_release_steps = 0;
    jump_down_steps = 0;
    climb.active = false;
}

void AutoPlay::toggle() {
    target_oid = 0;
    // A climb, drop or ladder exit belongs to the moment it started: after a
    // pause it would walk the player back to it, target or none.
    drop_moves();
    if (enabled) {
        enabled = false;
        // A keydown move auto-play holds would go on firing by itself.
        release_attacks(Stage::get().get_combat());
        release_keys();
        show_chat_line("[AutoPlay] Off.", ChatLineType::NOTICE);
        return;
    }
    enabled = true;
    ignored_mobs.clear();
    assist_steps = 0;
    player_keys.clear();
    // The skill lists are rebuilt at the next step.
    attack_model.reset();
    show_chat_line("[AutoPlay] On - searching the map for monsters. Type @autoplay again to stop.", ChatLineType::NOTICE);
}

void AutoPlay::on_key(KeyType type, int32_t action, bool pressed) {
    if (type == KeyType::ACTION)
        player_keys[action] = pressed;
    else if (type == KeyType::SKILL)
        player_skill_keys[action] = pressed ? SKILL_KEY_STEPS : 0;
    else
        return;
    if (!enabled || !pressed)
        return;
    SkillZoneManager& zones = SkillZoneManager::get();
    if (zones.is_auto_charging())
        zones.release_auto_charge();
    if (assist_steps == 0) {
        // The person takes over: what auto-play holds and the person does
        // not is let go, and auto-play's own moves stop.
        Player& player = Stage::get().get_player();
        for (auto& [key, held] : held_keys) {
            const auto person = player_keys.find(key);
            if (held && (person == player_keys.end() || !person->second))
                send(player, key, false);
            held = false;
        }
        drop_moves();
    }
    assist_steps = ASSIST_STEPS;
}

void AutoPlay::reset() {
    climb.active = false;
    jump_down_steps = 0;
    plan = AttackPlan{};
    plan_countdown = 0;
    pvp_logged_target = 0;
    pvp_logged_name.clear();
    target_oid = 0;
    route_steps = 0;
    unstick_jumps = 0;
    target_best_cost = INT32_MAX;
    edge_attempts.clear();
    blocked_moves = 0;
    ignored_mobs.clear();
    blocked_edges.clear();
    graph.clear();
    // The routes point into the graph just cleared.
    route_cost.clear();
    route_entry_x.clear();
    route_first_edge.clear();
    release_keys();
}

bool AutoPlay::get_planned_facing(bool& right) const {
    if (!enabled || assist_steps != 0 || !plan.is_pvp())
        return false;
    right = plan.facing_right;
    return true;
}

int32_t AutoPlay::player_platform(const Player& player) const {
    const int32_t platform = graph.platform_of_foothold(player.get_physics_object().fhid);
    return platform >= 0 ? platform : graph.platform_at(player.get_position());
}

int32_t AutoPlay::platform_under(Point<int16_t> p) const {
    return graph.platform_at(int32_t{p.x()}, int32_t{p.y()} - 3);
}

bool AutoPlay::is_live_target(int32_t oid) const {
    if (oid == 0)
        return false;
    const Mob* mob = Stage::get().get_mobs().get_mob(oid);
    return mob != nullptr && mob->is_alive() && !is_closed_monument(mob->get_id());
}

void AutoPlay::update_routes(const Player& player) {
    blocked_keys_.clear();
    for (const auto& [key, steps] : blocked_edges)
        blocked_keys_.push_back(key);
    graph.search(player_platform(player), player.get_position().x(), blocked_keys_, route_cost, route_entry_x,
                 route_first_edge);
}

void AutoPlay::build_graph(Stage& stage) {
    graph.build(stage.get_physics().get_fht(), stage.get_mapinfo().get_ladders());
    if (autoplay_log() == nullptr)
        return;
    write_autoplay_log("[map " + std::to_string(stage.get_player().get_stats().get_mapid()) + "]\n" + graph.describe());
}

void AutoPlay::step(Stage& stage) {
    if (!enabled)
        return;
    Player& player = stage.get_player();

    // 1-2. Countdowns.
    for (auto it = ignored_mobs.begin(); it != ignored_mobs.end();)
        it = --it->second <= 0 ? ignored_mobs.erase(it) : std::next(it);
    if (potion_cooldown > 0)
        --potion_cooldown;
    if (move_cooldown > 0)
        --move_cooldown;
    // 3.
    attack_model.update(player, stage.get_combat());
    // 4. The plan is kept for two steps and computed on the third.
    if (plan_countdown > 0) {
        --plan_countdown;
    } else {
        plan = plan_attack(attack_model, player, stage.get_combat(), use_skills());
        plan_countdown = 2;
    }
    // 5. A change of the plan's PvP target.
    log_pvp_target();
    // 6. Blocked edges count down.
    for (auto it = blocked_edges.begin(); it != blocked_edges.end();)
        it = --it->second <= 0 ? blocked_edges.erase(it) : std::next(it);
    // 7. The graph of a new map.
    if (!graph.is_built())
        build_graph(stage);
    // 8. The trail and the stuck test.
    record_trail(player);
    // 9. The debug line when due.
    write_debug_line(player);
    // 10. Potions, in every branch (also while charging and during assist).
    if (potion_cooldown == 0)
        check_potions();
    // 11. One of three branches.
    if (SkillZoneManager::get().is_auto_charging())
        charging_branch();
    else if (assist_steps > 0)
        assist_branch(player);
    else
        playing_branch(stage, player);
}

void AutoPlay::charging_branch() {
    release_keys();
    decision = "charging (full charge, standing still)";
}

void AutoPlay::assist_branch(Player& player) {
    bool active = false;
    const UI& ui = UI::get();
    for (auto& [action, held] : player_keys) {
        if (held && !ui.is_action_key_down(action))
            held = false;
        active = active || held;
    }
    for (auto& [skill, steps] : player_skill_keys) {
        if (steps > 0)
            --steps;
        active = active || steps > 0;
    }
    decision.assign("assist: the player is in control (");
    autoplay_append_number(decision, assist_steps);
    decision.append(" ticks left)");
    if (plan.is_pvp()) {
        decision.append(" | ");
        append_plan(decision, plan);
    }
    assist_steps = active ? ASSIST_STEPS : assist_steps - 1;
    if (!player.is_climbing() && !player.is_sitting())
        act(player, plan);
}

void AutoPlay::playing_branch(Stage& stage, Player& player) {
    if (key_release_steps > 0) {
        if (--key_release_steps == 0)
            release_keys();
        return;
    }
    if (climb.active) {
        set_attack_key(false);
        decision.assign(climb.upwards ? "climb up ladder x " : "climb down ladder x ");
        autoplay_append_number(decision, climb.ladder_x);
        // A player who left the ladder on his own goes on by the floor rules.
        if (climb_step(player))
            return;
    } else if (jump_down_steps > 0) {
        set_attack_key(false);
        decision = "jump down";
        jump_down_step();
        return;
    } else {
        set_key(KeyAction::DOWN, false);
        set_key(KeyAction::UP, false);
    }
    if (player.is_climbing() || player.is_sitting()) {
        set_attack_key(false);
        decision = "get off ladder or seat";
        if (move_cooldown == 0)
            leave_ladder_or_seat(player);
        return;
    }
    near_oid = plan.first_mob;
    act(player, plan);
    if (!player.get_physics_object().on_ground) {
        decision = "in the air, keys kept";
        return;
    }
    const Point<int16_t> p = player.get_position();
    if (std::abs(p.x() - still_position.x()) > 3 || std::abs(p.y() - still_position.y()) > 3) {
        still_steps = 0;
        still_position = p;
    } else {
        ++still_steps;
    }

    if (plan.move >= 0) {
        bool closing = false;
        const Mob* mob = plan.is_pvp() ? nullptr : stage.get_mobs().get_mob(plan.first_mob);
        if (mob != nullptr) {
            const int32_t dx = int32_t{mob->get_position().x()} - p.x();
            if (std::abs(dx) > closing_range(player.get_weapon_type()) &&
                player_platform(player) == platform_under(mob->get_position())) {
                closing = true;
                set_key(dx > 0 ? KeyAction::LEFT : KeyAction::RIGHT, false);
                set_key(dx > 0 ? KeyAction::RIGHT : KeyAction::LEFT, true);
            }
        }
        if (!closing)
            release_left_right();
        decision = closing ? "fight, closing in: " : "fight: ";
        append_plan(decision, plan);
        still_steps = 0;
        route_steps = 0;
        return;
    }

    chase(stage, player);
}

void AutoPlay::chase(Stage& stage, const Player& player) {
    if (++retarget_steps >= 125 || !is_live_target(target_oid) || ignored_mobs.count(target_oid) != 0) {
        retarget_steps = 0;
        choose_target(player);
    }
    if (!is_live_target(target_oid)) {
        decision.assign("wait: no reachable monster (");
        autoplay_append_number(decision, static_cast<int64_t>(ignored_mobs.size()));
        decision.append(" ignored)");
        release_left_right();
        // Standing while nothing is there to chase is no stalled move: a
        // monster that comes after a long wait would otherwise find its
        // first edge blocked at once.
        still_steps = 0;
        return;
    }
    if (++route_steps > 1500) {
        give_up_target();
        return;
    }
    route_to(player, stage.get_mobs().get_mob(target_oid)->get_position());
}

}  // namespace pq
