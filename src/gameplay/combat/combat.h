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

// The player's combat controller, a member of the Stage: the move cache, the
// counters that pace the player's moves, the held move, and the delayed work
// of attacks (results, bullet launches and hits on timed queues), the bullets
// in flight, the damage numbers and the chain hooks. Main thread only.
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
    // Another character's attack, shown in the next update.
    void push_attack_result(const AttackResult& result) { attack_results_.push(0, result); }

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
    int32_t find_aim_target(const Attack& attack, const Rectangle<int16_t>& box, bool far) const;
    void show_attack_result(const AttackResult& result);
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
    std::vector<Hook> hooks_;
    bool aim_at_char_ = false;
    Point<int16_t> char_aim_point_;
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
