// Attack resolution: the range box, the facing, the targets, the damage
// bonuses, the counters, the packets and the hand-over to the effect queues.

#include "gameplay/combat/combat.h"

#include "character/player/player.h"
#include "data/cache/skill_data.h"
#include "gameplay/autoplay/auto_play.h"
#include "gameplay/combat/combat_geometry.h"
#include "gameplay/combat/combat_packets.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_zone_manager.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/mapobjects/map_reactors.h"
#include "gameplay/mapobjects/reactor.h"
#include "gameplay/physics/quill_log.h"
#include "ui/widgets/key_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace pq {

namespace {

// The one skill whose final box compute_range cuts down again after widening it.
constexpr int32_t CLAMPED_SKILL = 4201005;
// Least forward reach in px of an attack with ammunition.
constexpr int16_t BULLET_REACH = 400;
// Buff stat 50 repeats each line of a short attack at half damage.
constexpr BuffStat BUFF_ECHO = buff_stat(50);
constexpr int32_t ECHO_PERCENT = 50;

// Skills whose attack result carries a fixed charge of 1000, set before the result is filled and
// sent.
bool has_charge_value(int32_t skill) {
    return skill == 2121001 || skill == 2221001 || skill == 2321001 || skill == 5101004 || skill == 5201002;
}

// Skills that also carry the player forward once the attack is resolved; see the end of
// resolve_attack.
bool dashes_forward(int32_t skill) {
    return skill == 1121006 || skill == 1221007 || skill == 1321003;
}

}  // namespace

// Ranges are stored for a character facing left, with the left edge as the forward one. The sums
// run in 64 bits and are narrowed only at the end, so a far origin or a huge factor cannot wrap a
// coordinate.
Rectangle<int16_t> Combat::compute_range(const Attack& attack, bool to_left) const {
    const int64_t x = attack.origin.x();
    const int64_t y = attack.origin.y();
    const Rectangle<int16_t>& r = attack.range;
    // The factor comes from the archive: a huge or undefined one must not
    // turn the box inside out. Far beyond the map is as good as any farther.
    const double scaled = std::trunc(static_cast<double>(r.left()) * static_cast<double>(attack.hrange));
    // NaN is caught first because clamp would hand it through, and converting NaN or a value
    // beyond the integer's range is undefined.
    const int64_t l = std::isnan(scaled) ? 0 : static_cast<int64_t>(std::clamp(scaled, -1e9, 1e9));
    // Facing right mirrors the box around the origin. At x 1000 a range of -200..10 gives
    // 800..1010 facing left and 990..1200 facing right; hrange stretches only the forward edge.
    int64_t left = to_left ? x + l : x - r.right();
    int64_t right = to_left ? x + r.right() : x - l;
    int64_t top = y + r.top();
    int64_t bottom = y + r.bottom();
    // A box without any extent stays a point: widening it would give a reach to an attack that has
    // none.
    const bool empty = left == right && top == bottom;
    // Custom skills strike exactly the box of their data. Others gain 20 px (close) or 45 px on
    // each side and 120 px above and below, so the ranged 800..1010 becomes 755..1055.
    if (!empty && !is_custom_skill(attack.skill)) {
        const int64_t widen = attack.type == Attack::CLOSE ? 20 : 45;
        left -= widen;
        right += widen;
        top -= 120;
        bottom += 120;
        // Only the forward side is extended, and a range that already reaches farther is kept.
        if (attack.bullet != 0) {
            if (to_left)
                left = std::min<int64_t>(left, x - BULLET_REACH);
            else
                right = std::max<int64_t>(right, x + BULLET_REACH);
        }
    }
    // Applied after the widening so that the limits are final: 180 px ahead, 30 px behind, 80 px
    // up and 50 px down.
    if (attack.skill == CLAMPED_SKILL) {
        left = std::max<int64_t>(left, to_left ? x - 180 : x - 30);
        right = std::min<int64_t>(right, to_left ? x + 30 : x + 180);
        top = std::max<int64_t>(top, y - 80);
        bottom = std::min<int64_t>(bottom, y + 50);
    }
    return {combat_clamp16(left), combat_clamp16(right), combat_clamp16(top), combat_clamp16(bottom)};
}

// Three sources in order of rank: the facing planned by auto-play, the nearest target while
// aiming, and the arrow keys. The first two return even when no turn is needed, so the keys cannot
// override them.
void Combat::face_target() {
    // A PvP plan of auto-play attacks toward its character.
    bool planned_right = false;
    if (AutoPlay::get().get_planned_facing(planned_right)) {
        if (player_.is_facing_right() != planned_right)
            player_.face_direction(planned_right);
        return;
    }
    if (AutoPlay::aim()) {
        // Aim: toward the nearest living mob (or, in PvP, character that is
        // no friend) in a 480 x 220 px box, a height difference counting
        // double, the first found kept on a tie.
        const Point<int16_t> here = player_.get_position();
        // Starts at the largest value so that any candidate in the box beats it; still unchanged
        // after the loops, it means that nothing was found.
        int64_t best = INT64_MAX;
        int32_t best_dx = 0;
        const auto consider = [&](Point<int16_t> there) {
            const int32_t dx = int32_t{there.x()} - here.x();
            const int32_t dy = int32_t{there.y()} - here.y();
            if (std::abs(dx) > 480 || std::abs(dy) > 220)
                return;
            // A mob 300 px away at the same height scores 300 and beats one 100 px away but 150 px
            // higher, which scores 400.
            const int64_t distance = std::abs(dx) + 2 * int64_t{std::abs(dy)};
            if (distance < best) {
                best = distance;
                best_dx = dx;
            }
        };
        for (const auto& [oid, object] : mobs_.get_mobs())
            if (static_cast<const Mob&>(*object).is_alive())
                consider(object->get_position());
        if (player_.pvp_enabled)
            for (const auto& [oid, object] : chars_.get_chars())
                if (!is_friendly(oid))
                    consider(object->get_position());
        // Nothing in the box: the facing stays as it is.
        if (best != INT64_MAX && best_dx != 0 && player_.is_facing_right() != (best_dx > 0))
            player_.face_direction(best_dx > 0);
        return;
    }
    const bool left = player_.is_key_down(KeyAction::LEFT);
    const bool right = player_.is_key_down(KeyAction::RIGHT);
    // With both keys or neither held the facing stays; otherwise the state of the right key alone
    // tells the side.
    if (left != right && player_.is_facing_right() != right)
        player_.face_direction(right);
}

// The mobs flag also decides which type the objects are cast to, so it must match the container
// passed in.
std::vector<int32_t> Combat::find_targets(const MapObjects& candidates, const Rectangle<int16_t>& box,
                                          Point<int16_t> origin, uint8_t most, bool mobs) const {
    // A multimap keeps equal distances in the order of insertion: the
    // container's order.
    std::multimap<uint16_t, int32_t> nearest;
    // Every candidate is measured before the cut, since the container's order says nothing about
    // distance.
    for (const auto& [oid, object] : candidates) {
        if (mobs) {
            const auto& mob = static_cast<const Mob&>(*object);
            if (!mob.is_alive() || !mob.is_in_range(box) || dome_separates_mob(oid))
                continue;
        } else {
            const auto& reactor = static_cast<const Reactor&>(*object);
            if (!reactor.is_hittable() || !reactor.inrange(box))
                continue;
        }
        nearest.emplace(combat_target_distance(origin, object->get_position()), oid);
    }
    std::vector<int32_t> targets;
    // The map is sorted by distance, so the first entries are the nearest; a limit of 0 gives an
    // empty list.
    for (const auto& entry : nearest) {
        if (targets.size() >= most)
            break;
        targets.push_back(entry.second);
    }
    return targets;
}

// Picks one target among mobs and characters together and returns it through mob or character; the
// other is 0, and both are 0 when nothing is in the box.
void Combat::find_aim_target(const Attack& attack, const Rectangle<int16_t>& box, bool far, int32_t& mob,
                             int32_t& character) const {
    mob = 0;
    character = 0;
    bool found = false;
    uint16_t chosen = 0;
    // The first candidate is taken; a later one only when strictly farther
    // (far) or nearer. A character replaces a mob and the reverse.
    const auto consider = [&](int32_t oid, Point<int16_t> position, bool is_char) {
        const uint16_t d = combat_target_distance(attack.origin, position);
        if (found && !(far ? d > chosen : d < chosen))
            return;
        found = true;
        chosen = d;
        mob = is_char ? 0 : oid;
        character = is_char ? oid : 0;
    };
    // Mobs go first, so a mob keeps its place against a character at the same distance.
    for (const auto& [oid, object] : mobs_.get_mobs()) {
        const auto& candidate = static_cast<const Mob&>(*object);
        if (candidate.is_alive() && candidate.is_in_range(box) && !dome_separates_mob(oid))
            consider(oid, candidate.get_position(), false);
    }
    if (!player_.pvp_enabled || box.empty())
        return;
    for (const auto& [oid, object] : chars_.get_chars()) {
        if (!is_friendly(oid) && box.contains(object->get_position()) && !dome_separates_char(oid))
            consider(oid, object->get_position(), true);
    }
}

// Chooses between the target locked while aiming and the one found at firing, which mob and
// character hold on entry. They are overwritten only if the lock wins; when either target fails
// aim_target_valid, the found one stays.
void Combat::weigh_aim_lock(const SpecialMove& move, const Attack& attack, int32_t& mob, int32_t& character) const {
    Aim locked;
    locked.caster = player_.get_oid();
    locked.own = true;
    locked.move = move.get_id();
    locked.to_left = attack.toleft;
    Aim found = locked;
    locked.mob_target = aim_mob_target_;
    locked.char_target = aim_char_target_;
    found.mob_target = mob;
    found.char_target = character;
    if (!aim_target_valid(locked) || !aim_target_valid(found))
        return;
    const double kept = combat_distance(attack.origin, aim_point(locked));
    const double fresh = combat_distance(attack.origin, aim_point(found));
    // The lock wins unless the found target is more than 40 px farther: 260 against 300 keeps the
    // lock, 250 against 300 takes the found target. Small movements therefore do not switch the
    // target at the last moment.
    if (kept + 40.0 >= fresh) {
        mob = aim_mob_target_;
        character = aim_char_target_;
    }
}

// The order matters: send_attack gets the result first, the push and the repeated lines then work
// on its targets, and only after that do the effects and the packet take the finished result.
void Combat::resolve_attack(SpecialMove& move, Attack& attack, const Rectangle<int16_t>& box) {
    const int32_t id = move.get_id();
    // Skill data allows counts up to 255, but the attack packet holds each in
    // four bits: more would corrupt its header and its target blocks.
    attack.mobcount = std::min(attack.mobcount, MAX_COUNT);
    attack.hitcount = std::min(attack.hitcount, MAX_COUNT);

    AttackResult result(attack);
    if (has_charge_value(id))
        result.charge = 1000;

    static const std::string no_aim;
    const std::string& aim = move.is_skill() ? custom_aim_kind(id) : no_aim;
    std::vector<int32_t> targets;
    int32_t char_target = 0;
    // An aimed skill strikes at most one target, a mob or a character, whatever its mob count;
    // other moves take the nearest mobs up to that count.
    if (!aim.empty()) {
        int32_t mob = 0;
        find_aim_target(attack, box, aim == "far", mob, char_target);
        // Needs both a lock and a found target. If nothing is in the box at firing, the old lock
        // is not brought back.
        if (firing_aim_ && (aim_mob_target_ != 0 || aim_char_target_ != 0) && (mob != 0 || char_target != 0))
            weigh_aim_lock(move, attack, mob, char_target);
        if (mob != 0)
            targets.push_back(mob);
    } else {
        targets = find_targets(mobs_.get_mobs(), box, attack.origin, attack.mobcount, true);
        if (is_custom_skill(id))
            log_custom_box(attack, box, targets);
    }
    const std::vector<int32_t> reactors =
        find_targets(reactors_.get_reactors(), box, attack.origin, attack.mobcount, false);

    mobs_.send_attack(result, attack, targets, attack.mobcount);
    SkillZoneManager::get().apply_mark_bonus(player_, result);

    if (move.is_skill()) {
        // Read at the player's level of this skill; below 1 there is no push. The mobs are pushed
        // along the attack's facing.
        const int32_t push = SkillData::get(id).get_level_int("push", player_.get_skill_level(id));
        if (push >= 1) {
            for (const auto& entry : result.targets)
                mobs_.push_mob(entry.first, attack.toleft ? -1 : 1, combat_clamp16(push));
        }
    }

    const uint8_t hits = result.hit_count;
    // The limit of 7 keeps the doubled count within the packet's four bits: 7 becomes 14, while 8
    // would become 16.
    if (player_.has_buff(BUFF_ECHO) && attack.type != Attack::MAGIC && id != MONEY_ATTACK && hits >= 1 &&
        hits <= 7) {
        for (auto& entry : result.targets) {
            std::vector<DamageLine>& lines = entry.second;
            // The count is taken before the loop because the list grows inside it. Lines of 100
            // and 80 become 100, 80, 50 and 40, and the 64-bit product keeps large damage from
            // overflowing.
            const size_t count = lines.size();
            for (size_t i = 0; i < count; ++i)
                lines.emplace_back(static_cast<int32_t>(int64_t{lines[i].first} * ECHO_PERCENT / 100), lines[i].second);
        }
        result.hit_count = static_cast<uint8_t>(hits * 2);
    }

    ++attack_count_;
    last_attack_move_ = id;
    // Counts mobs only; a character found by an aimed skill is not included.
    last_attack_targets_ = static_cast<int32_t>(targets.size());
    // The aim point is valid only during queue_effects. The flag is cleared right after it, so a
    // later attack on mobs does not inherit the character's position.
    if (char_target != 0) {
        if (const Char* target = find_char(char_target)) {
            aim_at_char_ = true;
            char_aim_point_ = combat_offset(target->get_position(), 0, -30);
        }
    }
    queue_effects(player_, move, result);
    aim_at_char_ = false;
    perform_movement(move);

    if (dashes_forward(id)) {
        const int32_t level = player_.get_skill_level(id);
        // At skill level 0 the dash is 250 px; otherwise it is as long as the forward edge of the
        // level's range, so a left edge of -300 moves the player 300 px.
        const int32_t reach = level == 0 ? 250 : std::abs(SkillData::get(id).get_stats(level).range.left());
        const double x = player_.get_physics_object().x;
        player_.dash_to(player_.is_facing_right() ? x + reach : x - reach);
    }

    // Sent after the lines were doubled, so the packet's hit count and damage lines agree with the
    // effects queued above.
    AttackPacket(result).dispatch();
    // Without an aim up to mobcount characters may be hit, and at least one even if the count is
    // 0. An aimed skill passes on just the character it found.
    if (aim.empty())
        attack_pvp(attack, box, attack.mobcount == 0 ? 1 : attack.mobcount, 0);
    else if (char_target != 0)
        attack_pvp(attack, box, 1, char_target);
    // A firing aim already had its cooldown started in start_aim.
    if (!firing_aim_)
        player_.apply_custom_cooldown(id);

    // Only the nearest reactor is reported, however many stand in the box.
    if (!reactors.empty()) {
        if (reactors_.get_reactors().contains(reactors.front())) {
            HitReactorPacket(reactors.front(), player_.get_position(),
                             HitReactorPacket::pose(result.stance, attack.toleft))
                .dispatch();
        }
    }
}

// Writes one line for each living mob near the origin, with its offset, the verdict and the box,
// so that a miss can be checked against the bounds.
void Combat::log_custom_box(const Attack& attack, const Rectangle<int16_t>& box,
                            const std::vector<int32_t>& targets) const {
    const std::string bounds = " box " + std::to_string(box.left()) + ".." + std::to_string(box.right()) + " x " +
                               std::to_string(box.top()) + ".." + std::to_string(box.bottom());
    for (const auto& [oid, object] : mobs_.get_mobs()) {
        const auto& mob = static_cast<const Mob&>(*object);
        if (!mob.is_alive())
            continue;
        // Turned so that a positive dx lies ahead of the attacker for either facing: a mob 120 px
        // to the left of a left-facing attacker logs dx 120.
        int32_t dx = mob.get_position().x() - attack.origin.x();
        if (attack.toleft)
            dx = -dx;
        const int32_t dy = mob.get_position().y() - attack.origin.y();
        if (std::abs(dx) > 700 || std::abs(dy) > 300)
            continue;
        const char* verdict = "miss (out of box)";
        // The target list is asked before the box, because a struck mob is in the box as well and
        // would otherwise be logged as a miss.
        if (std::find(targets.begin(), targets.end(), oid) != targets.end())
            verdict = "hit";
        else if (mob.is_in_range(box))
            verdict = "miss (in box, over the target count)";
        write_quill_log("quill box skill " + std::to_string(attack.skill) + " target " + std::to_string(oid) + " dx " +
                        std::to_string(dx) + " dy " + std::to_string(dy) + ": " + verdict + bounds);
    }
}

}  // namespace pq
