// The player's own custom skills: the use packet, charging and throwing,
// the pause between twins recalls and the damage bonus of marks.
#include "gameplay/custom_skills/skill_zone_manager.h"

#include "character/player/player.h"
#include "data/cache/skill_data.h"
#include "gameplay/combat/attack_result.h"
#include "gameplay/combat/combat_geometry.h"
#include "gameplay/combat/skill/move.h"
#include "gameplay/custom_skills/aura_manager.h"
#include "gameplay/custom_skills/custom_skill_use.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/stage/stage.h"
#include "net/packet_writer.h"

#include <algorithm>
#include <limits>

namespace pq {
namespace {

// The player's hammer lands this far in front of the player.
constexpr int16_t OWN_HAMMER_THROW = 70;
// The player's own throw prepares at most this many bounces.
constexpr int32_t OWN_HAMMER_BOUNCES = 2;
// The lower bound of a sweep's reach, so a release at almost no charge still throws a visible
// distance.
constexpr int32_t SHORTEST_SWEEP_REACH = 40;
constexpr int32_t SHORTEST_BOUNCE_TIME_MS = 100;
// Twins recalled with a "recallGap" up to this many milliseconds wait
// RECALL_GAP_SHORTEST ticks.
constexpr int32_t RECALL_GAP_SHORT_MS = 300;
// Matches 300 / 8 rounded down, so the floor joins the plain division used for longer gaps.
constexpr int32_t RECALL_GAP_SHORTEST = 37;

void send_skill_use(int32_t skill, int32_t level, CustomSkillUseMode mode, bool facing_left) {
    build_skill_use_packet(skill, level, mode, facing_left).dispatch();
}

// The argument order differs from get_level_int: here the key comes before the level.
int32_t use_skill_value(int32_t skill, const char* key, int32_t level) {
    return SkillData::get(skill).get_level_int(key, level);
}

}  // namespace

// Returns false only for a skill that has no zone kind and is not charged. Every other skill
// counts as handled, even when a charge is already running and this press changes nothing. A skill
// without a charge is sent and finished here, while a charged one only starts here and ends in
// release_charge().
bool SkillZoneManager::use_custom_skill(Player& player, SpecialMove& move, int32_t level) {
    const int32_t skill = move.get_id();
    const std::string& kind = skill_zone_kind(skill);
    const bool charge = is_charge_skill(skill);
    if (kind.empty() && !charge)
        return false;
    const bool facing_left = !player.is_facing_right();
    if (!charge) {
        send_skill_use(skill, level, CustomSkillUseMode::USED, facing_left);
        if (kind == "recall")
            AuraManager::get().clear_recall();
        const int32_t cooldown = SkillData::get(skill).get_cooldown(level);
        // Doors and rescues start their cooldown only when the server says so.
        if (cooldown > 0 && kind != "door" && !is_rescue_or_revive(kind))
            player.add_cooldown(skill, cooldown);
        return true;
    }
    // A second press must not restart the running charge, because that would overwrite its skill
    // and level and set the elapsed time back to zero.
    if (charging_)
        return true;
    charging_ = true;
    charge_skill_ = skill;
    // Level 0 is raised to 1 here, and both throws read this stored level rather than asking the
    // player again on release.
    charge_level_ = std::max(1, level);
    // The hold is used up by the charge it starts. The flag remembers that auto-play began this
    // charge, so release_auto_charge() leaves a charge started by hand alone.
    auto_charge_ = autoplay_hold_ > 0;
    autoplay_hold_ = 0;
    ZoneCharge& own = charges_[player.get_oid()];
    // Elapsed time starts at 0 and the full time is counted in ticks: a chargeMax of 1000 gives
    // 1000 / 8 = 125. A missing or tiny value gives 1, so the later division has a valid divisor.
    own = ZoneCharge{player.get_oid(), skill, 0, std::max(1, use_skill_value(skill, "chargeMax", charge_level_) / 8)};
    send_skill_use(skill, charge_level_, CustomSkillUseMode::CHARGE_STARTED, facing_left);
    return true;
}

// Ends the player's own charge by itself, either by dropping it or by releasing it once it is
// full. The map entry and charging_ must go together, since the entry holds the progress and the
// flag guards every release path.
void SkillZoneManager::check_own_charge() {
    if (!charging_)
        return;
    Player& player = Stage::get().get_player();
    // The entry can be absent although charging_ is set, so the iterator is tested before it is
    // erased or read.
    const auto own = charges_.find(player.get_oid());
    if (player.is_dead() || player.is_climbing() || own == charges_.end()) {
        // Cancelled: the server never hears of it and no cooldown starts.
        charging_ = false;
        auto_charge_ = false;
        if (own != charges_.end())
            charges_.erase(own);
        return;
    }
    if (own->second.elapsed >= own->second.full)
        release_charge(player);
}

// Takes the progress out of charges_, throws by kind, then reports the release and starts the
// cooldown. The cooldown begins here and not at the press, so a cancelled charge costs none.
void SkillZoneManager::release_charge(Player& player) {
    if (!charging_)
        return;
    // Cleared before anything else, so another release request finds no charge and cannot throw
    // twice.
    charging_ = false;
    auto_charge_ = false;
    int32_t full = 1;
    int32_t elapsed = 0;
    if (const auto own = charges_.find(player.get_oid()); own != charges_.end()) {
        // Copied before the erase, which invalidates the iterator. Without an entry the defaults 0
        // and 1 stay, and the throw happens at fraction 0.
        full = own->second.full;
        elapsed = own->second.elapsed;
        charges_.erase(own);
    }
    // Tested after the state is cleared, so a dead or climbing player loses the charge without a
    // throw, packet or cooldown.
    if (player.is_dead() || player.is_climbing())
        return;
    const bool facing_left = !player.is_facing_right();
    // Progress as a share from 0 to 1: 50 of 125 ticks gives 0.4, and ticks beyond the full time
    // still give 1.
    const float fraction = std::min(1.0f, static_cast<float>(elapsed) / static_cast<float>(std::max(1, full)));
    if (skill_zone_kind(charge_skill_) == "sweep")
        throw_sweep(player, fraction, facing_left);
    else
        throw_hammer(player, fraction, facing_left);
    send_skill_use(charge_skill_, charge_level_, CustomSkillUseMode::CHARGE_RELEASED, facing_left);
    const int32_t cooldown = SkillData::get(charge_skill_).get_cooldown(charge_level_);
    if (cooldown > 0)
        player.add_cooldown(charge_skill_, cooldown);
}

// Turns the fraction into a distance and adds the sweep at the player's position. It relies on
// charge_skill_ and charge_level_, which release_charge() leaves untouched.
void SkillZoneManager::throw_sweep(Player& player, float fraction, bool facing_left) {
    const int32_t level = charge_level_;
    const int16_t near = combat_clamp16(use_skill_value(charge_skill_, "sweepNear", level));
    const int16_t far = combat_clamp16(use_skill_value(charge_skill_, "sweepFar", level));
    player.attack_weapon(true);
    // Linear between the two distances: near 100, far 300 and fraction 0.5 give 200. A result
    // under 40 is raised to 40.
    const double reach = std::max<double>(SHORTEST_SWEEP_REACH, near + (far - near) * static_cast<double>(fraction));
    add_sweep(player.get_oid(), charge_skill_, player.get_position(), facing_left,
              combat_clamp16(static_cast<int64_t>(reach)), use_skill_value(charge_skill_, "sweepOut", level),
              use_skill_value(charge_skill_, "sweepAcross", level), use_skill_value(charge_skill_, "sweepBack", level));
}

// Here the charge widens the range of the impact, while the landing distance stays fixed. The
// hammer is added first and then adjusted through the returned reference.
void SkillZoneManager::throw_hammer(Player& player, float fraction, bool facing_left) {
    const int32_t level = charge_level_;
    const int16_t near = combat_clamp16(use_skill_value(charge_skill_, "quakeNear", level));
    const int16_t far = combat_clamp16(use_skill_value(charge_skill_, "quakeFar", level));
    const auto range = combat_clamp16(static_cast<int64_t>(near + (far - near) * static_cast<double>(fraction)));
    const Point<int16_t> position = player.get_position();
    const int16_t side = facing_left ? -1 : 1;
    const Point<int16_t> target = combat_offset(position, side * OWN_HAMMER_THROW, 0);
    player.attack_weapon(true);
    ZoneHammer& hammer = add_hammer(player.get_oid(), charge_skill_, position, target, range, fraction);

    // The player's passives lift the arc and add bounces.
    const int32_t height = passive_skill_sum(player, "skyHeight");
    // The sum is a percentage: 150 gives a factor of 1.5. Zero or less means no passive applies
    // and keeps the normal arc.
    hammer.height_factor = height > 0 ? static_cast<float>(height) / 100.0f : 1.0f;
    // The time is raised to at least 100 before the division, so the shortest interval is 100 / 8
    // = 12 ticks; 400 gives 50.
    hammer.bounce_interval =
        std::max(1, std::max(SHORTEST_BOUNCE_TIME_MS, passive_skill_sum(player, "bounceTime")) / 8);
    const int32_t bounces = std::min(OWN_HAMMER_BOUNCES, passive_skill_sum(player, "skyBounces"));
    const int32_t step = passive_skill_sum(player, "bounceStep");
    // A sum of zero or less skips the loop, leaving a hammer without bounces.
    for (int32_t i = 1; i <= bounces; ++i) {
        // Distances count from the first landing point, not from the previous bounce. With a step
        // of 50 facing left, the bounces land at -50 and -100.
        const int64_t along = int64_t{i} * step * side;
        // A percentage of the first impact's range: 60 percent of 200 is 120. The 64-bit product
        // cannot overflow before it is clamped.
        const int64_t reach =
            int64_t{passive_skill_sum(player, i == 1 ? "bounceRange1" : "bounceRange2")} * range / 100;
        hammer.bounces.push_back(
            {{combat_clamp16(target.x() + along), target.y()}, combat_clamp16(reach)});
    }
}

// Ignores a key release that belongs to another skill, so only the skill being charged can end the
// charge.
void SkillZoneManager::release_charge_of(int32_t skill) {
    if (charging_ && skill == charge_skill_)
        release_charge(Stage::get().get_player());
}

void SkillZoneManager::release_auto_charge() {
    if (charging_ && auto_charge_)
        release_charge(Stage::get().get_player());
}

// Returns true when the recall has to wait. The first call with twins out sets the counter and
// sends the use packet; calls made while the counter is still running return true without sending
// again.
bool SkillZoneManager::recall_gap(Player& player, int32_t skill) {
    if (skill_zone_kind(skill) != "twins" || !SkillObjectManager::get().has_object(player.get_oid(), skill))
        return false;
    if (recall_gap_ >= 1)
        return true;
    const int32_t level = std::max(1, player.get_skill_level(skill));
    const int32_t gap = use_skill_value(skill, "recallGap", level);
    // A gap of 300 or less, including a missing value of 0, waits 37 ticks, while 400 waits 400 /
    // 8 = 50.
    recall_gap_ = std::max(1, gap <= RECALL_GAP_SHORT_MS ? RECALL_GAP_SHORTEST : gap / 8);
    send_skill_use(skill, level, CustomSkillUseMode::USED, !player.is_facing_right());
    return true;
}

// Raises the damage lines in place, so calling it twice on one result would apply the bonus twice.
// Only targets carrying a mark that belongs to this player are changed.
void SkillZoneManager::apply_mark_bonus(const Player& player, AttackResult& result) const {
    if (mob_marks_.empty())
        return;
    for (auto& [oid, lines] : result.targets) {
        const auto mark = mob_marks_.find(oid);
        if (mark == mob_marks_.end() || mark->second.bonus <= 0 || !is_own_mark(mark->second, player))
            continue;
        // The bonus is a percentage on top of the hit: 20 gives a factor of 120, and a line of
        // 1000 becomes 1200.
        const int64_t factor = int64_t{mark->second.bonus} + 100;
        for (DamageLine& line : lines) {
            // Lines without damage stay exactly as they are.
            if (line.first <= 0)
                continue;
            // A large bonus on a large hit stays at the most a line can hold.
            line.first = static_cast<int32_t>(
                std::min<int64_t>(int64_t{line.first} * factor / 100, std::numeric_limits<int32_t>::max()));
        }
    }
}

}  // namespace pq
