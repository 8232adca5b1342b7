/*
 * Keeps a character's state and passes changes on to its look, pets, mount and tags, and derives
 * layer, orb positions and attack timing from what is held. A stance byte is split into facing and
 * state, which go through the virtual setters, so a derived class sees both changes. Attack calls
 * choose the look's action first and then mark the attack in begin_attack. The effect animations
 * are shared by all characters and stay empty until init_effects has run.
 */
#include "character/char.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "character/look/expression.h"
#include "character/look/stance.h"
#include "character/stats/basic_stat.h"
#include "data/cache/equip_data.h"
#include "data/cache/weapon_data.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

// The order must match the Effect enum, because init_effects uses one index for both. An entry
// left out would be a null pointer handed to resolve.
constexpr const char* EFFECT_PATHS[Char::NUM_EFFECTS] = {"LevelUp", "JobChanged", "Enchant/Success",
                                                          "Enchant/Failure", "QuestClear"};

}  // namespace

// A function-local static is built on first use, so the table does not depend on the
// initialization order of globals in other source files.
std::array<Animation, Char::NUM_EFFECTS>& Char::effect_table() {
    static std::array<Animation, NUM_EFFECTS> table;
    return table;
}

void Char::init_effects() {
    // Every look is placed with the base body's anchors, so they are read
    // before any look is built.
    CharLook::init();
    const NxNode source = nx_effect["BasicEff.img"];
    for (std::size_t i = 0; i < NUM_EFFECTS; ++i) {
        effect_table()[i] = Animation(source.resolve(EFFECT_PATHS[i]));
    }
}

// A value outside the table gives a shared empty animation. Both results have static lifetime, so
// the returned reference stays valid for callers that keep it.
const Animation& Char::get_effect(Effect effect) {
    static const Animation empty;
    return effect < NUM_EFFECTS ? effect_table()[effect] : empty;
}

Char::Char(int32_t oid, const CharLook& look, const std::string& name)
    : MapObject(oid, Point<int16_t>()), look_(look), name_tag_(name) {}

// On a ladder or rope the layer is fixed at 7; otherwise it follows the layer held by the physics
// object.
int8_t Char::get_layer() const {
    return is_climbing() ? int8_t{7} : static_cast<int8_t>(phobj.fhlayer);
}

void Char::set_direction(bool facing_right) {
    facing_right_ = facing_right;
    look_.set_direction(facing_right);
}

// The old state is saved before it is overwritten so that entering DIED can be told from being set
// to DIED again. Death ends the attack and cancels the look's action, while the other states only
// hand the look a new stance.
void Char::set_state(uint8_t new_state) {
    const uint8_t old = state_;
    state_ = new_state;
    const Stance stance = stance_by_state(new_state);
    if (new_state == DIED) {
        attacking_ = false;
        look_.cancel_action(stance);
        // Only the change into DIED resets the ghost; a repeated DIED lets its animation run on.
        if (old != DIED) {
            ghost_.reset();
        }
    } else {
        look_.set_stance(stance);
    }
}

// A byte of 5 has bit 0 set, so the character faces left, and clearing that bit leaves 4, STAND.
void Char::apply_stance_byte(uint8_t stance) {
    set_direction((stance & 1) == 0);
    set_state(static_cast<uint8_t>(stance & ~1u));
}

// The fallback keeps the index inside the array, but slot 0 may itself hold no pet, which shows as
// item id 0. The setters below ignore a bad slot instead of redirecting it.
const PetLook& Char::get_pet(uint8_t slot) const {
    return pets_[slot < PET_SLOTS ? slot : 0];
}

PetLook& Char::get_pet(uint8_t slot) {
    return pets_[slot < PET_SLOTS ? slot : 0];
}

bool Char::has_pet() const {
    return std::any_of(pets_.begin(), pets_.end(), [](const PetLook& pet) { return pet.get_item_id() != 0; });
}

// Without a weapon the type is 0 and the weapon data is not consulted.
int32_t Char::get_weapon_type() const {
    const int32_t weapon = look_.get_equips().get_weapon();
    return weapon > 0 ? WeaponData::get(weapon).get_type() : 0;
}

bool Char::is_two_handed() const { return look_.get_equips().is_twohanded(); }

bool Char::has_mount_equip() const { return look_.get_equips().get_equip(EquipSlot::MOUNT) != 0; }

// The raw count is -1 when orbs are off, and 0 still shows one orb. Thus -1 gives 0, 0 gives 1, 3
// gives 3 and 9 gives 5.
uint8_t Char::get_orb_count() const {
    if (orb_count_ < 0) return 0;
    if (orb_count_ == 0) return 1;
    return static_cast<uint8_t>(std::min<int16_t>(orb_count_, 5));
}

// Spreads the orbs evenly over a full turn: with four orbs, index 1 is a quarter turn past
// orb_angle_. It divides by the orb count, so callers must first rule out a negative orb_count_,
// as get_orb_position and draw_orbs do.
float Char::orb_angle_of(int index) const {
    return static_cast<float>(index) * TWO_PI / static_cast<float>(get_orb_count()) + orb_angle_;
}

// Places the orb on a flat ellipse, 34 pixels to each side and 16 up and down, whose middle is 36
// pixels above centre. At angle 0 the offset is (34, -36).
Point<int16_t> Char::get_orb_position(int index, Point<int16_t> centre) const {
    if (orb_count_ < 0) {
        return centre;
    }
    const float a = orb_angle_of(index);
    const int dx = static_cast<int>(std::trunc(std::cos(a) * 34.0f));
    const int dy = static_cast<int>(std::trunc(std::sin(a) * 16.0f));
    return Point<int16_t>(static_cast<int16_t>(centre.x() + dx), static_cast<int16_t>(centre.y() + dy - 36));
}

// A higher speed value means a slower attack: with no bonus, 2 gives about 1.5 and 7 about 1.0.
// The factor reaches zero at 17.
float Char::get_attack_speed_factor() const {
    return (get_attack_bonus() + 1.0f) * (1.7f - static_cast<float>(get_attack_speed()) / 10.0f);
}

// Divides the look's delay by the speed factor, so 600 at a factor of 1.5 becomes about 400. A
// negative action is read as action 0.
uint16_t Char::get_attack_delay(int action) const {
    const uint16_t delay =
        look_.get_attack_delay(static_cast<uint64_t>(std::max(action, 0)), afterimage_.get_first_frame());
    const float factor = get_attack_speed_factor();
    if (!(factor > 0.0f)) {
        // A speed value past 17 would stop or reverse the animation; the
        // delay then stays unscaled instead of dividing by zero.
        return delay;
    }
    // The clamp comes before the cast because a tiny factor can push the result past what 16 bits
    // hold.
    const float scaled = std::trunc(static_cast<float>(delay) / factor);
    return static_cast<uint16_t>(std::clamp(scaled, 0.0f, 65535.0f));
}

// An attack takes precedence over movement. Walking and climbing follow the actual speed, so a
// character hanging still on a rope gets 0 and its animation can stop.
float Char::get_stance_speed() const {
    if (attacking_) return get_attack_speed_factor();
    if (state_ == WALK) return static_cast<float>(std::abs(phobj.hspeed));
    if (is_climbing()) return static_cast<float>(std::abs(phobj.vspeed));
    return 1.0f;
}

void Char::change_look(int kind, int32_t id) {
    switch (kind) {
    case 0:
        look_.set_body(id);
        break;
    case 1:
        look_.set_face(id);
        break;
    case 2:
        look_.set_hair(id);
        break;
    default:
        break;
    }
}

void Char::set_expression(int expression) {
    // The range is checked before the cast, so out-of-range numbers leave the present expression
    // alone.
    if (expression < 0 || expression > 255) return;
    look_.set_expression(static_cast<Expression>(expression));
}

void Char::set_expression_by_emote(int emote) {
    look_.set_expression(expression_by_action(static_cast<uint32_t>(emote)));
}

void Char::begin_attack() {
    attacking_ = true;
    look_.set_alerted(ALERT_MS);
}

void Char::attack_action(const std::string& action) {
    if (is_dead()) return;
    look_.set_action(action);
    begin_attack();
}

void Char::attack_stance(uint8_t stance) {
    if (is_dead()) return;
    look_.attack_with_stance(stance_by_id(stance));
    begin_attack();
}

void Char::attack_weapon(bool degenerate) {
    if (is_dead()) return;
    look_.attack_with_weapon(degenerate);
    begin_attack();
}

// The stance name is read at the time of the call, so the attack's stance must already be set on
// the look for the afterimage to match it.
void Char::set_afterimage(int32_t skill_id) {
    const int32_t weapon = look_.get_equips().get_weapon();
    if (weapon <= 0) return;
    const std::string& name = WeaponData::get(weapon).get_afterimage();
    const std::string stance_text(stance_name(look_.get_stance()));
    const uint16_t level = EquipData::get(weapon).get_reqstat(BasicStat::LEVEL);
    // The level is capped before narrowing; 40000 would otherwise turn negative as a signed 16-bit
    // value.
    afterimage_ = Afterimage(skill_id, name, stance_text, static_cast<int16_t>(std::min<uint16_t>(level, 32767)));
}

void Char::set_pet(uint8_t slot, int32_t item_id, const std::string& name, int32_t unique_id,
                   Point<int16_t> position, uint8_t stance, int32_t /*foothold*/) {
    // The pet finds its own foothold from its position on its first step.
    if (slot >= PET_SLOTS) return;
    pets_[slot] = PetLook(item_id, name, unique_id, position, stance);
}

void Char::remove_pet(uint8_t slot) {
    if (slot >= PET_SLOTS) return;
    pets_[slot] = PetLook();
}

void Char::set_mount(int32_t mount_id) { mount_.set_id(mount_id); }

void Char::set_name_tag_styled(bool styled) { name_tag_.set_styled(styled); }

void Char::set_guild_name(const std::string& name) { guild_tag_.set_name(name); }

void Char::set_guild_mark(int16_t a, int16_t b, int16_t c, int16_t d) { guild_tag_.set_mark({a, b, c, d}); }

void Char::set_party_hp(int32_t hp, int32_t max_hp) {
    party_hp_ = hp;
    party_max_hp_ = max_hp;
}

void Char::clear_party_hp() { set_party_hp(0, 0); }

void Char::set_item_effect(int32_t item_id) { equip_effects_.set_item_effect(item_id); }

void Char::refresh_equip_effects() { equip_effects_.load(look_.get_equips()); }

// Unchanged text returns early, which avoids rebuilding the label. Empty text leaves the old label
// and colour in place; draw tests status_text_ and so shows nothing.
void Char::set_status_label(const std::string& text) {
    if (text == status_text_) return;
    status_text_ = text;
    if (!text.empty()) {
        status_color_ = text == "freeze" ? Text::PALE_SKY_BLUE : Text::YELLOW;
        status_label_ = Text(Text::BOLD_13, Text::CENTER, status_color_, text, 0, true);
    }
}

void Char::set_orbs(int16_t count) {
    orb_count_ = count;
    if (count >= 0 && !orb_texture_loaded_) {
        // The flag is set before the lookup, so the node is searched for once per character even
        // when it is absent.
        orb_texture_loaded_ = true;
        const NxNode node = nx_skill["111.img"]["skill"]["1111002"]["state"]["1"];
        if (node) {
            orb_texture_ = Texture(node);
        }
    }
}

// Both points are map positions. update_char advances and removes the orb, but it is drawn only if
// set_orbs has loaded the texture.
void Char::launch_orb(Point<int16_t> from, Point<int16_t> to) { flying_orbs_.push_back(FlyingOrb{from, to, 0.0f}); }

}  // namespace pq
