#pragma once

#include "app/core/point.h"
#include "app/core/rectangle.h"
#include "audio/sound.h"
#include "character/player/movement.h"
#include "gameplay/combat/attack.h"
#include "gameplay/combat/attack_result.h"
#include "gameplay/mapobjects/map_object.h"
#include "gameplay/mapobjects/mob_damage.h"
#include "gameplay/mapobjects/mob_attack.h"
#include "gameplay/physics/foothold_tree.h"
#include "render/animation.h"
#include "render/effect_layer.h"
#include "render/solid_shapes.h"
#include "render/text.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace pq {

// A status the server put on a mob, as it sent it.
struct MobStatus {
    int16_t value = 0;
    int32_t skill = 0;
    int16_t duration = 0;
};

// One entry of a status packet: the status bit with its values.
struct MobStatusEntry {
    int32_t bit = 0;
    int16_t value = 0;
    int32_t skill = 0;
    int16_t duration = 0;
};

// Who the mobs attack: one value for all of them, written by the Stage every
// step before the mobs step.
struct MobTarget {
    Point<int16_t> position;
    bool attackable = false;
    // The player's level, for the colour of the level tags.
    int16_t player_level = 0;
};

// One monster on the current map, built from its Mob.nx image (or the image
// it links to) when the mob container next updates. The client that the
// server names as its controller moves it by its own random choices and
// reports each change (opcode 188); other clients place it where the server
// relays those reports. Steps count 8 ms each.
class Mob : public MapObject {
public:
    enum Stance : uint8_t { MOVE = 2, STAND = 4, JUMP = 6, HIT = 8, DIE = 10 };

    // Status bits the mob acts on.
    static constexpr int32_t DEFENCE_DOWN = 0x2;
    static constexpr int32_t SLOW = 0x40;
    static constexpr int32_t STUN = 0x80;
    static constexpr int32_t FREEZE = 0x100;
    static constexpr int32_t GREEN = 0x200;
    static constexpr int32_t ROOT = 0x20000;
    static constexpr int32_t ORANGE = 0x800000;

    // The city-siege monument of the Quill city feature.
    static constexpr int32_t MONUMENT = 100300;
    // Team byte of a battle monster.
    static constexpr int8_t BATTLE_TEAM = 77;

    // attack1 .. attack9 of the image.
    struct Attack {
        Animation animation;
        Animation ball;
        bool has_ball = false;
        Rectangle<int16_t> range;
        bool magic = false;
        bool ground = false;
        int32_t damage = 0;
        int16_t after = 0;  // steps before the shot is released
        int32_t cooldown = 2500;  // milliseconds
    };

    // A released attack that is still alive.
    struct Shot {
        int8_t index = 0;
        double x = 0.0;
        double y = 0.0;
        double speed_x = 0.0;
        double speed_y = 0.0;
        double distance = 0.0;
        Rectangle<int16_t> box;
        bool area = false;
        bool ground = false;
        bool has_hit = false;
        bool done = false;
        Animation ball;
    };

    Mob(int32_t oid, int32_t id, int8_t mode, int8_t stance, int16_t foothold, bool new_spawn, int8_t team,
        Point<int16_t> position);

    void draw(double view_x, double view_y, float alpha) const override;
    // One step; 255 (REMOVE) once the mob has died or faded out.
    int8_t update(const Physics& physics) override;

    // The running attack's animation, else that of the stance; an empty one
    // for a mob that has no animation at all.
    const Animation& get_animation() const;
    // Takes stand for a stance the mob has no art for, else its lowest one.
    void set_stance(uint8_t stance);
    // A stance byte from the wire: bit 0 set faces left.
    void apply_stance_byte(uint8_t byte);
    Point<int16_t> head_at(Point<int16_t> p) const;
    Point<int16_t> get_head() const { return head_at(get_position()); }
    // The current frame's box at the mob's position meets box.
    bool is_in_range(const Rectangle<int16_t>& box) const;
    bool is_alive() const { return active && !dying; }
    bool is_boss() const { return boss; }
    bool is_controlled() const { return controlled; }
    bool is_push_locked() const { return push_guard > 0 || pushing; }
    bool is_dying() const { return dying; }
    bool is_pushing() const { return pushing; }
    const std::string& get_name() const { return name; }
    int32_t get_id() const { return id; }
    int16_t get_level() const { return level; }
    uint8_t get_stance() const { return stance; }
    bool is_facing_right() const { return flip; }
    float get_scale() const { return scale; }
    float get_opacity() const { return opacity; }
    int8_t get_attack_index() const { return attack_index; }
    const std::vector<Shot>& get_shots() const { return shots; }
    const std::vector<Attack>& get_attacks() const { return attacks; }
    bool is_stunned() const { return stunned; }
    bool is_frozen() const { return frozen; }
    bool is_rooted() const { return rooted; }
    bool has_status(int32_t bit) const { return statuses.count(bit) != 0; }
    int32_t get_max_hp() const { return max_hp; }
    // The gauge's percent and whether it shows now.
    int8_t get_hp_percent() const { return hp_percent; }
    // Spawned with the battle team byte: a monster of a monster battle.
    bool is_marked_team() const { return battle; }
    // HP left as the gauge tells it: maxHP while no percent was reported,
    // and "too much to count" for a battle monster or a maxHP the archive
    // does not give.
    int32_t estimated_hp() const;
    bool is_hp_bar_visible() const { return hp_bar_visible; }

    void show_effect(const Animation& effect, bool at_feet, int8_t z, bool flip_effect);
    const EffectLayer& get_effects() const { return effects; }
    void show_hp(int8_t percent, int16_t player_level);
    MobAttack get_touch_attack() const;

    // Movement and control (mob_update.cpp).
    void send_movement(uint8_t flag, uint8_t action, int16_t aim) const;
    void next_move();
    void set_control(int8_t mode);
    // A relayed move of a mob that another client controls.
    void apply_server_move(Point<int16_t> start, const std::vector<Movement>& moves);
    void push(int8_t direction, int16_t distance);
    void bounce_up(double force);
    void update_push();
    void set_placement(const FootholdPlace& place);
    void kill(uint8_t animation);
    void die();
    void apply_status(int32_t mask_a, int32_t mask_b, const std::vector<MobStatusEntry>& entries);
    void cancel_status(int32_t mask_a, int32_t mask_b);
    float speed_factor() const;
    void set_hit_stop(int16_t steps) { hit_stop = steps; }
    // A spawn record of this oid arrived: back to the spawn point, standing.
    void move_to_spawn(Point<int16_t> position, uint8_t stance_byte);
    // A spawn record revives the mob: alive, shown, reporting anew.
    void reset_for_respawn();

    // Attacks and shots (mob_attacks.cpp).
    void try_attack();
    void start_attack(int8_t index, Point<int16_t> aim);
    void use_server_action(uint8_t action, int16_t aim);
    void update_attack();
    void update_shots();
    MobAttack check_shots(const Rectangle<int16_t>& box);

    // Damage (mob_damage.cpp).
    // The figures of a roll of that attack on this mob.
    DamageRoll damage_roll(const pq::Attack& attack) const;
    // hit count lines; also reports the mob's movement and counts the roll.
    std::vector<DamageLine> calculate_damage(const pq::Attack& attack);
    void apply_damage(int32_t damage, bool to_left);
    int32_t get_pd_damage() const;

    // The shared target of the attack choice.
    static MobTarget& target();

private:
    void load(int8_t team);
    // A kept ball of a finished shot, or a new empty one.
    Animation take_spare_ball();
    bool is_mirrored() const;
    // The middle of the mob: the mean of its feet and head y.
    int16_t middle_y(Point<int16_t> p) const;
    void draw_level_tag(Point<int16_t> p, float a) const;
    // The step after the timers: stun, lure, attack, movement.
    int8_t update_movement(const Physics& physics, bool animation_ended);
    void end_slide_on_death(const Physics& physics);
    void report_every_third_step();
    // The stance animation that is drawn and stepped; null when there is none.
    Animation* stance_animation();
    const Animation* stance_animation() const;

    // Shots in flight a mob with attacks has room for, and the balls it
    // keeps for them, before its lists grow.
    static constexpr size_t SHOTS_KEPT = 4;

    std::vector<Attack> attacks;
    std::vector<Shot> shots;
    // The balls of finished shots, kept so that a new shot copies its ball
    // into frames already allocated.
    std::vector<Animation> spare_balls;
    int8_t attack_index = -1;
    uint16_t attack_steps = 0;
    bool attack_released = false;
    Point<int16_t> attack_target;
    int64_t next_attack_time = 0;
    std::map<uint8_t, Animation> animations;
    std::string name;
    Sound hit_sound;
    Sound die_sound;
    int16_t level = 0;
    int32_t max_hp = 0;
    float speed = 0.0f;
    float fly_speed = 0.0f;
    int16_t pa_damage = 0;
    int16_t ma_damage = 0;
    uint16_t pd_damage = 0;
    uint16_t md_damage = 0;
    int16_t accuracy = 0;
    uint16_t avoid = 0;
    uint16_t knockback = 0;
    bool undead = false;
    bool body_attack = false;
    bool no_flip = false;
    bool ai = false;
    bool not_attack = false;
    bool can_move = false;
    bool can_jump = false;
    bool can_fly = false;
    bool boss = false;
    EffectLayer effects;
    Text level_tag;
    int16_t level_tag_level = 0;
    MobHpBar hp_bar;
    int64_t hp_bar_time = 0;
    bool hp_bar_visible = false;
    int8_t hp_percent = 0;
    std::vector<Movement> server_moves;
    uint16_t step_count = 0;
    int32_t id = 0;
    int8_t team = 0;
    float scale = 1.0f;
    bool battle = false;
    bool dying = false;
    bool removed = false;
    int16_t pending_rolls = 0;
    uint16_t steps_since_roll = 0;
    int16_t die_delay = 0;
    bool controlled = false;
    bool move_sent = false;
    uint16_t push_guard = 0;
    int16_t hit_stop = 0;
    uint16_t push_hold = 0;
    bool pushing = false;
    uint16_t push_steps = 0;
    Point<int16_t> push_from;
    double push_speed = 0.0;
    bool settle = false;
    uint8_t stance = STAND;
    bool flip = false;
    int32_t fly_direction = 0;
    bool fading_out = false;
    bool fading_in = false;
    float opacity = 1.0f;
    float last_opacity = 1.0f;
    std::unordered_map<int32_t, MobStatus> statuses;
    bool stunned = false;
    bool frozen = false;
    // The word drawn over a frozen mob, built when it first freezes; the
    // state is 0 or 2 (frozen × 2), as last drawn.
    mutable Text freeze_text;
    mutable uint8_t freeze_text_state = 0;
    bool green_tint = false;
    bool orange_tint = false;
    bool rooted = false;
    int64_t status_deadline = 0;
};

}  // namespace pq
