/*
 * Keeps and draws the visual effects of support skills: rings, marks, waves, links and pillars.
 * Server packets add or replace entries in separate containers, update() ages them once per tick
 * and removes the finished ones, and draw() only reads them. Rings and links look up their
 * characters by id again as they run, so they follow movement, while waves and pillars keep the
 * position they were created at. Marks also feed lure_target(), so their lifetime affects more
 * than the picture.
 */
#include "gameplay/custom_skills/support_zone_manager.h"

#include "gameplay/combat/combat.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_object.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"
#include "render/texture.h"

#include <algorithm>
#include <cmath>

namespace pq {
namespace {

// A following ring fades over its last ticks and is never fully opaque; a
// fixed ring fades a little faster.
constexpr double FOLLOWING_RING_FADE = 50.0;
// With this cap a following ring starts to fade when 0.85 * 50 = 42.5 ticks remain, close to the
// 43 of a fixed ring.
constexpr double FOLLOWING_RING_MAX_OPACITY = 0.85;
constexpr double FIXED_RING_FADE = 43.0;
// Waves start beside the marked character and travel this fast.
constexpr int32_t SUPPORT_WAVE_RISE = 35;
constexpr int32_t SUPPORT_WAVE_START = 20;
constexpr int32_t SUPPORT_WAVE_SPEED = 12;
// Ticks between the starts of successive waves on the same side.
constexpr int32_t SUPPORT_WAVE_SPACING = 10;
constexpr int32_t SUPPORT_MARK_RISE = 14;
// A thrown chain leaves the chest and droops while it flies.
constexpr int32_t LINK_THROW_RISE = 40;
constexpr int32_t LINK_CHEST_RISE = 35;
// Distance in pixels between neighbouring chain pieces, which decides how many are drawn.
constexpr double LINK_SEGMENT = 8.0;
constexpr double LINK_DROOP = 12.0;

// Adds in 64 bits and clamps, so a point far off screen stays at the edge of the range instead of
// wrapping round into view.
Point<int16_t> support_offset(Point<int16_t> p, Point<int16_t> view) {
    return {skill_clamp16(int64_t{p.x()} + view.x()), skill_clamp16(int64_t{p.y()} + view.y())};
}

// Y grows downward, so raising a point subtracts.
Point<int16_t> support_raised(Point<int16_t> p, int32_t rise) {
    return {p.x(), skill_clamp16(int64_t{p.y()} - rise)};
}

}  // namespace

SupportZoneManager& SupportZoneManager::get() {
    static SupportZoneManager manager;
    return manager;
}

// Replaces the whole state, including the cached mark art, which clear() keeps.
void SupportZoneManager::reset() {
    get() = SupportZoneManager();
}

// Each case must read its fields in exactly this order, because every read moves the reader on. An
// unknown sub-operation is ignored without reading anything.
void SupportZoneManager::handle_packet(int8_t sub_op, PacketReader& reader) {
    switch (sub_op) {
    case FIXED_RING: {
        const int32_t caster = reader.read_int();
        const int32_t skill = reader.read_int();
        const int16_t radius_x = reader.read_short();
        const int16_t radius_y = reader.read_short();
        add_ring(caster, skill, radius_x, radius_y, FIXED_RING_MS, false);
        break;
    }
    case MARK: {
        const int32_t oid = reader.read_int();
        const int32_t skill = reader.read_int();
        const int32_t milliseconds = reader.read_int();
        set_mark(oid, skill, milliseconds);
        break;
    }
    case FOLLOWING_RING: {
        const int32_t caster = reader.read_int();
        const int32_t skill = reader.read_int();
        const int16_t radius_x = reader.read_short();
        const int16_t radius_y = reader.read_short();
        const int32_t milliseconds = reader.read_int();
        add_ring(caster, skill, radius_x, radius_y, milliseconds, true);
        break;
    }
    case OUTGOING_LINK: {
        const int32_t from = reader.read_int();
        const int32_t to = reader.read_int();
        const int32_t skill = reader.read_int();
        const int32_t milliseconds = reader.read_int();
        // Counting starts at 0. The chain extends during the travel ticks and then stays stretched
        // for LINK_HOLD more.
        links_.push_back({from, to, skill, 0, Combat::steps_of(milliseconds), LINK_HOLD, false});
        break;
    }
    case RETURNING_LINK: {
        const int32_t from = reader.read_int();
        const int32_t to = reader.read_int();
        const int32_t skill = reader.read_int();
        // The last field is not used: a returning link always lasts RETURN_TICKS.
        reader.skip_int();
        // A repeated return between the same two characters restarts the fade instead of stacking
        // a second chain. Outgoing links are not touched.
        std::erase_if(links_, [&](const SupportLink& link) {
            return link.returning && link.from == from && link.to == to;
        });
        links_.push_back({from, to, skill, 0, RETURN_TICKS, 0, true});
        break;
    }
    case PILLAR: {
        // The first field has to be skipped, or the character id would be read from the wrong
        // place.
        reader.skip_int();
        const int32_t oid = reader.read_int();
        const int32_t skill = reader.read_int();
        add_pillar(oid, skill);
        break;
    }
    default:
        break;
    }
}

void SupportZoneManager::add_ring(int32_t caster, int32_t skill, int16_t radius_x, int16_t radius_y,
                                  int32_t milliseconds, bool follows) {
    // The old following ring goes before the checks below, so a duration of zero or less works as
    // a removal. Fixed rings are never replaced and may overlap.
    if (follows)
        std::erase_if(rings_, [&](const SupportRing& ring) {
            return ring.follows && ring.caster == caster && ring.skill == skill;
        });
    // Without a known position there is nowhere to put the ring, so nothing is added.
    const auto position = SkillObjectManager::character_position(caster);
    if (!position || milliseconds <= 0)
        return;
    SupportRing ring;
    ring.caster = caster;
    ring.skill = skill;
    ring.position = *position;
    ring.radius_x = radius_x;
    ring.radius_y = radius_y;
    ring.lifetime = Combat::steps_of(milliseconds);
    ring.follows = follows;
    ring.animation = Animation(custom_skill_node(skill)["ring"]);
    rings_.push_back(std::move(ring));
}

// Sets, renews or removes a mark. A renewal replaces the skill and the remaining time but does not
// send out the waves again.
void SupportZoneManager::set_mark(int32_t oid, int32_t skill, int32_t milliseconds) {
    if (milliseconds <= 0) {
        marks_.erase(oid);
        return;
    }
    // Has to be read before the assignment below, which creates the entry.
    const bool was_marked = marks_.count(oid) != 0;
    marks_[oid] = {skill, Combat::steps_of(milliseconds)};
    // One animation serves all marks, so the skill set last decides the art. Loading only on a
    // change lets the animation run on when a mark is renewed.
    if (skill != mark_skill_) {
        mark_art_ = Animation(custom_skill_node(skill)["mark"]);
        mark_skill_ = skill;
    }
    if (was_marked)
        return;
    const auto position = SkillObjectManager::character_position(oid);
    // The mark itself is already stored at this point; only the waves are left out when the
    // character cannot be found.
    if (!position)
        return;
    const Point<int16_t> origin = support_raised(*position, SUPPORT_WAVE_RISE);
    const Animation wave(custom_skill_node(skill)["wave"]);
    // Four waves go to each side with delays of 0, 10, 20 and 30 ticks, eight in total.
    for (const int16_t direction : {-1, 1})
        for (int32_t k = 0; k < 4; ++k)
            waves_.push_back({origin, direction, 0, k * SUPPORT_WAVE_SPACING, wave});
}

void SupportZoneManager::add_pillar(int32_t oid, int32_t skill) {
    const auto position = SkillObjectManager::character_position(oid);
    if (!position)
        return;
    pillars_.push_back({*position, PILLAR_TICKS, Animation(custom_skill_node(skill)["pillar"])});
}

// The predicates given to erase_if also advance each entry. This works because every element is
// visited exactly once per call.
void SupportZoneManager::update() {
    std::erase_if(rings_, [](SupportRing& ring) {
        ++ring.elapsed;
        ring.animation.update();
        // When the caster can no longer be found, the ring stays at its last known position until
        // it runs out.
        if (ring.follows)
            if (const auto position = SkillObjectManager::character_position(ring.caster))
                ring.position = *position;
        return ring.elapsed >= ring.lifetime;
    });
    for (auto it = marks_.begin(); it != marks_.end();)
        it = --it->second.ticks_left <= 0 ? marks_.erase(it) : std::next(it);
    mark_art_.update();
    std::erase_if(waves_, [](SupportWave& wave) {
        // A waiting wave neither ages nor animates, so each one plays from its first frame however
        // late it starts.
        if (wave.delay > 0) {
            --wave.delay;
            return false;
        }
        ++wave.age;
        wave.animation.update();
        return wave.age >= WAVE_TICKS;
    });
    std::erase_if(links_, [](SupportLink& link) {
        ++link.count;
        // Widened before the addition, so a very long travel time plus the hold cannot overflow.
        return int64_t{link.count} >= int64_t{link.travel} + link.hold;
    });
    std::erase_if(pillars_, [](SupportPillar& pillar) {
        pillar.animation.update();
        return --pillar.ticks_left <= 0;
    });
}

// Drops all running effects but keeps mark_art_ and mark_skill_, so the next mark of the same
// skill needs no reload.
void SupportZoneManager::clear() {
    rings_.clear();
    marks_.clear();
    waves_.clear();
    links_.clear();
    pillars_.clear();
}

void SupportZoneManager::draw(double view_x, double view_y, float alpha) const {
    // Limited to a range that fits an integer before the cast, since converting a larger double
    // would be undefined. The second clamp brings it down to 16 bits.
    const Point<int16_t> view(skill_clamp16(static_cast<int64_t>(std::clamp(view_x, -1e9, 1e9))),
                              skill_clamp16(static_cast<int64_t>(std::clamp(view_y, -1e9, 1e9))));
    // Later calls paint over earlier ones, so pillars end up on top and rings at the bottom.
    draw_rings(view, alpha);
    draw_waves(view, alpha);
    draw_marks(view, alpha);
    draw_links(view);
    for (const SupportPillar& pillar : pillars_)
        pillar.animation.draw(DrawParams(support_offset(pillar.position, view)), alpha);
}

void SupportZoneManager::draw_rings(Point<int16_t> view, float alpha) const {
    for (const SupportRing& ring : rings_) {
        const NxNode node = custom_skill_node(ring.skill);
        // The size of the ring in its own art, by default 100 by 50. The minimum of 1 keeps the
        // scale from dividing by zero.
        const double art_x = static_cast<double>(std::max<int64_t>(1, node["ringRx"].get_integer(100)));
        const double art_y = static_cast<double>(std::max<int64_t>(1, node["ringRy"].get_integer(50)));
        // The ring opens at 35 percent of its size and grows evenly: halfway through the growth
        // ticks it is at 0.35 + 0.325 = 0.675.
        const double growth =
            ring.elapsed < RING_GROWTH_TICKS ? 0.35 + 0.65 * ring.elapsed / RING_GROWTH_TICKS : 1.0;
        const double remaining = static_cast<double>(ring.lifetime) - ring.elapsed;
        const double opacity =
            ring.follows ? std::min({remaining / FOLLOWING_RING_FADE, 1.0, FOLLOWING_RING_MAX_OPACITY})
                         : std::min(remaining / FIXED_RING_FADE, 1.0);
        // The scale is the wanted radius over the art's radius: 200 with art of 100 draws at
        // double width, once fully grown.
        ring.animation.draw(DrawParams(support_offset(ring.position, view),
                                       static_cast<float>(ring.radius_x * growth / art_x),
                                       static_cast<float>(ring.radius_y * growth / art_y),
                                       static_cast<float>(std::max(0.0, opacity))),
                            alpha);
    }
}

void SupportZoneManager::draw_waves(Point<int16_t> view, float alpha) const {
    for (const SupportWave& wave : waves_) {
        if (wave.delay > 0)
            continue;
        // Each wave starts 20 pixels to its side and moves 12 per tick, so at age 5 it is 5 * 12 +
        // 20 = 80 pixels away.
        const int64_t x = wave.origin.x() + (int64_t{wave.age} * SUPPORT_WAVE_SPEED + SUPPORT_WAVE_START) * wave.direction;
        const Point<int16_t> at(skill_clamp16(x), wave.origin.y());
        const float opacity = std::max(0.0f, 1.0f - static_cast<float>(wave.age) / WAVE_TICKS);
        // A negative horizontal scale mirrors the art for waves going left.
        wave.animation.draw(DrawParams(support_offset(at, view), wave.direction > 0 ? 1.0f : -1.0f, 1.0f, opacity),
                            alpha);
    }
}

// Shows the art over every living monster that is not a boss as long as at least one mark exists,
// without checking which monsters are really being lured.
void SupportZoneManager::draw_marks(Point<int16_t> view, float alpha) const {
    if (marks_.empty())
        return;
    // The art shows over the monsters that the marks draw, not over the
    // marked characters.
    for (const auto& [oid, object] : Stage::get().get_mobs().get_mobs()) {
        const Mob& mob = static_cast<const Mob&>(*object);
        if (!mob.is_alive() || mob.is_boss())
            continue;
        mark_art_.draw(DrawParams(support_offset(support_raised(mob.get_head(), SUPPORT_MARK_RISE), view)), alpha);
    }
}

// Draws a chain as a row of pieces between two characters. An outgoing chain grows from its sender
// and droops; a returning one is straight, spans the full distance and fades.
void SupportZoneManager::draw_links(Point<int16_t> view) const {
    for (const SupportLink& link : links_) {
        // The ends swap for a returning link, so its chain is laid from the receiver back to the
        // sender.
        const int32_t near_oid = link.returning ? link.to : link.from;
        const int32_t far_oid = link.returning ? link.from : link.to;
        const auto near_end = SkillObjectManager::character_position(near_oid);
        const auto far_end = SkillObjectManager::character_position(far_oid);
        // A link with a missing end is not drawn, but it keeps counting in update() and can show
        // again if the character comes back.
        if (!near_end || !far_end)
            continue;
        const Point<int16_t> near_point =
            support_offset(support_raised(*near_end, link.returning ? LINK_CHEST_RISE : LINK_THROW_RISE), view);
        const Point<int16_t> far_point = support_offset(support_raised(*far_end, LINK_CHEST_RISE), view);
        // The share of the distance already covered: 5 of 20 travel ticks gives 0.25. It stays at
        // 1 during the hold.
        const double reach =
            link.returning ? 1.0 : std::min(static_cast<double>(link.count) / std::max(1, link.travel), 1.0);
        const double dx = (static_cast<double>(far_point.x()) - near_point.x()) * reach;
        const double dy = (static_cast<double>(far_point.y()) - near_point.y()) * reach;
        // Rounded down: an offset of (30, 40) is 50 long and gives 6 pieces. Below 8 pixels the
        // count is 0, so the loop and its division by segments are skipped.
        const auto segments = static_cast<int32_t>(std::sqrt(dx * dx + dy * dy) / LINK_SEGMENT);
        const double opacity =
            link.returning ? std::max(0.0, 1.0 - static_cast<double>(link.count) / std::max(1, link.travel)) : 1.0;
        const NxNode node = custom_skill_node(link.skill);
        const Texture segment(node["link"]["0"]);
        for (int32_t i = 1; i <= segments; ++i) {
            const double t = static_cast<double>(i) / segments;
            // The droop is largest in the middle and tightens as the chain extends: at the
            // midpoint it is 12 * 0.7 = 8.4 pixels at half reach and 12 * 0.4 = 4.8 at full reach.
            const double sag = link.returning ? 0.0 : std::sin(t * 3.14159265) * LINK_DROOP * (1.0 - 0.6 * reach);
            const Point<int16_t> at(skill_clamp16(static_cast<int64_t>(near_point.x() + t * dx)),
                                    skill_clamp16(static_cast<int64_t>(near_point.y() + t * dy + sag)));
            // The end points already include the view offset, so it must not be added again here.
            segment.draw(DrawParams(at, Color(1.0f, 1.0f, 1.0f, static_cast<float>(opacity))));
        }
        // The hook appears only once the outgoing chain has reached its target, and remains
        // through the hold.
        if (!link.returning && reach >= 1.0)
            Texture(node["hook"]["0"]).draw(DrawParams(far_point));
    }
}

}  // namespace pq
