/*
 * Rolls the player's hits on a mob and plays them out as they land. calculate_damage takes ranges
 * and chances from damage_roll and rolls each line from them. It then raises pending_rolls and
 * zeroes steps_since_roll, which kill() reads to hold back a death until the hit shows.
 * apply_damage counts the roll down, then starts a death held back that way or knocks the mob
 * back.
 */
#include "gameplay/mapobjects/mob_damage.h"

#include "audio/sound.h"
#include "character/player/skill_pool.h"
#include "character/stats/random_between.h"
#include "features/city/quill_city_state.h"
#include "gameplay/mapobjects/mob.h"

#include <algorithm>
#include <cmath>

// The client rolls the damage of the player's attacks itself: the mob's
// defence, level and avoidability against the attack's figures.
namespace pq {
namespace {

constexpr double DAMAGE_CAP = 9999999.0;

}  // namespace

int32_t reduce_by_level(int32_t damage, bool boss, int16_t level) {
    if (damage <= 0)
        return damage;
    // A level 120 mob gives 120 / 5 = 24: an ordinary one has p = 39 and turns 1000 into 610; a
    // boss gets 34, capped at 30, and turns it into 700.
    const int32_t p = std::min(std::max<int32_t>(level, 0) / 5 + (boss ? 10 : 15), boss ? 30 : 45);
    const int64_t reduced = static_cast<int64_t>(100 - p) * damage / 100;
    return static_cast<int32_t>(std::max<int64_t>(reduced, 1));
}

int32_t Mob::get_pd_damage() const {
    const auto found = statuses.find(DEFENCE_DOWN);
    // The value is the percentage of defence kept: 30 turns 200 into 60. Values outside 1 to 99
    // leave the defence whole.
    if (found != statuses.end() && found->second.value >= 1 && found->second.value <= 99)
        return pd_damage * found->second.value / 100;
    return pd_damage;
}

DamageRoll Mob::damage_roll(const pq::Attack& attack) const {
    DamageRoll roll;
    int32_t gap = static_cast<int16_t>(level - attack.playerlevel);
    if (gap < 0 || battle)
        gap = 0;
    const double d = gap;
    if (attack.damagetype == pq::Attack::FIXED) {
        roll.lo = attack.fixdamage;
        roll.hi = attack.fixdamage;
        roll.hit = 1.0f;
        roll.critical = 0.0f;
    } else if (is_custom_class_mode()) {
        const int32_t defence = std::max(attack.damagetype == pq::Attack::MAGIC_DAMAGE ? md_damage : get_pd_damage(), 0);
        const double f = 100.0 / (defence + 100.0);
        roll.lo = std::max(1.0, f * attack.mindamage);
        roll.hi = std::max(1.0, f * attack.maxdamage);
        roll.hit = 1.0f;
        // Leaving here keeps reduce false and critical 0, so neither level nor criticals count in
        // this mode.
        return roll;
    } else {
        // Any kind besides magic and fixed rolls as a weapon attack.
        if (attack.damagetype == pq::Attack::MAGIC_DAMAGE) {
            const double m = md_damage * (1.0 + 0.01 * d);
            roll.lo = std::max(1.0, attack.mindamage - DEFENCE_OFF_LOW_END * m);
            roll.hi = std::max(1.0, attack.maxdamage - DEFENCE_OFF_HIGH_END * m);
        } else {
            // Each level the mob has over the player takes 1% off a weapon attack, whereas for
            // magic it adds 1% to the defence. Gap 10 and defence 100 turn 1000 to 1200 into 840
            // to 1030.
            const double defence = get_pd_damage();
            roll.lo = std::max(1.0, (1.0 - 0.01 * d) * attack.mindamage - DEFENCE_OFF_LOW_END * defence);
            roll.hi = std::max(1.0, (1.0 - 0.01 * d) * attack.maxdamage - DEFENCE_OFF_HIGH_END * defence);
        }
        const float g = static_cast<float>(gap);
        // Accuracy 30 against avoid 20 at gap 10 gives 30 / (2.54 x 20 + 1), about 0.58.
        roll.hit = std::max(0.01f, static_cast<float>(attack.accuracy) / ((0.07f * g + 1.84f) * avoid + 1.0f));
        roll.critical = attack.critical;
    }
    roll.critical_factor = attack.critical_damage > 0.0f ? attack.critical_damage : 1.5f;
    roll.reduce = true;
    roll.reduce_boss = boss || battle;
    roll.reduce_level = battle ? attack.playerlevel : level;
    return roll;
}

std::vector<DamageLine> Mob::calculate_damage(const pq::Attack& attack) {
    const size_t n = attack.hitcount;
    std::vector<DamageLine> lines(n, DamageLine(0, false));
    if (id == MONUMENT) {
        // A monument takes only the siege damage of the player's alliance,
        // once per attack.
        if (!lines.empty())
            lines.front() = DamageLine(QuillCityState::get().siege_hit_damage(), false);
    } else {
        const DamageRoll roll = damage_roll(attack);
        for (DamageLine& line : lines) {
            if (!random_chance(roll.hit))
                continue;
            double v = random_real(roll.lo, roll.hi);
            const bool critical = random_chance(roll.critical);
            if (critical)
                v *= roll.critical_factor;
            // Capped before the cast, because converting a double beyond the int32 range is
            // undefined.
            int32_t damage = v < 1.0 ? 1 : static_cast<int32_t>(std::min(v, DAMAGE_CAP));
            if (roll.reduce)
                damage = reduce_by_level(damage, roll.reduce_boss, roll.reduce_level);
            line = DamageLine(damage, critical);
        }
    }
    send_movement(0, 0, 0);
    ++pending_rolls;
    steps_since_roll = 0;
    return lines;
}

void Mob::apply_damage(int32_t damage, bool to_left) {
    if (pending_rolls > 0)
        --pending_rolls;
    hit_sound.play_at(get_position());
    // kill() set dying but waited for this hit, so the death starts now.
    if (dying && stance != DIE) {
        die();
        return;
    }
    if (controlled && active && !dying && damage >= knockback && !stunned && !frozen && !rooted && push_hold == 0) {
        flip = to_left;
        // HIT ends once step_count passes 200, so starting at 170 gives a knock-back of 31 steps.
        step_count = 170;
        set_stance(HIT);
        send_movement(0, 0, 0);
    }
}

}  // namespace pq
