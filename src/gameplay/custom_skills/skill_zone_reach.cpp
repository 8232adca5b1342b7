// The reach table auto-play asks before it casts a skill: whether casting a
// custom skill now is worth it, by its kind and the monsters around.
#include "gameplay/custom_skills/skill_zone_manager.h"

#include "character/player/player.h"
#include "data/cache/skill_data.h"
#include "gameplay/custom_skills/aura_manager.h"
#include "gameplay/custom_skills/custom_skill_use.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/custom_skills/support_zone_manager.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/stage/stage.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace pq {
namespace {

// Ticks after an approval of a charge skill in which a charge begins as an
// auto charge.
constexpr int32_t REACH_AUTOPLAY_HOLD = 20;
// An own mark with more time than this is left alone by "hex".
constexpr int32_t REACH_MARK_RENEW_TICKS = 250;
// The recall window is worth using once it is down to this many ticks.
constexpr int32_t REACH_RECALL_LATE_TICKS = 87;
// An anchor pays off for a boss or more than this many monsters.
constexpr int32_t REACH_ANCHOR_CROWD = 2;

bool reach_in_box(Point<int16_t> centre, Point<int16_t> at, int32_t half_width, int32_t half_height) {
    return std::abs(int32_t{at.x()} - centre.x()) <= half_width &&
           std::abs(int32_t{at.y()} - centre.y()) <= half_height;
}

// Living monsters in the box around the player.
int32_t reach_count(Point<int16_t> centre, int32_t half_width, int32_t half_height) {
    int32_t count = 0;
    for (const auto& [oid, object] : Stage::get().get_mobs().get_mobs()) {
        const auto& mob = static_cast<const Mob&>(*object);
        if (mob.is_alive() && reach_in_box(centre, mob.get_position(), half_width, half_height))
            ++count;
    }
    return count;
}

// A boss, or more than a couple of monsters, in the anchor's box.
bool reach_anchor_worth(Point<int16_t> centre) {
    int32_t found = 0;
    for (const auto& [oid, object] : Stage::get().get_mobs().get_mobs()) {
        const auto& mob = static_cast<const Mob&>(*object);
        if (!mob.is_alive() || !reach_in_box(centre, mob.get_position(), 300, 120))
            continue;
        if (mob.is_boss())
            return true;
        ++found;
    }
    return found > REACH_ANCHOR_CROWD;
}

}  // namespace

int32_t SkillZoneManager::count_mobs_in_reach(int16_t half_width, int16_t half_height, bool skip_own_marks) const {
    const Player& player = Stage::get().get_player();
    const Point<int16_t> centre = player.get_position();
    int32_t count = 0;
    for (const auto& [oid, object] : Stage::get().get_mobs().get_mobs()) {
        const auto& mob = static_cast<const Mob&>(*object);
        if (!mob.is_alive() || !reach_in_box(centre, mob.get_position(), half_width, half_height))
            continue;
        if (skip_own_marks) {
            const auto mark = mob_marks_.find(oid);
            if (mark != mob_marks_.end() && is_own_mark(mark->second, player) &&
                mark->second.ticks > REACH_MARK_RENEW_TICKS)
                continue;
        }
        ++count;
    }
    return count;
}

bool SkillZoneManager::custom_skill_reach(Player& player, int32_t skill) {
    const Point<int16_t> centre = player.get_position();
    const SkillObjectManager& objects = SkillObjectManager::get();
    if (SkillObjectManager::is_anchor_skill(skill))
        return !objects.player_anchored() && reach_anchor_worth(centre);

    const std::string& kind = skill_zone_kind(skill);
    if (kind.empty())
        return true;
    const int32_t level = std::max(1, player.get_skill_level(skill));
    const auto value = [&](const char* key) { return int64_t{SkillData::get(skill).get_level_int(key, level)}; };
    const auto any_in = [&](int64_t half_width, int64_t half_height) {
        return reach_count(centre, static_cast<int32_t>(std::clamp<int64_t>(half_width, -1, INT32_MAX)),
                           static_cast<int32_t>(half_height)) > 0;
    };
    const bool object_out = objects.has_object(player.get_oid(), skill);

    if (kind == "hex") {
        const int64_t radius = std::clamp<int64_t>(value("hexRadius") - 40, INT16_MIN, INT16_MAX);
        return count_mobs_in_reach(static_cast<int16_t>(radius), 150, true) > 1;
    }
    if (kind == "trap")
        return any_in(260, 80);
    if (kind == "sentry")
        return !object_out && any_in(value("sentryRange") - 60, 150);
    if (kind == "twins")
        return !object_out && any_in(value("twinRadius") - 20, 140);
    if (kind == "decoy")
        return !object_out && any_in(value("puppetLure") - 100, 120);
    if (kind == "door")
        return false;  // auto-play never opens doors
    if (kind == "recall") {
        const AuraManager& auras = AuraManager::get();
        const int32_t window = auras.recall_ticks();
        if (window <= 0)
            return false;
        const int32_t threshold = auras.crystal_threshold(player.get_oid());
        if (threshold > 0 && auras.crystal_count(player.get_oid()) >= threshold)
            return true;
        return window <= REACH_RECALL_LATE_TICKS;
    }
    if (is_support_zone_kind(kind))
        return SupportZoneManager::get().aid_reach(player, skill, kind);

    // Hammers, sweeps and every other kind: a charge skill waits for a
    // monster within its throw.
    if (!is_charge_skill(skill))
        return true;
    const bool sweep = kind == "sweep";
    int64_t distance = value(sweep ? "sweepFar" : "quakeFar");
    if (distance <= 0)
        distance = value("range");
    if (distance <= 0)
        return false;
    const int64_t height = sweep ? 110 : std::min<int64_t>(300, std::max<int64_t>(120, distance / 2));
    if (!any_in(distance - 40, height - 20))
        return false;
    autoplay_hold_ = REACH_AUTOPLAY_HOLD;
    return true;
}

}  // namespace pq
