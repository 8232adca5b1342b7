/*
 * Draws a character in back-to-front order: effects and orbs behind it, then mount and look or
 * ghost, then overlays, pets, tags, balloon and numbers. Nearly everything hangs on one
 * interpolated screen position, while the look and its circling orbs move to the seat when
 * mounted. Nothing is advanced here; the timers, angles and progress values come from the update
 * step. Since later calls cover earlier ones, moving a call changes what is seen on top.
 */
#include "character/char.h"

#include <cmath>

#include "character/guild_tag.h"
#include "character/look/effects/effect_draw_context.h"
#include "character/look/stance.h"
#include "character/mini_rooms.h"
#include "character/quill_bounty_state.h"
#include "character/social/party.h"
#include "gameplay/custom_skills/aura_manager.h"
#include "gameplay/physics/physics_object.h"
#include "gameplay/stage/stage.h"

namespace pq {

namespace {

Point<int16_t> shifted(Point<int16_t> p, int dx, int dy) {
    return Point<int16_t>(static_cast<int16_t>(p.x() + dx), static_cast<int16_t>(p.y() + dy));
}

}  // namespace

// Called once before and once after the body is drawn. The sine also sets the vertical offset, so
// orbs on the lower half of the ellipse count as in front. A sine of exactly 0 belongs to the
// front pass, so each orb is drawn in just one of the two.
void Char::draw_orbs(Point<int16_t> centre, bool front) const {
    if (orb_count_ < 0 || !orb_texture_.is_valid()) return;
    const uint8_t n = get_orb_count();
    for (int i = 0; i < n; ++i) {
        if ((std::sin(orb_angle_of(i)) >= 0.0f) != front) continue;
        orb_texture_.draw(DrawParams(get_orb_position(i, centre)));
    }
}

void Char::draw(double view_x, double view_y, float alpha) const {
    const Point<int16_t> pos = phobj.get_absolute(view_x, view_y, alpha) + draw_offset_;
    Point<int16_t> look_pos = pos;
    const bool dead = state_ == DIED;

    Color look_color(1.0f, 1.0f, 1.0f, 1.0f);
    // The tints exclude one another: the invincibility flicker hides the half-transparent look,
    // and that in turn hides the chilled tint.
    if (invincible_left_ > 0) {
        const double done = invincible_total_ > 0
                                ? 1.0 - static_cast<double>(invincible_left_) / static_cast<double>(invincible_total_)
                                : 1.0;
        // The shade swings between 0.9 and 0.4. As done runs from 0 to 1 the sine covers 30
        // radians, which gives between nine and ten dark pulses.
        const float shade = 0.9f - 0.5f * static_cast<float>(std::abs(std::sin(done * 30.0)));
        look_color = Color(shade, shade, shade, 1.0f);
    } else if (is_invisible()) {
        look_color = Color(1.0f, 1.0f, 1.0f, 0.5f);
    } else if (AuraManager::get().is_char_chilled(oid)) {
        look_color = Color(0.72f, 0.86f, 1.0f, 1.0f);
    }

    effects_.draw_below(pos, alpha);

    // One context serves both the back and the front equipment effects, so the two halves agree on
    // stance and frame.
    EffectDrawContext context;
    context.position = pos;
    context.prone = look_.get_stance() == Stance::PRONE;
    context.climbing = is_climbing();
    context.still = state_ == STAND || state_ == SIT;
    context.facing_right = facing_right_;
    context.stance = look_.get_stance();
    context.frame = look_.get_frame();
    equip_effects_.draw_back(context, alpha);

    if (!dead) AuraManager::get().draw_behind(oid, pos, alpha);

    // A dead character is drawn without its mount, though the mount id stays set.
    const bool mounted = mount_.get_id() != 0 && !dead;
    if (mounted) {
        const MountSlot slot = mount_slot_by_state(state_);
        mount_.draw(pos, slot, facing_right_, alpha);
        // Only look_pos moves to the seat; tags, auras and the balloon stay at pos.
        look_pos = pos + mount_.get_seat(slot);
    }

    if (!dead) draw_orbs(look_pos, false);

    // The dark copy stands 35 pixels behind the character, to the left when it faces right, and is
    // drawn before the look so that the look covers it.
    if (has_shadow_copy() && !dead && mount_.get_id() == 0) {
        const Point<int16_t> at = shifted(pos, facing_right_ ? -35 : 35, 0);
        look_.draw(DrawParams(at, Color(0.05f, 0.05f, 0.1f, 0.75f)), alpha);
    }

    if (dead) {
        ghost_.draw(pos, facing_right_, look_, alpha);
    } else {
        look_.draw(DrawParams(look_pos, look_color), alpha);
    }

    MiniRooms::get().draw_balloon(oid, pos);

    if (stance_is_attack(look_.get_stance())) {
        afterimage_.draw(look_.get_frame(), DrawParams(pos, facing_right_), alpha);
    }

    // A copy of the look grows and fades as the timer runs down. With 125 of 500 ms left, t is
    // 0.75, so the scale is 1.75 and the opacity 0.25.
    if (iron_body_left_ > 0) {
        const float t = iron_body_total_ > 0
                            ? 1.0f - static_cast<float>(iron_body_left_) / static_cast<float>(iron_body_total_)
                            : 1.0f;
        const float scale = 1.0f + t;
        look_.draw(DrawParams(pos, pos, Point<int16_t>(), scale, scale, Color(1.0f, 1.0f, 1.0f, 1.0f - t), 0.0f),
                   alpha);
    }

    if (!dead) draw_orbs(look_pos, true);

    if (orb_texture_.is_valid()) {
        // Flying orbs are held in map coordinates, so each is turned into an offset from the
        // character's map position and added to the screen position. Going from x = 100 to 300 at
        // progress 0.5 it is at 200; for a character at 150 that is 50 pixels to the right.
        const Point<int16_t> c = get_position();
        for (const FlyingOrb& orb : flying_orbs_) {
            const float p = std::min(orb.progress, 1.0f);
            const int dx = static_cast<int>(
                std::trunc(static_cast<float>(orb.to.x() - orb.from.x()) * p + orb.from.x() - c.x()));
            const int dy = static_cast<int>(
                std::trunc(static_cast<float>(orb.to.y() - orb.from.y()) * p + orb.from.y() - c.y()));
            orb_texture_.draw(DrawParams(shifted(pos, dx, dy)));
        }
    }

    for (const PetLook& pet : pets_) {
        if (pet.get_item_id() != 0) pet.draw(view_x, view_y, alpha);
    }

    equip_effects_.draw_front(context, alpha);

    if (!dead) AuraManager::get().draw_front(oid, pos, alpha);

    // Other characters' tags take the colour of their level gap to the player.
    name_tag_.draw(pos, get_level(), Stage::get().get_player().get_level());

    // The text "stun" is kept as status but gets no label. The bounty mark is also told whether a
    // label is drawn.
    const bool label_drawn = !status_text_.empty() && status_text_ != "stun";
    if (label_drawn) {
        status_label_.draw(DrawParams(shifted(pos, 0, -92)));
    }

    guild_tag_.draw(pos);
    draw_citizen_tag(guild_tag_, pos, oid);

    draw_party_hp_bar(party_hp_, party_max_hp_, pos);

    QuillBountyState::get().draw_mark(oid, pos, label_drawn);

    chat_balloon_.draw(shifted(pos, 0, -85));

    effects_.draw_above(pos, alpha);

    for (const DamageNumber& number : damage_numbers_) {
        number.draw(view_x, view_y, alpha);
    }

    for (const FloatingText& label : floating_texts_) {
        const Point<int16_t> at(static_cast<int16_t>(interpolate_axis(label.x, label.last_x, view_x, alpha)),
                                static_cast<int16_t>(interpolate_axis(label.y, label.last_y, view_y, alpha)));
        // Opacity is blended between the last two steps just as the position is, so the fade stays
        // smooth when frames fall between steps.
        float opacity = label.last_opacity;
        if (alpha >= 1.0f) {
            opacity = label.opacity;
        } else if (alpha > 0.0f && label.opacity != label.last_opacity) {
            opacity = (1.0f - alpha) * label.last_opacity + alpha * label.opacity;
        }
        label.text.draw(DrawParams(at, Color(1.0f, 1.0f, 1.0f, opacity)));
    }
}

}  // namespace pq
