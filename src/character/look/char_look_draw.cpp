// The order in which a look's pieces are painted, back to front, for the
// side view and for the back view shown on ladders and ropes. Painting is
// the only depth there is: each piece covers what came before it.

#include <cmath>

#include "character/look/char_look.h"

namespace pq {

namespace {

using P = Point<int16_t>;

// Cuts toward zero, so 2.7 gives 2 and -2.7 gives -2. Going through int32_t matters because
// converting a float directly to an int16_t that cannot hold it is undefined.
int16_t truncated(float value) {
    return static_cast<int16_t>(static_cast<int32_t>(std::trunc(value)));
}

}  // namespace

void CharLook::draw(const DrawParams& args, float alpha) const {
    // draw_layers uses all three pointers without testing them, so a look lacking one draws
    // nothing, not even its equipment.
    if (body_ == nullptr || hair_ == nullptr || face_ == nullptr) return;

    // The action's move follows the scale but not the mirror: position and
    // centre move together.
    P offset;
    if (action_ != nullptr) {
        // With a move of (-5, 3) and scales of -1.5 and 1, the offset is (-7, 3): fabs drops the
        // mirror's sign and -7.5 is cut to -7.
        offset = P(truncated(static_cast<float>(action_->move.x()) * std::fabs(args.get_xscale())),
                   truncated(static_cast<float>(action_->move.y()) * std::fabs(args.get_yscale())));
    }
    const DrawParams look = args + DrawParams(offset, offset, flip_ ? -1.0f : 1.0f, 1.0f, 1.0f);

    // An action's stance and frame are stored with the same switch point, so reading both at one
    // alpha keeps them in step. The action's move above does not depend on alpha.
    Stance stance = stance_.get(alpha);
    const Expression expression = expression_.get(alpha);
    const uint8_t frame = frame_.get(alpha);
    const uint8_t expression_frame = expression_frame_.get(alpha);
    // Alert changes only the picture. stance_ keeps the standing stance, so the frame drawn here
    // is still the one counted by the standing animation's delays.
    if ((stance == Stance::STAND1 || stance == Stance::STAND2) && alerted_.is_on()) stance = Stance::ALERT;

    draw_layers(look, stance, expression, frame, expression_frame);
}

void CharLook::draw_at(Point<int16_t> position, bool flip, Stance stance, Expression expression) const {
    if (body_ == nullptr || hair_ == nullptr || face_ == nullptr) return;
    const DrawParams args(position, position, flip ? -1.0f : 1.0f, 1.0f, 1.0f);
    // The caller's stance has not been fitted to the weapon yet, so STAND1 may become STAND2 here.
    // Alert and action moves play no part in this path.
    draw_layers(args, equips_.adjust_stance(stance), expression, 0, 0);
}

// Takes stance, expression and frames as arguments and reads none of the animation state, which
// lets draw and draw_at share it. Callers must have checked body_, hair_ and face_ first.
void CharLook::draw_layers(const DrawParams& args, Stance stance, Expression expression, uint8_t frame,
                           uint8_t expression_frame) const {
    // The face moves to its point while the mirror stays about the
    // character's centre.
    const DrawParams face_args = args + DrawParams(get_drawinfo().get_face_position(stance, frame), P(), 1.0f, 1.0f, 1.0f);

    // These helpers fix one stance, frame and set of draw arguments for the whole pass, so that
    // the calls below show nothing but the painting order.
    const auto body = [&](BodyLayer layer) { body_->draw(stance, layer, frame, args); };
    const auto hair = [&](HairLayer layer) { hair_->draw(stance, layer, frame, args); };
    const auto equip = [&](EquipSlot slot, ClothingLayer layer) { equips_.draw(slot, stance, layer, frame, args); };
    const CapCover cap = equips_.get_captype();

    // Seen from behind, the cape, shield and weapon lie nearest the viewer and come after the
    // body, and the face is left out.
    if (stance_is_climbing(stance)) {
        body(BodyLayer::BODY);
        equip(EquipSlot::GLOVES, ClothingLayer::GLOVE);
        equip(EquipSlot::SHOES, ClothingLayer::SHOES);
        // There is no test for an overall here: pants go first, and whatever the top slot shows in
        // either of its layers covers them.
        equip(EquipSlot::PANTS, ClothingLayer::PANTS);
        equip(EquipSlot::TOP, ClothingLayer::TOP);
        equip(EquipSlot::TOP, ClothingLayer::OVERALL);
        equip(EquipSlot::BELT, ClothingLayer::BELT);
        equip(EquipSlot::CAPE, ClothingLayer::CAPE);
        equip(EquipSlot::TOP, ClothingLayer::CAPE);
        hair(HairLayer::BACK_HAIR_OVER_CAPE);
        body(BodyLayer::HEAD);
        equip(EquipSlot::EARRINGS, ClothingLayer::EARRINGS);
        // BAND lets the back hair cover the cap, PARTIAL paints a separate hair layer under it,
        // and FULL paints no back hair in this step.
        switch (cap) {
            case CapCover::NONE: hair(HairLayer::BACK_HAIR); break;
            case CapCover::BAND:
                equip(EquipSlot::CAP, ClothingLayer::CAP);
                hair(HairLayer::BACK_HAIR);
                break;
            case CapCover::PARTIAL:
                hair(HairLayer::BACK_HAIR_BELOW_CAP);
                equip(EquipSlot::CAP, ClothingLayer::CAP);
                break;
            case CapCover::FULL: equip(EquipSlot::CAP, ClothingLayer::CAP); break;
        }
        equip(EquipSlot::SHIELD, ClothingLayer::BACK_SHIELD);
        equip(EquipSlot::WEAPON, ClothingLayer::BACK_WEAPON);
        return;
    }

    // The side view starts with what the body must hide: lower hair, capes, and the shield, weapon
    // and cap parts meant to lie behind it.
    hair(HairLayer::HAIR_BELOW_BODY);
    equip(EquipSlot::CAPE, ClothingLayer::CAPE);
    equip(EquipSlot::TOP, ClothingLayer::CAPE);
    hair(HairLayer::BACK_HAIR_OVER_CAPE);
    equip(EquipSlot::SHIELD, ClothingLayer::SHIELD_BELOW_BODY);
    equip(EquipSlot::WEAPON, ClothingLayer::WEAPON_BELOW_BODY);
    equip(EquipSlot::CAP, ClothingLayer::CAP_BELOW_BODY);
    body(BodyLayer::BODY);
    equip(EquipSlot::GLOVES, ClothingLayer::WRIST_OVER_BODY);
    equip(EquipSlot::GLOVES, ClothingLayer::GLOVE_OVER_BODY);
    equip(EquipSlot::SHOES, ClothingLayer::SHOES);
    body(BodyLayer::ARM_BELOW_HEAD);
    // An overall is worn in the top slot and stands in for both pieces, so pants still held in
    // their own slot are not painted.
    if (equips_.has_overall()) {
        equip(EquipSlot::TOP, ClothingLayer::OVERALL);
    } else {
        equip(EquipSlot::PANTS, ClothingLayer::PANTS);
        equip(EquipSlot::TOP, ClothingLayer::TOP);
    }
    equip(EquipSlot::BELT, ClothingLayer::BELT);
    equip(EquipSlot::PENDANT, ClothingLayer::PENDANT);
    body(BodyLayer::ARM_BELOW_HEAD_OVER_MAIL);
    equip(EquipSlot::SHIELD, ClothingLayer::SHIELD_OVER_HAIR);
    body(BodyLayer::HEAD);
    hair(HairLayer::HAIR_SHADE);
    // Painted here under the face whatever the cap. BAND and PARTIAL paint the same layer again
    // further down, which brings it over the face and its accessories.
    hair(HairLayer::HAIR);
    // Uses the expression's own frame, which advances on a separate clock from the body's, so
    // blinking goes on through any stance except the dead one.
    face_->draw(expression, expression_frame, face_args);
    // The face accessory follows the face, not the stance frame.
    equips_.draw(EquipSlot::FACE_ACC, stance, ClothingLayer::FACE_ACC, 0, face_args);
    equip(EquipSlot::EYE_ACC, ClothingLayer::EYE_ACC);
    equip(EquipSlot::SHIELD, ClothingLayer::SHIELD);
    switch (cap) {
        case CapCover::NONE: hair(HairLayer::HAIR_OVER_HEAD); break;
        case CapCover::BAND:
            // The band ends up between hair layers: its CAP part is covered by the hair painted
            // next, and its CAP_OVER_HAIR part then goes on top.
            equip(EquipSlot::CAP, ClothingLayer::CAP);
            hair(HairLayer::HAIR);
            hair(HairLayer::HAIR_OVER_HEAD);
            equip(EquipSlot::CAP, ClothingLayer::CAP_OVER_HAIR);
            break;
        case CapCover::PARTIAL:
            hair(HairLayer::HAIR);
            equip(EquipSlot::CAP, ClothingLayer::CAP);
            break;
        case CapCover::FULL: equip(EquipSlot::CAP, ClothingLayer::CAP); break;
    }
    equip(EquipSlot::EARRINGS, ClothingLayer::EARRINGS);
    equip(EquipSlot::WEAPON, ClothingLayer::WEAPON_BELOW_ARM);

    // The stance outranks the weapon: STAND1 and WALK1 count as one-handed and STAND2 and WALK2 as
    // two-handed, whatever is worn. The weapon's own flag decides only for the other stances, such
    // as attacks.
    bool two_handed = equips_.is_twohanded();
    if (stance == Stance::STAND1 || stance == Stance::WALK1) two_handed = false;
    if (stance == Stance::STAND2 || stance == Stance::WALK2) two_handed = true;
    if (two_handed) {
        // Two-handed, the weapon covers the arm and sleeve. One-handed, the arm covers the weapon
        // and the sleeve covers the arm, so both the weapon's place and the sleeve's change.
        equip(EquipSlot::TOP, ClothingLayer::MAILARM);
        body(BodyLayer::ARM);
        equip(EquipSlot::WEAPON, ClothingLayer::WEAPON);
    } else {
        equip(EquipSlot::WEAPON, ClothingLayer::WEAPON);
        body(BodyLayer::ARM);
        equip(EquipSlot::TOP, ClothingLayer::MAILARM);
    }
    equip(EquipSlot::GLOVES, ClothingLayer::WRIST);
    equip(EquipSlot::GLOVES, ClothingLayer::GLOVE);
    equip(EquipSlot::WEAPON, ClothingLayer::WEAPON_OVER_GLOVE);
    // The hands are split around the weapon's upper layers: HAND_BELOW_WEAPON is covered by them,
    // while HAND_OVER_WEAPON follows and covers them.
    body(BodyLayer::HAND_BELOW_WEAPON);
    body(BodyLayer::ARM_OVER_HAIR);
    body(BodyLayer::ARM_OVER_HAIR_BELOW_WEAPON);
    equip(EquipSlot::WEAPON, ClothingLayer::WEAPON_OVER_HAND);
    equip(EquipSlot::WEAPON, ClothingLayer::WEAPON_OVER_BODY);
    body(BodyLayer::HAND_OVER_HAIR);
    body(BodyLayer::HAND_OVER_WEAPON);
    // These glove layers must stay last, or the hand and arm layers above would be painted over
    // them.
    equip(EquipSlot::GLOVES, ClothingLayer::WRIST_OVER_HAIR);
    equip(EquipSlot::GLOVES, ClothingLayer::GLOVE_OVER_HAIR);
}

}  // namespace pq
