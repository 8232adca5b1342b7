/*
 * Carries a mob's attack from choice to hit through two shared pieces of state, attack_index and
 * the shots list. try_attack and use_server_action both end in start_attack, which stores the
 * index and aim point; update_attack then steps the animation and releases one Shot from it.
 * update_shots flies the shots and check_shots tests them against a box, turning the first overlap
 * into a MobAttack. A finished shot stays in the list, flagged, until the next update_shots takes
 * its ball back for take_spare_ball.
 */
#include "gameplay/mapobjects/mob.h"

#include "app/game_clock.h"
#include "character/stats/random_between.h"

#include <algorithm>
#include <cmath>

// A mob's own attacks: the choice of a controlled mob, the relayed attacks of
// other clients' mobs, the attack's step and the shots it releases.
namespace pq {
namespace {

// The action byte of attack i is FIRST_ATTACK_ACTION + 2 i, plus 1 facing left.
constexpr int32_t FIRST_ATTACK_ACTION = 24;
// Index 8 facing left, 2 * 8 + 1, so the accepted action bytes run from 24 to 41.
constexpr int32_t LAST_ATTACK_OFFSET = 17;
constexpr double BALL_SPEED = 3.6;
constexpr double GROUND_BALL_SPEED = 3.0;
constexpr int32_t GROUND_BALL_START = 24;
constexpr int32_t AIM_RAISE = 30;
constexpr int32_t MAX_COOLDOWN_JITTER_MS = 500;

int16_t to16(double v) {
    // std::clamp lets a NaN through, and casting that to an integer is undefined.
    if (std::isnan(v))
        return 0;
    return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

// Sums are formed in 32 bits and pinned here, so 32700 + 508 gives 32767 instead of wrapping to
// the far side of the map.
int16_t sat16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

// The wider side of an attack's range.
int32_t reach(const Rectangle<int16_t>& range) {
    return std::max(std::abs(static_cast<int32_t>(range.left())), std::abs(static_cast<int32_t>(range.right())));
}

}  // namespace

void Mob::try_attack() {
    const MobTarget& aim = target();
    if (attacks.empty() || not_attack || !aim.attackable || dying || GameClock::now_ms() < next_attack_time)
        return;
    const Point<int16_t> p = get_position();
    const int32_t dx = aim.position.x() - p.x();
    const int32_t dy = aim.position.y() - p.y();
    // The lowest index whose range holds the target wins, and one next_attack_time then holds back
    // all the attacks.
    for (size_t i = 0; i < attacks.size(); ++i) {
        const Rectangle<int16_t>& range = attacks[i].range;
        if (dy < range.top() || dy > range.bottom())
            continue;
        // Ranges are stored for a mob facing left and are mirrored for a target on the right. With
        // left -100 and right 20, a dx of 60 is tested against -20 to 100.
        const int32_t lo = dx <= 0 ? range.left() : -range.right();
        const int32_t hi = dx <= 0 ? range.right() : -range.left();
        if (dx < lo || dx > hi)
            continue;
        flip = dx > 0;
        const int32_t middle = middle_y(p);
        // Offsets travel as quarters in a signed byte, reaching 508 pixels each way. The local aim
        // is rebuilt from the same rounded value, so a dx of 203 becomes 50 and aims at 200, just
        // as a receiver decodes it.
        const int32_t ax = std::clamp(dx / 4, -127, 127);
        const int32_t ay = std::clamp((aim.position.y() - middle - AIM_RAISE) / 4, -127, 127);
        const auto index = static_cast<int8_t>(i);
        start_attack(index, Point<int16_t>(sat16(p.x() + 4 * ax), sat16(middle + 4 * ay)));
        next_attack_time = GameClock::now_ms() + attacks[i].cooldown + random_between(0, MAX_COOLDOWN_JITTER_MS);
        const auto action = static_cast<uint8_t>(FIRST_ATTACK_ACTION + 2 * index + (flip ? 0 : 1));
        // Going through uint8_t keeps a negative ax from filling the high byte with sign bits: ax
        // -3 and ay 5 pack to 0x05FD.
        const auto aim_word = static_cast<int16_t>((static_cast<uint8_t>(ay) << 8) | static_cast<uint8_t>(ax));
        send_movement(1, action, aim_word);
        return;
    }
}

void Mob::start_attack(int8_t index, Point<int16_t> aim) {
    if (index < 0 || static_cast<size_t>(index) >= attacks.size() || dying)
        return;
    set_stance(STAND);
    // Starting over a running attack replaces it; if that one had not released yet, its shot never
    // appears, while shots already in the list fly on.
    attack_index = index;
    attack_steps = 0;
    attack_released = false;
    attack_target = aim;
    attacks[static_cast<size_t>(index)].animation.reset();
    phobj.hspeed = 0.0;
}

void Mob::use_server_action(uint8_t action, int16_t aim) {
    if (controlled || (action & 0x80) != 0)
        return;
    const int32_t b = action - FIRST_ATTACK_ACTION;
    if (b < 0 || b > LAST_ATTACK_OFFSET || static_cast<size_t>(b / 2) >= attacks.size())
        return;
    // FIRST_ATTACK_ACTION is even, so the byte's own parity gives the facing: 27 is attack 1
    // facing left.
    flip = (action & 1) == 0;
    const Point<int16_t> p = get_position();
    const auto ax = static_cast<int8_t>(static_cast<uint16_t>(aim) & 0xFF);
    const auto ay = static_cast<int8_t>(static_cast<uint16_t>(aim) >> 8);
    start_attack(static_cast<int8_t>(b / 2), Point<int16_t>(sat16(p.x() + 4 * ax), sat16(middle_y(p) + 4 * ay)));
}

void Mob::update_attack() {
    // Needs a running attack: an attack_index of -1 would index out of bounds.
    Attack& attack = attacks[static_cast<size_t>(attack_index)];
    const bool ended = attack.animation.update();
    if (attack_steps < UINT16_MAX)
        ++attack_steps;
    if (!attack_released) {
        // The end of the animation also releases, so an attack whose delay outlasts its animation
        // still fires.
        if (attack_steps < attack.after && !ended)
            return;
        attack_released = true;
        // Every shot starts from a kept ball, so copying this attack's ball
        // into it below allocates nothing, and an area shot (which draws no
        // ball) does not build an empty one either.
        Shot shot{.ball = take_spare_ball()};
        // Kept in the shot because attack_index returns to -1 while the shot may still be flying.
        shot.index = attack_index;
        shot.area = !attack.has_ball;
        const Point<int16_t> s = get_position();
        if (shot.area) {
            const int32_t x = s.x();
            const int32_t y = s.y();
            const Rectangle<int16_t>& r = attack.range;
            shot.box = flip ? Rectangle<int16_t>(sat16(x - r.right()), sat16(x - r.left()), sat16(y + r.top()),
                                                 sat16(y + r.bottom()))
                            : Rectangle<int16_t>(sat16(x + r.left()), sat16(x + r.right()), sat16(y + r.top()),
                                                 sat16(y + r.bottom()));
            shot.x = x;
            shot.y = y;
        } else if (!attack.ground) {
            const int32_t middle = middle_y(s);
            double dx = attack_target.x() - s.x();
            double dy = attack_target.y() - middle;
            double length = std::sqrt(dx * dx + dy * dy);
            // An aim point on the mob itself has no direction; the ball then flies the way the mob
            // faces, and the division below stays defined.
            if (length < 1.0) {
                dx = flip ? 1.0 : -1.0;
                dy = 0.0;
                length = 1.0;
            }
            shot.x = s.x();
            shot.y = middle;
            shot.speed_x = BALL_SPEED * dx / length;
            shot.speed_y = BALL_SPEED * dy / length;
            // Flies 40 past the aim or 80 past the reach, whichever is longer: aim 100 away and
            // reach 120 give 200, about 56 steps.
            shot.distance = std::max(length + 40.0, static_cast<double>(reach(attack.range) + 80));
        } else {
            const int32_t side = flip ? 1 : -1;
            shot.ground = true;
            shot.x = s.x() + GROUND_BALL_START * side;
            shot.y = s.y();
            shot.speed_x = GROUND_BALL_SPEED * side;
            // The start offset is taken off, so a reach of 120 leaves 112 to travel and ends about
            // 136 from the mob.
            shot.distance = std::max(40, reach(attack.range) + 16 - GROUND_BALL_START);
        }
        if (attack.has_ball)
            shot.ball = attack.ball;
        shots.push_back(std::move(shot));
    }
    if (ended && attack_released)
        attack_index = -1;
}

Animation Mob::take_spare_ball() {
    if (spare_balls.empty())
        return Animation();
    Animation ball = std::move(spare_balls.back());
    spare_balls.pop_back();
    return ball;
}

void Mob::update_shots() {
    // The kept balls and the shots share one count: room for both, so that
    // putting a ball back never grows the list past a count already seen.
    if (spare_balls.capacity() < spare_balls.size() + shots.size())
        spare_balls.reserve(std::max(spare_balls.size() + shots.size(), 2 * spare_balls.capacity()));
    // Balls must be moved out before the erase destroys their shots. Clearing at the start of the
    // step leaves an area shot open to check_shots from its release until the next call here.
    for (Shot& shot : shots) {
        if (shot.area || shot.done)
            spare_balls.push_back(std::move(shot.ball));
    }
    std::erase_if(shots, [](const Shot& shot) { return shot.area || shot.done; });
    for (Shot& shot : shots) {
        shot.x += shot.speed_x;
        shot.y += shot.speed_y;
        shot.distance -= std::sqrt(shot.speed_x * shot.speed_x + shot.speed_y * shot.speed_y);
        shot.ball.update();
        if (shot.distance <= 0.0)
            shot.done = true;
    }
}

MobAttack Mob::check_shots(const Rectangle<int16_t>& box) {
    if (!active)
        return MobAttack();
    for (Shot& shot : shots) {
        if (shot.done || shot.has_hit)
            continue;
        Rectangle<int16_t> area = shot.box;
        if (shot.ground)
            area = Rectangle<int16_t>(to16(shot.x - 22), to16(shot.x + 22), to16(shot.y - 40), to16(shot.y + 2));
        else if (!shot.area)
            area = Rectangle<int16_t>(to16(shot.x - 8), to16(shot.x + 8), to16(shot.y - 8), to16(shot.y + 8));
        if (!area.overlaps(box))
            continue;
        // A ground ball rolls on after its hit but cannot hit again; the other kinds end with it.
        if (shot.ground)
            shot.has_hit = true;
        else
            shot.done = true;
        const Attack& attack = attacks[static_cast<size_t>(shot.index)];
        MobAttack hit;
        hit.watk = attack.magic ? 0 : attack.damage;
        hit.matk = attack.magic ? attack.damage : 0;
        hit.mobid = id;
        hit.oid = oid;
        // Four steps back along the flight, so the origin stays on the side the ball came from: x
        // 300 at speed 3.6 gives 285.
        hit.origin = shot.area ? get_position() : Point<int16_t>(to16(shot.x - 4 * shot.speed_x), to16(shot.y));
        hit.valid = true;
        hit.magic = attack.magic;
        hit.index = static_cast<uint8_t>(shot.index);
        return hit;
    }
    return MobAttack();
}

}  // namespace pq
