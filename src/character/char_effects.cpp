/*
 * Advances a character by one fixed step and starts the effects, numbers and flashes that the step
 * later ages and removes. Timers, orb angle and orb progress change by constant amounts per call,
 * so update_char must run once per step; its speed argument scales only the look and the
 * afterimage. Positions of new numbers and labels are taken from the character when they are
 * created and do not follow it afterwards.
 */
#include "character/char.h"

#include <algorithm>
#include <cmath>

#include "character/look/stance.h"

namespace pq {

int8_t Char::update(const Physics& physics) {
    update_char(physics, 1.0f);
    return get_layer();
}

// erase returns the following element, so the iterator moves on by erase or by next, never both.
void Char::update_numbers_and_texts() {
    for (auto it = damage_numbers_.begin(); it != damage_numbers_.end();) {
        it = it->update() ? damage_numbers_.erase(it) : std::next(it);
    }
    for (auto it = floating_texts_.begin(); it != floating_texts_.end();) {
        FloatingText& label = *it;
        label.last_x = label.x;
        label.x += label.hspeed;
        label.last_y = label.y;
        label.y += label.vspeed;
        label.last_opacity = label.opacity;
        // From 1.5 the label lasts about 95 steps, or 760 ms, and rises roughly 24 pixels.
        label.opacity -= 0.016f;
        // Testing the previous opacity keeps the label for the step in which it crosses zero, so
        // drawing can still blend out its last visible value.
        it = label.last_opacity <= 0.0f ? floating_texts_.erase(it) : std::next(it);
    }
}

bool Char::update_char(const Physics& physics, float speed) {
    if (state_ == DIED) {
        if (!phobj.on_ground) {
            // A body that died in the air lies down on the floor below at once.
            const Point<int16_t> floor = physics.get_y_below(get_position());
            // The last position is set along with the current one; otherwise drawing would blend
            // between the air and the floor. on_ground then keeps this from running again on the
            // next step.
            phobj.x = phobj.last_x = floor.x();
            phobj.y = phobj.last_y = floor.y();
            phobj.on_ground = true;
        }
        ghost_.update();
    }

    update_numbers_and_texts();
    effects_.update();
    chat_balloon_.update();

    // The timers stop at 0, which draw and the queries read as not active. A 2000 ms flash lasts
    // 250 steps.
    invincible_left_ = std::max<int64_t>(invincible_left_ - STEP_MS, 0);
    iron_body_left_ = std::max<int64_t>(iron_body_left_ - STEP_MS, 0);

    equip_effects_.update(phobj.hspeed, phobj.vspeed);

    if (orb_count_ >= 0) {
        // A full turn takes about 252 steps. One subtraction is enough to wrap, as the increment
        // is far smaller than a turn.
        orb_angle_ += 0.025f;
        if (orb_angle_ > TWO_PI) {
            orb_angle_ -= TWO_PI;
        }
    }

    for (auto it = flying_orbs_.begin(); it != flying_orbs_.end();) {
        // A flight lasts 63 steps, about half a second, and the orb is removed on arrival.
        it->progress += 0.016f;
        it = it->progress >= 1.0f ? flying_orbs_.erase(it) : std::next(it);
    }

    const Point<int16_t> position = get_position();
    for (PetLook& pet : pets_) {
        if (pet.get_item_id() == 0) continue;
        const PetStance wanted = pet_stance_for_owner(state_, pet.get_stance());
        if (wanted != pet.get_stance()) {
            pet.set_stance(wanted);
        }
        pet.update(physics, position);
    }

    if (mount_.get_id() != 0) {
        mount_.update(mount_slot_by_state(state_));
        // Set again on each step while a mount is present, because set_state gives the look the
        // stance of the state. It has to come before the look's update below.
        look_.set_stance(Stance::SIT);
    }

    // Speed 1.0 gives the full 8 ms, 0.5 gives 4, and below 0.125 the animation stands still.
    const uint16_t timestep = speed >= 0.125f ? static_cast<uint16_t>(std::trunc(speed * 8.0f)) : uint16_t{0};
    // The afterimage is updated with the look's frame before look_.update can move on to the next
    // one.
    afterimage_.update(look_.get_frame(), timestep);
    look_.set_position(position);
    return look_.update(timestep);
}

void Char::show_effect(Effect effect) { effects_.add(get_effect(effect), DrawParams(), 0, 1.0f); }

// The x scale of -1 mirrors the animation when facing right. The speed factor is taken at this
// moment, so later changes do not pass through here.
void Char::show_attack_effect(const Animation& animation, int8_t z) {
    const DrawParams params(Point<int16_t>(), Point<int16_t>(), Point<int16_t>(), facing_right_ ? -1.0f : 1.0f, 1.0f,
                            Color(1.0f, 1.0f, 1.0f, 1.0f), 0.0f);
    effects_.add(animation, params, z, get_attack_speed_factor());
}

void Char::show_item_use_effect(int32_t item_id) { EquipEffects::show_item_use(item_id, effects_); }

void Char::show_damage(int32_t damage, bool first_kind) {
    const Point<int16_t> at = get_position();
    const int32_t n = static_cast<int32_t>(std::min<std::size_t>(damage_numbers_.size(), 32767));
    const int32_t row = DamageNumber::row_height(first_kind);
    // Each number still on the list, heals included, lifts the new one by a row: with two present
    // it starts two rows plus 60 pixels above the character.
    const int32_t y = std::clamp<int32_t>(at.y() - n * row - 60, -32768, 32767);
    damage_numbers_.emplace_back(first_kind ? DamageNumber::CRITICAL : DamageNumber::TAKEN, damage,
                                 static_cast<int16_t>(y), static_cast<int16_t>(at.x() - 10));
    start_invincibility();
}

// Heals neither stack upwards nor start the flash, and amounts of zero or less show nothing.
void Char::show_heal(int32_t amount) {
    if (amount <= 0) return;
    const Point<int16_t> at = get_position();
    damage_numbers_.emplace_back(DamageNumber::HEAL, amount, static_cast<int16_t>(at.y() - 60), at.x());
}

void Char::show_shield_text() {
    const Point<int16_t> at = get_position();
    const int32_t n = static_cast<int32_t>(std::min<std::size_t>(floating_texts_.size(), 32767));
    FloatingText label;
    label.text = Text(Text::BOLD_13, Text::CENTER, Text::YELLOW, "shield", 0, true);
    // Labels still showing push the new one 14 pixels to the right each. Setting last_x too stops
    // the first frame from sliding in from 0.
    label.x = label.last_x = static_cast<double>(at.x()) + 14.0 * n;
    label.y = label.last_y = static_cast<double>(at.y()) - 60.0;
    floating_texts_.push_back(std::move(label));
}

void Char::start_invincibility() {
    look_.set_alerted(ALERT_MS);
    // Both values are set together because draw divides the time left by the total to find how far
    // the flash has come.
    invincible_total_ = invincible_left_ = FLASH_MS;
}

void Char::show_iron_body() {
    iron_body_total_ = iron_body_left_ = IRON_BODY_MS;
}

void Char::speak(const std::string& text) { speak_styled(text, 0); }

void Char::speak_styled(const std::string& text, int8_t style) {
    // A new balloon is built only when the style changes. The text is set after that, since the
    // replacement would discard it.
    if (style != balloon_style_) {
        chat_balloon_ = ChatBalloon(style);
        balloon_style_ = style;
    }
    chat_balloon_.change_text(text);
}

}  // namespace pq
