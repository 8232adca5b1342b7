// Which monster auto-play hunts, how long it keeps it, when it gives it up,
// and which characters count as targets on a PvP map.

#include <cstdlib>
#include <limits>

#include "character/other_char.h"
#include "character/player/player.h"
#include "character/social/friendly_characters.h"
#include "features/city/quill_city_state.h"
#include "gameplay/autoplay/auto_play.h"
#include "gameplay/autoplay/autoplay_log.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/stage/stage.h"

namespace pq {

namespace {

// A mob this far beyond the player's anchor cannot be reached while it holds.
constexpr int16_t ANCHOR_TARGET_MARGIN = 120;
// A cost must fall by more than this to count as progress toward the target.
constexpr int64_t PROGRESS_MARGIN = 20;
// Another mob takes over only when it is at least this much cheaper.
constexpr int64_t SWITCH_MARGIN = 150;
// Game masters' jobs, never attacked.
constexpr int16_t GM_JOB = 900;
constexpr int16_t SUPER_GM_JOB = 910;
// The reach of a PvP attack around the player.
constexpr int32_t PVP_REACH_X = 800;
constexpr int32_t PVP_REACH_Y = 260;

void append_mob_example(std::string& text, int32_t oid, Point<int16_t> at, int32_t platform) {
    autoplay_append_number(text, oid);
    text.append(" at ");
    autoplay_append_number(text, at.x());
    text.push_back(',');
    autoplay_append_number(text, at.y());
    text.append(" plat ");
    autoplay_append_number(text, platform);
}

}  // namespace

bool is_closed_monument(int32_t template_id) {
    if (template_id != Mob::MONUMENT)
        return false;
    const QuillCityState& city = QuillCityState::get();
    return !(city.monument_shown && city.hits_count);
}

bool is_valid_pvp_target(const Player& player, const OtherChar& other) {
    if (!player.pvp_enabled || other.is_invisible() || other.is_dead())
        return false;
    if (other.get_job() == GM_JOB || other.get_job() == SUPER_GM_JOB)
        return false;
    // Party members, guild members and the city's friends.
    if (is_friendly_character(player.get_party(), other.get_oid()))
        return false;
    const Point<int16_t> a = player.get_position();
    const Point<int16_t> b = other.get_position();
    return std::abs(int32_t{b.x()} - a.x()) <= PVP_REACH_X && std::abs(int32_t{b.y()} - a.y()) <= PVP_REACH_Y;
}

void AutoPlay::restart_target_progress() {
    route_steps = 0;
    unstick_jumps = 0;
    target_best_cost = INT32_MAX;
    edge_attempts.clear();
    blocked_moves = 0;
}

void AutoPlay::choose_target(const Player& player) {
    update_routes(player);
    rank_targets(player);
}

void AutoPlay::rank_targets(const Player& player) {
    const Point<int16_t> at = player.get_position();
    const int32_t from = player_platform(player);
    const SkillObjectManager& objects = SkillObjectManager::get();

    // Costs in 64 bits: a route cost near 2^31 plus a walk must not wrap to
    // cheap, and the best starts above any cost so such a mob still ranks.
    int32_t best_oid = 0;
    int64_t best_cost = std::numeric_limits<int64_t>::max();
    int64_t current_cost = -1;
    int32_t known = 0;
    int32_t dead_or_ignored = 0;
    int32_t off_platform = 0;
    int32_t unreachable = 0;
    // Kept from choice to choice, so a steady choice allocates nothing.
    std::string& example = target_example_;
    example.clear();

    for (const auto& [oid, object] : Stage::get().get_mobs().get_mobs()) {
        const auto& mob = static_cast<const Mob&>(*object);
        ++known;
        if (!mob.is_alive() || ignored_mobs.count(oid) != 0) {
            ++dead_or_ignored;
            continue;
        }
        const Point<int16_t> position = mob.get_position();
        if (is_closed_monument(mob.get_id()) || objects.outside_anchor(position, ANCHOR_TARGET_MARGIN)) {
            ++unreachable;
            continue;
        }
        const int32_t platform = platform_under(position);
        int64_t cost = 0;
        if (platform < 0) {
            ++off_platform;
            if (example.empty())
                append_mob_example(example, oid, position, platform);
            continue;
        }
        if (platform == from) {
            cost = std::abs(int64_t{position.x()} - at.x());
        } else if (static_cast<size_t>(platform) >= route_cost.size() || route_cost[platform] < 0 ||
                   static_cast<size_t>(platform) >= route_entry_x.size()) {
            ++unreachable;
            if (example.empty())
                append_mob_example(example, oid, position, platform);
            continue;
        } else {
            cost = int64_t{route_cost[platform]} + std::abs(int64_t{route_entry_x[platform]} - position.x());
        }
        if (oid == target_oid)
            current_cost = cost;
        // Strictly cheaper: of equal costs the first met keeps the choice.
        if (cost < best_cost) {
            best_cost = cost;
            best_oid = oid;
        }
    }

    if (best_oid == 0) {
        if (autoplay_log() != nullptr) {
            std::string line = "  no target: from plat " + std::to_string(from) + ", " + std::to_string(known) +
                               " monsters known, " + std::to_string(dead_or_ignored) + " dead or ignored, " +
                               std::to_string(off_platform) + " off any platform, " + std::to_string(unreachable) +
                               " unreachable";
            if (!example.empty())
                line += " (e.g. " + example + ")";
            write_autoplay_log(line);
        }
        // Perhaps only the skipped ones are left: they get another chance.
        // The routes are those just searched, so the retry only ranks again.
        if (!ignored_mobs.empty()) {
            ignored_mobs.clear();
            rank_targets(player);
            return;
        }
    }

    if (current_cost >= 0) {
        if (current_cost + PROGRESS_MARGIN < target_best_cost) {
            target_best_cost = current_cost;
            route_steps = 0;
        }
        if (best_cost > current_cost - SWITCH_MARGIN)
            return;
    }
    if (best_oid != target_oid) {
        target_oid = best_oid;
        restart_target_progress();
    }
}

void AutoPlay::give_up_target() {
    if (autoplay_log() != nullptr)
        write_autoplay_log("  give up target " + std::to_string(target_oid) + " (" + decision + ")");
    if (target_oid != 0)
        ignored_mobs[target_oid] = IGNORE_STEPS;
    target_oid = 0;
    restart_target_progress();
    set_key(KeyAction::LEFT, false);
    set_key(KeyAction::RIGHT, false);
}

void AutoPlay::log_pvp_target() {
    if (plan.pvp_target == pvp_logged_target)
        return;
    if (autoplay_log() != nullptr) {
        if (pvp_logged_target != 0)
            write_autoplay_log("  pvp drop " + pvp_logged_name + " (" + std::to_string(pvp_logged_target) +
                               "): out of reach, back to monsters");
        if (plan.pvp_target != 0)
            write_autoplay_log("  pvp target " + plan.pvp_name + " (" + std::to_string(plan.pvp_target) +
                               "): " + describe_plan(plan));
    }
    pvp_logged_target = plan.pvp_target;
    pvp_logged_name = plan.pvp_name;
}

}  // namespace pq
