// Attacks outside the common road: hits on characters of PvP maps, the gold
// explosion and the pull.

#include "gameplay/combat/combat.h"

#include "character/other_char.h"
#include "character/player/player.h"
#include "character/social/friendly_characters.h"
#include "character/stats/random_between.h"
#include "data/cache/skill_data.h"
#include "data/cache/skill_formulas.h"
#include "gameplay/combat/combat_geometry.h"
#include "gameplay/combat/combat_packets.h"
#include "gameplay/map/map_effect_list.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_drops.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/stage/stage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace pq {

namespace {

// Leaves room below the int32_t limit, so the high + 1 in attack_pvp cannot overflow.
constexpr int32_t MAX_PVP_DAMAGE = 2000000000;
// The PvP packet carries at most this many characters.
constexpr size_t PVP_TARGETS = 14;
// Limits how many drops one cast blows up; drops that are out of reach do not count.
constexpr size_t GOLD_EXPLOSIONS = 20;
// Once the explosion result holds this many mobs, new ones are skipped.
constexpr size_t GOLD_MOBS = 15;

int32_t pvp_bound(double value) {
    // An undefined figure (from a NaN damage factor) counts as the least hit.
    if (std::isnan(value))
        return 1;
    // Clamping happens before the cast because converting an out-of-range double to int32_t is
    // undefined. 37.9 becomes 37, 0.4 becomes 1 and infinity becomes the maximum.
    return static_cast<int32_t>(std::clamp(std::trunc(value), 1.0, static_cast<double>(MAX_PVP_DAMAGE)));
}

// A box test rather than a true distance, with the edges included. The int16_t coordinates are
// widened to int before subtracting, so opposite extremes do not overflow.
bool near_point(Point<int16_t> a, Point<int16_t> b, int32_t dx, int32_t dy) {
    return std::abs(a.x() - b.x()) <= dx && std::abs(a.y() - b.y()) <= dy;
}

}  // namespace

bool Combat::is_friendly(int32_t char_id) const {
    return is_friendly_character(player_.get_party(), char_id);
}

// Picks characters in the box, sorts them by distance from the attack's origin, rolls one damage
// value and sends it for all of them. A nonzero character restricts the attack to that one oid,
// which must still pass the other tests.
void Combat::attack_pvp(const Attack& attack, const Rectangle<int16_t>& box, uint8_t most, int32_t character) {
    if (!player_.pvp_enabled || most == 0 || box.empty())
        return;
    // A multimap keeps two characters at the same distance; a plain map would drop the second.
    std::multimap<uint16_t, int32_t> order;
    for (const auto& [oid, object] : chars_.get_chars()) {
        if ((character != 0 && oid != character) || is_friendly(oid) || !box.contains(object->get_position()) ||
            dome_separates_char(oid))
            continue;
        order.emplace(combat_target_distance(attack.origin, object->get_position()), oid);
    }
    if (order.empty())
        return;

    const uint8_t hits = attack.hitcount == 0 ? 1 : std::min(attack.hitcount, MAX_COUNT);
    int32_t damage = 0;
    // Fixed damage skips both the random roll and the critical.
    if (attack.damagetype == Attack::FIXED && attack.fixdamage > 0) {
        damage = std::min(attack.fixdamage, MAX_PVP_DAMAGE);
    } else {
        const int32_t low = pvp_bound(attack.mindamage);
        // Raises the upper figure when it lies below the lower one: 50 and 30 give a range of 50
        // to 50.
        const int32_t high = std::max(low, pvp_bound(attack.maxdamage));
        damage = random_between(low, high + 1);
        // A critical of 0.25 succeeds in about a quarter of attacks. The product passes through
        // pvp_bound again, so 1,500,000,000 times 2 is held at 2,000,000,000.
        if (attack.critical > 0.0f && attack.critical > random_real(0.0, 1.0))
            damage = pvp_bound(static_cast<double>(damage) * attack.critical_damage);
    }
    std::vector<std::pair<int32_t, int32_t>> targets;
    for (const auto& entry : order) {
        // The map is ordered by distance, so stopping here keeps the nearest characters.
        if (targets.size() >= std::min<size_t>(most, PVP_TARGETS))
            break;
        targets.emplace_back(entry.second, std::max(damage, 1));
    }
    PvpAttackPacket(attack.skill, hits, targets).dispatch();
}

// Plays the skill on the player, then lets each gold drop in reach explode and hurt the mobs
// around it. The explosions are remembered because characters on PvP maps are tested against them
// afterwards and go out in a second packet.
void Combat::explode_gold(SpecialMove& move) {
    echo_move_ = GOLD_EXPLOSION;
    echo_steps_ = ECHO_STEPS;
    face_target();

    const int32_t level = player_.get_skill_level(GOLD_EXPLOSION);
    Attack attack = player_.prepare_attack(true);
    attack.type = Attack::CLOSE;
    attack.skill = GOLD_EXPLOSION;
    attack.hrange = 1.0f;
    attack.stance = static_cast<uint8_t>(player_.get_look().get_stance());
    const Rectangle<int16_t>& range = SkillData::get(GOLD_EXPLOSION).get_stats(level).range;
    // Four equal edges describe a range without any area, so a default box is used in its place.
    const bool flat = range.left() == range.right() && range.left() == range.top() && range.left() == range.bottom();
    attack.range = flat ? Rectangle<int16_t>(-220, 40, -80, 20) : range;

    move.apply_use_effects(player_);
    move.apply_action(player_, Attack::CLOSE);
    player_.release_attack();
    skill_delay_ = SKILL_DELAY;
    attack_delay_ = get_attack_delay();
    player_.set_afterimage(GOLD_EXPLOSION);
    const Rectangle<int16_t> box = compute_range(attack, attack.toleft);

    int32_t factor = SkillData::get(GOLD_EXPLOSION).get_level_int("x", level);
    // A level without a usable "x" value counts as 1000.
    if (factor < 1)
        factor = 1000;
    AttackResult result(attack);
    result.attacker = player_.get_oid();
    result.hit_count = 1;

    struct Explosion {
        Point<int16_t> position;
        int32_t damage;
    };
    std::vector<Explosion> explosions;
    std::vector<int32_t> exploded;
    const std::vector<MapDrops::Gold> gold =
        Stage::get().get_drops().collect_gold(player_.get_oid(), player_.get_party().get_id());
    for (const MapDrops::Gold& drop : gold) {
        if (exploded.size() >= GOLD_EXPLOSIONS)
            break;
        // A drop explodes when it is close to the attack's origin or inside the skill box. With an
        // empty box the first test alone decides.
        if (!near_point(drop.position, attack.origin, 80, 70) && (box.empty() || !box.contains(drop.position)))
            continue;
        exploded.push_back(drop.oid);
        // The figure is clamped in 64 bits before narrowing, so a huge pile of gold cannot wrap to
        // a negative damage.
        const auto damage =
            static_cast<int32_t>(std::clamp<int64_t>(gold_damage(drop.amount, factor), 0, MAX_PVP_DAMAGE));
        explosions.push_back({drop.position, damage});
        Stage::get().get_effect_list().add_skill_loot_hit(drop.position, drop.oid, 0);
        for (const auto& [oid, object] : mobs_.get_mobs()) {
            const auto& mob = static_cast<const Mob&>(*object);
            if (!mob.is_alive() || !near_point(mob.get_position(), drop.position, 160, 110))
                continue;
            // A mob gets one line per explosion near it, so two drops beside it give two lines.
            // Mobs already listed keep gaining lines after the mob limit is reached.
            const auto lines = result.targets.find(oid);
            if (lines != result.targets.end())
                lines->second.emplace_back(damage, false);
            else if (result.targets.size() < GOLD_MOBS)
                result.targets[oid].emplace_back(damage, false);
        }
    }
    result.mob_count = static_cast<uint8_t>(result.targets.size());
    queue_effects(player_, move, result);
    // Goes out even when no drop exploded or no mob was near, with the respective counts at zero.
    GoldExplosionAttackPacket(result, exploded).dispatch();

    if (!player_.pvp_enabled || explosions.empty())
        return;
    std::vector<std::pair<int32_t, int32_t>> hit;
    for (const auto& [oid, object] : chars_.get_chars()) {
        // Characters are taken in the order of the map's list, not by distance as in attack_pvp.
        if (hit.size() >= PVP_TARGETS)
            break;
        if (is_friendly(oid))
            continue;
        // A character gets the sum of all nearby explosions as one value, unlike the separate
        // lines of a mob. Twenty explosions at the maximum add up to 40,000,000,000, which needs
        // 64 bits before the cap.
        int64_t sum = 0;
        for (const Explosion& explosion : explosions) {
            if (near_point(object->get_position(), explosion.position, 160, 110))
                sum += explosion.damage;
        }
        if (sum > 0)
            hit.emplace_back(oid, static_cast<int32_t>(std::min<int64_t>(sum, MAX_PVP_DAMAGE)));
    }
    if (!hit.empty())
        PvpAttackPacket(GOLD_EXPLOSION, 1, hit).dispatch();
}

// Moves the mobs in front of the player to a point beside them and returns the oids that were
// moved, in the form UseSkillPacket::add_pulled takes.
std::vector<int32_t> Combat::pull_targets(int32_t level) {
    const SkillData& data = SkillData::get(PULL_SKILL);
    int32_t range = data.get_level_int("range", level);
    if (range <= 0)
        range = 450;
    const Point<int16_t> p = player_.get_position();
    const bool right = player_.is_facing_right();
    // The box reaches from the player forward only: at x 100 with range 450 it spans 100 to 550
    // facing right and -350 to 100 facing left. The 64-bit sums keep a large range from
    // overflowing before the clamp to 16 bits.
    const Rectangle<int16_t> box(combat_clamp16(right ? int64_t{p.x()} : int64_t{p.x()} - range),
                                 combat_clamp16(right ? int64_t{p.x()} + range : int64_t{p.x()}),
                                 combat_clamp16(p.y() - 150), combat_clamp16(p.y() + 50));
    uint8_t most = data.get_stats(level).mobcount;
    // A mob count of 0 in the skill data still pulls one mob.
    most = most == 0 ? 1 : std::min(most, MAX_COUNT);
    std::vector<int32_t> pulled;
    const Point<int16_t> front(combat_clamp16(right ? p.x() + 40 : p.x() - 40), p.y());
    for (const int32_t oid : find_targets(mobs_.get_mobs(), box, p, most, true)) {
        // Mobs that place_mob refuses are left out, so the result can be shorter than the target
        // list or empty.
        if (mobs_.place_mob(physics_, oid, front, false, &player_.get_physics_object()))
            pulled.push_back(oid);
    }
    return pulled;
}

}  // namespace pq
