// The custom server's combat displays: boss warnings, domes (drawn, and
// handed to the physics of the player and the mobs), heals and drains,
// other characters' moving skills with their grapple ropes, and the
// critical-hit reports that pair with the player's own hits.

#include "gameplay/combat/combat.h"

#include "app/string_utils.h"
#include "character/other_char.h"
#include "character/player/player.h"
#include "data/nx/nx_files.h"
#include "gameplay/combat/combat_geometry.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/stage/stage.h"
#include "render/solid_shapes.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace pq {

namespace {

// This caps the screen shake alone. The warning art still runs for its full duration.
constexpr int32_t LONGEST_WARNING_SHAKE_MS = 3000;
constexpr int32_t ROPE_LINK_SPACING = 5;

// The distance is truncated before it is compared with this, so a character less than 17 pixels
// from the target counts as arrived.
constexpr double ROPE_ARRIVAL = 16.0;
constexpr float ROPE_OPACITY = 0.9f;

// The hook at the end of a rope: the custom skill's own "ball", read once
// per id, else the grapple skill's.
const Animation& rope_hook(int32_t skill) {
    if (is_custom_skill(skill)) {
        // References to elements of an unordered_map stay valid when it grows, so the returned
        // hook survives later insertions for other skills.
        static std::unordered_map<int32_t, Animation> custom;
        auto found = custom.find(skill);
        if (found == custom.end())
            found = custom.emplace(skill, Animation(custom_skill_node(skill)["ball"])).first;
        return found->second;
    }
    static const Animation fixed(nx_skill["1310.img"]["skill"]["13101003"]["ball"]);
    return fixed;
}

// The shapes of every dome as one object sees them; the vector keeps its
// storage from step to step.
template <typename IsMember>
void fill_dome_shapes(std::vector<DomeShape>& shapes, const std::vector<Combat::Dome>& domes, IsMember is_member) {
    shapes.clear();
    for (const Combat::Dome& dome : domes) {
        shapes.push_back(DomeShape{static_cast<double>(dome.centre.x()), static_cast<double>(dome.centre.y()),
                                   static_cast<double>(dome.radius), static_cast<double>(dome.height),
                                   static_cast<double>(dome.depth), is_member(dome)});
    }
}

}  // namespace

// Turns milliseconds into update steps of 8 ms: 1000 gives 125. The result is at least 1, even for
// zero or negative input, so callers that want such durations refused must test for them first, as
// the warnings and domes do.
int32_t Combat::steps_of(int32_t ms) {
    return ms > 15 ? ms / 8 : 1;
}

// Missing art or a duration of zero or less drops the whole warning, the screen shake included.
void Combat::show_boss_warning(int32_t mob_id, Point<int16_t> position, int32_t duration_ms) {
    const NxNode node = nx_mob[zero_pad(mob_id, 7) + ".img"];
    const NxNode art = node["warn"];
    if (art.size() == 0 || duration_ms <= 0)
        return;
    warnings_.push_back(Warning{Animation(art), position, steps_of(duration_ms)});
    const int16_t strength = combat_clamp16(node["info"]["warnShake"].get_integer(0));
    if (strength > 0)
        Stage::get().shake_screen(strength, std::min(duration_ms, LONGEST_WARNING_SHAKE_MS), 0);
}

// The count falls before the removal test, so a warning of 125 steps is dropped in its 125th
// update.
void Combat::update_warnings() {
    for (Warning& warning : warnings_) {
        warning.animation.update();
        --warning.steps;
    }
    std::erase_if(warnings_, [](const Warning& warning) { return warning.steps <= 0; });
}

// Replaces the dome of the same id. The old one is erased before the values are tested, so a call
// with a duration, radius or height below 1 removes a dome and adds none.
void Combat::set_dome(int32_t id, int32_t owner, int32_t skill, Point<int16_t> centre, int16_t radius, int16_t height,
                      int16_t depth, int32_t duration_ms, const std::vector<int32_t>& member_chars,
                      const std::vector<int32_t>& member_mobs) {
    std::erase_if(domes_, [id](const Dome& dome) { return dome.id == id; });
    if (duration_ms < 1 || radius < 1 || height < 1)
        return;
    Dome dome;
    dome.id = id;
    dome.owner = owner;
    dome.centre = centre;
    dome.radius = radius;
    dome.height = height;
    dome.depth = depth;
    dome.steps = steps_of(duration_ms);
    // Both member lists are kept for lookup by object id in update_domes, which decides from them
    // who is flagged as a member.
    dome.member_chars.insert(member_chars.begin(), member_chars.end());
    dome.member_mobs.insert(member_mobs.begin(), member_mobs.end());
    domes_.push_back(std::move(dome));

    // One animation and one pair of art sizes serve the whole list, so the latest dome set decides
    // how every dome is drawn.
    const NxNode node = custom_skill_node(skill);
    dome_animation_ = Animation(node["dome"]);
    dome_art_radius_ = combat_clamp16(node["artRadius"].get_integer(0));
    dome_art_height_ = combat_clamp16(node["artHeight"].get_integer(0));
}

// Ages the domes, then rewrites the barrier list of the player and of each mob in every step. A
// mob that appears while a dome stands therefore gets its barriers in the next step, and an
// expired dome disappears from all lists together.
void Combat::update_domes() {
    for (Dome& dome : domes_)
        --dome.steps;
    std::erase_if(domes_, [](const Dome& dome) { return dome.steps <= 0; });
    // The step in which the last dome goes still empties every list once.
    if (domes_.empty() && !domes_active_)
        return;
    dome_animation_.update();
    const int32_t me = player_.get_oid();
    fill_dome_shapes(player_.get_physics_object().barriers, domes_,
                     [me](const Dome& dome) { return dome.member_chars.count(me) != 0; });
    for (const auto& [oid, object] : mobs_.get_mobs()) {
        const int32_t mob = oid;
        fill_dome_shapes(object->get_physics_object().barriers, domes_,
                         [mob](const Dome& dome) { return dome.member_mobs.count(mob) != 0; });
    }
    // Remembers whether this step left barriers behind. After the last dome ends, one more pass
    // clears the lists and sets this to false; from then on the early return skips the walk over
    // the mobs.
    domes_active_ = !domes_.empty();
}

void Combat::draw_domes(double view_x, double view_y, float alpha) const {
    const auto vx = static_cast<int32_t>(std::lround(view_x));
    const auto vy = static_cast<int32_t>(std::lround(view_y));
    for (const Dome& dome : domes_) {
        // The art is stretched to the size of the dome: a radius of 300 over an art radius of 200
        // gives a scale of 1.5. Without a positive art size the scale stays 1, which also avoids
        // dividing by zero.
        const float xscale = dome_art_radius_ > 0 ? static_cast<float>(dome.radius) / dome_art_radius_ : 1.0f;
        const float yscale = dome_art_height_ > 0 ? static_cast<float>(dome.height) / dome_art_height_ : 1.0f;
        dome_animation_.draw(DrawParams(combat_offset(dome.centre, vx, vy), xscale, yscale), alpha);
    }
}

void Combat::show_char_heal(int32_t oid, int32_t amount, int32_t skill) {
    Char* character = find_char(oid);
    if (character == nullptr)
        return;
    // The player's own amount is not shown from here, but the drain effect below plays for the
    // player as well as for others.
    if (oid != player_.get_oid())
        character->show_heal(amount);
    if (skill == 0)
        return;
    const NxNode drain = custom_skill_node(skill)["drain"];
    if (drain.exists())
        character->show_attack_effect(Animation(drain), 1);
}

void Combat::show_char_move(int32_t oid, int32_t skill, uint8_t level, uint8_t kind, Point<int16_t> from,
                            Point<int16_t> to) {
    OtherChar* other = chars_.get_char(oid);
    if (other == nullptr)
        return;
    // Kinds 3 and 4 turn the character first, because the facing is read back below to choose the
    // flip of the map effects. Other kinds keep the facing as it was.
    other->set_skill_level(skill, level);
    if (kind == 3)
        other->set_direction(false);
    else if (kind == 4)
        other->set_direction(true);
    SpecialMove& move = get_move(skill);
    move.apply_use_effects(*other);
    move.apply_action(*other, Attack::MAGIC);
    show_movement_effects(skill, kind, from, to, other->get_flip() != 0);
    if (custom_skill_move_kind(skill) != "grapple" || from == to)
        return;
    // A character has at most one rope, so a new grapple replaces one that is still being drawn.
    const auto old = std::find_if(char_grapples_.begin(), char_grapples_.end(),
                                  [oid](const CharGrapple& rope) { return rope.oid == oid; });
    if (old != char_grapples_.end())
        char_grapples_.erase(old);
    // The rope lives for the travel time at 11 pixels a step plus 40 spare steps: 330 pixels give
    // 70. This limit ends the rope if the character never reaches the target.
    char_grapples_.push_back(
        CharGrapple{oid, skill, to, combat_clamp16(40 + static_cast<int64_t>(combat_distance(from, to) / 11.0))});
}

void Combat::update_char_grapples() {
    for (CharGrapple& rope : char_grapples_)
        --rope.steps;
    // A rope ends when its steps run out, its character leaves or the character arrives. The null
    // test must come before the position is read.
    std::erase_if(char_grapples_, [this](const CharGrapple& rope) {
        const OtherChar* other = chars_.get_char(rope.oid);
        return rope.steps <= 0 || other == nullptr ||
               std::trunc(combat_distance(other->get_position(), rope.target)) <= ROPE_ARRIVAL;
    });
}

void Combat::draw_rope(int32_t skill, Point<int16_t> from, Point<int16_t> to, double view_x, double view_y,
                       float alpha) const {
    const auto vx = static_cast<int32_t>(std::lround(view_x));
    const auto vy = static_cast<int32_t>(std::lround(view_y));
    // Links sit about 5 pixels apart and both ends are left out: 103 pixels give n = 20 and 19
    // links. When the points coincide n is 0 and the loop does not run, so nothing is divided by
    // zero.
    const auto n = static_cast<int32_t>(combat_distance(from, to) / ROPE_LINK_SPACING);
    const ColorBox link(2, 2, Text::DUSTY_BROWN, ROPE_OPACITY);
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    for (int32_t i = 1; i < n; ++i) {
        const auto x = static_cast<int64_t>(from.x() + i * dx / n) + vx;
        const auto y = static_cast<int64_t>(from.y() + i * dy / n) + vy;
        link.draw(DrawParams(combat_clamp16(x), combat_clamp16(y)));
    }
    rope_hook(skill).draw(DrawParams(combat_offset(to, vx, vy), from.x() < to.x() ? -1.0f : 1.0f, 1.0f), alpha);
}

// The report and the hit it belongs to can come in either order. If the hit has already landed,
// its note is found here and the critical number is added; otherwise the report waits in
// pending_crits_ until apply_damage_effect meets a hit with the same mob and damage.
void Combat::apply_crit_report(int32_t oid, int32_t damage, int32_t value) {
    const auto hit = std::find_if(unconfirmed_hits_.begin(), unconfirmed_hits_.end(),
                                  [&](const CritNote& note) { return note.mob == oid && note.damage == damage; });
    if (hit == unconfirmed_hits_.end()) {
        pending_crits_.push_back(CritNote{oid, damage, value, NOTE_STEPS});
        return;
    }
    // The note is used up before the value and the mob are tested, so a report that shows nothing
    // still cannot match a second time.
    unconfirmed_hits_.erase(hit);
    if (value <= 0 || !mobs_.contains(oid))
        return;
    // The ordinary number was already shown at head height when the hit landed, so the critical
    // one starts a row higher.
    const Point<int16_t> head = mobs_.get_mob_head(oid);
    DamageNumber number(DamageNumber::CRITICAL, value, combat_clamp16(head.y() - DamageNumber::row_height(true)));
    number.set_x(head.x());
    damage_numbers_.push_back(std::move(number));
}

}  // namespace pq
