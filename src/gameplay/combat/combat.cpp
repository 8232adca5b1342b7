/*
 * Decides when the player's moves may be used, repeats a held one, and advances and draws the
 * hooks, ropes, domes, bullets and damage numbers on the map. Each update moves the effects,
 * counts the delays down, repeats the held move and then steps the timed queues, whose callbacks
 * are set in the constructor. The delays tie the parts together: update counts them and
 * is_move_ready reads them. Domes split characters and mobs into members and outsiders, which the
 * placement and character-hit checks respect. On a map change clear has to drop the effects, since
 * they refer to characters and mobs by oid.
 */
#include "gameplay/combat/combat.h"

#include "character/other_char.h"
#include "character/player/player.h"
#include "character/player/skill_pool.h"
#include "data/nx/nx_files.h"
#include "gameplay/combat/combat_geometry.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/custom_skills/skill_zone_manager.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/mapobjects/map_reactors.h"
#include "gameplay/physics/physics.h"
#include "render/texture.h"
#include "ui/widgets/key_mapping.h"

#include <algorithm>
#include <cmath>

namespace pq {

namespace {

// The chain of every hook is drawn with the link of this custom skill.
constexpr int32_t CHAIN_LINK_SKILL = 10004;
constexpr int16_t CHAIN_LINK_SPACING = 9;

// The point at share t of the way from a to b, with the fraction cut off. t is not clamped, so
// callers keep it within 0..1.
Point<int16_t> hook_lerp(Point<int16_t> a, Point<int16_t> b, double t) {
    return {static_cast<int16_t>(a.x() + (b.x() - a.x()) * t), static_cast<int16_t>(a.y() + (b.y() - a.y()) * t)};
}

// The texture is loaded on the first call and then kept, so drawing a chain does not look the node
// up again for each link.
const Texture& chain_link() {
    static const Texture link(custom_skill_node(CHAIN_LINK_SKILL)["link"]["0"]);
    return link;
}

}  // namespace

// The shape is a half ellipse above the centre with a flat strip of depth px below it. With radius
// 100 and height 80, a point at dx 60 has r = 0.6 and the root is 0.8, so the roof there is 64 px
// above the centre.
bool Combat::Dome::contains(Point<int16_t> p) const {
    const int32_t dx = p.x() - centre.x();
    if (p.y() > centre.y() + depth || std::abs(dx) > radius)
        return false;
    // A radius of 0 lets only dx 0 through the test above, and this choice avoids dividing by it.
    const double r = radius == 0 ? 0.0 : static_cast<double>(dx) / radius;
    const double top = centre.y() - height * std::sqrt(std::max(0.0, 1.0 - r * r));
    return p.y() >= top;
}

// The callbacks capture this, so the queues depend on the Combat object staying at its address.
Combat::Combat(Player& player, MapChars& chars, MapMobs& mobs, MapReactors& reactors, Physics& physics)
    : player_(player), chars_(chars), mobs_(mobs), reactors_(reactors), physics_(physics),
      attack_results_([this](const AttackResult& result) { show_attack_result(result); }),
      bullet_effects_([this](const BulletEffect& effect) { launch_bullet(effect); }),
      damage_effects_([this](const DamageEffect& effect) { apply_damage_effect(effect); }) {}

// Skills are built on first request and kept. Each sits behind its own pointer, so a returned
// reference stays valid when later ids are added.
SpecialMove& Combat::get_move(int32_t id) {
    if (id == 0)
        return regular_attack_;
    auto& slot = skills_[id];
    if (!slot)
        slot = std::make_unique<Skill>(id);
    return *slot;
}

// GOLD_EXPLOSION counts as an attack whatever its own is_attack says, so it waits for the attack
// delay and can be held.
bool Combat::is_attack_move(int32_t id) {
    return id == 0 || id == GOLD_EXPLOSION || get_move(id).is_attack();
}

// Moves that are not attacks are ignored here and leave an earlier held move in place. A
// held_move_ of 0 means that nothing is held, so update does not repeat the regular attack through
// it.
void Combat::hold_move(int32_t id) {
    if (id == GOLD_EXPLOSION || get_move(id).is_attack())
        held_move_ = id;
}

// The zone and object managers hear of every release, even of a move that is not the held one.
// Only the release of the held move itself stops the repetition.
void Combat::release_move(int32_t id) {
    SkillZoneManager::get().release_charge_of(id);
    SkillObjectManager::get().on_move_released(id);
    if (id != held_move_)
        return;
    held_move_ = 0;
    if (id == KEYDOWN_BOW || id == KEYDOWN_GUN)
        keydown_active_ = false;
}

// Three delays apply. A keydown skill waits for the attack delay before its first shot, but once
// keydown_active_ is set only keydown_delay_ spaces its shots. Other attacks wait for
// attack_delay_ and the remaining moves for skill_delay_. The player's own conditions are asked
// last.
bool Combat::is_move_ready(int32_t id) {
    if (id == KEYDOWN_BOW || id == KEYDOWN_GUN) {
        if (keydown_delay_ > 0 || (!keydown_active_ && attack_delay_ > 0))
            return false;
    } else if (is_attack_move(id)) {
        if (attack_delay_ > 0)
            return false;
    } else if (skill_delay_ > 0) {
        return false;
    }
    return can_use_move(id);
}

bool Combat::can_use_move(int32_t id) {
    return player_.can_use_move(get_move(id)) == SpecialMove::USABLE;
}

// Skips the effects while the same move is still within its echo steps, which update counts down;
// another id is shown at once.
void Combat::show_skill_echo(int32_t id) {
    if (echo_move_ == id && echo_steps_ >= 1)
        return;
    get_move(id).apply_use_effects(player_);
}

// Builds a fresh attack with the move's figures just to learn its range, so nothing is launched.
// box is written only when the result is true. compute_range takes a facing-left flag, hence the
// negation.
bool Combat::attack_box(int32_t move, bool facing_right, Rectangle<int16_t>& box) {
    SpecialMove& special = get_move(move);
    if (!special.is_attack())
        return false;
    Attack attack = player_.prepare_attack(special.is_skill());
    special.apply_stats(player_, attack);
    box = compute_range(attack, !facing_right);
    return true;
}

bool Combat::can_hit_mob(int32_t move, int32_t oid, bool facing_right) {
    Rectangle<int16_t> box;
    if (!attack_box(move, facing_right, box))
        return false;
    const Mob* mob = mobs_.get_mob(oid);
    return mob != nullptr && mob->is_alive() && mob->is_in_range(box);
}

bool Combat::can_hit_char(int32_t move, int32_t oid, bool facing_right) {
    if (!player_.pvp_enabled)
        return false;
    Rectangle<int16_t> box;
    return attack_box(move, facing_right, box) && can_hit_char_in(box, oid);
}

bool Combat::can_hit_char_in(const Rectangle<int16_t>& box, int32_t oid) const {
    if (!player_.pvp_enabled || box.empty())
        return false;
    const OtherChar* other = chars_.get_char(oid);
    return other != nullptr && !is_friendly(oid) && !dome_separates_char(oid) && box.contains(other->get_position());
}

// The point must lie inside each dome the player belongs to and outside each other one. A member
// of one of two domes may therefore not enter their overlap. With no domes only the anchor
// decides.
bool Combat::dome_allows_point(Point<int16_t> p) const {
    if (!SkillObjectManager::get().inside_anchor(p))
        return false;
    const int32_t me = player_.get_oid();
    return std::none_of(domes_.begin(), domes_.end(), [&](const Dome& dome) {
        return dome.contains(p) != (dome.member_chars.count(me) != 0);
    });
}

// True as soon as one dome holds exactly one of the two; sharing another dome does not make up for
// it.
bool Combat::dome_separates_char(int32_t char_id) const {
    const int32_t me = player_.get_oid();
    return std::any_of(domes_.begin(), domes_.end(), [&](const Dome& dome) {
        return (dome.member_chars.count(me) != 0) != (dome.member_chars.count(char_id) != 0);
    });
}

bool Combat::dome_separates_mob(int32_t oid) const {
    const int32_t me = player_.get_oid();
    return std::any_of(domes_.begin(), domes_.end(), [&](const Dome& dome) {
        return (dome.member_chars.count(me) != 0) != (dome.member_mobs.count(oid) != 0);
    });
}

bool Combat::dome_allows_standing(Point<int16_t> p) const {
    if (!dome_allows_point(p))
        return false;
    // The search for ground starts 10 px higher, so a foothold level with p or slightly above it
    // is still found. An id of 0 means there is none.
    const Point<int16_t> raised(p.x(), static_cast<int16_t>(p.y() - 10));
    return physics_.get_fht().get_fhid_below(raised.x(), raised.y()) != 0;
}

void Combat::update() {
    // Air jump: a request made during the skill delay waits for its end.
    if (skill_delay_ == 0 && player_.take_air_jump()) {
        // The delay is tested before the request is taken, so a waiting request is not used up
        // early. Without a chosen skill the choice falls on AIR_JUMP_SKILL if it has a level, else
        // on the knight's one.
        int32_t skill = player_.get_air_jump_skill();
        if (skill == 0)
            skill = player_.get_skill_level(AIR_JUMP_SKILL) > 0 ? AIR_JUMP_SKILL : AIR_JUMP_SKILL_KNIGHT;
        use_move(skill);
    }
    count_down(teleport_cooldown_);
    update_domes();
    update_hooks();
    SkillZoneManager::get().update();
    update_warnings();
    update_aims();
    if (grappling_)
        update_grapple();
    update_char_grapples();
    // Counted before the held move is looked at, so a delay that ends in this step lets the move
    // repeat in the same step.
    count_down(skill_delay_);
    count_down(attack_delay_);
    count_down(keydown_delay_);

    // Stuck-pose guard: an attack pose held this long with the key down ends.
    if ((held_move_ != 0 || player_.is_key_down(KeyAction::ATTACK)) && player_.is_attack_locked()) {
        // Stops at the limit instead of overflowing while the pose lasts.
        if (attack_hold_steps_ < INT16_MAX)
            ++attack_hold_steps_;
        if (attack_hold_steps_ > STUCK_POSE_STEPS)
            player_.cancel_attack();
    } else {
        attack_hold_steps_ = 0;
    }

    if (held_move_ != 0) {
        // Keydown skills repeat on their own delay even during an attack pose; other moves also
        // wait until the pose lock has ended.
        if (held_move_ == KEYDOWN_BOW || held_move_ == KEYDOWN_GUN) {
            if (keydown_delay_ == 0 && is_move_ready(held_move_))
                use_move(held_move_);
        } else if (attack_delay_ == 0 && !player_.is_attack_locked() && is_move_ready(held_move_)) {
            use_move(held_move_);
        }
    }
    count_down(echo_steps_);

    attack_results_.step(8);
    bullet_effects_.step(8);
    damage_effects_.step(8);
    bullets_.remove_if([this](BulletEffect& bullet) { return step_bullet(bullet); });
    damage_numbers_.remove_if([](DamageNumber& number) { return number.update(); });
    // The count falls before the test, so a note with 3 steps survives two updates and goes in the
    // third.
    const auto age = [](CritNote& note) { return --note.steps <= 0; };
    pending_crits_.remove_if(age);
    unconfirmed_hits_.remove_if(age);
}

// While a hook flies out its mob stays put; afterwards the mob is dragged along with the head.
// With 10 flight and 20 pull steps, steps 11 to 29 drag it, and step 30 sets it on the stop point
// at the caster's height, just before the hook is erased.
void Combat::update_hooks() {
    for (Hook& hook : hooks_) {
        ++hook.elapsed;
        hook.head.update();
        if (hook.mob == 0 || hook.elapsed <= hook.flight_steps || !mobs_.contains(hook.mob))
            continue;
        const Point<int16_t> p = hook_position(hook);
        Point<int16_t> caster = hook.target;
        if (player_.get_oid() == hook.caster)
            caster = player_.get_position();
        else if (const OtherChar* other = chars_.get_char(hook.caster))
            caster = other->get_position();
        // The stop point lies on the mob's side of the caster: for a target at x 200, a caster at
        // 500 and a stop distance of 60 it is 440. It is worked out anew each step, so it follows
        // a moving caster.
        const bool left = hook.target.x() < caster.x();
        const auto stop = static_cast<int16_t>(left ? caster.x() - hook.stop_distance : caster.x() + hook.stop_distance);
        // Used unchecked below, which relies on the contains test at the top of the loop.
        Mob* mob = mobs_.get_mob(hook.mob);
        if (hook.elapsed < hook.flight_steps + hook.pull_steps) {
            // Behind the hook, but never past the stop point.
            const int16_t x = left ? std::min(p.x(), stop) : std::max(p.x(), stop);
            mobs_.place_mob(physics_, hook.mob, {x, mob->get_position().y()}, false, nullptr);
        } else {
            mobs_.place_mob(physics_, hook.mob, {stop, caster.y()}, false, &player_.get_physics_object());
        }
    }
    std::erase_if(hooks_, [](const Hook& hook) { return hook.elapsed >= hook.flight_steps + hook.pull_steps; });
}

// The offset is stored for one facing and mirrored for the other: the default -11, -21 puts the
// hand 11 px right of an unflipped caster, or 11 px left of a flipped one, and 21 px up. If the
// caster is gone, the hook's target stands in for its position.
Point<int16_t> Combat::hook_hand_point(const Hook& hook) const {
    const NxNode hand = custom_skill_node(hook.skill)["throwHand"];
    const bool vector = hand.data_type() == NxNode::Type::VECTOR;
    const auto hx = static_cast<int16_t>(vector ? hand.x() : -11);
    const auto hy = static_cast<int16_t>(vector ? hand.y() : -21);
    Point<int16_t> caster = hook.target;
    if (player_.get_oid() == hook.caster)
        caster = player_.get_position();
    else if (const OtherChar* other = chars_.get_char(hook.caster))
        caster = other->get_position();
    return {static_cast<int16_t>(hook.flip ? caster.x() + hx : caster.x() - hx),
            static_cast<int16_t>(caster.y() + hy)};
}

// With 10 flight and 20 pull steps, step 5 is halfway out and step 15 is a quarter of the way
// back. Neither phase divides by 0: no flight skips the first branch, and no pull counts as fully
// back.
Point<int16_t> Combat::hook_position(const Hook& hook) const {
    const Point<int16_t> hand = hook_hand_point(hook);
    if (hook.elapsed < hook.flight_steps)
        return hook_lerp(hand, hook.target, static_cast<double>(hook.elapsed) / hook.flight_steps);
    const double back = hook.pull_steps <= 0 ? 1.0
                                             : std::min(1.0, static_cast<double>(hook.elapsed - hook.flight_steps) /
                                                                 hook.pull_steps);
    return hook_lerp(hook.target, hand, back);
}

// The order of the calls is the layering: domes lie at the back, bullets and damage numbers above
// them, and the ropes on top. Ropes start 35 px above the feet, and one whose character is gone is
// skipped.
void Combat::draw(double view_x, double view_y, float alpha) const {
    draw_domes(view_x, view_y, alpha);
    SkillZoneManager::get().draw(view_x, view_y, alpha);
    const auto vx = static_cast<int32_t>(std::lround(view_x));
    const auto vy = static_cast<int32_t>(std::lround(view_y));
    for (const Warning& warning : warnings_)
        warning.animation.draw(DrawParams(combat_offset(warning.position, vx, vy)), alpha);
    draw_hooks(view_x, view_y, alpha);
    draw_aims(view_x, view_y, alpha);
    for (const BulletEffect& bullet : bullets_)
        bullet.bullet.draw(view_x, view_y, alpha);
    for (const DamageNumber& number : damage_numbers_)
        number.draw(view_x, view_y, alpha);
    if (grappling_)
        draw_rope(grapple_skill_, combat_offset(player_.get_position(), 0, -35), grapple_target_, view_x, view_y, alpha);
    for (const CharGrapple& rope : char_grapples_) {
        if (const OtherChar* other = chars_.get_char(rope.oid))
            draw_rope(rope.skill, combat_offset(other->get_position(), 0, -35), rope.target, view_x, view_y, alpha);
    }
}

void Combat::draw_hooks(double view_x, double view_y, float alpha) const {
    const auto vx = static_cast<int16_t>(std::lround(view_x));
    const auto vy = static_cast<int16_t>(std::lround(view_y));
    for (const Hook& hook : hooks_) {
        const Point<int16_t> hand = hook_hand_point(hook);
        const Point<int16_t> head = hook_position(hook);
        // A chain of 90 px gives n = 10 and links 1 to 9, leaving out both ends; below 18 px no
        // link is drawn.
        const auto n = static_cast<int32_t>(combat_distance(hand, head) / CHAIN_LINK_SPACING);
        for (int32_t i = 1; i < n; ++i) {
            const Point<int16_t> p = hook_lerp(hand, head, static_cast<double>(i) / n);
            chain_link().draw(DrawParams(Point<int16_t>(static_cast<int16_t>(p.x() + vx), static_cast<int16_t>(p.y() + vy))));
        }
        hook.head.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(head.x() + vx), static_cast<int16_t>(head.y() + vy))),
                       alpha);
    }
}

void Combat::clear() {
    // A pull toward a point of the old map ends where the player stands.
    if (grappling_) {
        // The body's type and gravity were changed for the pull, so both must be restored here, as
        // dropping the flag alone would leave the player in the pulled state.
        PhysicsObject& body = player_.get_physics_object();
        body.type = grapple_saved_type_;
        body.clear_flag(PhysicsObject::NO_GRAVITY);
        grappling_ = false;
    }
    domes_.clear();
    SkillZoneManager::get().clear();
    warnings_.clear();
    hooks_.clear();
    aims_.clear();
    char_grapples_.clear();
    // The barriers are kept on the player's body, so emptying the lists here would not remove
    // them.
    player_.get_physics_object().barriers.clear();
    domes_active_ = false;
    // Pending hits, bullets and numbers look their mobs up by oid: on the new
    // map a reused oid would take a foreign hit. They go with the map; the
    // queue clocks and the move delays run on.
    attack_results_.clear();
    bullet_effects_.clear();
    damage_effects_.clear();
    bullets_.clear();
    damage_numbers_.clear();
    pending_crits_.clear();
    unconfirmed_hits_.clear();
}

}  // namespace pq
