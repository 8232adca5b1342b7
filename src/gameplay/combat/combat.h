#pragma once

#include "app/core/point.h"
#include "app/core/rectangle.h"
#include "gameplay/combat/attack.h"
#include "gameplay/combat/attack_result.h"
#include "gameplay/combat/bullet.h"
#include "gameplay/combat/damage_number.h"
#include "gameplay/combat/skill/regular_attack.h"
#include "gameplay/combat/skill/skill.h"
#include "gameplay/combat/timed_queue.h"
#include "gameplay/physics/physics_object.h"
#include "render/animation.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pq {

class Char;
class MapChars;
class MapMobs;
class MapReactors;
class MapObjects;
class Physics;
class Player;

// One dome as the physics of one object sees it.
using DomeShape = PhysicsBarrier;

// The teleports, and the custom skills that blink: auto-play and the other
// characters' skill display tell them apart.
bool is_teleport_skill(int32_t id);

// The player's combat controller, a member of the Stage: the move cache, the
// counters that pace the player's moves, the held move, and the delayed work
// of attacks (results, bullet launches and hits on timed queues), the bullets
// in flight, the damage numbers and the chain hooks, the aims of the custom
// skills, the moving skills, and the server's combat displays (domes, boss
// warnings, other characters' ropes, critical-hit reports). Main thread only.
class Combat {
public:
    // Steps during which the server's echo of a move shows no second effect.
    // The attack that spends gold; an echo never repeats it.
    static constexpr int32_t MONEY_ATTACK = 4111004;
    static constexpr int16_t ECHO_STEPS = 90;
    // Steps of a held attack pose after which the pose is ended.
    static constexpr int16_t STUCK_POSE_STEPS = 90;
    // Steps before the next non-attack skill.
    static constexpr int16_t SKILL_DELAY = 25;
    // Hits per target and targets per attack: the attack packet packs both
    // counts into one byte.
    static constexpr uint8_t MAX_COUNT = 15;
    static constexpr int16_t NOTE_STEPS = 250;
    // The gold explosion and the two keydown skills.
    static constexpr int32_t GOLD_EXPLOSION = 4211006;
    static constexpr int32_t KEYDOWN_BOW = 3121004;
    static constexpr int32_t KEYDOWN_GUN = 5221004;
    // The moving skills with their own rules, and the pull.
    static constexpr int32_t DASH_SKILL = 11101005;
    static constexpr int32_t GRAPPLE_SKILL = 13101003;
    static constexpr int32_t PULL_SKILL = 1121001;
    static constexpr int16_t TELEPORT_COOLDOWN = 44;
    // Milliseconds an aim shows when its skill names no "aimTime".
    static constexpr int64_t DEFAULT_AIM_TIME = 350;

    // One dome of the custom server (the dome packet fills the list).
    struct Dome {
        int32_t id = 0;
        int32_t owner = 0;
        Point<int16_t> centre;
        int16_t radius = 0;
        int16_t height = 0;
        int16_t depth = 0;
        int32_t steps = 0;
        std::unordered_set<int32_t> member_chars;
        std::unordered_set<int32_t> member_mobs;

        // The half ellipse on the base line with a band of the depth below it.
        bool contains(Point<int16_t> p) const;
    };

    // A thrown chain that flies out to a point and pulls a mob back.
    struct Hook {
        int32_t caster = 0;
        int32_t skill = 0;
        bool flip = false;
        Point<int16_t> target;
        int32_t mob = 0;
        int16_t stop_distance = 0;
        int16_t flight_steps = 0;
        int16_t pull_steps = 0;
        int16_t elapsed = 0;
        Animation head;
    };

    // A boss's warning art placed on the map for a while.
    struct Warning {
        Animation animation;
        Point<int16_t> position;
        int32_t steps = 0;
    };

    // An aimed custom skill shown before it fires (own) or before the
    // caster's attack arrives (another character's).
    struct Aim {
        int32_t caster = 0;
        bool own = false;
        int32_t move = 0;
        int32_t level = 1;
        bool to_left = false;
        int32_t mob_target = 0;
        int32_t char_target = 0;
        int32_t steps = 0;
        bool far = false;
        int32_t weapon_type = 0;
        Animation animation;
    };

    // The rope of another character's grapple, drawn until it arrives.
    struct CharGrapple {
        int32_t oid = 0;
        int32_t skill = 0;
        Point<int16_t> target;
        int16_t steps = 0;
    };

    // A critical-hit report of the server or an own hit waiting for one.
    struct CritNote {
        int32_t mob = 0;
        int32_t damage = 0;
        int32_t value = 0;
        int16_t steps = NOTE_STEPS;
    };

    // One hit on one mob.
    struct DamageEffect {
        AttackUser user;
        DamageNumber number;
        int32_t damage = 0;
        bool to_left = false;
        int32_t target = 0;
        int32_t move = 0;
        bool own = false;
    };

    // One projectile that carries one hit (or none: target 0).
    struct BulletEffect {
        DamageEffect effect;
        Bullet bullet;
        Point<int16_t> target_point;
        bool pierce = false;
        bool hit_done = false;
        Point<int16_t> end_point;
        bool returns = false;
        bool returning = false;
        bool second_done = false;
        Point<int16_t> return_point;
        DamageEffect second;
        bool far = false;
    };

    Combat(Player& player, MapChars& chars, MapMobs& mobs, MapReactors& reactors, Physics& physics);
    Combat(const Combat&) = delete;
    Combat& operator=(const Combat&) = delete;

    // One fixed 8 ms step.
    void update();
    void draw(double view_x, double view_y, float alpha) const;
    // The map is left: everything that belongs to it goes; the move cache,
    // the counters, the delays and the queue clocks stay.
    void clear();

    // Moves. Id 0 is the regular attack; any other id the cached Skill.
    SpecialMove& get_move(int32_t id);
    void use_move(int32_t id);
    void apply_move(SpecialMove& move);
    void hold_move(int32_t id);
    void release_move(int32_t id);
    bool is_move_ready(int32_t id);
    bool can_use_move(int32_t id);
    // The server's own-effect echo of a skill on the player.
    void show_skill_echo(int32_t id);
    // The attack delay in steps for the player's attack speed (60..137).
    int16_t get_attack_delay() const;

    // Auto-play's query: the move would hit that mob with that facing.
    bool can_hit_mob(int32_t move, int32_t oid, bool facing_right);
    // The same for another character on a PvP map, with the filter an attack
    // applies there: the player's PvP flag, friends, domes.
    bool can_hit_char(int32_t move, int32_t oid, bool facing_right);
    // The box the move would strike with that facing; false (box untouched)
    // when the move is no attack. Auto-play takes it once per move and facing
    // and tests many targets against it.
    bool attack_box(int32_t move, bool facing_right, Rectangle<int16_t>& box);
    // Whether another character in the box may be hit: as can_hit_char after
    // the box.
    bool can_hit_char_in(const Rectangle<int16_t>& box, int32_t oid) const;

    // Domes.
    bool dome_allows_point(Point<int16_t> p) const;
    bool dome_separates_char(int32_t char_id) const;
    bool dome_separates_mob(int32_t oid) const;
    bool dome_allows_standing(Point<int16_t> p) const;

    // Attack resolution.
    Rectangle<int16_t> compute_range(const Attack& attack, bool to_left) const;
    void face_target();
    // Nearest first among the mobs (mobs true) or the reactors, at most most.
    std::vector<int32_t> find_targets(const MapObjects& candidates, const Rectangle<int16_t>& box,
                                      Point<int16_t> origin, uint8_t most, bool mobs) const;

    // Results and delayed effects.
    void queue_effects(Char& user, const SpecialMove& move, const AttackResult& result);
    void apply_damage_effect(const DamageEffect& effect);
    std::vector<DamageNumber> make_damage_numbers(int32_t oid, const std::vector<DamageLine>& lines, bool far) const;
    int32_t start_hook(Char& user, const SpecialMove& move, const AttackResult& result);
    Point<int16_t> hook_hand_point(const Hook& hook) const;
    Point<int16_t> hook_position(const Hook& hook) const;

    // Other characters' attacks, skills and aims, and others' damage on mobs.
    // A result is shown in the next update; the rest at once.
    void push_attack_result(const AttackResult& result) { attack_results_.push(0, result); }
    void show_attack_result(const AttackResult& result);
    void show_mob_damage(int32_t oid, int32_t damage, uint8_t kind);
    void show_char_skill(int32_t oid, int32_t skill, int32_t level, uint8_t speed, int8_t facing);
    void show_char_aim(int32_t oid, int32_t skill, int32_t level, uint8_t to_left);

    // Aims of the custom skills.
    void start_aim(SpecialMove& move);
    void update_aims();
    Rectangle<int16_t> aim_range(const Aim& aim) const;
    void retarget_aim(Aim& aim) const;
    bool aim_target_valid(const Aim& aim) const;
    Point<int16_t> aim_point(const Aim& aim) const;
    bool has_own_aim() const;
    // One target of an aimed attack: a mob or (on PvP maps) a character.
    void find_aim_target(const Attack& attack, const Rectangle<int16_t>& box, bool far, int32_t& mob,
                         int32_t& character) const;

    // Hits on characters of a PvP map, and the two special attacks.
    void attack_pvp(const Attack& attack, const Rectangle<int16_t>& box, uint8_t most, int32_t character);
    // Party members (and guild and city friends once they are known) are never hit.
    bool is_friendly(int32_t char_id) const;
    void explode_gold(SpecialMove& move);
    std::vector<int32_t> pull_targets(int32_t level);

    // Movement skills.
    void perform_movement(SpecialMove& move);
    bool teleport(SpecialMove& move, bool check_only);
    bool grapple(SpecialMove& move, bool check_only);
    bool find_grapple_point(int32_t level, int8_t step, bool up, bool down, bool side, int32_t range,
                            Point<int16_t>& out) const;
    bool dash(SpecialMove& move, bool check_only);
    void jump_boost(int32_t power, int32_t height);
    // Puts the player on the floor under p; false (not moved) without one or
    // where a dome forbids it.
    bool place_player(Point<int16_t> p);
    void update_grapple();
    void show_movement_effects(int32_t skill, uint8_t direction, Point<int16_t> from, Point<int16_t> to,
                               bool facing_right) const;
    // 0 none, 1 up, 2 down, 3 left, 4 right: up and down first.
    uint8_t get_move_direction() const;

    // The server's combat displays.
    void show_boss_warning(int32_t mob_id, Point<int16_t> position, int32_t duration_ms);
    void set_dome(int32_t id, int32_t owner, int32_t skill, Point<int16_t> centre, int16_t radius, int16_t height,
                  int16_t depth, int32_t duration_ms, const std::vector<int32_t>& member_chars,
                  const std::vector<int32_t>& member_mobs);
    void update_domes();
    void show_char_heal(int32_t oid, int32_t amount, int32_t skill);
    void show_char_move(int32_t oid, int32_t skill, uint8_t level, uint8_t kind, Point<int16_t> from,
                        Point<int16_t> to);
    void draw_rope(int32_t skill, Point<int16_t> from, Point<int16_t> to, double view_x, double view_y,
                   float alpha) const;
    void apply_crit_report(int32_t oid, int32_t damage, int32_t value);
    // A duration in milliseconds as steps: ms / 8 above 15, else 1.
    static int32_t steps_of(int32_t ms);

    // Projectiles.
    void launch_bullet(const BulletEffect& effect);
    bool step_bullet(BulletEffect& effect);

    // State for auto-play, the displays and the tests.
    int32_t get_attack_count() const { return attack_count_; }
    int32_t get_last_attack_move() const { return last_attack_move_; }
    int32_t get_last_attack_targets() const { return last_attack_targets_; }
    int16_t get_skill_delay() const { return skill_delay_; }
    int16_t get_attack_delay_left() const { return attack_delay_; }
    int16_t get_keydown_delay() const { return keydown_delay_; }
    bool is_keydown_active() const { return keydown_active_; }
    int32_t get_held_move() const { return held_move_; }
    int16_t get_attack_hold_steps() const { return attack_hold_steps_; }
    int16_t get_echo_steps() const { return echo_steps_; }
    size_t get_cached_skills() const { return skills_.size(); }
    bool has_move(int32_t id) const { return skills_.count(id) != 0; }
    const std::vector<Hook>& get_hooks() const { return hooks_; }
    const std::list<BulletEffect>& get_bullets() const { return bullets_; }
    const std::list<DamageNumber>& get_damage_numbers() const { return damage_numbers_; }
    const std::list<CritNote>& get_unconfirmed_hits() const { return unconfirmed_hits_; }
    std::list<CritNote>& get_pending_crits() { return pending_crits_; }
    std::vector<Dome>& get_domes() { return domes_; }
    bool are_domes_active() const { return domes_active_; }
    int16_t get_dome_art_radius() const { return dome_art_radius_; }
    int16_t get_dome_art_height() const { return dome_art_height_; }
    const std::vector<Warning>& get_warnings() const { return warnings_; }
    std::vector<Aim>& get_aims() { return aims_; }
    const std::vector<CharGrapple>& get_char_grapples() const { return char_grapples_; }
    bool is_aiming_at_char() const { return aim_at_char_; }
    Point<int16_t> get_char_aim_point() const { return char_aim_point_; }
    int16_t get_teleport_cooldown() const { return teleport_cooldown_; }
    bool is_grappling() const { return grappling_; }
    Point<int16_t> get_grapple_target() const { return grapple_target_; }
    int16_t get_grapple_steps() const { return grapple_steps_; }
    Point<int16_t> get_move_to() const { return move_to_; }
    size_t get_queued_hits() const { return damage_effects_.size(); }
    size_t get_queued_bullets() const { return bullet_effects_.size(); }
    int64_t get_queue_clock() const { return damage_effects_.clock(); }

private:
    bool is_attack_move(int32_t id);
    void write_cooldown_line(int32_t id);
    void apply_skill(SpecialMove& move);
    void apply_attack(SpecialMove& move);
    // Targets, damage, packets and effects of a prepared attack.
    void resolve_attack(SpecialMove& move, Attack& attack, const Rectangle<int16_t>& box);
    // One custom-skill line per mob near the origin for the quill log.
    void log_custom_box(const Attack& attack, const Rectangle<int16_t>& box,
                        const std::vector<int32_t>& targets) const;
    // The lock of a firing aim against the target found now.
    void weigh_aim_lock(const SpecialMove& move, const Attack& attack, int32_t& mob, int32_t& character) const;
    // The closest character in a probe aim's range of another character's
    // chain or near skill: the player first, the attacker never.
    int32_t nearest_char_in_aim(const AttackResult& result) const;
    // A character by oid: the player or another character; null when gone.
    Char* find_char(int32_t oid) const;
    void draw_aims(double view_x, double view_y, float alpha) const;
    void update_warnings();
    void update_char_grapples();
    void draw_domes(double view_x, double view_y, float alpha) const;
    void update_hooks();
    void draw_hooks(double view_x, double view_y, float alpha) const;
    // The counters that drop by one each step while above 0.
    static void count_down(int16_t& counter) {
        if (counter > 0)
            --counter;
    }

    int32_t attack_count_ = 0;
    int32_t last_attack_move_ = 0;
    int32_t last_attack_targets_ = 0;
    std::vector<Dome> domes_;
    bool domes_active_ = false;
    Animation dome_animation_;
    int16_t dome_art_radius_ = 0;
    int16_t dome_art_height_ = 0;
    std::vector<Warning> warnings_;
    std::vector<Hook> hooks_;
    bool aim_at_char_ = false;
    Point<int16_t> char_aim_point_;
    std::vector<Aim> aims_;
    bool firing_aim_ = false;
    int32_t aim_mob_target_ = 0;
    int32_t aim_char_target_ = 0;
    Player& player_;
    MapChars& chars_;
    MapMobs& mobs_;
    MapReactors& reactors_;
    Physics& physics_;
    std::unordered_map<int32_t, std::unique_ptr<Skill>> skills_;
    RegularAttack regular_attack_;
    TimedQueue<AttackResult> attack_results_;
    TimedQueue<BulletEffect> bullet_effects_;
    TimedQueue<DamageEffect> damage_effects_;
    std::list<BulletEffect> bullets_;
    std::list<DamageNumber> damage_numbers_;
    std::list<CritNote> pending_crits_;
    std::list<CritNote> unconfirmed_hits_;
    int16_t teleport_cooldown_ = 0;
    int64_t last_cooldown_notice_ = 0;  // GameClock milliseconds
    bool has_cooldown_notice_ = false;
    bool grappling_ = false;
    Point<int16_t> grapple_target_;
    Point<int16_t> grapple_return_;
    int32_t grapple_saved_type_ = 0;
    int16_t grapple_steps_ = 0;
    int32_t grapple_skill_ = 0;
    std::vector<CharGrapple> char_grapples_;
    uint8_t move_direction_ = 0;
    Point<int16_t> move_from_;
    Point<int16_t> move_to_;
    int16_t skill_delay_ = 0;
    int16_t attack_delay_ = 0;
    int16_t keydown_delay_ = 0;
    bool keydown_active_ = false;
    int32_t echo_move_ = 0;
    int16_t echo_steps_ = 0;
    int32_t held_move_ = 0;
    int16_t attack_hold_steps_ = 0;
};

}  // namespace pq
