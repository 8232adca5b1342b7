/*
 * Runs the zone side of the custom skills: each step it drives the aura, object and support
 * managers, then ages its own marks, traps, charges and effects. Records sit in maps and lists
 * with tick counters, and the shared step helpers erase those that have run out. Drawing goes
 * through the records in a fixed order from the ground up and looks characters and monsters up by
 * id each time, so a record may outlive or precede its owner on the map. clear() empties this
 * manager and the three it drives.
 */
#include "gameplay/custom_skills/skill_zone_manager.h"

#include "character/other_char.h"
#include "character/player/player.h"
#include "gameplay/combat/combat_geometry.h"
#include "gameplay/custom_skills/aura_manager.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/custom_skills/support_zone_manager.h"
#include "gameplay/stage/stage.h"
#include "render/solid_shapes.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace pq {
namespace {

// Marks are drawn this far above a monster's head and a character's feet.
constexpr int32_t MOB_MARK_RISE = 12;
constexpr int32_t CHAR_MARK_RISE = 104;
// A trap on wheels stands this far up, its wheels this far to each side.
constexpr int32_t TRAP_WHEEL_RISE = 5;
constexpr int32_t TRAP_WHEEL_SPREAD = 12;
// A tossed trap lands this far above its point, after a hop of 60 / 4 px.
constexpr int32_t TRAP_TOSS_RISE = 12;
constexpr double TRAP_TOSS_HOP = 60.0;

// Steps every record's animation and time; a record is erased below 1 tick.
void step_zone_effects(std::vector<ZoneEffect>& effects) {
    // The test also does the stepping, which works because it is called once for each record. The
    // order of the survivors is kept, and with it the order in which they are drawn.
    std::erase_if(effects, [](ZoneEffect& effect) {
        effect.animation.update();
        return --effect.ticks < 1;
    });
}

// Steps every entry of a map; an entry is erased when the step returns true.
template <typename Map, typename Step>
void step_zone_entries(Map& map, Step step) {
    // The step must not add to or erase from the map itself, since the loop still uses the
    // iterator after the call.
    for (auto it = map.begin(); it != map.end();)
        it = step(it->first, it->second) ? map.erase(it) : std::next(it);
}

}  // namespace

SkillZoneManager& SkillZoneManager::get() {
    static SkillZoneManager manager;
    return manager;
}

// Replaces this manager only; unlike clear(), it does not reach the aura, object and support
// managers.
void SkillZoneManager::reset() {
    *this = SkillZoneManager();
}

void SkillZoneManager::update() {
    AuraManager::get().update();
    SkillObjectManager::get().update();
    SupportZoneManager::get().update();
    if (autoplay_hold_ > 0)
        --autoplay_hold_;
    if (recall_gap_ > 0)
        --recall_gap_;
    update_marks();
    update_traps();
    step_zone_effects(snaps_);
    step_zone_effects(effects_);
    // Charges age first, so check_own_charge runs with this step already counted.
    update_charges();
    check_own_charge();
    update_hammers();
    update_sweeps();
    update_waves();
}

void SkillZoneManager::update_marks() {
    // Time runs out for both kinds of mark here; the second pass below removes monster marks
    // early. A mark may come before its monster appears, so it is kept while seen is false and
    // until its ticks end.
    for (auto* marks : {&mob_marks_, &char_marks_})
        step_zone_entries(*marks, [](int32_t, ZoneMark& mark) { return --mark.ticks <= 0; });
    const MapMobs& mobs = Stage::get().get_mobs();
    step_zone_entries(mob_marks_, [&](int32_t oid, ZoneMark& mark) {
        if (mobs.contains(oid)) {
            mark.seen = true;
            return false;
        }
        // Once seen, a monster that is gone has died or left.
        return mark.seen;
    });
    // One animation serves all marks, so it is stepped once here, not once per mark; they all show
    // the same frame.
    mark_animation_.update();
}

void SkillZoneManager::update_traps() {
    step_zone_entries(traps_, [](int32_t, ZoneTrap& trap) {
        if (trap.toss_counter > 0)
            --trap.toss_counter;
        trap.trap.update();
        trap.toss.update();
        if (trap.glide_counter > 0)
            --trap.glide_counter;
        // The wheels turn only while the trap moves; the body animates either way.
        if (trap.wheels && trap.moving != 0)
            trap.wheel.update();
        return --trap.ticks <= 0;
    });
}

void SkillZoneManager::update_charges() {
    const int32_t player = Stage::get().get_player().get_oid();
    step_zone_entries(charges_, [player](int32_t, ZoneCharge& charge) {
        ++charge.elapsed;
        // The player's own charge does not expire here, however long it is held. Others are
        // dropped once elapsed exceeds full by more than CHARGE_GRACE, and the 64-bit sum cannot
        // overflow for a large full.
        return charge.oid != player && int64_t{charge.elapsed} > int64_t{charge.full} + CHARGE_GRACE;
    });
}

void SkillZoneManager::clear() {
    AuraManager::get().clear();
    SkillObjectManager::get().clear();
    SupportZoneManager::get().clear();
    mob_marks_.clear();
    char_marks_.clear();
    traps_.clear();
    snaps_.clear();
    charges_.clear();
    hammers_.clear();
    waves_.clear();
    effects_.clear();
    sweeps_.clear();
    charging_ = false;
    auto_charge_ = false;
    autoplay_hold_ = 0;
    recall_gap_ = 0;
}

void SkillZoneManager::draw(double view_x, double view_y, float alpha) const {
    // Later calls paint over earlier ones: traps lie at the bottom and marks come out on top. The
    // object and support managers get the view unrounded.
    const Point<int16_t> view(combat_clamp16(static_cast<int64_t>(view_x)), combat_clamp16(static_cast<int64_t>(view_y)));
    draw_traps(view, alpha);
    for (const ZoneEffect& snap : snaps_)
        snap.animation.draw(combat_offset(snap.position, view.x(), view.y()), alpha);
    SkillObjectManager::get().draw(view_x, view_y, alpha);
    SupportZoneManager::get().draw(view_x, view_y, alpha);
    draw_charges(view);
    draw_hammers(view, alpha);
    draw_sweeps(view, alpha);
    for (const ZoneEffect& effect : effects_)
        effect.animation.draw(
            DrawParams(combat_offset(effect.position, view.x(), view.y()), effect.scale, effect.scale), alpha);
    draw_waves(view, alpha);
    draw_marks(view, alpha);
}

void SkillZoneManager::draw_traps(Point<int16_t> view, float alpha) const {
    for (const auto& [id, trap] : traps_) {
        // A toss in flight replaces the trap's normal art. f runs from 0 to 1, and the hop term is
        // 0 at both ends. For a flight from (0, 100) to (80, 100) with 5 of 20 steps left, f is
        // 0.75, x is 60 and y is 100 - 9 - 11.25, cut to 79. Testing toss_length keeps the
        // division from a zero.
        if (trap.toss_counter > 0 && trap.toss_length > 0) {
            const double f = 1.0 - static_cast<double>(trap.toss_counter) / trap.toss_length;
            const double x = trap.origin.x() + (trap.position.x() - trap.origin.x()) * f;
            const double y =
                trap.origin.y() + (trap.position.y() - trap.origin.y() - TRAP_TOSS_RISE) * f - TRAP_TOSS_HOP * f * (1.0 - f);
            trap.toss.draw(combat_offset({}, static_cast<int32_t>(x) + view.x(), static_cast<int32_t>(y) + view.y()),
                           alpha);
            continue;
        }
        Point<int16_t> p = trap.position;
        // The trap slides in a straight line from glide_origin: from x 100 to x 200 with half the
        // steps left it is drawn at 150. Only the drawing is shifted, since position already holds
        // the end point.
        if (trap.glide_counter > 0 && trap.glide_length > 0) {
            const double g = 1.0 - static_cast<double>(trap.glide_counter) / trap.glide_length;
            const auto along = [g](int16_t from, int16_t to) {
                return static_cast<int16_t>(from + (to - from) * g);
            };
            p = {along(trap.glide_origin.x(), trap.position.x()), along(trap.glide_origin.y(), trap.position.y())};
        }
        const int32_t x = p.x() + view.x();
        const int32_t y = p.y() + view.y();
        if (!trap.wheels) {
            trap.trap.draw(combat_offset({}, x, y), alpha);
            continue;
        }
        // A scale of -1 across mirrors the art. Body and wheels share the same rise, and the
        // wheels sit 12 px to each side.
        const float flip = trap.mirrored ? -1.0f : 1.0f;
        trap.trap.draw(DrawParams(combat_offset({}, x, y - TRAP_WHEEL_RISE), flip, 1.0f), alpha);
        for (const int32_t side : {-TRAP_WHEEL_SPREAD, TRAP_WHEEL_SPREAD})
            trap.wheel.draw(DrawParams(combat_offset({}, x + side, y - TRAP_WHEEL_RISE), flip, 1.0f), alpha);
    }
}

void SkillZoneManager::draw_charges(Point<int16_t> view) const {
    for (const auto& [oid, charge] : charges_) {
        Point<int16_t> at;
        // A charge whose character is not on the map is skipped but kept, and shows again if the
        // character returns.
        if (!find_char(oid, at))
            continue;
        // A full of 0 counts as 1, so the division is sound and the charge is complete after its
        // first step.
        const float fraction =
            std::min(1.0f, static_cast<float>(charge.elapsed) / static_cast<float>(std::max(1, charge.full)));
        // Rounds to the nearest quarter: 0.3 gives stage 1, 0.4 gives 2, and 0.875 or more gives
        // 4. The result indexes glow, so it must stay within 0 to 4.
        const int32_t stage = std::min(4, static_cast<int32_t>(fraction * 4.0f + 0.5f));
        const int32_t x = at.x() + view.x();
        const int32_t y = at.y() + view.y();
        throw_art(charge.skill).glow[static_cast<size_t>(stage)].draw(combat_offset({}, x, y));
        ColorBox(42, 7, Text::BLACK, 0.55f).draw(combat_offset({}, x - 21, y - 97));
        // The fill is up to 40 px wide inside the 42 px box, so half a charge fills 20 px. It
        // turns red when full.
        ColorBox(static_cast<int16_t>(fraction * 40.0f), 5, fraction >= 1.0f ? Text::RED : Text::YELLOW, 0.95f)
            .draw(combat_offset({}, x - 20, y - 96));
    }
}

void SkillZoneManager::draw_marks(Point<int16_t> view, float alpha) const {
    const MapMobs& mobs = Stage::get().get_mobs();
    // A mark may wait for a monster that has not appeared, so the head is asked for only when the
    // monster is there.
    for (const auto& [oid, mark] : mob_marks_)
        if (mobs.contains(oid))
            mark_animation_.draw(combat_offset(mobs.get_mob_head(oid), view.x(), view.y() - MOB_MARK_RISE), alpha);
    for (const auto& [oid, mark] : char_marks_) {
        Point<int16_t> at;
        if (find_char(oid, at))
            mark_animation_.draw(combat_offset(at, view.x(), view.y() - CHAR_MARK_RISE), alpha);
    }
}

// On false the position is left as it was, so callers must test the result before using it.
bool SkillZoneManager::find_char(int32_t oid, Point<int16_t>& position) {
    const Player& player = Stage::get().get_player();
    if (oid == player.get_oid()) {
        position = player.get_position();
        return true;
    }
    if (const OtherChar* other = Stage::get().get_chars().get_char(oid)) {
        position = other->get_position();
        return true;
    }
    return false;
}

// Loads the art on first use and then answers from the cache, which clear() leaves alone. An
// unknown skill gets the shared empty art, so callers can draw without a test.
const SkillZoneManager::ThrowArt& SkillZoneManager::throw_art(int32_t skill) const {
    const auto found = throw_art_.find(skill);
    if (found != throw_art_.end())
        return found->second;
    const NxNode node = custom_skill_node(skill);
    // Only skills the archive holds are kept, so that ids the server makes
    // up cannot grow the cache.
    static const ThrowArt none;
    if (!node.exists())
        return none;
    ThrowArt art;
    // The archive names the glow stages by number from 0, one for each slot of the array.
    for (size_t stage = 0; stage < art.glow.size(); ++stage)
        art.glow[stage] = Texture(node["glow"][std::to_string(stage)]);
    art.link = Texture(node["link"]["0"]);
    return throw_art_.emplace(skill, std::move(art)).first->second;
}

}  // namespace pq
