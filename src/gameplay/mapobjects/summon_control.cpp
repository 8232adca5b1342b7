// The behaviour this client runs for the player's own summons: following the
// player, choosing targets, the attack cycle and the reports to the server.

#include "character/player/player.h"
#include "character/social/friendly_characters.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/mapobjects/summon.h"
#include "gameplay/mapobjects/summon_packets.h"

#include <algorithm>
#include <cmath>

namespace pq {

namespace {

// Circling: the ellipse's half width and half height, its height above the
// player, and its turn per step in radians.
constexpr double SUMMON_CIRCLE_HALF_WIDTH = 70.0;
// Screen y grows downwards, so the rise is subtracted from the player's y. With the player at y
// 200 the circle's centre is at 130 and the path runs from 102 to 158.
constexpr double SUMMON_CIRCLE_HALF_HEIGHT = 28.0;
constexpr double SUMMON_CIRCLE_RISE = 70.0;
constexpr double SUMMON_CIRCLE_TURN = 0.025;
constexpr double SUMMON_FULL_TURN = 6.28318530718;
// A row: behind the player's back, spaced apart, raised by 24, 42 or 60.
constexpr double SUMMON_ROW_BEHIND = 50.0;
constexpr double SUMMON_ROW_SPACING = 52.0;
constexpr double SUMMON_ROW_RISE = 24.0;
constexpr double SUMMON_ROW_STEP_UP = 18.0;
// Farther than this on either axis the summon jumps to its point.
constexpr double SUMMON_FOLLOW_JUMP = 500.0;
// The follow speed: a share of the distance per step, and the fastest step.
constexpr double SUMMON_FOLLOW_SHARE = 0.08;
constexpr double SUMMON_FOLLOW_MAX = 9.0;
// An attack may start again after the longer of this and the attack plus
// 600 ms.
constexpr int32_t SUMMON_MIN_ATTACK_CYCLE_MS = 1500;
constexpr int32_t SUMMON_ATTACK_RECOVERY_MS = 600;
// One update counts as 8 ms; the attack times divided by this give countdowns in steps.
constexpr int32_t SUMMON_STEP_MS = 8;

}  // namespace

// Runs once per step. Steering comes first because it sets the facing that the target search
// starts from. The position report comes last and works on its own step counter.
void Summon::update_controlled(Player& player, MapMobs& mobs, const MapChars& chars, int16_t index, int16_t count) {
    if (!active || state_ == DIE)
        return;
    follow(player, index, count);
    if (attacker_)
        update_attack(player, mobs, chars);
    // The counter restarts even when nothing is sent, so a summon that starts to move waits for
    // the next full interval.
    if (++move_report_steps_ < MOVE_REPORT_STEPS)
        return;
    move_report_steps_ = 0;
    const Point<int16_t> position = get_position();
    // The comparison is with the position last sent, not with the previous step, so slow movement
    // adds up until the next report.
    if (position != reported_position_ && movement_ != STAYS) {
        // The packet needs the old reported position as its starting point, so that field is
        // overwritten only afterwards.
        SummonMovePacket(oid, reported_position_, position, facing_right_).dispatch();
        reported_position_ = position;
    }
}

// Works out a target point for this summon's place among count, then sets speeds towards it. Only
// the long-distance jump writes the position directly.
void Summon::follow(const Player& player, int16_t index, int16_t count) {
    if (movement_ == STAYS) {
        phobj.hspeed = 0.0;
        phobj.vspeed = 0.0;
        return;
    }
    const Point<int16_t> p = player.get_position();
    const bool player_right = player.get_flip() == 1;
    // At least 1, because c is a divisor below and std::clamp needs an upper bound that is not
    // under the lower one.
    const int32_t c = std::max<int32_t>(count, 1);
    const int32_t d = std::clamp<int32_t>(index, 0, c - 1);
    double tx = 0.0;
    double ty = 0.0;
    if (movement_ == CIRCLES) {
        // Summons share the circle evenly: with three, index 1 is a third of a turn (2.094) ahead
        // of index 0. A full turn takes about 251 counts of steps_.
        const double angle = d * SUMMON_FULL_TURN / c + steps_ * SUMMON_CIRCLE_TURN;
        tx = p.x() + SUMMON_CIRCLE_HALF_WIDTH * std::cos(angle);
        ty = p.y() - SUMMON_CIRCLE_RISE + SUMMON_CIRCLE_HALF_HEIGHT * std::sin(angle);
    } else {
        // Centres the row: two summons get -26 and 26, three get -52, 0 and 52. The spread is not
        // mirrored with the player, so index 0 is the leftmost either way.
        const double spread = c == 1 ? 0.0 : (d - (c - 1) * 0.5) * SUMMON_ROW_SPACING;
        tx = p.x() + (player_right ? -SUMMON_ROW_BEHIND : SUMMON_ROW_BEHIND) + spread;
        // Heights repeat after three, so index 3 is raised by 24 again.
        ty = p.y() - SUMMON_ROW_RISE - (d % 3) * SUMMON_ROW_STEP_UP;
    }
    if (std::abs(tx - phobj.x) > SUMMON_FOLLOW_JUMP || std::abs(ty - phobj.y) > SUMMON_FOLLOW_JUMP) {
        // Clamped before the cast, since converting a double outside the 16-bit range is
        // undefined.
        set_position_xy(static_cast<int16_t>(std::clamp(std::trunc(tx), -32768.0, 32767.0)),
                        static_cast<int16_t>(std::clamp(std::trunc(ty), -32768.0, 32767.0)));
        // Clears the old follow speed so that it does not carry the summon off the point it has
        // just been put on.
        phobj.hspeed = 0.0;
        phobj.vspeed = 0.0;
        return;
    }
    // The speed shrinks with the distance, which gives a soft arrival: 50 px away gives 4 per
    // step, and from 112.5 px on the limit of 9 applies.
    phobj.hspeed = std::clamp(SUMMON_FOLLOW_SHARE * (tx - phobj.x), -SUMMON_FOLLOW_MAX, SUMMON_FOLLOW_MAX);
    phobj.vspeed = std::clamp(SUMMON_FOLLOW_SHARE * (ty - phobj.y), -SUMMON_FOLLOW_MAX, SUMMON_FOLLOW_MAX);
    // During an attack the facing stays towards the targets, because deliver_hit reports it when
    // the hit lands.
    if (state_ != ATTACK)
        facing_right_ = player_right;
}

// An attack has two timers: hit_countdown_ runs from its start to the hit, cooldown_ from its
// start to the next possible attack. The targets are chosen at the start and kept until the hit.
void Summon::update_attack(const Player& player, MapMobs& mobs, const MapChars& chars) {
    if (cooldown_ > 0)
        --cooldown_;
    if (hit_countdown_ > 0) {
        // No search happens while a hit is pending, nor in the step that delivers it, so targets_
        // is not replaced before it is used.
        if (--hit_countdown_ == 0)
            deliver_hit(mobs);
        return;
    }
    if (cooldown_ > 0 || state_ == SUMMONED)
        return;
    bool facing_left = !facing_right_;
    collect_mob_targets(mobs, facing_left, search_);
    bool found_chars = chars_in_range(player, chars, facing_left);
    // The other side is searched only when the faced side has neither mobs nor characters, so the
    // summon does not turn without need.
    if (search_.empty() && !found_chars) {
        facing_left = facing_right_;
        collect_mob_targets(mobs, facing_left, search_);
        found_chars = chars_in_range(player, chars, facing_left);
    }
    if (search_.empty() && !found_chars)
        return;
    facing_right_ = !facing_left;
    // Swapping hands over the list without copying and lets both vectors keep their buffers; the
    // next search clears what search_ receives here.
    targets_.swap(search_);
    char_targets_ = found_chars;
    set_state(ATTACK);
    // At least one step: a countdown of 0 reads as no hit pending, and the attack would never
    // land. A delay of 300 ms gives 37 steps.
    hit_countdown_ = static_cast<int16_t>(std::max<int32_t>(attack_after_ / SUMMON_STEP_MS, 1));
    // An attack of 600 ms gives 1200, so the minimum of 1500 applies and the wait is 187 steps;
    // one of 1200 ms gives 1800 and 225 steps.
    cooldown_ = static_cast<uint16_t>(
        std::max<int32_t>(SUMMON_MIN_ATTACK_CYCLE_MS, int32_t{attack_duration_} + SUMMON_ATTACK_RECOVERY_MS) / SUMMON_STEP_MS);
}

void Summon::deliver_hit(const MapMobs& mobs) {
    if (!targets_.empty() || char_targets_) {
        std::vector<SummonHit> hits;
        hits.reserve(targets_.size());
        // A mob that is dying is still hit; one that has left is not.
        for (const int32_t target : targets_) {
            if (mobs.contains(target))
                hits.push_back({target, mobs.get_mob_position(target)});
        }
        // With characters in range the packet goes out even when its mob list is empty.
        if (!hits.empty() || char_targets_)
            SummonAttackPacket(oid, !facing_right_, get_position(), hits).dispatch();
    }
    targets_.clear();
    char_targets_ = false;
}

// The stored range is for facing left. Facing right negates and swaps its sides, so -120..-10
// becomes 10..120.
Rectangle<int16_t> Summon::get_range(bool facing_left) const {
    Rectangle<int16_t> range = range_;
    if (!facing_left) {
        // Negating -32768 does not fit in 16 bits, so it becomes 32767.
        const auto mirror = [](int16_t v) { return static_cast<int16_t>(std::clamp(-int32_t{v}, -32768, 32767)); };
        range = Rectangle<int16_t>(mirror(range_.right()), mirror(range_.left()), range_.top(), range_.bottom());
    }
    const Point<int16_t> p = get_position();
    const auto moved = [](int16_t v, int16_t by) {
        // Saturates at the edge of the coordinate range, where wrapping round would turn the
        // rectangle inside out.
        return static_cast<int16_t>(std::clamp(int32_t{v} + by, -32768, 32767));
    };
    return Rectangle<int16_t>(moved(range.left(), p.x()), moved(range.right(), p.x()), moved(range.top(), p.y()),
                              moved(range.bottom(), p.y()));
}

std::vector<int32_t> Summon::find_mob_targets(const MapMobs& mobs, bool facing_left) const {
    std::vector<int32_t> out;
    collect_mob_targets(mobs, facing_left, out);
    return out;
}

// Fills out with the nearest living mobs in range, at most mob_count_ of them. It uses candidates_
// as scratch space although it is const, so two searches on one summon must not overlap.
void Summon::collect_mob_targets(const MapMobs& mobs, bool facing_left, std::vector<int32_t>& out) const {
    out.clear();
    candidates_.clear();
    const Rectangle<int16_t> range = get_range(facing_left);
    const Point<int16_t> p = get_position();
    for (const auto& [mob_oid, object] : mobs.get_mobs()) {
        const auto& mob = static_cast<const Mob&>(*object);
        if (!mob.is_alive() || !mob.is_in_range(range))
            continue;
        const Point<int16_t> m = mob.get_position();
        // Doubles, because the squares of 16-bit differences can exceed 32 bits.
        const double dx = m.x() - p.x();
        const double dy = m.y() - p.y();
        const auto order = static_cast<int32_t>(candidates_.size());
        // The distance is cut to whole pixels, so 10.2 and 10.9 count as equal and the order
        // decides.
        candidates_.push_back({static_cast<int32_t>(std::sqrt(dx * dx + dy * dy)), order, mob_oid});
    }
    // Equal distances keep the container's order (a stable sort would take
    // a heap buffer).
    std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    const size_t count = std::min<size_t>(candidates_.size(), mob_count_);
    for (size_t i = 0; i < count; ++i) out.push_back(candidates_[i].oid);
}

// Answers only whether some character can be hit; no target is recorded, and the first match ends
// the search.
bool Summon::chars_in_range(const Player& player, const MapChars& chars, bool facing_left) const {
    if (!player.pvp_enabled)
        return false;
    const Rectangle<int16_t> range = get_range(facing_left);
    if (range.empty())
        return false;
    for (const auto& [char_oid, object] : chars.get_chars()) {
        const auto& other = static_cast<const Char&>(*object);
        // The dead, the player and friendly characters do not start an attack.
        if (other.is_dead() || char_oid == player.get_oid() || is_friendly_character(player.get_party(), char_oid))
            continue;
        if (range.contains(other.get_position()))
            return true;
    }
    return false;
}

}  // namespace pq
