// Aims of the custom skills: an aim shows the skill's target line for a
// while, then fires the move (own aims) or waits for the caster's attack
// (other characters' aims).

#include "gameplay/combat/combat.h"

#include "character/other_char.h"
#include "character/player/player.h"
#include "data/cache/skill_data.h"
#include "gameplay/combat/combat_geometry.h"
#include "gameplay/combat/combat_packets.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "render/solid_shapes.h"

#include <algorithm>
#include <cmath>

namespace pq {

namespace {

// The aim line starts this far in front of the caster and this far up.
constexpr int32_t AIM_FORWARD = 34;
// Subtracted from y, because screen y grows downward: a caster at y 200 gets a line at y 184.
constexpr int32_t AIM_RISE = 16;
constexpr int32_t AIM_FALLBACK_REACH = 630;

// Mirrors the forward offset by facing: a caster at (500, 200) facing left starts the line at
// (466, 184), facing right at (534, 184).
Point<int16_t> aim_start(Point<int16_t> caster, bool to_left) {
    return combat_offset(caster, to_left ? -AIM_FORWARD : AIM_FORWARD, -AIM_RISE);
}

}  // namespace

// Other characters' aims share the list, so a filled list alone does not mean that the player is
// aiming.
bool Combat::has_own_aim() const {
    return std::any_of(aims_.begin(), aims_.end(), [](const Aim& aim) { return aim.own; });
}

// The use effects, the pose, the skill delay and the cooldown are all applied here, when the aim
// begins. The targets and the damage are worked out only when update_aims counts the aim down and
// applies the move.
void Combat::start_aim(SpecialMove& move) {
    const int32_t id = move.get_id();
    face_target();
    const Attack attack = player_.prepare_attack(true);
    move.apply_use_effects(player_);
    move.apply_action(player_, attack.type);
    player_.set_afterimage(id);
    skill_delay_ = SKILL_DELAY;
    const int32_t book_level = player_.get_skill_level(id);
    // Started at aim time; resolve_attack skips its custom cooldown while an aim fires.
    if (const int32_t cooldown = SkillData::get(id).get_cooldown(book_level); cooldown > 0)
        player_.add_cooldown(id, cooldown);

    const NxNode node = custom_skill_node(id);
    Aim aim;
    aim.caster = player_.get_oid();
    aim.own = true;
    aim.move = id;
    // The level also picks the range stats in aim_range, so a book level of 0 is raised to 1.
    aim.level = std::max(1, book_level);
    aim.to_left = attack.toleft;
    aim.far = custom_aim_kind(id) == "far";
    // Remembered so that update_aims can drop the aim if the player changes weapons before it
    // fires.
    aim.weapon_type = player_.get_weapon_type();
    aim.animation = Animation(node["aim"]);
    if (aim.far)
        retarget_aim(aim);
    // An archive's aim time can be any integer: the steps are computed wide
    // and clamped before they become an int32.
    const double factor = std::max(static_cast<double>(player_.get_attack_speed_factor()), 0.1);
    // Milliseconds become 8 ms steps, shortened by a faster attack speed: 350 ms gives 43 steps at
    // factor 1.0 (43.75 cut off) and 31 at factor 1.4. The lower bound of 1 keeps a zero or
    // negative time from giving a count that is already spent.
    const double steps = std::trunc(static_cast<double>(node["aimTime"].get_integer(DEFAULT_AIM_TIME)) / factor * 0.125);
    aim.steps = static_cast<int32_t>(std::clamp(steps, 1.0, static_cast<double>(INT32_MAX)));
    aims_.push_back(std::move(aim));

    AimSkillPacket(id, static_cast<uint8_t>(std::clamp(book_level, 0, 255)),
                   static_cast<uint8_t>(player_.get_attack_speed()), attack.toleft)
        .dispatch();
}

// Works in two passes: the first animates, retargets and counts down every aim, the second takes
// out those that have run down. Firing inside the first loop could change the list while it is
// being walked.
void Combat::update_aims() {
    for (Aim& aim : aims_) {
        aim.animation.update();
        if (aim.far && !aim_target_valid(aim))
            retarget_aim(aim);
        --aim.steps;
    }
    // The index moves on only past a running aim; after an erase the next aim has already slid
    // into the same place.
    for (size_t i = 0; i < aims_.size();) {
        if (aims_[i].steps > 0) {
            ++i;
            continue;
        }
        // Moved out and erased before firing, so the aim is gone from the list and no reference
        // into it is held while apply_move runs.
        const Aim done = std::move(aims_[i]);
        aims_.erase(aims_.begin() + static_cast<std::ptrdiff_t>(i));
        // A caster that died, climbed or changed weapons since lets the aim go.
        if (!done.own || player_.is_dead() || player_.is_climbing() || player_.get_weapon_type() != done.weapon_type)
            continue;
        // These three members hand the lock to resolve_attack, which has no aim parameter. They
        // are reset right after the call, or the next ordinary attack would be taken for a firing
        // aim.
        aim_mob_target_ = done.mob_target;
        aim_char_target_ = done.char_target;
        firing_aim_ = true;
        apply_move(get_move(done.move));
        firing_aim_ = false;
        aim_mob_target_ = 0;
        aim_char_target_ = 0;
    }
}

// Builds a probe attack from the caster's present position and the facing stored in the aim, so
// the box follows a moving caster but does not turn with it.
Rectangle<int16_t> Combat::aim_range(const Aim& aim) const {
    Attack probe;
    if (aim.own) {
        probe.origin = player_.get_position();
    } else if (const OtherChar* caster = chars_.get_char(aim.caster)) {
        probe.origin = caster->get_position();
    }
    probe.range = SkillData::get(aim.move).get_stats(aim.level).range;
    probe.hrange = 1.0f;
    // Always the wider (ranged) margin, and never the ammunition reach.
    probe.type = Attack::RANGED;
    probe.bullet = 0;
    probe.skill = aim.move;
    return compute_range(probe, aim.to_left);
}

// Locks the farthest candidate in the aim's box. Both targets are cleared first, so an empty
// search leaves the aim unlocked, and at most one of the two is ever set.
void Combat::retarget_aim(Aim& aim) const {
    aim.mob_target = 0;
    aim.char_target = 0;
    const Rectangle<int16_t> box = aim_range(aim);
    Point<int16_t> caster;
    if (aim.own) {
        caster = player_.get_position();
    } else if (const OtherChar* other = chars_.get_char(aim.caster)) {
        caster = other->get_position();
    }
    const Point<int16_t> reference = aim_start(caster, aim.to_left);
    bool found = false;
    uint16_t farthest = 0;
    // Only a strictly farther candidate replaces the choice: with distances 200, 450 and 450 the
    // first 450 stays. The found flag lets a candidate at distance 0 be taken.
    const auto consider = [&](int32_t oid, Point<int16_t> position, bool is_char) {
        const uint16_t d = combat_target_distance(reference, position);
        if (found && d <= farthest)
            return;
        found = true;
        farthest = d;
        aim.mob_target = is_char ? 0 : oid;
        aim.char_target = is_char ? oid : 0;
    };
    for (const auto& [oid, object] : mobs_.get_mobs()) {
        const auto& mob = static_cast<const Mob&>(*object);
        if (mob.is_alive() && mob.is_in_range(box) && !(aim.own && dome_separates_mob(oid)))
            consider(oid, mob.get_position(), false);
    }
    // Characters are tested as single points against the box, and only with the player's PvP flag
    // on.
    if (!player_.pvp_enabled || box.empty())
        return;
    // The player is looked at apart from the other characters, and only for someone else's aim,
    // since an own aim must not lock its caster.
    if (!aim.own && box.contains(player_.get_position()))
        consider(player_.get_oid(), player_.get_position(), true);
    for (const auto& [oid, object] : chars_.get_chars()) {
        if (oid == aim.caster || !box.contains(object->get_position()))
            continue;
        // Friends and domes are filtered for own aims only; for another caster the friend test,
        // which is relative to the player, would say nothing.
        if (aim.own && (is_friendly(oid) || dome_separates_char(oid)))
            continue;
        consider(oid, object->get_position(), true);
    }
}

// A lock holds while its target exists and stays in the box, which is rebuilt on each call; a mob
// must also be alive. With no target the answer is false, so update_aims searches again every step
// for an unlocked far aim.
bool Combat::aim_target_valid(const Aim& aim) const {
    const Rectangle<int16_t> box = aim_range(aim);
    if (aim.mob_target != 0) {
        const Mob* mob = mobs_.get_mob(aim.mob_target);
        return mob != nullptr && mob->is_alive() && mob->is_in_range(box);
    }
    if (aim.char_target != 0) {
        const Char* target = find_char(aim.char_target);
        return target != nullptr && !box.empty() && box.contains(target->get_position());
    }
    return false;
}

// Gives the far end of the line: the locked mob's hit point, a point 30 px above a locked
// character's position, or a point straight ahead when nothing is locked or the target is gone.
Point<int16_t> Combat::aim_point(const Aim& aim) const {
    Point<int16_t> caster;
    if (aim.own) {
        caster = player_.get_position();
    } else if (const OtherChar* other = chars_.get_char(aim.caster)) {
        caster = other->get_position();
    }
    const auto height = combat_clamp16(int32_t{caster.y()} - AIM_RISE);
    if (aim.mob_target != 0 && mobs_.contains(aim.mob_target))
        return mobs_.get_mob_hit_point(aim.mob_target, height);
    if (const Char* target = aim.char_target == 0 ? nullptr : find_char(aim.char_target))
        return combat_offset(target->get_position(), 0, -30);
    const Rectangle<int16_t>& range = SkillData::get(aim.move).get_stats(aim.level).range;
    // A range whose left edge is -400 gives 34 + 400 = 434 px; a range without a forward edge
    // falls back to 34 + 630 = 664 px.
    const int32_t reach = AIM_FORWARD + (range.left() < 0 && !range.empty() ? -range.left() : AIM_FALLBACK_REACH);
    return {combat_clamp16(aim.to_left ? int32_t{caster.x()} - reach : int32_t{caster.x()} + reach), height};
}

void Combat::draw_aims(double view_x, double view_y, float alpha) const {
    const auto vx = static_cast<int32_t>(std::lround(view_x));
    const auto vy = static_cast<int32_t>(std::lround(view_y));
    for (const Aim& aim : aims_) {
        if (!aim.far)
            continue;
        Point<int16_t> caster;
        if (aim.own) {
            caster = player_.get_position();
        } else if (const OtherChar* other = chars_.get_char(aim.caster)) {
            caster = other->get_position();
        }
        const Point<int16_t> from = aim_start(caster, aim.to_left);
        const Point<int16_t> to = aim_point(aim);
        // One dot for about every 2 px: a line of 300 px has n = 150 and so 151 dots, both ends
        // included.
        const auto n = static_cast<int32_t>(combat_distance(from, to) * 0.5);
        // Swings between 0.4 and 0.9 as the steps run down, one beat in about 12.6 steps or 100
        // ms.
        const auto pulse = static_cast<float>(std::sin(aim.steps * 0.5) * 0.25 + 0.65);
        const bool locked = aim.mob_target != 0 || aim.char_target != 0;
        const ColorBox shadow(3, 3, Text::BLACK, locked ? 0.35f * pulse : 0.2f * pulse);
        const ColorBox dot(2, 1, Text::RED, locked ? pulse : 0.5f * pulse);
        const double dx = to.x() - from.x();
        const double dy = to.y() - from.y();
        for (int32_t i = 0; i <= n; ++i) {
            // The divisor is at least 1, so a line shorter than 2 px draws a single dot instead of
            // dividing by zero.
            const double t = static_cast<double>(i) / std::max(n, 1);
            const auto x = static_cast<int32_t>(from.x() + dx * t) + vx;
            const auto y = static_cast<int32_t>(from.y() + dy * t) + vy;
            shadow.draw(DrawParams(combat_clamp16(x - 1), combat_clamp16(y - 1)));
            dot.draw(DrawParams(combat_clamp16(x), combat_clamp16(y)));
        }
        if (locked)
            aim.animation.draw(DrawParams(combat_offset(to, vx, vy)), alpha);
    }
}

}  // namespace pq
