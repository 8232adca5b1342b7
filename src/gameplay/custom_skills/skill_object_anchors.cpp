// The anchors, tethers and drag trails of the skill object manager, and the
// release of the player's own anchor.

#include "gameplay/custom_skills/skill_object_manager.h"

#include "character/player/player.h"
#include "gameplay/combat/combat.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/physics/physics.h"
#include "gameplay/stage/stage.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_reader.h"
#include "net/packet_writer.h"
#include "render/solid_shapes.h"
#include "render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pq {
namespace {

// The player's own drag of its anchor is corrected by the server only when
// it strays this far.
constexpr int16_t OWN_DRAG_SLACK_X = 40;
constexpr int16_t OWN_DRAG_SLACK_Y = 20;
// Trails join when they lie this close.
constexpr int32_t TRAIL_JOIN_AGE = 49;
constexpr int32_t TRAIL_JOIN_HEIGHT = 3;
constexpr int32_t TRAIL_JOIN_GAP = 4;
constexpr int32_t TRAIL_SPARK_COOLDOWN = 8;
// A dragged anchor neither climbs nor falls a step higher than this.
constexpr int32_t ANCHOR_STEP_HEIGHT = 12;

// A sagging chain of link images from a to b.
void draw_link_chain(const Texture& link, Point<int16_t> a, Point<int16_t> b, int32_t count, double slack) {
    // The loop runs from 1 to count - 1, so neither end point gets an image. A count of 2 draws
    // one link in the middle, and a smaller count draws nothing.
    for (int32_t i = 1; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double x = a.x() + t * (b.x() - a.x());
        // The sag is a parabola added to the straight line: zero at both ends and equal to slack
        // halfway. With a slack of 15, t = 0.5 adds 4 * 15 * 0.25 = 15 to y, and t = 0.25 adds
        // 11.25.
        const double y = a.y() + t * (b.y() - a.y()) + 4.0 * slack * t * (1.0 - t);
        link.draw(DrawParams(static_cast<int16_t>(x), static_cast<int16_t>(y)));
    }
}

double chain_distance(Point<int16_t> a, Point<int16_t> b) {
    return std::hypot(static_cast<double>(b.x()) - a.x(), static_cast<double>(b.y()) - a.y());
}

// The shifts are 64-bit, so callers can combine the view with their own lifts and the sum is
// clamped once, here, instead of wrapping round in 16 bits.
Point<int16_t> chain_shifted(Point<int16_t> p, int64_t dx, int64_t dy) {
    return {skill_clamp16(p.x() + dx), skill_clamp16(p.y() + dy)};
}

}  // namespace

bool SkillObjectManager::player_anchored() const {
    return anchors_.count(Stage::get().get_player().get_oid()) != 0;
}

// Tests a square around the centre, edges included, not a circle. With no anchor on the player the
// answer is true, so an unanchored player is not limited by it.
bool SkillObjectManager::inside_anchor(Point<int16_t> point) const {
    const auto found = anchors_.find(Stage::get().get_player().get_oid());
    if (found == anchors_.end())
        return true;
    const SkillAnchor& anchor = found->second;
    return std::abs(int32_t{point.x()} - anchor.centre.x()) <= anchor.radius &&
           std::abs(int32_t{point.y()} - anchor.centre.y()) <= anchor.radius;
}

// Strict counterpart of inside_anchor: a point exactly on the edge is not outside, and without an
// anchor nothing is. The margin widens the square sideways only; the height is still measured
// against the bare radius.
bool SkillObjectManager::outside_anchor(Point<int16_t> point, int16_t margin) const {
    const auto found = anchors_.find(Stage::get().get_player().get_oid());
    if (found == anchors_.end())
        return false;
    const SkillAnchor& anchor = found->second;
    return std::abs(int32_t{point.x()} - anchor.centre.x()) > int32_t{anchor.radius} + margin ||
           std::abs(int32_t{point.y()} - anchor.centre.y()) > anchor.radius;
}

// Keeps x at least 12 inside the left and right edges of the player's anchor. With the centre at
// 500 and a radius of 100, an x of 700 becomes 588 and an x of 300 becomes 412. Without an anchor
// x comes back unchanged.
int16_t SkillObjectManager::clamp_to_anchor(int16_t x) const {
    const auto found = anchors_.find(Stage::get().get_player().get_oid());
    if (found == anchors_.end())
        return x;
    const SkillAnchor& anchor = found->second;
    // The upper bound first, so a radius below 12 gives the lower one.
    int32_t kept = std::min<int32_t>(x, int32_t{anchor.centre.x()} + anchor.radius - 12);
    kept = std::max<int32_t>(kept, int32_t{anchor.centre.x()} - anchor.radius + 12);
    return skill_clamp16(kept);
}

// Returns whether the player is anchored, not whether a packet went out: true also covers the
// calls that are held back. The anchor itself stays in anchors_ here; it goes when set_anchor gets
// a duration of zero or less, or when update_anchors runs it out.
bool SkillObjectManager::try_release_anchor(int32_t skill_id) {
    if (!player_anchored()) {
        // Finding no anchor disarms the release, so a later anchor needs a fresh on_move_released
        // before it can be let go.
        release_armed_ = false;
        return false;
    }
    // Both conditions must be met before a request is sent. Repeated calls therefore send nothing
    // until on_move_released has armed the release and the cooldown has dropped below 1.
    if (release_cooldown_ >= 1 || !release_armed_)
        return true;
    PacketWriter packet(ANCHOR_RELEASE);
    packet.write_int(skill_id);
    packet.dispatch();
    release_cooldown_ = RELEASE_COOLDOWN;
    return true;
}

// Arms try_release_anchor, and does so for anchor skills alone; letting go of another skill leaves
// the flag as it was.
void SkillObjectManager::on_move_released(int32_t skill_id) {
    if (is_anchor_skill(skill_id))
        release_armed_ = true;
}

// Creates, replaces or removes the anchor of one character. A duration of zero or less means
// removal; otherwise the new anchor takes the place of an earlier one whole, with its animations
// started anew.
void SkillObjectManager::set_anchor(PacketReader& reader) {
    SkillAnchor anchor;
    anchor.character = reader.read_int();
    anchor.skill = reader.read_int();
    anchor.centre = reader.read_point();
    anchor.radius = reader.read_short();
    const int32_t duration = reader.read_int();
    anchor.bubble = reader.read_int();
    anchor.bubble_max = reader.read_int();
    Player& player = Stage::get().get_player();
    // Worked out up front because anchor is moved into the map further down, while both the
    // removal and the creation path still need the answer.
    const bool own = anchor.character == player.get_oid();
    if (duration <= 0) {
        if (const auto found = anchors_.find(anchor.character); found != anchors_.end()) {
            // The break effect plays only if the stored anchor still had bubble left, and at the
            // stored centre, not the one in the packet. It has to come before the erase, which
            // makes found invalid.
            if (found->second.bubble > 0)
                add_effect(anchor.skill, "break", found->second.centre, 300, false, 0);
            anchors_.erase(found);
        }
        // Frees the body at once instead of leaving it tied until the next update_leash.
        if (own)
            player.get_physics_object().leash_active = false;
        return;
    }
    anchor.ticks_left = Combat::steps_of(duration);
    const NxNode node = custom_skill_node(anchor.skill);
    anchor.sword = Animation(node["sword"]);
    anchor.bubble_art = Animation(node["bubble"]);
    anchors_.insert_or_assign(anchor.character, std::move(anchor));
    // A new anchor of the player starts the cooldown too, so try_release_anchor cannot ask for its
    // release straight away.
    if (own)
        release_cooldown_ = RELEASE_COOLDOWN;
}

// Updates the bubble of an existing anchor; for a character without one the packet is read and
// dropped. The anchor stays when the bubble reaches zero, and draw_anchors then leaves out the
// bubble image.
void SkillObjectManager::change_bubble(PacketReader& reader) {
    const int32_t character = reader.read_int();
    const int32_t bubble = reader.read_int();
    const int32_t bubble_max = reader.read_int();
    reader.read_int();
    const auto found = anchors_.find(character);
    if (found == anchors_.end())
        return;
    SkillAnchor& anchor = found->second;
    const int32_t old = anchor.bubble;
    anchor.bubble = bubble;
    anchor.bubble_max = bubble_max;
    // Fires on the change from positive to zero or less, so repeated zero updates do not replay
    // the effect. It shows at the character, or at the anchor's centre if the character has no
    // known position.
    if (old >= 1 && bubble <= 0)
        add_effect(anchor.skill, "break", character_position(character).value_or(anchor.centre), 360, false, 0);
}

void SkillObjectManager::drag_anchor(PacketReader& reader) {
    const int32_t character = reader.read_int();
    const int32_t skill = reader.read_int();
    const Point<int16_t> centre = reader.read_point();
    const auto found = anchors_.find(character);
    if (found == anchors_.end())
        return;
    SkillAnchor& anchor = found->second;
    // The player's own anchor is already moved locally by pull_by_tether, so small differences are
    // ignored to keep it from jumping back and forth. An offset of 40 across or 20 in height is
    // still kept; one more on either axis takes the server's centre. No trail is added here, since
    // the local drag adds its own.
    if (Stage::get().is_player(character)) {
        if (std::abs(int32_t{anchor.centre.x()} - centre.x()) > OWN_DRAG_SLACK_X ||
            std::abs(int32_t{anchor.centre.y()} - centre.y()) > OWN_DRAG_SLACK_Y)
            anchor.centre = centre;
        return;
    }
    const Point<int16_t> old = anchor.centre;
    anchor.centre = centre;
    add_trail(character, skill, old, centre, true);
}

// Stores one tether per owner, so a new one replaces the old. The whole packet is read before the
// duration is looked at, and a duration of zero or less removes the owner's tether.
void SkillObjectManager::set_tether(PacketReader& reader) {
    SkillTether tether;
    tether.owner = reader.read_int();
    tether.skill = reader.read_int();
    tether.target_is_char = reader.read_byte() != 0;
    tether.target_id = reader.read_int();
    tether.length = reader.read_short();
    tether.pull_speed_max = reader.read_short();
    tether.anchored_percent = reader.read_short();
    const int32_t duration = reader.read_int();
    if (duration <= 0) {
        tethers_.erase(tether.owner);
        return;
    }
    tether.ticks_left = Combat::steps_of(duration);
    // The target is looked up at once so that draw_tethers has an end point before the first
    // update_tethers.
    const TargetPoint resolved = resolve_target(tether.target_is_char, tether.target_id, {});
    tether.target = resolved.point;
    tether.target_found = resolved.found;
    tethers_.insert_or_assign(tether.owner, tether);
}

// Records the ground covered by one drag as a horizontal span at the height of the destination. It
// either stretches the key's latest trail or starts a new one, and can add effects at both ends. A
// drag that goes nowhere leaves no mark.
void SkillObjectManager::add_trail(int32_t key, int32_t skill, Point<int16_t> from, Point<int16_t> to, bool show) {
    if (from == to)
        return;
    const int16_t y = to.y();
    const int16_t left = std::min(from.x(), to.x());
    const int16_t right = std::max(from.x(), to.x());
    // Searching from the back finds the newest trail of this key. If that one does not fit, older
    // ones are not tried and a new trail begins.
    const auto same_key = std::find_if(trails_.rbegin(), trails_.rend(),
                                       [key](const DragTrail& trail) { return trail.key == key; });
    // The spans may overlap or leave a gap of up to 4 on either side. A trail from 100 to 140
    // takes in a drag from 143 to 150, as 140 + 4 >= 143, and becomes 100 to 150. A drag starting
    // at 145 opens a new trail.
    if (same_key != trails_.rend() && same_key->age <= TRAIL_JOIN_AGE &&
        std::abs(int32_t{same_key->y} - y) <= TRAIL_JOIN_HEIGHT && int32_t{same_key->right} + TRAIL_JOIN_GAP >= left &&
        int32_t{right} >= int32_t{same_key->left} - TRAIL_JOIN_GAP) {
        same_key->left = std::min(same_key->left, left);
        same_key->right = std::max(same_key->right, right);
        // Joining renews life and age but leaves y alone, so a slow slope is measured against the
        // trail's first height and splits off once it differs by more than 3.
        same_key->life = DragTrail::LIFE;
        same_key->age = 0;
    } else {
        trails_.push_back({key, left, right, y, DragTrail::LIFE, 0});
    }
    if (show && skill > 0) {
        const bool mirrored = from.x() < to.x();
        add_effect(skill, "spark", to, 200, mirrored, 0);
        add_effect(skill, "dust", from, 320, mirrored, 0);
    }
}

// Draws the player towards the tether's target once the horizontal distance exceeds the tether's
// length; height plays no part. An anchored player is pulled at a reduced or changed rate and,
// near the edge of the anchor, takes the anchor along.
void SkillObjectManager::pull_by_tether(Player& player, const SkillTether& tether) {
    if (player.is_dead() || player.is_climbing())
        return;
    const Point<int16_t> at = player.get_position();
    const int32_t dx = int32_t{tether.target.x()} - at.x();
    if (std::abs(dx) <= tether.length)
        return;
    const int64_t excess = std::abs(dx) - int64_t{tether.length};
    // The speed grows with the overshoot up to the tether's maximum. An excess of 10 gives 10 * 6
    // + 60 = 120, which becomes a step of 120 * 8 / 1000 = 0.96 below.
    double speed = static_cast<double>(std::min<int64_t>(excess * 6 + 60, tether.pull_speed_max));
    const auto anchor = anchors_.find(player.get_oid());
    const bool anchored = anchor != anchors_.end();
    // A percentage of zero or less brings the speed to zero, and the step check then returns
    // before the body or the anchor is touched.
    if (anchored)
        speed = speed * std::max<int16_t>(0, tether.anchored_percent) / 100.0;
    const double step = speed * 8.0 / 1000.0;
    if (step <= 0.0)
        return;
    const int32_t d = dx > 0 ? 1 : -1;
    PhysicsObject& body = player.get_physics_object();
    // Multiplying by d gives the body's speed towards the target. A player already moving that way
    // faster than the step keeps its speed; one moving slower or away is set to the step.
    if (step > d * body.hspeed)
        body.hspeed = d * step;
    if (!anchored)
        return;

    SkillAnchor& held = anchor->second;
    // The anchor moves only when the player is within 6 of its edge on the side of the pull, or
    // past it. With a radius of 100, a centre of 500 and a pull to the right, that starts at x =
    // 594.
    if ((int32_t{at.x()} - held.centre.x()) * d < int32_t{held.radius} - 6)
        return;
    // Centres are whole numbers, so a small step is raised to 1; otherwise a weak pull would round
    // to 0 and the anchor would never move.
    const int64_t move = std::max<int64_t>(1, std::llround(step));
    const int16_t new_x = skill_clamp16(held.centre.x() + move * d);
    // The search for ground starts 12 above the centre so that a step upwards is found as well as
    // one down. If the ground differs by more than 12, the anchor stays where it is.
    const Point<int16_t> floor =
        Stage::get().get_physics().get_y_below({new_x, skill_clamp16(int64_t{held.centre.y()} - ANCHOR_STEP_HEIGHT)});
    if (std::abs(int32_t{floor.y()} - held.centre.y()) > ANCHOR_STEP_HEIGHT)
        return;
    const Point<int16_t> old = held.centre;
    held.centre = {new_x, floor.y()};
    bool show = false;
    // Limits how often the spark and dust appear while the drag goes on. The trail itself is still
    // extended on every move.
    if (trail_spark_cooldown_ <= 0) {
        trail_spark_cooldown_ = TRAIL_SPARK_COOLDOWN;
        show = true;
    }
    add_trail(player.get_oid(), tether.skill, old, held.centre, show);
}

// Ages every anchor by one step and drops the expired ones. Running out this way plays no break
// effect, unlike a removal through set_anchor.
void SkillObjectManager::update_anchors() {
    for (auto it = anchors_.begin(); it != anchors_.end();) {
        SkillAnchor& anchor = it->second;
        anchor.sword.update();
        anchor.bubble_art.update();
        if (--anchor.ticks_left <= 0)
            it = anchors_.erase(it);
        else
            ++it;
    }
}

void SkillObjectManager::update_tethers() {
    Player& player = Stage::get().get_player();
    for (auto it = tethers_.begin(); it != tethers_.end();) {
        SkillTether& tether = it->second;
        const TargetPoint resolved = resolve_target(tether.target_is_char, tether.target_id, tether.target);
        tether.target = resolved.point;
        tether.target_found = resolved.found;
        // The lifetime is checked before the pull, so a tether does not pull on its last step. The
        // loop continues right after the erase because the tether reference is no longer valid.
        if (--tether.ticks_left <= 0) {
            it = tethers_.erase(it);
            continue;
        }
        if (tether.owner == player.get_oid() && tether.target_found)
            pull_by_tether(player, tether);
        ++it;
    }
}

void SkillObjectManager::update_trails() {
    std::erase_if(trails_, [](DragTrail& trail) {
        ++trail.age;
        return --trail.life <= 0;
    });
}

// Copies the player's anchor into the physics body. It must run again after the centre changes, or
// the body would stay tied to the old place. A dead player is untied even though the anchor stays
// in the map.
void SkillObjectManager::update_leash() {
    Player& player = Stage::get().get_player();
    PhysicsObject& body = player.get_physics_object();
    const auto found = anchors_.find(player.get_oid());
    if (found == anchors_.end() || player.is_dead()) {
        body.leash_active = false;
        return;
    }
    body.leash_active = true;
    body.leash_x = found->second.centre.x();
    body.leash_y = found->second.centre.y();
    body.leash_radius = found->second.radius;
}

void SkillObjectManager::draw_trails(Point<int16_t> view) const {
    for (const DragTrail& trail : trails_) {
        // The trail is at full strength while life is 156 or more and then fades evenly: a life of
        // 78 gives 0.5, so the dark line is drawn at 0.2.
        const float fade = std::min(1.0f, static_cast<float>(trail.life) / 156.0f);
        const int16_t width = skill_clamp16(std::max<int32_t>(2, int32_t{trail.right} - trail.left));
        const int16_t x = skill_clamp16(int64_t{trail.left} + view.x());
        ColorBox(width, 2, Text::BLACK, fade * 0.4f).draw(DrawParams(x, skill_clamp16(int64_t{trail.y} - 1 + view.y())));
        ColorBox(width, 1, Text::WHITE, fade * 0.25f).draw(DrawParams(x, skill_clamp16(int64_t{trail.y} + 1 + view.y())));
    }
}

void SkillObjectManager::draw_tethers(Point<int16_t> view) const {
    for (const auto& [owner, tether] : tethers_) {
        const auto owner_at = character_position(owner);
        if (!owner_at)
            continue;
        const Point<int16_t> a = chain_shifted(*owner_at, view.x(), int64_t{view.y()} - 40);
        const Point<int16_t> b = chain_shifted(tether.target, view.x(), view.y());
        const double d = chain_distance(a, b);
        // One link for about every 8 of distance: 100 gives 12. The cap is applied before the
        // cast, and the minimum of 2 keeps one link visible when the ends meet.
        const int32_t count = std::max(2, static_cast<int32_t>(std::min(d * 0.125, 1e5)));
        // The chain sags by up to 30 when the ends meet and is straight at full length or beyond.
        // A length of 200 at a distance of 100 gives 15. The lower bound of 1 avoids dividing by
        // zero.
        const double slack = std::max(0.0, 1.0 - d / std::max<int16_t>(1, tether.length)) * 30.0;
        draw_link_chain(Texture(custom_skill_node(tether.skill)["link"]["0"]), a, b, count, slack);
    }
}

void SkillObjectManager::draw_anchors(Point<int16_t> view, float alpha) const {
    for (const auto& [character, anchor] : anchors_) {
        // The sword is drawn before the character is looked up, so it stays visible when the
        // character's position is unknown; the chain and the bubble are then left out.
        anchor.sword.draw(DrawParams(chain_shifted(anchor.centre, view.x(), view.y())), alpha);
        const auto character_at = character_position(character);
        if (!character_at)
            continue;
        const Point<int16_t> a = chain_shifted(anchor.centre, int64_t{view.x()} - 2, int64_t{view.y()} - 34);
        const Point<int16_t> b = chain_shifted(*character_at, view.x(), int64_t{view.y()} - 40);
        const double d = chain_distance(a, b);
        const int32_t count = std::max(2, static_cast<int32_t>(std::min(d / 7.0, 1e5)));
        const double slack = std::max(0.0, 1.0 - d / std::max<int16_t>(1, anchor.radius)) * 40.0;
        draw_link_chain(Texture(custom_skill_node(anchor.skill)["link"]["0"]), a, b, count, slack);
        if (anchor.bubble > 0) {
            // The share of bubble left sets the opacity from 0.45 up to 1. A bubble of 30 out of
            // 60 gives 0.45 + 0.55 * 0.5 = 0.725. A maximum of zero counts as 1, so the division
            // holds.
            const float strength =
                std::min(1.0f, static_cast<float>(anchor.bubble) / static_cast<float>(std::max(1, anchor.bubble_max)));
            anchor.bubble_art.draw(DrawParams(chain_shifted(*character_at, view.x(), view.y()), 0.45f + 0.55f * strength),
                                   alpha);
        }
    }
}

}  // namespace pq
