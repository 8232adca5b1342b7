/*
 * Advances a mob step by step and carries out what the server or the player's skills order for it.
 * update() runs timers, fades and removal, then hands a living mob to update_movement, which works
 * through holding statuses, lures, attacks and stance forces before the physics moves it. A
 * controlled mob picks its own stances in next_move and reports them with send_movement; the
 * others take their place from apply_server_move. Pushes share pushing, push_hold and push_guard,
 * which update_push winds down after each physics move. kill() and die() use the roll counters set
 * by the damage code.
 */
#include "gameplay/mapobjects/mob.h"

#include "app/game_clock.h"
#include "character/stats/random_between.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/custom_skills/support_zone_manager.h"
#include "gameplay/physics/physics.h"
#include "gameplay/physics/quill_log.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"

#include <algorithm>
#include <cmath>
#include <string>

// The mob's step: timers, fading, statuses, lures, attacks and movement, and
// the movement report of a controlled mob (opcode 188).
namespace pq {
namespace {

// The uint16_t counts here are in steps, 125 to the second. For this long after a push or a
// placement the mob neither attacks nor follows a lure.
constexpr uint16_t PUSH_HOLD = 125;
// While this runs, a move by another client is written to the log as coming right after our pull
// or push.
constexpr uint16_t PUSH_GUARD = 190;
constexpr uint16_t SLIDE_GIVE_UP = 375;
constexpr uint16_t NEXT_CHOICE_AFTER = 200;
constexpr uint16_t PLACEMENT_STEP_COUNT = 75;
constexpr int16_t DIE_DELAY = 125;
// A roll older than this, about 1.5 s, no longer delays a death.
constexpr uint16_t ROLL_STILL_COMING = 189;
constexpr int64_t STATUS_MS = 1800;
constexpr float FADE_STEP = 0.025f;
constexpr double SLIDE_FRICTION = 0.25;
constexpr double HIT_FORCE_GROUND = 0.2;
constexpr double HIT_FORCE_AIR = 0.1;
constexpr double JUMP_FORCE = 5.0;
// A flying mob keeps at least this far above its floor.
constexpr int16_t FLY_CEILING = 50;
constexpr int16_t BATTLE_FLY_CEILING = 90;
// A lure closer than this stops the mob.
constexpr int32_t LURE_NEAR = 12;
// Status bits a cancel erases from the map besides the tinting ones.
constexpr uint32_t CANCEL_ERASES = 0x7Fu | 0xF800u | (1u << 18) | (1u << 19) | (1u << 21) | (1u << 22) | (1u << 24) |
                                   (1u << 25) | (1u << 26) | (1u << 28);

int16_t speed_on_wire(double speed) {
    // Internal speeds are pixels per step, sent as pixels per second: 2.0 becomes 250. The clamp
    // comes before the cast because 300.0 would give 37500, which does not fit int16.
    return static_cast<int16_t>(std::lround(std::clamp(speed * 125.0, -30000.0, 30000.0)));
}

std::string xy(int32_t x, int32_t y) {
    return std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

void Mob::send_movement(uint8_t flag, uint8_t action, int16_t aim) const {
    if (!controlled)
        return;
    // Splitting the unsigned form avoids sign extension: an aim of -2 is 0xFFFE and goes out as
    // 0xFE, then 0xFF.
    const auto aim_bits = static_cast<uint16_t>(aim);
    PacketWriter packet(MOVE_MONSTER);
    packet.write_int(oid);
    packet.write_short(1);
    packet.write_byte(static_cast<int8_t>(flag));
    packet.write_byte(static_cast<int8_t>(action));
    packet.write_byte(0);
    packet.write_byte(0);
    packet.write_byte(static_cast<int8_t>(aim_bits & 0xFF));
    packet.write_byte(static_cast<int8_t>(aim_bits >> 8));
    packet.skip(13);
    packet.write_point(get_position());
    packet.write_byte(1);
    packet.write_byte(0);
    packet.write_short(phobj.get_x());
    packet.write_short(phobj.get_y());
    packet.write_short(speed_on_wire(phobj.hspeed));
    packet.write_short(speed_on_wire(phobj.vspeed));
    packet.write_short(static_cast<int16_t>(phobj.fhid));
    // The facing rides on the stance number: 1 is added when the mob is not flipped.
    packet.write_byte(static_cast<int8_t>(stance + (flip ? 0 : 1)));
    packet.write_short(1);
    packet.dispatch();
}

int8_t Mob::update(const Physics& physics) {
    if (!active)
        return get_layer();
    update_shots();
    // A hit stop freezes the animation, the timers and the movement alike, while the shots above
    // go on.
    if (hit_stop > 0) {
        --hit_stop;
        return get_layer();
    }
    bool animation_ended = false;
    if (Animation* animation = stance_animation()) {
        animation_ended = animation->update();
        if (animation_ended && stance == DIE)
            removed = true;
    }
    // The count stops at its maximum; wrapping to 0 would make an old roll look fresh to kill().
    if (steps_since_roll < UINT16_MAX)
        ++steps_since_roll;
    if (push_guard > 0)
        --push_guard;
    if (push_hold > 0)
        --push_hold;
    // The setters that ask for this have no Physics at hand, so the search for the floor waits for
    // the next step.
    if (settle) {
        settle = false;
        physics.get_fht().settle_on_floor(phobj);
    }
    if (die_delay > 0) {
        --die_delay;
        // The hit that kill() waited for has not come in time, so the death starts without it. If
        // apply_damage was first, die() has already zeroed die_delay.
        if (die_delay == 0 && dying && stance != DIE && !fading_out)
            die();
    }
    if (fading_out) {
        last_opacity = opacity;
        opacity -= FADE_STEP;
        // The test uses the opacity before this step, so the mob goes one step after it has faded
        // to about nothing: from 1.0 that takes about 41 steps.
        if (last_opacity < FADE_STEP) {
            opacity = 0.0f;
            last_opacity = 0.0f;
            fading_out = false;
            removed = true;
        }
    } else if (fading_in) {
        last_opacity = opacity;
        opacity += FADE_STEP;
        if (last_opacity > 1.0f - FADE_STEP) {
            opacity = 1.0f;
            last_opacity = 1.0f;
            fading_in = false;
        }
    }
    // Both the end of the DIE animation and the end of a fade-out lead here within the same step.
    if (removed) {
        deactivate();
        return REMOVE;
    }
    // A mob without any art has nothing to show or move; it only lives
    // until it is killed or faded out.
    if (animations.empty())
        return get_layer();
    effects.update();
    if (hp_bar_visible) {
        if (hp_bar_time > 8) {
            hp_bar_time -= 8;
        } else {
            hp_bar_visible = false;
            hp_bar_time = 0;
        }
    }
    // A dying mob gets no physics move, so a push under way has to be ended here or its slide
    // state would stay set.
    if (dying) {
        end_slide_on_death(physics);
        return get_layer();
    }
    return update_movement(physics, animation_ended);
}

void Mob::end_slide_on_death(const Physics& physics) {
    pushing = false;
    phobj.friction = 1.0;
    // With the last position equal to the current one, drawing between the two shows no leftover
    // motion.
    phobj.last_x = phobj.x;
    phobj.last_y = phobj.y;
    physics.get_fht().update_fh(phobj);
}

// Stands in for the reports at the end of update_movement, which a stunned, frozen or rooted mob
// does not reach. One report in three steps is one every 24 ms.
void Mob::report_every_third_step() {
    if (controlled && pushing) {
        ++step_count;
        if (step_count % 3 == 0)
            send_movement(1, 0, 0);
    }
}

int8_t Mob::update_movement(const Physics& physics, bool animation_ended) {
    // Stun and freeze share one deadline and end together here if no cancel has come by then. Root
    // has no deadline and holds until cancel_status clears it.
    if ((stunned || frozen) && status_deadline != 0 && GameClock::now_ms() >= status_deadline) {
        if (stunned)
            statuses.erase(STUN);
        if (frozen)
            statuses.erase(FREEZE);
        stunned = false;
        frozen = false;
        status_deadline = 0;
        step_count = 0;
        next_move();
    }
    if (stunned || frozen || rooted) {
        attack_index = -1;
        if (stance != STAND)
            set_stance(STAND);
        phobj.hforce = 0.0;
        phobj.vforce = 0.0;
        // A held mob gives no force of its own but still goes through the physics, so it can fall
        // or finish a slide.
        physics.move_object(phobj);
        update_push();
        report_every_third_step();
        return get_layer();
    }

    bool lured = false;
    bool zone_lure = false;
    if (controlled && !pushing && push_hold == 0 && can_move && attack_index < 0 && stance != HIT) {
        const Point<int16_t> position = get_position();
        Point<int16_t> lure;
        zone_lure = SupportZoneManager::get().lure_target(position, boss, lure);
        // A support zone goes first; the puppet is asked only when no zone lures the mob.
        lured = zone_lure || SkillObjectManager::get().puppet_lure(position, lure);
        if (lured) {
            const int32_t dx = lure.x() - position.x();
            if (std::abs(dx) > LURE_NEAR) {
                // Only a change of stance or direction is reported, not each step of the walk.
                if (stance != MOVE || flip != (dx > 0)) {
                    set_stance(MOVE);
                    flip = dx > 0;
                    send_movement(1, 0, 0);
                }
                if (can_fly)
                    fly_direction = lure.y() > phobj.y + 10 ? 2 : (lure.y() < phobj.y - 40 ? 1 : 0);
            } else if (stance != STAND) {
                set_stance(STAND);
                send_movement(1, 0, 0);
            }
            // Held at 0, the count never passes NEXT_CHOICE_AFTER, so next_move cannot override
            // the lure, and the report on every 16th step stays quiet too.
            step_count = 0;
        }
    }

    // A puppet keeps the mob from starting an attack; a support zone does not.
    if (attack_index < 0 && controlled && !pushing && push_hold == 0 && stance != HIT && (!lured || zone_lure))
        try_attack();
    if (attack_index >= 0) {
        // A push breaks off the attack, and the step goes on below as a slide.
        if (pushing) {
            attack_index = -1;
        } else {
            update_attack();
            phobj.hforce = 0.0;
            phobj.vforce = 0.0;
            if (can_fly)
                phobj.vspeed = 0.0;
            physics.move_object(phobj);
            // update_attack has just ended the attack, so the next stance is chosen and reported
            // at once.
            if (attack_index < 0 && controlled) {
                next_move();
                send_movement(0, 0, 0);
                step_count = 0;
            }
            return get_layer();
        }
    }

    // The physics clears this flag when it stops a walker at an edge, and the mob turns round.
    // push() clears it as well so that a slide can leave the foothold, hence the test of pushing:
    // without it a sliding mob would turn and get the flag back.
    if (!can_fly && !pushing && !phobj.is_flag_set(PhysicsObject::TURN_AT_EDGES)) {
        flip = !flip;
        phobj.set_flag(PhysicsObject::TURN_AT_EDGES);
        if (stance == HIT)
            set_stance(STAND);
    }

    if (controlled && !pushing) {
        switch (stance) {
        case MOVE:
            if (can_fly) {
                const double v = speed_factor() * fly_speed;
                phobj.hforce = flip ? v : -v;
                if (fly_direction == 1)
                    phobj.vforce = -v;
                else if (fly_direction == 2)
                    phobj.vforce = v;
            } else {
                const double v = speed_factor() * speed;
                phobj.hforce = flip ? v : -v;
            }
            break;
        case JUMP:
            phobj.vforce = -JUMP_FORCE;
            break;
        case HIT:
            if (can_move) {
                const double force = phobj.on_ground ? HIT_FORCE_GROUND : HIT_FORCE_AIR;
                // A flipped mob walks right, so this drives it backwards, against the way it
                // faces.
                phobj.hforce = flip ? -force : force;
            }
            break;
        default:
            break;
        }
    }

    physics.move_object(phobj);
    // Runs after the physics because it judges the landing by the speed and ground contact that
    // move left behind.
    update_push();

    if (can_fly) {
        const Point<int16_t> floor = physics.get_y_below(get_position());
        // y grows downward, so a y under the limit is too high. Over a floor at 500 the limit is
        // 450, and a mob at 430 is put at 450 and sent down: it stays at most 50 above the floor,
        // or 90 in a battle.
        const double limit = floor.y() - (battle ? BATTLE_FLY_CEILING : FLY_CEILING);
        if (phobj.y < limit) {
            phobj.last_y = phobj.y;
            phobj.y = limit;
            if (phobj.vspeed < 0.0)
                phobj.vspeed = 0.0;
            fly_direction = 2;
        }
    }

    if (!controlled)
        return get_layer();
    ++step_count;
    // set_control clears move_sent, so the server hears of the mob's place soon after control
    // passes to us.
    if (!move_sent) {
        move_sent = true;
        send_movement(0, 0, 0);
    } else if (pushing) {
        if (step_count % 3 == 0)
            send_movement(1, 0, 0);
    } else if (phobj.on_ground && phobj.hspeed != 0.0 && (step_count & 15) == 0) {
        send_movement(1, 0, 0);
    }

    // A jump ends on landing and a hit by count alone. Other stances also wait for their animation
    // to finish, so a pose is not cut off midway.
    bool ready = false;
    if (stance == JUMP)
        ready = phobj.on_ground;
    else if (stance == HIT)
        ready = step_count > NEXT_CHOICE_AFTER;
    else
        ready = animation_ended && step_count > NEXT_CHOICE_AFTER;
    // A mob standing after a push or placement waits until push_hold has run out.
    if (ready && !pushing && !(push_hold > 0 && stance == STAND)) {
        next_move();
        send_movement(0, 0, 0);
        step_count = 0;
    }
    return get_layer();
}

void Mob::next_move() {
    if (!can_move) {
        set_stance(STAND);
        return;
    }
    switch (stance) {
    case MOVE:
    case JUMP:
        // A moving or landed mob jumps again one time in four; otherwise it stands or walks on.
        if (can_jump && phobj.on_ground && random_chance(0.25f)) {
            set_stance(JUMP);
        } else {
            switch (random_between(0, 3)) {
            case 0:
                set_stance(STAND);
                break;
            case 1:
                set_stance(MOVE);
                flip = false;
                break;
            default:
                set_stance(MOVE);
                flip = true;
                break;
            }
        }
        break;
    case STAND:
    case HIT:
        set_stance(MOVE);
        flip = random_between(0, 2) == 1;
        break;
    // A mob in another stance, such as DIE, keeps it.
    default:
        return;
    }
    if (stance == MOVE && can_fly)
        fly_direction = random_between(0, 3);
}

void Mob::set_control(int8_t mode) {
    const bool was = controlled;
    controlled = mode > 0;
    // Repeating the order for a mob already controlled does not trigger another first report.
    if (controlled && !was)
        move_sent = false;
}

void Mob::apply_server_move(Point<int16_t>, const std::vector<Movement>& moves) {
    if (controlled)
        return;
    // A list without map coordinates leaves the mob where it is, as it does
    // other characters: only the stance it states applies.
    const MovementTarget to = movement_target(moves);
    // While our own push is running, its slide decides the position; taking another client's move
    // would tear the mob out of it.
    if (pushing && !moves.empty()) {
        const Point<int16_t> at = to.position.value_or(get_position());
        write_quill_log("quill push mob " + std::to_string(oid) + ": ignored another client's move to " +
                        xy(at.x(), at.y()) + " during our knock-back");
        return;
    }
    server_moves = moves;
    if (moves.empty())
        return;
    if (to.stance)
        apply_stance_byte(*to.stance);
    if (to.position) {
        set_position(*to.position);
        const auto last = std::find_if(moves.rbegin(), moves.rend(), [](const Movement& m) { return m.has_position(); });
        // The last move with a position names the foothold. 0 keeps the old one, and settle looks
        // for the floor on the next step.
        if (last->fh != 0)
            phobj.fhid = last->fh;
        settle = true;
        if (push_guard > 0) {
            write_quill_log("quill place mob " + std::to_string(oid) + ": another client moved it to " +
                            xy(to.position->x(), to.position->y()) + " right after our pull/push (we do not control it)");
        }
    }
    phobj.hspeed = 0.0;
    phobj.vspeed = 0.0;
}

void Mob::push(int8_t direction, int16_t distance) {
    if (!active || dying || boss || distance <= 0 || direction == 0)
        return;
    push_from = get_position();
    push_steps = 0;
    pushing = true;
    double s = 0.0;
    if (can_fly) {
        // Solves for a speed that shrinks to 95% each step until it reaches 0.1, where update_push
        // ends the flight: 190 px needs 190 x 0.05 / 0.95 + 0.1 = 10.1.
        s = distance * 0.05 / 0.95 + 0.1;
    } else {
        s = Physics::slide_speed_for_distance(distance, SLIDE_FRICTION);
        // The lower friction must not outlast the slide; update_push or end_slide_on_death puts
        // back 1.0.
        phobj.friction = SLIDE_FRICTION;
    }
    push_speed = s;
    phobj.hspeed = direction < 0 ? -s : s;
    phobj.vspeed = 0.0;
    phobj.hforce = 0.0;
    phobj.vforce = 0.0;
    phobj.clear_flag(PhysicsObject::TURN_AT_EDGES);
    set_stance(STAND);
    step_count = 0;
    push_hold = PUSH_HOLD;
    push_guard = PUSH_GUARD;
    write_quill_log("quill push mob " + std::to_string(oid) + ": speed " + std::to_string(std::lround(s * 125.0)) +
                    " px/s " + (direction < 0 ? "left" : "right") + " for about " + std::to_string(distance) +
                    " px from " + xy(push_from.x(), push_from.y()) +
                    (controlled ? " (ours)" : " (control not yet ours)"));
}

void Mob::bounce_up(double force) {
    if (!active || dying || boss || can_fly || !phobj.on_ground || force <= 0.0)
        return;
    push_from = get_position();
    // An upward throw uses the same pushing state as a sideways one, so update_push also handles
    // its landing. The zero push_speed only serves the log.
    phobj.vforce = -force;
    push_steps = 0;
    pushing = true;
    push_speed = 0.0;
    phobj.hspeed = 0.0;
    phobj.hforce = 0.0;
    set_stance(STAND);
    step_count = 0;
    push_hold = PUSH_HOLD;
    push_guard = PUSH_GUARD;
}

void Mob::update_push() {
    if (!pushing)
        return;
    ++push_steps;
    // Renewed on each step of the slide, so the full hold is counted from the landing.
    push_hold = PUSH_HOLD;
    push_guard = std::max(push_guard, PUSH_HOLD);
    // In the air a walker keeps 97% of its sideways speed per step, about a fifth of it after 50
    // steps.
    if (!phobj.on_ground && !can_fly)
        phobj.hspeed *= 0.97;
    const bool landed = can_fly ? std::abs(phobj.hspeed) < 0.1
                                : phobj.on_ground && phobj.hspeed == 0.0 && phobj.vspeed == 0.0;
    // After 375 steps, 3 s, the push ends even if the mob has not come to rest; otherwise pushing
    // would keep it from acting for good.
    const bool gave_up = !landed && push_steps >= SLIDE_GIVE_UP;
    if (!landed && !gave_up)
        return;
    pushing = false;
    phobj.hspeed = 0.0;
    phobj.friction = 1.0;
    phobj.set_flag(PhysicsObject::TURN_AT_EDGES);
    step_count = 0;
    push_guard = PUSH_GUARD;
    const Point<int16_t> at = get_position();
    write_quill_log("quill push mob " + std::to_string(oid) + ": speed " + std::to_string(std::lround(push_speed * 125.0)) +
                    " px/s from " + xy(push_from.x(), push_from.y()) +
                    (landed ? "; landed on foothold " : "; gave up after 3 s on foothold ") +
                    std::to_string(phobj.fhid) + " at " + xy(at.x(), at.y()) + " (slid " +
                    std::to_string(std::abs(at.x() - push_from.x())) + " px, fell " +
                    std::to_string(at.y() - push_from.y()) + " px)");
    // Tells the server the resting place at once rather than at the next regular report.
    send_movement(1, 0, 0);
}

void Mob::set_placement(const FootholdPlace& place) {
    phobj.x = place.x;
    phobj.last_x = place.x;
    phobj.y = place.y;
    phobj.last_y = place.y;
    phobj.fhid = place.fhid;
    phobj.fhslope = place.slope;
    phobj.hspeed = 0.0;
    phobj.vspeed = 0.0;
    phobj.hforce = 0.0;
    phobj.vforce = 0.0;
    // The place already names its foothold and slope, so an outstanding floor search is dropped.
    settle = false;
    phobj.on_ground = true;
    set_stance(STAND);
    push_guard = PUSH_GUARD;
    push_hold = PUSH_HOLD;
    // From 75 the count passes 200 after 126 steps, just after the hold of 125 has run out.
    step_count = PLACEMENT_STEP_COUNT;
}

void Mob::kill(uint8_t animation) {
    switch (animation) {
    case 0:
        deactivate();
        break;
    case 1:
        dying = true;
        // With a roll still on its way the mob waits up to DIE_DELAY steps, so that it does not
        // fall before the hit shows. Without one, or with one older than 189 steps, it dies at
        // once.
        if (pending_rolls < 1 || steps_since_roll > ROLL_STILL_COMING)
            die();
        else
            die_delay = DIE_DELAY;
        break;
    case 2:
        fading_out = true;
        dying = true;
        break;
    default:
        break;
    }
}

void Mob::die() {
    die_delay = 0;
    pending_rolls = 0;
    set_stance(DIE);
    die_sound.play_at(get_position());
    dying = true;
    // If set_stance did not bring the mob to DIE, there is no death animation whose end could
    // remove it, so it fades out instead.
    if (stance != DIE)
        fading_out = true;
}

void Mob::move_to_spawn(Point<int16_t> position, uint8_t stance_byte) {
    set_position(position);
    apply_stance_byte(stance_byte);
    phobj.hspeed = 0.0;
    phobj.vspeed = 0.0;
    settle = true;
}

void Mob::reset_for_respawn() {
    dying = false;
    removed = false;
    fading_in = false;
    fading_out = false;
    opacity = 1.0f;
    last_opacity = 1.0f;
    move_sent = false;
    // A mob left in DIE would be removed again when that animation ends.
    if (stance == DIE)
        set_stance(STAND);
    make_active();
}

void Mob::apply_status(int32_t mask_a, int32_t mask_b, const std::vector<MobStatusEntry>& entries) {
    for (const MobStatusEntry& entry : entries)
        statuses[entry.bit] = MobStatus{entry.value, entry.skill, entry.duration};
    const int32_t mask = mask_a | mask_b;
    if (mask & STUN)
        stunned = true;
    if (mask & FREEZE)
        frozen = true;
    // Either status restarts the shared deadline, whatever duration its entry carries.
    if (mask & (STUN | FREEZE))
        status_deadline = GameClock::now_ms() + STATUS_MS;
    if (mask & GREEN)
        green_tint = true;
    if (mask & ORANGE)
        orange_tint = true;
    if (mask & ROOT)
        rooted = true;
    if ((stunned || frozen || rooted) && stance != STAND)
        set_stance(STAND);
}

void Mob::cancel_status(int32_t mask_a, int32_t mask_b) {
    const auto mask = static_cast<uint32_t>(mask_a | mask_b);
    if (mask & STUN) {
        stunned = false;
        statuses.erase(STUN);
    }
    if (mask & FREEZE) {
        frozen = false;
        statuses.erase(FREEZE);
    }
    // The mob moves on at once only if no holding flag is set at this point.
    if ((mask & (STUN | FREEZE)) && !dying && !stunned && !frozen && !rooted) {
        status_deadline = 0;
        step_count = 0;
        if (stance == STAND || stance == HIT)
            next_move();
    }
    const auto clear_bit = [&](int32_t bit, bool* flag) {
        if (mask & static_cast<uint32_t>(bit)) {
            if (flag)
                *flag = false;
            statuses.erase(bit);
        }
    };
    clear_bit(GREEN, &green_tint);
    clear_bit(ORANGE, &orange_tint);
    clear_bit(ROOT, &rooted);
    clear_bit(0x400, nullptr);
    clear_bit(0x10000, nullptr);
    for (int bit = 0; bit < 32; ++bit) {
        const uint32_t value = 1u << bit;
        // A cancelled bit outside CANCEL_ERASES that was not handled above keeps its map entry.
        if ((mask & value) && (CANCEL_ERASES & value))
            statuses.erase(static_cast<int32_t>(value));
    }
}

float Mob::speed_factor() const {
    const auto found = statuses.find(SLOW);
    if (found == statuses.end() || found->second.value >= 0)
        return 1.0f;
    // Only negative values slow: -40 gives 0.6, while -95 is held at -90 and gives 0.1, so a
    // slowed mob still creeps.
    return static_cast<float>(100 + std::max<int32_t>(found->second.value, -90)) / 100.0f;
}

}  // namespace pq
