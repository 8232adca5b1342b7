#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "app/core/point.h"
#include "character/look/body.h"
#include "character/look/body_draw_info.h"
#include "character/look/char_equips.h"
#include "character/look/expression.h"
#include "character/look/face.h"
#include "character/look/hair.h"
#include "character/look/stance.h"
#include "character/look/step_value.h"
#include "character/look/timed_flag.h"
#include "render/draw_params.h"

namespace pq {

struct LookEntry;

// The process-wide intern tables of the look sprites: one Body per skin, one
// Hair per hair id, one Face per face id, built on first use and kept at the
// same address until exit.
std::unordered_map<int32_t, Body>& body_cache();
std::unordered_map<int32_t, Hair>& hair_cache();
std::unordered_map<int32_t, Face>& face_cache();

// A uniform index below count (0 when count is 0), from a Mersenne Twister
// seeded afresh from the random device on every call.
uint64_t random_below(uint64_t count);

// The whole appearance of one character: skin, hair, face and worn
// equipment, and where its animation stands (stance and frame, a running
// body action, the expression, facing and alert). A copyable value; the
// sprites behind it are shared through the intern tables.
class CharLook {
public:
    // An empty look: no body, hair or face (it draws nothing), standing.
    CharLook();
    // The look of a look record; each item goes into its own slot.
    explicit CharLook(const LookEntry& entry);

    // Fills the process-wide body anchors; once at start-up before any look
    // is built.
    static void init();
    static const BodyDrawInfo& get_drawinfo();

    void reset();

    void set_body(int32_t skin);
    void set_hair(int32_t id);
    void set_face(int32_t id);
    void add_equip(int32_t id);
    void remove_equip(EquipSlot slot);
    void set_direction(bool flip) { flip_ = flip; }
    void set_position(Point<int16_t> position) { position_ = position; }

    // Ignored while an action runs and for NONE; keeps the animation when the
    // stance is already shown.
    void set_stance(Stance stance);
    void cancel_action(Stance stance);
    // A named body action, or else a stance by its name.
    void set_action(const std::string& name);
    // Ignored while the current expression is held (5000 ms after a change).
    void set_expression(Expression expression);
    void set_alerted(int64_t milliseconds) { alerted_.set_for(milliseconds); }

    void attack_with_stance(Stance stance);
    // The attack stance of the worn weapon, with its use sound at the look's
    // position; nothing without a weapon.
    void attack_with_weapon(bool degenerate);
    Stance get_attack_stance(uint8_t attack, bool degenerate) const;

    // Advances by timestep milliseconds; true when the stance animation
    // returned to its first frame, the dead stance reached its end or the
    // running action ended.
    bool update(uint16_t timestep);

    // The look for the moment alpha between the last two steps; args carry
    // the screen position (as position and centre), scale and colour.
    void draw(const DrawParams& args, float alpha) const;
    // Frame 0 of a stance and expression, ignoring the look's own state.
    void draw_at(Point<int16_t> position, bool flip, Stance stance, Expression expression) const;

    Stance get_stance() const { return stance_.get(); }
    uint8_t get_frame() const { return frame_.get(); }
    Expression get_expression() const { return expression_.get(); }
    uint8_t get_expression_frame() const { return expression_frame_.get(); }
    const Body* get_body() const { return body_; }
    const Hair* get_hair() const { return hair_; }
    const Face* get_face() const { return face_; }
    const CharEquips& get_equips() const { return equips_; }
    int32_t get_skin_id() const { return skin_id_; }
    int32_t get_hair_id() const { return hair_id_; }
    int32_t get_face_id() const { return face_id_; }
    bool get_flip() const { return flip_; }
    bool is_alerted() const { return alerted_.is_on(); }
    bool is_expression_held() const { return expression_hold_.is_on(); }
    const std::string& get_action_name() const { return action_name_; }
    bool in_attack_pose() const;
    uint16_t get_attack_delay(uint64_t index, uint8_t first_frame) const;

    // The animation state with its before/after values (for tests and
    // diagnostics).
    const StepValue<Stance>& stance_state() const { return stance_; }
    const StepValue<uint8_t>& frame_state() const { return frame_; }
    const StepValue<Expression>& expression_state() const { return expression_; }
    const StepValue<uint8_t>& expression_frame_state() const { return expression_frame_; }
    uint16_t get_elapsed() const { return elapsed_; }

private:
    void draw_layers(const DrawParams& args, Stance stance, Expression expression, uint8_t frame,
                     uint8_t expression_frame) const;
    void refit_to_weapon();
    void clear_action();
    void show_stance(Stance stance);
    bool update_stance(uint16_t timestep);
    void update_expression(uint16_t timestep);

    int32_t hair_id_ = 0;
    int32_t face_id_ = 0;
    int32_t skin_id_ = 0;
    StepValue<Stance> stance_;
    StepValue<uint8_t> frame_;
    uint16_t elapsed_ = 0;
    StepValue<Expression> expression_;
    StepValue<uint8_t> expression_frame_;
    uint16_t expression_elapsed_ = 0;
    TimedFlag expression_hold_;
    bool flip_ = true;
    Point<int16_t> position_;
    const BodyAction* action_ = nullptr;
    std::string action_name_;
    uint8_t action_frame_ = 0;
    const Body* body_ = nullptr;
    const Hair* hair_ = nullptr;
    const Face* face_ = nullptr;
    CharEquips equips_;
    TimedFlag alerted_;
};

}  // namespace pq
