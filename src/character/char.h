#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "app/core/point.h"
#include "character/char_name_tag.h"
#include "character/guild_tag.h"
#include "character/look/afterimage.h"
#include "character/look/char_look.h"
#include "character/look/effects/equip_effects.h"
#include "character/look/ghost_look.h"
#include "character/look/mount_look.h"
#include "character/look/pet_look.h"
#include "gameplay/combat/damage_number.h"
#include "gameplay/mapobjects/map_object.h"
#include "render/animation.h"
#include "render/effect_layer.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/widgets/chat_balloon.h"

namespace pq {

// A character standing on a map: the look, mount and pets, state and
// facing, the labels under and over it, and the effects, numbers and flashes
// shown on it. Other players and the player's own character build on it.
class Char : public MapObject {
public:
    // The state byte; on the wire a stance byte is the state plus 1 while
    // facing left.
    enum State : uint8_t {
        WALK = 2,
        STAND = 4,
        FALL = 6,
        ALERT = 8,
        PRONE = 10,
        SWIM = 12,
        LADDER = 14,
        ROPE = 16,
        DIED = 18,
        SIT = 20,
    };

    // The shared one-shot effects of Effect.nx BasicEff.img.
    enum Effect : uint8_t { LEVELUP, JOBCHANGE, SCROLL_SUCCESS, SCROLL_FAILURE, QUEST_CLEAR, NUM_EFFECTS };

    // A "shield" label rising and fading over the character.
    struct FloatingText {
        Text text;
        double x = 0.0;
        double last_x = 0.0;
        double y = 0.0;
        double last_y = 0.0;
        double hspeed = 0.0;
        double vspeed = -0.25;
        float opacity = 1.5f;
        float last_opacity = 1.5f;
    };

    // An orb flying between two map points.
    struct FlyingOrb {
        Point<int16_t> from;
        Point<int16_t> to;
        float progress = 0.0f;
    };

    static constexpr uint8_t PET_SLOTS = 3;
    static constexpr int64_t FLASH_MS = 2000;
    static constexpr int64_t IRON_BODY_MS = 500;
    static constexpr int64_t ALERT_MS = 5000;
    static constexpr int64_t STEP_MS = 8;
    static constexpr float TWO_PI = 6.2831855f;

    ~Char() override = default;

    // One-time load of the shared character effects at start-up.
    static void init_effects();
    static const Animation& get_effect(Effect effect);

    void draw(double view_x, double view_y, float alpha) const override;
    int8_t update(const Physics& physics) override;
    int8_t get_layer() const override;

    virtual bool is_invincible() const { return invincible_left_ > 0; }
    virtual bool is_invisible() const { return invisible_; }
    virtual bool has_shadow_copy() const { return false; }
    virtual uint16_t get_level() const = 0;
    virtual int32_t get_skill_level(int32_t skill_id) const = 0;
    virtual int8_t get_attack_speed() const = 0;
    virtual float get_attack_bonus() const { return 0.0f; }
    virtual void set_direction(bool facing_right);
    virtual void set_state(uint8_t state);

    // The per-step work shared by every character; speed scales the look's
    // animation. True when an action ended or the stance wrapped.
    bool update_char(const Physics& physics, float speed);

    // Queries.
    const CharLook& get_look() const { return look_; }
    CharLook& get_look() { return look_; }
    std::string get_name() const { return name_tag_.get_name(); }
    // Slots above 2 give slot 0.
    const PetLook& get_pet(uint8_t slot) const;
    PetLook& get_pet(uint8_t slot);
    bool has_pet() const;
    uint8_t get_flip() const { return facing_right_ ? 1 : 0; }
    bool is_facing_right() const { return facing_right_; }
    const Afterimage& get_afterimage() const { return afterimage_; }
    uint8_t get_state() const { return state_; }
    bool is_attacking() const { return attacking_; }
    bool is_dead() const { return state_ == DIED; }
    bool is_climbing() const { return state_ == LADDER || state_ == ROPE; }
    bool is_sitting() const { return state_ == SIT; }
    int32_t get_weapon_type() const;
    bool is_two_handed() const;
    bool has_mount_equip() const;
    int32_t get_mount_id() const { return mount_.get_id(); }
    uint8_t get_orb_count() const;
    int16_t get_raw_orb_count() const { return orb_count_; }
    float get_orb_angle() const { return orb_angle_; }
    Point<int16_t> get_orb_position(int index, Point<int16_t> centre) const;
    float get_attack_speed_factor() const;
    uint16_t get_attack_delay(int action) const;
    float get_stance_speed() const;
    Point<int16_t> get_draw_offset() const { return draw_offset_; }
    const GhostLook& get_ghost() const { return ghost_; }
    const std::string& get_status_text() const { return status_text_; }
    Text::Color get_status_color() const { return status_color_; }
    int32_t get_party_hp() const { return party_hp_; }
    int32_t get_party_max_hp() const { return party_max_hp_; }
    const GuildTag& get_guild_tag() const { return guild_tag_; }
    const CharNameTag& get_name_tag() const { return name_tag_; }
    int8_t get_balloon_style() const { return balloon_style_; }
    const ChatBalloon& get_chat_balloon() const { return chat_balloon_; }
    const EffectLayer& get_effects() const { return effects_; }
    const EquipEffects& get_equip_effects() const { return equip_effects_; }
    const std::list<DamageNumber>& get_damage_numbers() const { return damage_numbers_; }
    const std::list<FloatingText>& get_floating_texts() const { return floating_texts_; }
    const std::vector<FlyingOrb>& get_flying_orbs() const { return flying_orbs_; }
    bool is_iron_body() const { return iron_body_left_ > 0; }
    int64_t get_invincible_left() const { return invincible_left_; }
    int64_t get_iron_body_left() const { return iron_body_left_; }

    // State and look.
    // Bit 0 clear faces right; the rest is the state.
    void apply_stance_byte(uint8_t stance);
    // 0 skin, 1 face, 2 hair; other kinds do nothing.
    void change_look(int kind, int32_t id);
    void set_expression(int expression);
    void set_expression_by_emote(int emote);
    // Ignored while dead.
    void attack_action(const std::string& action);
    void attack_stance(uint8_t stance);
    void attack_weapon(bool degenerate);
    // Without a weapon the afterimage stays as it was.
    void set_afterimage(int32_t skill_id);
    void set_draw_offset(Point<int16_t> offset) { draw_offset_ = offset; }

    // Pets, mount and labels.
    void set_pet(uint8_t slot, int32_t item_id, const std::string& name, int32_t unique_id, Point<int16_t> position,
                 uint8_t stance, int32_t foothold);
    void remove_pet(uint8_t slot);
    void set_mount(int32_t mount_id);
    void set_name_tag_styled(bool styled);
    void set_guild_name(const std::string& name);
    void set_guild_mark(int16_t a, int16_t b, int16_t c, int16_t d);
    void set_party_hp(int32_t hp, int32_t max_hp);
    void clear_party_hp();
    void set_invisible(bool invisible) { invisible_ = invisible; }
    void set_item_effect(int32_t item_id);
    void refresh_equip_effects();
    void set_status_label(const std::string& text);
    void set_orbs(int16_t count);
    void launch_orb(Point<int16_t> from, Point<int16_t> to);

    // Effects put on the character.
    void show_effect(Effect effect);
    void show_attack_effect(const Animation& animation, int8_t z);
    void show_item_use_effect(int32_t item_id);
    void show_damage(int32_t damage, bool first_kind);
    void show_heal(int32_t amount);
    void show_shield_text();
    void start_invincibility();
    void show_iron_body();
    void speak(const std::string& text);
    void speak_styled(const std::string& text, int8_t style);

protected:
    Char(int32_t oid, const CharLook& look, const std::string& name);

    CharLook look_;
    MountLook mount_;
    std::array<PetLook, PET_SLOTS> pets_;
    uint8_t state_ = 0;
    bool attacking_ = false;
    bool facing_right_ = false;
    Point<int16_t> draw_offset_;
    CharNameTag name_tag_;
    GuildTag guild_tag_;
    int32_t party_hp_ = 0;
    int32_t party_max_hp_ = 0;
    GhostLook ghost_;
    ChatBalloon chat_balloon_;
    int8_t balloon_style_ = 0;
    EffectLayer effects_;
    Afterimage afterimage_;
    int64_t invincible_total_ = 0;
    int64_t invincible_left_ = 0;
    int64_t iron_body_total_ = 0;
    int64_t iron_body_left_ = 0;
    bool invisible_ = false;
    std::list<DamageNumber> damage_numbers_;
    std::list<FloatingText> floating_texts_;
    std::string status_text_;
    Text status_label_;
    Text::Color status_color_ = Text::YELLOW;
    EquipEffects equip_effects_;
    int16_t orb_count_ = -1;
    float orb_angle_ = 0.0f;
    bool orb_texture_loaded_ = false;
    Texture orb_texture_;
    std::vector<FlyingOrb> flying_orbs_;

private:
    // Marks the attack begun by the look's new action; the look stays alert.
    void begin_attack();
    // The angle of orb index on its circle now.
    float orb_angle_of(int index) const;
    // The orbs whose angle lies behind (sin < 0) or in front of the body.
    void draw_orbs(Point<int16_t> centre, bool front) const;
    // Removes expired damage numbers and faded labels without reallocating.
    void update_numbers_and_texts();

    static std::array<Animation, NUM_EFFECTS>& effect_table();
};

}  // namespace pq
