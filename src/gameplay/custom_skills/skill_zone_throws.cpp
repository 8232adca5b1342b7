// The hammers, sweeps and shock waves of the charge skills: their records,
// their step and their drawing.
#include "gameplay/custom_skills/skill_zone_manager.h"

#include "character/other_char.h"
#include "character/player/player.h"
#include "data/cache/skill_data.h"
#include "gameplay/combat/combat.h"
#include "gameplay/combat/combat_geometry.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/stage/stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pq {
namespace {

// Ticks are 8 ms, so the way back takes 160 ms; with the rest below, a hammer goes 45 ticks (360
// ms) after its last slam.
constexpr int32_t HAMMER_RETURN_TICKS = 20;
// A hammer rests at its owner's hand this long after its return.
constexpr int32_t HAMMER_REST_TICKS = 25;
constexpr int32_t ZONE_SLAM_TICKS = 65;
constexpr int32_t ZONE_DUST_TICKS = 35;
// In ticks: a sweep leaves dust every 64 ms, and each puff lasts longer than that, so several show
// at once as a trail.
constexpr int32_t ZONE_DUST_EVERY = 8;
constexpr int32_t ZONE_SHORTEST_FLIGHT_MS = 100;
constexpr int32_t ZONE_SHORTEST_SWEEP_PHASE_MS = 100;
// The hand is this far above the owner's feet; the head hangs this far below
// its flight line once landed.
constexpr int32_t ZONE_HAND_RISE = 40;
constexpr int32_t ZONE_HEAD_DROP = 14;
// A chain link every this many pixels.
constexpr double ZONE_LINK_SPACING = 9.0;
// Waves fade over their last pixels, down to a floor.
constexpr double ZONE_WAVE_FADE = 120.0;
constexpr double ZONE_WAVE_FLOOR_OPACITY = 0.15;

// A double position held in 16 bits: truncated, then clamped.
int16_t throw_trunc16(double v) {
    // The first clamp keeps the cast to an integer defined for huge values. Its bounds lie outside
    // the 16-bit range on purpose, so the second clamp still sets the final limit.
    return combat_clamp16(static_cast<int64_t>(std::clamp(v, -40000.0, 40000.0)));
}

// Reads the value at level 1, whatever level the thrower has.
int32_t throw_skill_value(int32_t skill, const char* key) {
    return SkillData::get(skill).get_level_int(key, 1);
}

// The upward speed a landing (or a bounce, which halves the strength) gives.
double hammer_launch_speed(int32_t skill, bool bounce) {
    // The floor of 10 keeps the root's argument positive. Halving the strength divides the speed
    // by about 1.41, not by 2: strength 100 gives sqrt(28) = 5.29 for a landing and sqrt(14) =
    // 3.74 for a bounce.
    const int32_t strength = std::max(10, throw_skill_value(skill, "bounce"));
    return std::sqrt(static_cast<double>(bounce ? strength / 2 : strength) * 0.28);
}

// The player rises when it stands on the ground, alive and off ladders.
void hammer_launch_player(double speed, const Point<int16_t>* box_centre, int16_t reach, int32_t height) {
    Player& player = Stage::get().get_player();
    PhysicsObject& body = player.get_physics_object();
    if (player.is_dead() || player.is_climbing() || !body.on_ground)
        return;
    // A null centre means no distance limit, as for the main landing. With a centre, the box's
    // edges count as inside.
    if (box_centre != nullptr) {
        const Point<int16_t> at = player.get_position();
        if (std::abs(at.x() - box_centre->x()) > reach || std::abs(at.y() - box_centre->y()) > height)
            return;
    }
    // Screen y grows downwards, so rising is a negative speed. It replaces the vertical speed
    // rather than adding to it.
    body.vspeed = -speed;
}

}  // namespace

// The reference returned points into hammers_, so it holds only until the next hammer is added or
// removed; callers finish their settings at once. Until they do, the hammer has no bounces and is
// unconfirmed.
ZoneHammer& SkillZoneManager::add_hammer(int32_t owner, int32_t skill, Point<int16_t> start, Point<int16_t> target,
                                         int16_t range, float scale) {
    ZoneHammer hammer;
    hammer.owner = owner;
    hammer.skill = skill;
    hammer.start = start;
    hammer.target = target;
    hammer.range = range;
    hammer.scale = scale;
    hammer.flight_ticks = Combat::steps_of(std::max(ZONE_SHORTEST_FLIGHT_MS, throw_skill_value(skill, "slamTime")));
    hammer.return_ticks = HAMMER_RETURN_TICKS;
    hammer.head = Animation(custom_skill_node(skill)["hammer"]);
    hammers_.push_back(std::move(hammer));
    return hammers_.back();
}

void SkillZoneManager::add_sweep(int32_t owner, int32_t skill, Point<int16_t> origin, bool facing_left, int16_t reach,
                                 int32_t out, int32_t across, int32_t back) {
    ZoneSweep sweep;
    sweep.owner = owner;
    sweep.skill = skill;
    sweep.origin = origin;
    sweep.direction = facing_left ? -1 : 1;
    sweep.reach = reach;
    // Each phase is raised to at least 100 ms, so a packet with zero or negative times still gives
    // a sweep that can be seen and that ends.
    sweep.out = std::max(ZONE_SHORTEST_SWEEP_PHASE_MS, out);
    sweep.across = std::max(ZONE_SHORTEST_SWEEP_PHASE_MS, across);
    sweep.back = std::max(ZONE_SHORTEST_SWEEP_PHASE_MS, back);
    sweep.head = Animation(custom_skill_node(skill)["hammer"]);
    sweeps_.push_back(std::move(sweep));
}

void SkillZoneManager::add_slam(int32_t skill, Point<int16_t> point, int16_t range, float scale, float size) {
    const NxNode node = custom_skill_node(skill);
    effects_.push_back(ZoneEffect{point, ZONE_SLAM_TICKS, Animation(node["slam"]), size});
    // Pixels per tick, faster with a fuller charge and a larger slam. At size 1 an empty charge
    // gives 0.8 * 11 = 8.8 and a full one 1.4 * 11 = 15.4; a full charge at size 0.55 gives 15.4 *
    // 0.82 = 12.6.
    const double speed = (0.6 * scale + 0.8) * 11.0 * (0.4 * size + 0.6);
    for (const int16_t direction : {int16_t{-1}, int16_t{1}}) {
        ZoneWave wave;
        wave.point = point;
        wave.direction = direction;
        // Wide, then clamped: a far reach near the map's edge must not wrap
        // to the other side.
        wave.end_x = combat_clamp16(int64_t{point.x()} + int64_t{range} * direction);
        wave.x = point.x();
        wave.speed = speed;
        wave.animation = Animation(node["wave"]);
        wave.scale = size;
        waves_.push_back(std::move(wave));
    }
}

Point<int16_t> SkillZoneManager::hand_of(int32_t owner, Point<int16_t> fallback) {
    // The fallback is stored first, so an owner who has left the map still yields a usable hand
    // and find_char's result need not be tested.
    Point<int16_t> at = fallback;
    find_char(owner, at);
    return combat_offset(at, 0, -ZONE_HAND_RISE);
}

void SkillZoneManager::swing(int32_t owner) {
    Player& player = Stage::get().get_player();
    if (owner == player.get_oid())
        player.attack_weapon(true);
    else if (OtherChar* other = Stage::get().get_chars().get_char(owner))
        other->attack_weapon(true);
}

// The counter restarts at each landing and bounce, so it measures the current leg: flight, hop or
// return. The hand is looked up anew on each call, so flight and return follow a moving owner,
// while the flight still ends at the target.
Point<int16_t> SkillZoneManager::hammer_position(const ZoneHammer& hammer) const {
    const Point<int16_t> hand = hand_of(hammer.owner, hammer.start);
    const double hx = hand.x();
    const double hy = hand.y();
    if (!hammer.landed) {
        const double l = std::min(1.0, static_cast<double>(hammer.counter) / std::max(1, hammer.flight_ticks));
        // The arc's height, reached halfway, where 4 * l * (1 - l) is 1. With a full charge and
        // factor 1 it is 220 px: from hand y 100 to target y 200, the midpoint is 100 + 86 * 0.25
        // - 220 = -98.5, drawn at -98.
        const double rise = (130.0 * hammer.scale + 90.0) * hammer.height_factor;
        return {throw_trunc16(hx + (hammer.target.x() - hx) * l),
                throw_trunc16(hy + (hammer.target.y() - ZONE_HEAD_DROP - hy) * l * l - rise * 4.0 * l * (1.0 - l))};
    }
    const double ox = hammer.bounce_origin.x();
    const double oy = hammer.bounce_origin.y() - ZONE_HEAD_DROP;
    // bounce_index counts the bounces already started, so it is also the index of the point the
    // head is hopping towards. The first hop rises 60 px and later ones 32, both times the height
    // factor.
    if (hammer.bounce_index < hammer.bounces.size()) {
        const Point<int16_t> b = hammer.bounces[hammer.bounce_index].point;
        const double u = std::min(1.0, static_cast<double>(hammer.counter) / std::max(1, hammer.bounce_interval));
        const double hop = hammer.bounce_index == 0 ? 60.0 : 32.0;
        return {throw_trunc16(ox + (b.x() - ox) * u),
                throw_trunc16(oy + (b.y() - hammer.bounce_origin.y()) * u - hammer.height_factor * hop * 4.0 * u * (1.0 - u))};
    }
    // The fraction stops at 1 after return_ticks, which keeps the head at the hand through the
    // rest period.
    const double t = std::min(1.0, static_cast<double>(hammer.counter) / std::max(1, hammer.return_ticks));
    return {throw_trunc16(ox + (hx - ox) * t), throw_trunc16(oy + (hy - oy) * t)};
}

// The head goes from 0 to the reach, across to the opposite side, then back to 0. Facing right
// with reach 300 and phases of 200, 400 and 200 ms, it is at 150 after 100 ms, 300 after 200, 0
// after 400, -300 after 600 and -150 after 700. Facing left flips the signs.
double SkillZoneManager::sweep_offset(int64_t ms, const ZoneSweep& sweep) {
    // The phase times come from the archive: their sums are taken in 64 bits.
    const double reach = static_cast<double>(sweep.direction) * sweep.reach;
    const int64_t out = std::max(1, sweep.out);
    const int64_t across = std::max(1, sweep.across);
    const int64_t back = std::max(1, sweep.back);
    if (ms <= out)
        return reach * static_cast<double>(ms) / static_cast<double>(out);
    if (ms <= out + across)
        return reach * (1.0 - 2.0 * static_cast<double>(ms - out) / static_cast<double>(across));
    if (ms - out - across <= back)
        return -reach * (1.0 - static_cast<double>(ms - out - across) / static_cast<double>(back));
    return 0.0;
}

void SkillZoneManager::update_hammers() {
    // Landings append slams and waves, never hammers, so the list stays put.
    std::erase_if(hammers_, [this](ZoneHammer& hammer) {
        hammer.head.update();
        ++hammer.counter;
        // Tested before the landing, so a hammer that lands in this step waits at least one more
        // tick for its first bounce. A confirmation can also bring the bounces after the landing;
        // if the interval has already passed by then, the first one starts on the next step.
        if (hammer.landed && hammer.bounce_index < hammer.bounces.size() && hammer.counter >= hammer.bounce_interval)
            start_bounce(hammer);
        if (!hammer.landed && hammer.counter >= hammer.flight_ticks)
            land_hammer(hammer);
        // Landing and bouncing reset the counter, so this measures from the last slam, and a
        // hammer with bounces left stays.
        return hammer.landed && hammer.bounce_index >= hammer.bounces.size() &&
               hammer.counter >= hammer.return_ticks + HAMMER_REST_TICKS;
    });
}

// Runs when the head reaches the bounce point, not when it leaves for it. The caller must have
// checked that a bounce is left. The point then becomes the origin of the next hop or of the
// return.
void SkillZoneManager::start_bounce(ZoneHammer& hammer) {
    const HammerBounce bounce = hammer.bounces[hammer.bounce_index];
    const bool first = hammer.bounce_index == 0;
    hammer.bounce_origin = bounce.point;
    ++hammer.bounce_index;
    hammer.counter = 0;
    add_slam(hammer.skill, bounce.point, bounce.reach, hammer.scale, first ? 0.75f : 0.55f);
    Stage::get().shake_screen(first ? 3 : 2, 180, 0);
    const double speed = hammer_launch_speed(hammer.skill, true);
    // Half the reach, held between 120 and 300: reach 200 gives 120, 500 gives 250 and 1000 gives
    // 300. The player and the monsters are tested against the same box.
    const int32_t height = std::min(300, std::max(120, bounce.reach / 2));
    hammer_launch_player(speed, &bounce.point, bounce.reach, height);
    for (const auto& [oid, object] : Stage::get().get_mobs().get_mobs()) {
        const Point<int16_t> at = object->get_position();
        if (std::abs(at.x() - bounce.point.x()) <= bounce.reach && std::abs(at.y() - bounce.point.y()) <= height)
            static_cast<Mob&>(*object).bounce_up(speed);
    }
}

void SkillZoneManager::land_hammer(ZoneHammer& hammer) {
    hammer.landed = true;
    hammer.counter = 0;
    // hammer_position measures the first hop, or the return when there are no bounces, from here.
    hammer.bounce_origin = hammer.target;
    add_slam(hammer.skill, hammer.target, hammer.range, hammer.scale, 1.0f);
    // The strength grows with the charge from 3 to 6, truncated: a half charge gives 4.
    Stage::get().shake_screen(static_cast<int32_t>(hammer.scale * 3.0f + 3.0f), 260, 0);
    const double speed = hammer_launch_speed(hammer.skill, false);
    // No box: the player is thrown up wherever it stands on the map, by another character's hammer
    // too.
    hammer_launch_player(speed, nullptr, 0, 0);
    // However far: bounce_up itself spares the dead, the airborne, bosses and flyers.
    for (const auto& [oid, object] : Stage::get().get_mobs().get_mobs())
        static_cast<Mob&>(*object).bounce_up(speed);
}

void SkillZoneManager::update_sweeps() {
    std::erase_if(sweeps_, [this](ZoneSweep& sweep) {
        sweep.head.update();
        ++sweep.counter;
        const int64_t ms = int64_t{sweep.counter} * 8;
        const int64_t out = sweep.out;
        const int64_t across = sweep.across;
        const int32_t phase = ms <= out ? 0 : ms <= out + across ? 1 : 2;
        // The phase starts at 0, so this swings the weapon only at the turns to across and back;
        // the swing that opens another character's sweep comes from read_sweep.
        if (phase != sweep.phase) {
            sweep.phase = phase;
            swing(sweep.owner);
        }
        // The countdown starts at 0, so the first puff appears on the first step. Dust lies at the
        // origin's height, below the raised head.
        if (--sweep.dust_countdown <= 0) {
            sweep.dust_countdown = ZONE_DUST_EVERY;
            const Point<int16_t> at = combat_offset(sweep.origin, static_cast<int32_t>(sweep_offset(ms, sweep)), 0);
            effects_.push_back(ZoneEffect{at, ZONE_DUST_TICKS, Animation(custom_skill_node(sweep.skill)["dust"]), 1.0f});
        }
        return ms >= out + across + sweep.back;
    });
}

void SkillZoneManager::update_waves() {
    std::erase_if(waves_, [](ZoneWave& wave) {
        wave.animation.update();
        wave.x += wave.direction * wave.speed;
        // The end is tested by direction because a step may jump past it. A wave with no range
        // goes on its first step.
        return (wave.direction > 0 && wave.x >= wave.end_x) || (wave.direction < 0 && wave.x <= wave.end_x);
    });
}

void SkillZoneManager::draw_chain(int32_t skill, Point<int16_t> hand, Point<int16_t> head, Point<int16_t> view) const {
    const double dx = head.x() - hand.x();
    const double dy = head.y() - hand.y();
    // Links are drawn strictly between hand and head: 45 px gives 5 parts and 4 links. Below 18 px
    // the loop does not run, so it never divides by zero.
    const int32_t links = static_cast<int32_t>(std::hypot(dx, dy) / ZONE_LINK_SPACING);
    const Texture& link = throw_art(skill).link;
    for (int32_t i = 1; i < links; ++i) {
        const int16_t x = throw_trunc16(hand.x() + dx * i / links);
        const int16_t y = throw_trunc16(hand.y() + dy * i / links);
        link.draw(combat_offset({x, y}, view.x(), view.y()));
    }
}

void SkillZoneManager::draw_hammers(Point<int16_t> view, float alpha) const {
    for (const ZoneHammer& hammer : hammers_) {
        const Point<int16_t> hand = hand_of(hammer.owner, hammer.start);
        const Point<int16_t> head = hammer_position(hammer);
        // The chain goes first so that the head covers its end.
        draw_chain(hammer.skill, hand, head, view);
        const float flip = hammer.target.x() > hammer.start.x() ? -1.0f : 1.0f;
        hammer.head.draw(DrawParams(combat_offset(head, view.x(), view.y()), flip, 1.0f), alpha);
    }
}

void SkillZoneManager::draw_sweeps(Point<int16_t> view, float alpha) const {
    for (const ZoneSweep& sweep : sweeps_) {
        const int64_t ms = int64_t{sweep.counter} * 8;
        const double offset = sweep_offset(ms, sweep);
        double wobble = 0.0;
        // Only the crossing lifts the head. The sine's absolute value gives two humps of up to 28
        // px, at a quarter and three quarters of the way, with the head back at its base height in
        // the middle.
        if (ms > sweep.out && ms <= int64_t{sweep.out} + sweep.across)
            wobble = 28.0 * std::sin(2.0 * std::numbers::pi * static_cast<double>(ms - sweep.out) /
                                     std::max(1, sweep.across));
        const Point<int16_t> head(throw_trunc16(sweep.origin.x() + offset),
                                  throw_trunc16(sweep.origin.y() - 18.0 - std::abs(wobble)));
        draw_chain(sweep.skill, hand_of(sweep.owner, sweep.origin), head, view);
        // True while the head travels right: going out to the right, crossing from the left, or
        // coming home from the left side.
        const bool mirrored = (sweep.phase == 0 && sweep.direction == 1) || (sweep.phase == 1 && sweep.direction == -1) ||
                              (sweep.phase == 2 && offset < 0.0);
        sweep.head.draw(DrawParams(combat_offset(head, view.x(), view.y()), mirrored ? -1.0f : 1.0f, 1.0f), alpha);
    }
}

void SkillZoneManager::draw_waves(Point<int16_t> view, float alpha) const {
    for (const ZoneWave& wave : waves_) {
        // Full until 120 px from the end, then in proportion: 60 px left gives 0.5, and from 18 px
        // on it stays at 0.15 until the wave is removed.
        const float opacity =
            static_cast<float>(std::max(ZONE_WAVE_FLOOR_OPACITY, std::min(1.0, std::abs(wave.end_x - wave.x) / ZONE_WAVE_FADE)));
        // Only the horizontal scale changes sign, so a wave running right is mirrored but stays
        // upright.
        const float xscale = wave.direction > 0 ? -wave.scale : wave.scale;
        const Point<int16_t> at = combat_offset({}, throw_trunc16(wave.x) + view.x(), wave.point.y() + view.y());
        wave.animation.draw(DrawParams(at, xscale, wave.scale, opacity), alpha);
    }
}

}  // namespace pq
