// The flights of the skill object manager: arrows, lances, grenades and
// shard bursts.

#include "gameplay/custom_skills/skill_object_manager.h"

#include "data/cache/skill_data.h"
#include "gameplay/combat/combat.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "net/packet_reader.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pq {
namespace {

constexpr double FLIGHT_HALF_TURN = 3.14159265;
constexpr int16_t MISSED_TARGET_REACH = 200;
constexpr int16_t SHARD_CASTER_LIFT = 62;
constexpr int32_t LANCE_POSE_DELAY = 56;

// How far along a flight of total steps the step lies, 0 to 1.
double flight_fraction(int32_t step, int32_t total) {
    // A total of zero or less counts as 1, which avoids a division by zero, and the cap keeps a
    // late step from overshooting the target.
    return std::min(1.0, static_cast<double>(step) / std::max(1, total));
}

// The clamp to a million either way comes before the cast, since converting a double that does not
// fit the integer type is undefined.
Point<int16_t> flight_on_screen(double x, double y, Point<int16_t> view) {
    return {skill_clamp16(static_cast<int64_t>(std::clamp(x, -1e6, 1e6)) + view.x()),
            skill_clamp16(static_cast<int64_t>(std::clamp(y, -1e6, 1e6)) + view.y())};
}

}  // namespace

// Builds the common part of an arrow or lance and turns the object towards its target on the way.
// The caller still has to set the skill and art and store the result. An offset's x points forward
// from the object and its y points up.
SkillProjectile SkillObjectManager::aim_from(SkillObject& object, bool target_is_char, int32_t target_id,
                                             int16_t travel_ms, Point<int16_t> offset) {
    SkillProjectile projectile;
    projectile.target_is_char = target_is_char;
    projectile.target_id = target_id;
    projectile.total = Combat::steps_of(travel_ms);
    const TargetPoint resolved = resolve_target(target_is_char, target_id, {});
    if (resolved.found) {
        projectile.target = resolved.point;
        // The facing must be settled before the start is worked out, because the forward offset
        // depends on it. A target at exactly the same x turns the object left.
        object.facing_right = resolved.point.x() > object.position.x();
    }
    const int64_t side = object.facing_right ? 1 : -1;
    projectile.start = {skill_clamp16(object.position.x() + side * offset.x()),
                        skill_clamp16(int64_t{object.position.y()} - offset.y())};
    // Without a target the flight goes level for 200 in the direction faced. An object at (100,
    // 300) facing right with the offset (22, 28) starts at (122, 272) and aims at (322, 272).
    if (!resolved.found)
        projectile.target = {skill_clamp16(projectile.start.x() + side * MISSED_TARGET_REACH), projectile.start.y()};
    return projectile;
}

void SkillObjectManager::fire_arrow(PacketReader& reader) {
    const int32_t id = reader.read_int();
    const bool target_is_char = reader.read_byte() != 0;
    const int32_t target_id = reader.read_int();
    const int16_t travel = reader.read_short();
    SkillObject* object = find_object(id);
    if (object == nullptr)
        return;
    SkillProjectile arrow = aim_from(*object, target_is_char, target_id, travel, {22, 28});
    arrow.skill = object->skill;
    arrow.art = Animation(custom_skill_node(object->skill)["arrow"]);
    projectiles_.push_back(std::move(arrow));
    // Rewinds the firing animation so that a second shot plays it from the start, even if the
    // first has not finished.
    object->shot.reset();
    object->shot_playing = true;
}

// Works like fire_arrow, but the skill comes from the packet and not from the object, and the
// object takes on a pose instead of playing its shot.
void SkillObjectManager::throw_lance(PacketReader& reader) {
    const int32_t id = reader.read_int();
    const bool target_is_char = reader.read_byte() != 0;
    const int32_t target_id = reader.read_int();
    const int16_t travel = reader.read_short();
    const int32_t skill = reader.read_int();
    SkillObject* object = find_object(id);
    if (object == nullptr)
        return;
    SkillProjectile lance = aim_from(*object, target_is_char, target_id, travel, {16, 40});
    lance.skill = skill;
    lance.art = Animation(custom_skill_node(skill)["lance"]);
    projectiles_.push_back(std::move(lance));
    // The lance is already in flight by now; an object whose look is not ready only misses the
    // pose.
    if (!object->look_ready)
        return;
    const std::string action = custom_skill_node(skill_quill_base(skill))["action"]["0"].get_string();
    object->look.set_action(action.empty() ? "magic1" : action);
    object->pose_delay = LANCE_POSE_DELAY;
}

// Sends a grenade from the object to a fixed point. Unlike arrows and lances it follows no target,
// so the landing place is settled here.
void SkillObjectManager::lob_grenade(PacketReader& reader) {
    const int32_t id = reader.read_int();
    const Point<int16_t> target = reader.read_point();
    const int16_t travel = reader.read_short();
    reader.read_short();
    SkillObject* object = find_object(id);
    if (object == nullptr)
        return;
    object->facing_right = object->position.x() < target.x();
    SkillGrenade grenade;
    grenade.skill = object->skill;
    grenade.start = {skill_clamp16(object->position.x() + (object->facing_right ? 14 : -14)),
                     skill_clamp16(int64_t{object->position.y()} - 34)};
    grenade.target = target;
    // The arc is higher for longer throws: 200 across gives 200 * 0.25 + 70 = 120, and a throw
    // straight down still rises by 70 over the line.
    grenade.arc_height = std::abs(static_cast<double>(target.x()) - grenade.start.x()) * 0.25 + 70.0;
    grenade.total = Combat::steps_of(travel);
    grenade.art = Animation(custom_skill_node(object->skill)["grenade"]);
    grenades_.push_back(std::move(grenade));
    object->shot.reset();
    object->shot_playing = true;
}

// Makes three shards for each origin, which fly to the caster along separate curves. Nothing is
// shown if the caster's position is unknown.
void SkillObjectManager::burst_shards(PacketReader& reader) {
    const int32_t caster = reader.read_int();
    const int32_t skill = reader.read_int();
    const int16_t count = reader.read_short();
    // The whole burst is read before anything is made, so a cut packet
    // shows nothing at all.
    const int32_t entries = std::clamp<int32_t>(count, 0, MAX_SHARD_ENTRIES);
    std::array<Point<int16_t>, MAX_SHARD_ENTRIES> origins;
    for (int32_t i = 0; i < entries; ++i) {
        reader.read_byte();
        reader.read_int();
        origins[static_cast<size_t>(i)] = reader.read_point();
    }
    const std::optional<Point<int16_t>> caster_at = character_position(caster);
    if (!caster_at)
        return;
    // The lower bound of 100 keeps the later division sound when the skill gives a speed of zero
    // or less.
    const double speed = std::max(100, SkillData::get(skill).get_level_int("shardSpeed", 1));
    const Point<int16_t> end(caster_at->x(), skill_clamp16(int64_t{caster_at->y()} - SHARD_CASTER_LIFT));
    const NxNode node = custom_skill_node(skill);
    static constexpr Point<int16_t> OFFSETS[3] = {{0, 0}, {-10, -14}, {10, 12}};
    // The three shards of an origin leave one after another, 6 steps apart. The tables here are
    // indexed together, so each shard has its own offset, delay and bend.
    static constexpr int32_t DELAYS[3] = {0, 6, 12};
    static constexpr double BENDS[3] = {0.15 * 0.5, -0.15, 0.15};
    for (int32_t i = 0; i < entries; ++i) {
        const Point<int16_t> origin = origins[static_cast<size_t>(i)];
        const Point<int16_t> pop(origin.x(), skill_clamp16(int64_t{origin.y()} - 30));
        add_effect(skill, "pop", pop, 300, false, 0);
        for (int shard_index = 0; shard_index < 3; ++shard_index) {
            SkillShard shard;
            shard.skill = skill;
            shard.caster = caster;
            shard.start = {skill_clamp16(int64_t{pop.x()} + OFFSETS[shard_index].x()),
                           skill_clamp16(int64_t{pop.y()} + OFFSETS[shard_index].y())};
            shard.end = end;
            shard.delay_ticks = DELAYS[shard_index];
            const double d = std::hypot(static_cast<double>(end.x()) - shard.start.x(),
                                        static_cast<double>(end.y()) - shard.start.y());
            // The bend grows with distance so that short and long flights curve alike. At a
            // distance of 200 the three shards get 15, -30 and 30; the sign picks the side.
            shard.bend = static_cast<float>(d * BENDS[shard_index]);
            // A distance of 300 at a speed of 1000 takes 300 ms. Very near or far origins are held
            // to 200 and 350 ms, so all shards of a burst arrive at about the same time.
            const double flight_ms = std::clamp(d * 1000.0 / speed, 200.0, 350.0);
            shard.total = Combat::steps_of(static_cast<int32_t>(flight_ms));
            shard.art = Animation(node["shard"]);
            shards_.push_back(std::move(shard));
        }
    }
}

// Moves each arrow and lance on by one step and removes those that arrive, leaving a spark at the
// target.
void SkillObjectManager::update_projectiles() {
    std::erase_if(projectiles_, [this](SkillProjectile& projectile) {
        projectile.art.update();
        const TargetPoint resolved = resolve_target(projectile.target_is_char, projectile.target_id, projectile.target);
        // The aim follows a moving target. If the target is gone, the flight goes on to the last
        // point known, and a target missing at launch is picked up once it can be found.
        if (resolved.found)
            projectile.target = resolved.point;
        if (++projectile.step < projectile.total)
            return false;
        add_effect(projectile.skill, "spark", projectile.target, 240, false, 0);
        return true;
    });
}

void SkillObjectManager::update_shards() {
    std::erase_if(shards_, [this](SkillShard& shard) {
        shard.art.update();
        // The end follows the caster even while the shard still waits for its delay; if the caster
        // is gone, the last end stays.
        if (const auto caster = character_position(shard.caster))
            shard.end = {caster->x(), skill_clamp16(int64_t{caster->y()} - SHARD_CASTER_LIFT)};
        // Waiting steps do not count towards the flight. A shard with a delay of 12 takes its
        // first flight step on the 13th update.
        if (shard.delay_ticks > 0) {
            --shard.delay_ticks;
            return false;
        }
        if (++shard.step < shard.total)
            return false;
        add_effect(shard.skill, "spark", shard.end, 240, false, 0);
        return true;
    });
}

void SkillObjectManager::update_grenades() {
    std::erase_if(grenades_, [this](SkillGrenade& grenade) {
        grenade.art.update();
        if (++grenade.step < grenade.total)
            return false;
        add_effect(grenade.skill, "boom", grenade.target, 320, false, 0);
        return true;
    });
}

void SkillObjectManager::draw_flights(Point<int16_t> view, float alpha) const {
    for (const SkillProjectile& projectile : projectiles_) {
        const double t = flight_fraction(projectile.step, projectile.total);
        const double sx = projectile.start.x();
        const double sy = projectile.start.y();
        const double dx = projectile.target.x() - sx;
        const double dy = projectile.target.y() - sy;
        const double angle = std::atan2(dy, dx);
        const bool mirrored = projectile.start.x() < projectile.target.x();
        // An angle of pi, straight to the left, gives a turn of about 0 with the art unmirrored;
        // straight to the right also gives 0, but mirrored. This keeps the art from being drawn
        // upside down.
        const auto turn = static_cast<float>(mirrored ? angle : angle - FLIGHT_HALF_TURN);
        projectile.art.draw(DrawParams(turn, flight_on_screen(std::trunc(sx + dx * t), std::trunc(sy + dy * t), view),
                                       mirrored, 1.0f),
                            alpha);
    }
    for (const SkillShard& shard : shards_) {
        if (shard.delay_ticks > 0)
            continue;
        const double sx = shard.start.x();
        const double sy = shard.start.y();
        const double dx = shard.end.x() - sx;
        const double dy = shard.end.y() - sy;
        const double length = std::max(1.0, std::hypot(dx, dy));
        // The control point of the curve: the middle of the line from start to end, pushed
        // sideways by bend. The line's length is at least 1, so the division holds when both ends
        // coincide. The curve itself passes at half the bend: a bend of 30 leaves the line by 15
        // at t = 0.5.
        const double kx = sx + dx * 0.5 - (dy / length) * shard.bend;
        const double ky = sy + dy * 0.5 + (dx / length) * shard.bend;
        const double t = flight_fraction(shard.step, shard.total);
        const double u = 1.0 - t;
        const double x = u * u * sx + 2 * u * t * kx + t * t * shard.end.x();
        const double y = u * u * sy + 2 * u * t * ky + t * t * shard.end.y();
        // The direction of travel is the derivative of the curve at t, so the shard turns along
        // its path instead of pointing at the end throughout.
        const double angle = std::atan2(2 * u * (ky - sy) + 2 * t * (shard.end.y() - ky),
                                        2 * u * (kx - sx) + 2 * t * (shard.end.x() - kx));
        const bool mirrored = std::cos(angle) > 0;
        const auto turn = static_cast<float>(mirrored ? angle : angle - FLIGHT_HALF_TURN);
        shard.art.draw(DrawParams(turn, flight_on_screen(std::trunc(x), std::trunc(y), view), mirrored, 1.0f), alpha);
    }
    for (const SkillGrenade& grenade : grenades_) {
        const double t = flight_fraction(grenade.step, grenade.total);
        const double x = grenade.start.x() + (static_cast<double>(grenade.target.x()) - grenade.start.x()) * t;
        // The arc is subtracted because y grows downwards. The factor 4 * t * (1 - t) is 0 at both
        // ends and 1 halfway, so the grenade is exactly arc_height above the straight line at t =
        // 0.5.
        const double y = grenade.start.y() + (static_cast<double>(grenade.target.y()) - grenade.start.y()) * t -
                         grenade.arc_height * 4 * t * (1 - t);
        grenade.art.draw(DrawParams(flight_on_screen(std::trunc(x), std::trunc(y), view), 1.0f), alpha);
    }
}

}  // namespace pq
