#include "character/look/char_look.h"

#include <algorithm>
#include <array>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "data/cache/weapon_data.h"
#include "net/handlers/login/look_entry.h"

namespace pq {

namespace {

constexpr int64_t EXPRESSION_HOLD = 5000;
// A missing face animates like a face without frames.
constexpr uint16_t MISSING_FACE_DELAY = 100;

template <typename T, typename... Args>
const T* intern(std::unordered_map<int32_t, T>& table, int32_t id, Args&&... args) {
    auto it = table.find(id);
    if (it == table.end()) {
        it = table.emplace(std::piecewise_construct, std::forward_as_tuple(id),
                           std::forward_as_tuple(id, std::forward<Args>(args)...))
                 .first;
    }
    return &it->second;
}

// The fraction of a step at which a value switched: the time left in the old
// frame over the step. A frame that was already over before the step (its
// delay shorter than the time carried into it) switched at once.
float switch_point(int32_t left, uint16_t timestep) {
    return std::clamp(static_cast<float>(left) / static_cast<float>(timestep), 0.0f, 1.0f);
}

// The time carried into the next frame, kept in 16 bits.
uint16_t carried(uint16_t timestep, int32_t left) {
    return static_cast<uint16_t>(std::clamp<int32_t>(timestep - left, 0, 65535));
}

// The attack value of a weapon type, for weapons that name none.
uint8_t attack_of_type(int32_t type) {
    switch (type) {
        case 130:
        case 131:
        case 132:
        case 133: return 1;
        case 137:
        case 138: return 6;
        case 140:
        case 141:
        case 142: return 5;
        case 143:
        case 144: return 2;
        case 145: return 3;
        case 146: return 4;
        case 148: return 7;
        case 149: return 9;
        default: return 0;
    }
}

using AttackTable = std::array<std::vector<Stance>, 10>;

// The stances an attack value may show, chosen at random; a list holding
// only NONE hides the character for the length of a missing frame.
const AttackTable& attack_stances(bool degenerate) {
    using S = Stance;
    static const AttackTable normal = {{
        {},
        {S::STABO1, S::STABO2, S::SWINGO1, S::SWINGO2, S::SWINGO3},
        {S::STABT1, S::SWINGP1},
        {S::SHOOT1},
        {S::SHOOT2},
        {S::STABO1, S::STABO2, S::SWINGT1, S::SWINGT2, S::SWINGT3},
        {S::SWINGO1, S::SWINGO2},
        {S::SWINGO1, S::SWINGO2},
        {S::NONE},
        {S::SHOT},
    }};
    static const AttackTable degenerated = {{
        {},
        {S::NONE},
        {S::NONE},
        {S::SWINGT1, S::SWINGT3},
        {S::SWINGT1, S::STABT1},
        {S::NONE},
        {S::NONE},
        {S::SWINGT1, S::STABT1},
        {S::NONE},
        {S::SWINGP1, S::STABT2},
    }};
    return degenerate ? degenerated : normal;
}

}  // namespace

std::unordered_map<int32_t, Body>& body_cache() {
    static std::unordered_map<int32_t, Body> table;
    return table;
}

std::unordered_map<int32_t, Hair>& hair_cache() {
    static std::unordered_map<int32_t, Hair> table;
    return table;
}

std::unordered_map<int32_t, Face>& face_cache() {
    static std::unordered_map<int32_t, Face> table;
    return table;
}

uint64_t random_below(uint64_t count) {
    if (count == 0) return 0;
    std::random_device device;
    std::mt19937 engine(device());
    std::uniform_int_distribution<uint64_t> pick(0, count - 1);
    return pick(engine);
}

void CharLook::init() {
    body_draw_info().init();
}

const BodyDrawInfo& CharLook::get_drawinfo() {
    return body_draw_info();
}

CharLook::CharLook() {
    reset();
}

CharLook::CharLook(const LookEntry& entry) {
    reset();
    set_body(entry.skin);
    set_hair(entry.hair);
    set_face(entry.face);
    // The record's slot numbers are not used: each item names its own slot.
    for (const auto& [slot, id] : entry.equips) add_equip(id);
}

void CharLook::reset() {
    flip_ = true;
    clear_action();
    const Stance standing = equips_.adjust_stance(Stance::STAND1);
    if (standing != stance_.get()) stance_.set(standing);
    frame_.set(0);
    elapsed_ = 0;
    if (expression_.get() != Expression::DEFAULT && !expression_hold_.is_on()) {
        expression_.set(Expression::DEFAULT);
        expression_hold_.set_for(EXPRESSION_HOLD);
    }
    expression_frame_.set(0);
    expression_elapsed_ = 0;
}

void CharLook::set_body(int32_t skin) {
    skin_id_ = skin;
    body_ = intern(body_cache(), skin, get_drawinfo());
}

void CharLook::set_hair(int32_t id) {
    hair_id_ = id;
    hair_ = intern(hair_cache(), id, get_drawinfo());
}

void CharLook::set_face(int32_t id) {
    face_id_ = id;
    face_ = intern(face_cache(), id);
}

void CharLook::add_equip(int32_t id) {
    equips_.add_equip(id, get_drawinfo());
    refit_to_weapon();
}

void CharLook::remove_equip(EquipSlot slot) {
    equips_.remove_equip(slot);
    if (slot == EquipSlot::WEAPON) refit_to_weapon();
}

void CharLook::clear_action() {
    action_ = nullptr;
    action_name_.clear();
    action_frame_ = 0;
}

void CharLook::show_stance(Stance stance) {
    stance_.set(stance);
    frame_.set(0);
    elapsed_ = 0;
}

// Standing and walking switch between the one- and two-handed variant when
// the weapon changes; other stances stay.
void CharLook::refit_to_weapon() {
    const Stance base = stance_base_of(stance_.get());
    if (action_ != nullptr || base == Stance::NONE) return;
    const Stance fitted = equips_.adjust_stance(base);
    if (fitted != stance_.get()) show_stance(fitted);
}

void CharLook::set_stance(Stance stance) {
    if (action_ != nullptr || stance == Stance::NONE) return;
    const Stance fitted = equips_.adjust_stance(stance);
    if (fitted != stance_.get()) show_stance(fitted);
}

void CharLook::cancel_action(Stance stance) {
    clear_action();
    if (stance != Stance::NONE) set_stance(stance);
}

void CharLook::set_action(const std::string& name) {
    if (name.empty()) return;
    if (const BodyAction* action = get_drawinfo().get_action(name, 0)) {
        action_ = action;
        action_frame_ = 0;
        elapsed_ = 0;
        action_name_ = name;
        stance_.set(action->stance);
        frame_.set(action->frame);
        return;
    }
    const Stance stance = stance_by_name(name);
    if (stance == Stance::NONE) return;
    clear_action();
    const Stance fitted = equips_.adjust_stance(stance);
    if (fitted != stance_.get()) stance_.set(fitted);
    frame_.set(0);
    elapsed_ = 0;
}

void CharLook::set_expression(Expression expression) {
    if (expression == expression_.get() || expression_hold_.is_on()) return;
    expression_.set(expression);
    expression_elapsed_ = 0;
    expression_frame_.set(0);
    expression_hold_.set_for(EXPRESSION_HOLD);
}

void CharLook::attack_with_stance(Stance stance) {
    if (action_ != nullptr || stance == Stance::NONE) return;
    if (stance == Stance::SHOT) {
        set_action("handgun");
    } else {
        set_stance(stance);
    }
}

void CharLook::attack_with_weapon(bool degenerate) {
    const int32_t weapon = equips_.get_weapon();
    if (weapon <= 0) return;
    const WeaponData& data = WeaponData::get(weapon);
    uint8_t attack = data.get_attack();
    if (attack == 0) attack = attack_of_type(data.get_type());

    if (attack == 9 && !degenerate) {
        // Frame and elapsed time stay; without a "handgun" action the shot
        // stance runs on from them.
        stance_.set(Stance::SHOT);
        set_action("handgun");
    } else {
        show_stance(get_attack_stance(attack, degenerate));
    }
    data.get_attack_sound(degenerate).play_at(position_);
}

Stance CharLook::get_attack_stance(uint8_t attack, bool degenerate) const {
    if (stance_.get() == Stance::PRONE) return Stance::PRONESTAB;
    if (attack < 1 || attack > 9) return Stance::STAND1;
    const std::vector<Stance>& choices = attack_stances(degenerate)[attack];
    if (choices.empty()) return Stance::STAND1;
    return choices[static_cast<std::size_t>(random_below(choices.size()))];
}

bool CharLook::update(uint16_t timestep) {
    if (timestep == 0) {
        stance_.normalize();
        frame_.normalize();
        expression_.normalize();
        expression_frame_.normalize();
        return false;
    }
    alerted_.update();
    expression_hold_.update();
    equips_.update();
    const bool result = update_stance(timestep);
    update_expression(timestep);
    return result;
}

// At most one frame advances per call; time beyond the frame's end carries
// into the next frame. The time left is signed: a frame already over when
// the step begins advances now instead of waiting for a 16-bit wrap.
bool CharLook::update_stance(uint16_t timestep) {
    const BodyDrawInfo& info = get_drawinfo();
    stance_.normalize();
    frame_.normalize();

    if (action_ == nullptr) {
        const int32_t left = int32_t{info.get_delay(stance_.get(), frame_.get())} - int32_t{elapsed_};
        if (timestep < left) {
            elapsed_ = static_cast<uint16_t>(elapsed_ + timestep);
            return false;
        }
        elapsed_ = carried(timestep, left);
        const uint8_t next = info.next_frame(stance_.get(), frame_.get());
        // The dead stance holds its last frame.
        if (next == 0 && stance_.get() == Stance::DEAD) return true;
        frame_.next(next, switch_point(left, timestep));
        return next == 0;
    }

    const int32_t left = int32_t{action_->delay} - int32_t{elapsed_};
    if (timestep < left) {
        elapsed_ = static_cast<uint16_t>(elapsed_ + timestep);
        return false;
    }
    elapsed_ = carried(timestep, left);
    action_frame_ = info.next_action_frame(action_name_, action_frame_);
    if (action_frame_ != 0) {
        if (const BodyAction* action = info.get_action(action_name_, action_frame_)) {
            action_ = action;
            const float at = switch_point(left, timestep);
            stance_.next(action->stance, at);
            frame_.next(action->frame, at);
            return false;
        }
    }
    clear_action();
    const Stance standing = equips_.adjust_stance(Stance::STAND1);
    if (standing != stance_.get()) show_stance(standing);
    return true;
}

void CharLook::update_expression(uint16_t timestep) {
    if (stance_.get() == Stance::DEAD) {
        // A dead character keeps its eyes on the first blink frame.
        expression_.set(Expression::BLINK);
        expression_frame_.set(0);
        expression_elapsed_ = 0;
        return;
    }
    expression_.normalize();
    expression_frame_.normalize();
    const Expression expression = expression_.get();
    const uint8_t frame = expression_frame_.get();
    const uint16_t delay = face_ != nullptr ? face_->get_delay(expression, frame) : MISSING_FACE_DELAY;
    const int32_t left = int32_t{delay} - int32_t{expression_elapsed_};
    if (timestep < left) {
        expression_elapsed_ = static_cast<uint16_t>(expression_elapsed_ + timestep);
        return;
    }
    expression_elapsed_ = carried(timestep, left);
    const uint8_t next = face_ != nullptr ? face_->next_frame(expression, frame) : 0;
    const float at = switch_point(left, timestep);
    expression_frame_.next(next, at);
    if (next != 0) return;
    if (expression == Expression::DEFAULT) {
        expression_.next(Expression::BLINK, at);
    } else if (!expression_hold_.is_on()) {
        expression_.next(Expression::DEFAULT, at);
    }
    // A held expression plays again from its first frame.
}

bool CharLook::in_attack_pose() const {
    return action_ != nullptr || stance_is_attack(stance_.get());
}

uint16_t CharLook::get_attack_delay(uint64_t index, uint8_t first_frame) const {
    const BodyDrawInfo& info = get_drawinfo();
    if (action_ != nullptr) return info.get_attack_delay(action_name_, static_cast<std::size_t>(index));
    uint16_t total = 0;
    for (uint8_t f = 0; f < first_frame; ++f) total = static_cast<uint16_t>(total + info.get_delay(stance_.get(), f));
    return total;
}

}  // namespace pq
