// What a resolved attack shows over time: damage numbers, delayed hits,
// projectiles and chain hooks, and the landing of each hit.

#include "gameplay/combat/combat.h"

#include "character/other_char.h"
#include "character/player/player.h"
#include "data/cache/skill_data.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/stage/stage.h"

#include <algorithm>
#include <cmath>

namespace pq {

namespace {

// The projectile that flies out, pierces, and lands its second line on the way back.
constexpr int32_t RETURNING_SKILL = 3201005;
// A ranged skill that hits several mobs with one projectile that stops at the first.
constexpr int32_t NON_PIERCING_SKILL = 3101005;
// Map y grows downwards, so this is subtracted from the user's y to get the height of the flight
// and return points.
constexpr int16_t BULLET_RISE = 26;
// The shortest flight of a shot that has targets. Shots without targets use the reach below or the
// skill's own range.
constexpr int32_t MIN_BULLET_REACH = 300;
constexpr int32_t EMPTY_SHOT_REACH = 400;
constexpr double FAR_SPEED = 20.0;
constexpr int16_t FAR_HIT_STOP = 7;
constexpr int16_t RETURN_HIT_DISTANCE = 24;
constexpr int32_t DEFAULT_CUSTOM_HIT_DELAY = 60;
constexpr int32_t DEFAULT_HOOK_REACH = 350;

int16_t to16(int64_t v) {
    return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX));
}

// A delay in milliseconds held in 16 bits: clamped, since a huge archive
// value would otherwise wrap (or, from a double, be undefined).
uint16_t to_delay(double ms) {
    // Written as a negated comparison so that NaN, which fails every comparison, also becomes 0
    // along with negative values.
    if (!(ms >= 0.0))
        return 0;
    return static_cast<uint16_t>(std::min(ms, 65535.0));
}

}  // namespace

// Stacks one number per damage line, the first at the mob's head and each later one a row higher.
// The result has the same order and length as the lines, which lets queue_effects pair both by
// index.
std::vector<DamageNumber> Combat::make_damage_numbers(int32_t oid, const std::vector<DamageLine>& lines,
                                                      bool far) const {
    std::vector<DamageNumber> numbers;
    numbers.reserve(lines.size());
    int32_t y = mobs_.get_mob_head(oid).y();
    for (const auto& [damage, critical] : lines) {
        if (far) {
            numbers.emplace_back(DamageNumber::FAR, damage, to16(y));
            y -= DamageNumber::far_row_height();
        } else {
            numbers.emplace_back(critical ? DamageNumber::CRITICAL : DamageNumber::NORMAL, damage, to16(y));
            y -= DamageNumber::row_height(critical);
        }
    }
    return numbers;
}

// Splits a resolved attack into delayed effects. With a bullet, each line becomes a projectile
// that lands its damage on arrival; without one, each line goes into damage_effects_ with a delay
// in milliseconds. No damage is applied here: both routes reach apply_damage_effect later.
void Combat::queue_effects(Char& user, const SpecialMove& move, const AttackResult& result) {
    const int32_t id = move.get_id();
    AttackUser attacker;
    attacker.skill_level = user.get_skill_level(id);
    attacker.level = static_cast<int16_t>(std::min<uint16_t>(user.get_level(), INT16_MAX));
    attacker.two_handed = user.is_two_handed();
    attacker.facing_right = !result.to_left;
    // Marks hits of the local player. Only these are paired with critical reports and may shake
    // the screen.
    const bool own = &user == static_cast<Char*>(&player_);
    const Point<int16_t> origin = user.get_position();
    const auto effect_of = [&](const DamageNumber& number, int32_t damage, int32_t oid) {
        return DamageEffect{attacker, number, damage, result.to_left, oid, id, own};
    };
    // The plain attack has no aim kind, and the reference below needs an empty string that
    // outlives the expression.
    static const std::string no_aim;
    const std::string& aim = move.is_skill() ? custom_aim_kind(id) : no_aim;

    if (result.bullet != 0) {
        const Bullet projectile(move.get_bullet(user, result.bullet), origin, result.to_left);
        const bool far = move.is_skill() && aim == "far";
        // Custom skills and the single-stop skill are excluded before the skill data is asked
        // whether several mobs can be hit. The returning skill is added to the piercing ones
        // further down.
        const bool pierce = move.is_skill() && id != NON_PIERCING_SKILL && !is_custom_skill(id) &&
                            SkillData::get(id).get_stats(attacker.skill_level).mobcount > 1;
        const bool returns = id == RETURNING_SKILL;
        const Point<int16_t> return_point(origin.x(), to16(origin.y() - BULLET_RISE));
        const auto ahead = [&](int32_t reach) {
            return Point<int16_t>(to16(result.to_left ? origin.x() - reach : origin.x() + reach),
                                  to16(origin.y() - BULLET_RISE));
        };

        // A piercing shot must fly past its furthest target: with a head 500 pixels away the reach
        // is 620. Near targets still give 300.
        int32_t reach = MIN_BULLET_REACH;
        for (const auto& entry : result.targets) {
            if (mobs_.contains(entry.first))
                reach = std::max(reach, std::abs(mobs_.get_mob_head(entry.first).x() - origin.x()) + 120);
        }
        const Point<int16_t> end_point = ahead(reach);

        BulletEffect shot;
        shot.bullet = projectile;
        shot.pierce = pierce || returns;
        shot.end_point = end_point;
        shot.returns = returns;
        shot.return_point = return_point;
        shot.far = far;
        // The same shot object is refilled for each target and line. Targets that have left the
        // map are skipped, and if all have left, no shot is queued, since the branch for empty
        // shots looks at the original list.
        for (const auto& [oid, lines] : result.targets) {
            if (!mobs_.contains(oid))
                continue;
            const std::vector<DamageNumber> numbers = make_damage_numbers(oid, lines, far);
            shot.target_point = mobs_.get_mob_head(oid);
            // The returning projectile is queued once per target and carries the second line with
            // it. Other projectiles are queued once per line, and a target without lines gets
            // none.
            const size_t count = std::min<size_t>(returns ? 1 : lines.size(), lines.size());
            for (size_t j = 0; j < count; ++j) {
                shot.effect = effect_of(numbers[j], lines[j].first, oid);
                if (returns && lines.size() >= 2)
                    shot.second = effect_of(numbers[1], lines[1].first, oid);
                bullet_effects_.push(user.get_attack_delay(static_cast<int>(j)), shot);
            }
        }
        if (result.targets.empty()) {
            int32_t empty_reach = EMPTY_SHOT_REACH;
            if (is_custom_skill(id)) {
                // A negative left edge is the forward extent of the skill's range: -450 gives a
                // reach of 450. The level is raised to at least 1 for the lookup.
                const Rectangle<int16_t>& range = SkillData::get(id).get_stats(std::max(attacker.skill_level, 1)).range;
                if (range.left() < 0 && !range.empty())
                    empty_reach = -range.left();
            }
            const Point<int16_t> aim_point = aim_at_char_ ? char_aim_point_ : ahead(empty_reach);
            shot.effect = DamageEffect{};
            shot.second = DamageEffect{};
            shot.target_point = aim_point;
            shot.end_point = aim_point;
            // Only the returning projectile keeps its out-and-back path. Any other empty shot
            // flies straight to the aim point, even if the skill would pierce with targets.
            shot.pierce = returns;
            const int32_t shots = returns ? 1 : result.hit_count;
            for (int32_t v = 0; v < shots; ++v)
                bullet_effects_.push(user.get_attack_delay(v), shot);
        }
        return;
    }

    // Hits of a chain skill wait until the hook has flown out, so its flight time is added to each
    // line's delay.
    int32_t chain_delay = 0;
    if (move.is_skill() && aim == "chain")
        chain_delay = start_hook(user, move, result);
    // Limited to close custom skills without an aim kind. An archive delay of 0 leaves the normal
    // attack delays in use.
    int64_t custom_delay = 0;
    if (move.is_skill() && result.type == Attack::CLOSE && is_custom_skill(id) && aim.empty())
        custom_delay = custom_skill_node(id)["effect"]["0"]["delay"].get_integer(DEFAULT_CUSTOM_HIT_DELAY);
    // The lower bound keeps the division below finite when the speed factor is zero or negative.
    const double speed = std::max(static_cast<double>(user.get_attack_speed_factor()), 0.1);
    for (const auto& [oid, lines] : result.targets) {
        if (!mobs_.contains(oid))
            continue;
        const std::vector<DamageNumber> numbers = make_damage_numbers(oid, lines, false);
        for (size_t i = 0; i < lines.size(); ++i) {
            // Line i lands at the odd multiple 2i + 1 of the delay. A delay of 60 at speed 1 gives
            // 60, 180 and 300 ms; at speed 1.5 it gives 40, 120 and 200.
            const double ms = custom_delay != 0
                                  ? std::trunc(static_cast<double>(2 * i + 1) * static_cast<double>(custom_delay) / speed)
                                  : static_cast<double>(user.get_attack_delay(static_cast<int>(i))) + chain_delay;
            damage_effects_.push(to_delay(ms), effect_of(numbers[i], lines[i].first, oid));
        }
    }
}

// Adds the hook and returns its outward flight time in milliseconds, which queue_effects uses to
// hold back the damage.
int32_t Combat::start_hook(Char& user, const SpecialMove& move, const AttackResult& result) {
    const int32_t id = move.get_id();
    const int32_t level = std::max(user.get_skill_level(id), 1);
    const SkillData& data = SkillData::get(id);
    int32_t reach = data.get_level_int("attackReach", level);
    if (reach < 1)
        reach = DEFAULT_HOOK_REACH;

    Hook hook;
    hook.caster = user.get_oid();
    hook.skill = id;
    hook.flip = result.to_left;
    hook.stop_distance = to16(data.get_level_int("pullTo", level));
    hook.head = Animation(custom_skill_node(id)["chain"]);
    // The hand point is taken from the hook itself, so the fields above are filled in first. The
    // target and the step counts below depend on it.
    const Point<int16_t> hand = hook_hand_point(hook);

    // The hook flies to the first target still on the map. The mob id is stored only for the local
    // player's hook; for other characters it is 0.
    bool found = false;
    for (const auto& entry : result.targets) {
        if (!mobs_.contains(entry.first))
            continue;
        hook.target = mobs_.get_mob_hit_point(entry.first, hand.y());
        hook.mob = &user == static_cast<Char*>(&player_) ? entry.first : 0;
        found = true;
        break;
    }
    // With no target left, the hook goes to the character aimed at, or straight ahead at hand
    // height for the full reach.
    if (!found) {
        hook.target = aim_at_char_ ? char_aim_point_
                                   : Point<int16_t>(to16(result.to_left ? hand.x() - reach : hand.x() + reach), hand.y());
    }
    const double length = std::hypot(static_cast<double>(hook.target.x() - hand.x()),
                                     static_cast<double>(hook.target.y() - hand.y()));
    // The hook covers about 14 pixels a step, with at least 4 steps and a cap that fits 16 bits. A
    // length of 350 gives 25 steps out, the same number for the pull, and a returned delay of 200
    // ms.
    const auto steps = static_cast<int16_t>(std::min(std::max(length / 14.0, 4.0), 4096.0));
    hook.flight_steps = steps;
    hook.pull_steps = steps;
    hooks_.push_back(std::move(hook));
    return steps * 8;
}

// The common landing point of delayed hits and projectiles: it settles the critical state, shows
// the number and passes the damage to the mob.
void Combat::apply_damage_effect(const DamageEffect& effect) {
    const Point<int16_t> head = mobs_.get_mob_head(effect.target);
    DamageNumber number = effect.number;
    int32_t damage = effect.damage;
    // Hits of others and hits without damage are never paired with critical reports.
    if (effect.own && damage > 0) {
        const auto report = std::find_if(pending_crits_.begin(), pending_crits_.end(), [&](const CritNote& note) {
            return note.mob == effect.target && note.damage == damage;
        });
        if (report != pending_crits_.end()) {
            // The report's value replaces both the number shown and the damage applied. The report
            // is then erased, so that an equal hit on the same mob needs its own.
            number = DamageNumber(DamageNumber::CRITICAL, report->value, head.y());
            damage = report->value;
            pending_crits_.erase(report);
        } else {
            // No report has come yet. The note lets apply_crit_report recognise this hit if one
            // arrives later.
            unconfirmed_hits_.push_back(CritNote{effect.target, damage, 0, NOTE_STEPS});
        }
    }
    number.set_x(head.x());
    damage_numbers_.push_back(std::move(number));
    mobs_.apply_damage(effect.target, damage, effect.to_left, effect.user, get_move(effect.move));

    if (is_custom_skill(effect.move) && custom_aim_kind(effect.move) == "far") {
        mobs_.set_hit_stop(effect.target, FAR_HIT_STOP);
        const int64_t shake = custom_skill_node(effect.move)["shake"].get_integer(0);
        if (effect.own && shake > 0)
            Stage::get().shake_screen(static_cast<int32_t>(std::min<int64_t>(shake, INT32_MAX)), 120, 0);
    }
}

// Starts a queued projectile. Its target is looked up again because the mob may have moved during
// the delay. A shot that is already at its target lands at once and never stays in the list.
void Combat::launch_bullet(const BulletEffect& effect) {
    bullets_.push_back(effect);
    BulletEffect& b = bullets_.back();
    if (b.effect.target != 0 && mobs_.contains(b.effect.target))
        b.target_point = mobs_.get_mob_hit_point(b.effect.target, b.bullet.get_y());
    bool arrived = false;
    if (b.far) {
        // A far shot within 9 pixels horizontally counts as arrived, whatever the vertical gap.
        if (std::abs(b.bullet.get_x() - b.target_point.x()) > 9)
            b.bullet.aim_fast(b.target_point, FAR_SPEED);
        else
            arrived = true;
    } else if (b.pierce) {
        // Takes the bullet's own height for the end point, so a piercing shot flies level.
        b.end_point = Point<int16_t>(b.end_point.x(), b.bullet.get_y());
        b.bullet.aim(b.end_point);
    } else {
        arrived = b.bullet.set_target(b.target_point);
    }
    if (arrived) {
        // b refers to the last element, so the effect is copied before pop_back destroys it.
        const DamageEffect hit = b.effect;
        bullets_.pop_back();
        apply_damage_effect(hit);
    }
}

// Moves a projectile by one step and returns true when its flight is over. An ordinary shot
// follows its mob until it hits. A piercing one hits once and flies on to its end point, and a
// returning one then turns and may land its second line on the way back.
bool Combat::step_bullet(BulletEffect& b) {
    if (b.returns && b.returning) {
        if (!b.second_done && b.second.damage > 0 && mobs_.contains(b.second.target)) {
            const int32_t head_x = mobs_.get_mob_head(b.second.target).x();
            const int32_t x = b.bullet.get_x();
            // The second line lands once the bullet is within 24 pixels of the head or past it.
            // After a shot to the right the bullet comes back leftwards, so a head at x = 250 is
            // hit as soon as the bullet's x is 274 or less.
            const bool heading_left = b.return_point.x() < b.end_point.x();
            if (heading_left ? x <= head_x + RETURN_HIT_DISTANCE : x >= head_x - RETURN_HIT_DISTANCE) {
                apply_damage_effect(b.second);
                b.second_done = true;
            }
        }
        b.bullet.aim(b.return_point);
        return b.bullet.update(b.return_point);
    }
    const bool mob_present = mobs_.contains(b.effect.target);
    if (!b.pierce || (!b.hit_done && mob_present)) {
        // Only a shot that does not pierce gets here without its mob. It finishes its flight to
        // the last known point and does no damage.
        if (!mob_present)
            return b.bullet.update(b.target_point);
        b.target_point = mobs_.get_mob_hit_point(b.effect.target, b.bullet.get_y());
        if (b.far)
            b.bullet.aim_fast(b.target_point, FAR_SPEED);
        const bool arrived = b.bullet.update(b.target_point);
        if (arrived) {
            apply_damage_effect(b.effect);
            // Returning false keeps the piercing shot in flight; hit_done sends the next step to
            // the end point branch.
            if (b.pierce) {
                b.hit_done = true;
                return false;
            }
        }
        return arrived;
    }
    // Also reached when the mob vanished before being hit, and then closes the first hit for good.
    b.hit_done = true;
    const bool arrived = b.bullet.update(b.end_point);
    // At the far end the returning shot changes phase instead of ending.
    if (b.returns && arrived) {
        b.returning = true;
        b.bullet.aim(b.return_point);
        return false;
    }
    return arrived;
}

}  // namespace pq
