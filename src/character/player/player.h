#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/core/point.h"
#include "character/char.h"
#include "character/inventory/inventory.h"
#include "character/player/attack_figures.h"
#include "character/player/buff_slots.h"
#include "character/player/cooldowns.h"
#include "character/player/movement.h"
#include "character/player/playable.h"
#include "character/social/buddy_list.h"
#include "character/social/party.h"
#include "character/social/quest_log.h"
#include "character/social/skill_book.h"
#include "character/social/teleport_rocks.h"
#include "character/stats/active_buffs.h"
#include "character/stats/char_stats.h"
#include "character/stats/passive_buffs.h"
#include "gameplay/combat/attack.h"
#include "gameplay/mapobjects/mob_attack.h"
#include "render/animation.h"

namespace pq {

class Ladder;
class SpecialMove;
struct CharEntry;

// The character the user controls, with every model of the logged-in
// character: statistics, inventory, skills, quests, the social lists, the
// buff slots, cool-downs, the keys held, the chair and the small timers of
// regeneration, potions and climbing. The Stage holds exactly one; the
// placeholder it starts with reads no archive, font, GL or audio.
class Player : public Playable, public Char {
public:
    // Skill whose level raises the MP of each regeneration request.
    static constexpr int32_t MP_RECOVERY_SKILL = 2000000;
    static constexpr int16_t TURN_LOCK_STEPS = 25;
    static constexpr int64_t CLIMB_WAIT_MS = 250;
    static constexpr int32_t POTION_WAIT_STEPS = 120;
    static constexpr uint8_t MAX_AIR_JUMPS = 2;
    // The combo skills whose buff carries the orbs; learning either keeps them alive.
    static constexpr int32_t COMBO_SKILL = 1111002;
    static constexpr int32_t COMBO_SKILL_KNIGHT = 11111001;

    // The placeholder: no look, no name, default statistics.
    Player();
    // Stands, faces right, styles the name tag when the account flag is set.
    explicit Player(const CharEntry& entry);
    Player(Player&&) = default;
    Player& operator=(Player&&) = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player() override = default;

    // Char and MapObject operations.
    using Char::draw;
    // Chair art behind and in front of the character, only on its own layer.
    void draw(int8_t layer, double view_x, double view_y, float alpha) const;
    int8_t update(const Physics& physics) override;
    bool is_invincible() const override;
    bool is_invisible() const override;
    bool has_shadow_copy() const override;
    uint16_t get_level() const override;
    int32_t get_skill_level(int32_t skill_id) const override;
    int8_t get_attack_speed() const override;
    float get_attack_bonus() const override;
    void set_direction(bool facing_right) override;
    void set_state(uint8_t state) override;

    // Playable: one action key event.
    void send_action(int32_t id, bool pressed) override;

    // The models.
    CharStats& get_stats() { return stats_; }
    const CharStats& get_stats() const { return stats_; }
    Inventory& get_inventory() { return inventory_; }
    const Inventory& get_inventory() const { return inventory_; }
    SkillBook& get_skills() { return skillbook_; }
    const SkillBook& get_skills() const { return skillbook_; }
    QuestLog& get_quests() { return questlog_; }
    const QuestLog& get_quests() const { return questlog_; }
    TeleportRocks& get_teleport_rocks() { return teleportrocks_; }
    const TeleportRocks& get_teleport_rocks() const { return teleportrocks_; }
    BuddyList& get_buddylist() { return buddylist_; }
    const BuddyList& get_buddylist() const { return buddylist_; }
    Party& get_party() { return party_; }
    const Party& get_party() const { return party_; }
    const BuffSlots& get_buffs() const { return buffs_; }

    // Plain queries.
    // The stored state of an action key; false for one never seen.
    bool is_key_down(int32_t id) const;
    bool is_attack_locked() const;
    bool is_underwater() const { return underwater_; }
    bool can_climb() const { return climb_wait_ <= 0; }
    bool has_buff(BuffStat stat) const;
    bool has_buff_from_skill(int32_t skill_id) const;
    const Ladder* get_ladder() const { return ladder_; }
    int32_t get_chair() const { return chair_; }
    bool is_attack_pose_held() const { return attack_pose_held_; }
    const Movement& get_last_move() const { return last_move_; }
    int16_t get_turn_lock() const { return turn_lock_; }
    int8_t get_weapon_speed_bonus() const { return weapon_speed_bonus_; }
    uint8_t get_air_jumps() const { return air_jumps_; }

    // Turns and refuses turning for the next 25 steps.
    void face_direction(bool right);
    // Moves without a trail and stops every motion.
    void teleport(double x, double y);

    // The server's PvP flag of the current map.
    bool pvp_enabled = false;
    // The pet-loot filter as the server sets it.
    int16_t loot_filter_mode = 0;
    std::vector<int16_t> loot_filter_items;
    // The mount values in packet order.
    std::array<int32_t, 3> mount_values{};

    // Movement state and keys.
    float get_walk_force() const;
    float get_jump_force() const;
    float get_climb_speed() const;
    float get_fly_force() const;
    // The slow debuff's factor while it runs, else 1.
    float get_slow_factor() const;
    void set_ladder(const Ladder* ladder);
    void start_climb_wait();
    void fall_off_ladder(bool toward_left);
    void respawn(Point<int16_t> position, bool underwater);
    // Nothing for null; a map seat leaves the chair id 0.
    void sit_on_seat(const Point<int16_t>* seat);
    void cancel_attack();
    void release_attack();
    // The pending air jump, taken once.
    bool take_air_jump();
    // In custom-class mode the first learned air-jump row of the skill pool
    // that suits the weapon; 0 otherwise.
    int32_t get_air_jump_skill() const;
    // An air jump waits for Combat; counts at most two per flight.
    void request_air_jump();
    // The death notice in window slot 20, only while dead.
    void show_death_notice();
    // OK asks the server for the nearest town; Cancel stays dead.
    static void answer_death_notice(bool ok);

    // Items, chairs, expressions and server changes.
    // Takes its time from the game clock, so the gap between potions runs in
    // game time (a fake clock in tests and in-process runs).
    bool use_item(int32_t item_id);
    // The same at a given game-clock time in nanoseconds (tests).
    bool use_item(int32_t item_id, int64_t now_ns);
    void set_chair(int32_t chair_id);
    void send_expression(int32_t expression);
    void send_expression_key(int32_t action_id);
    void send_expression_text(const std::string& text);
    void change_equip(int16_t slot);
    void change_level(int16_t level);
    void change_job(uint16_t job);
    void change_skill(int32_t skill_id, int32_t level, int32_t master_level, int64_t expiration);
    bool select_bullet(int32_t item_id);
    void recalc_stats(bool equips_changed);

    // Attack figures and damage taken.
    Attack prepare_attack(bool skill) const;
    void get_critical(float& chance, float& damage) const;
    bool can_attack() const;
    int32_t can_use_move(const SpecialMove& move) const;
    void dash_to(double x);
    MobAttackResult take_touch_damage(const MobAttack& attack);
    void check_ladder_knockback(bool toward_left);

    // Buff slots.
    void give_buff(const Buff& buff);
    void cancel_buff(BuffStat stat);
    void set_weapon_speed_bonus(int8_t bonus);

    // Skill cool-downs.
    void add_cooldown(int32_t skill_id, int32_t seconds) { cooldowns_.add(skill_id, seconds); }
    int32_t get_cooldown(int32_t skill_id) const { return cooldowns_.get(skill_id); }
    bool has_cooldown(int32_t skill_id) const { return cooldowns_.has(skill_id); }
    // A custom skill's cooldown at the player's level of it, when it has one.
    void apply_custom_cooldown(int32_t skill_id);

    // For the movement states: the character's own flags and the key map.
    void set_attacking(bool attacking) { attacking_ = attacking; }
    void set_attack_pose_held(bool held) { attack_pose_held_ = held; }

private:
    // The figures the attack computations read.
    AttackerView attacker_view() const;
    // The chair art of Item.nx Install for a chair id above 0.
    void load_chair_art(int32_t chair_id);
    // One step of the regeneration counter and, every 300 counted steps, the request.
    void update_regeneration();
    // Both automatic potions, while a pet is out.
    void update_auto_potions();

    CharStats stats_;
    Inventory inventory_;
    SkillBook skillbook_;
    QuestLog questlog_;
    TeleportRocks teleportrocks_;
    BuddyList buddylist_;
    Party party_;
    BuffSlots buffs_;
    ActiveBuffs active_buffs_;
    PassiveBuffs passive_buffs_;
    Cooldowns cooldowns_;
    int64_t weaken_end_ = 0;  // steady clock, nanoseconds; 0 = none
    int64_t orb_expiry_ = 0;
    float weaken_factor_ = 1.0f;
    int64_t slow_end_ = 0;
    float slow_factor_ = 1.0f;
    std::map<int32_t, bool> keysdown_;
    int16_t turn_lock_ = 0;
    int8_t weapon_speed_bonus_ = 0;
    int64_t last_hit_ = 0;
    int64_t last_potion_ = 0;
    // A potion was taken at last_potion_: a clock that starts at 0 (a fake
    // one) must still keep the gap after the first potion.
    bool potion_taken_ = false;
    uint8_t air_jumps_ = 0;
    bool air_jump_request_ = false;
    bool attack_pose_held_ = false;
    Movement last_move_;
    const Ladder* ladder_ = nullptr;
    int64_t climb_wait_ = 0;  // milliseconds left; climbing waits while above 0
    bool underwater_ = false;
    int32_t chair_ = 0;
    Animation chair_effect_;
    Point<int16_t> chair_effect_offset_;
    Animation chair_front_effect_;
    Point<int16_t> chair_front_offset_;
    int32_t regen_steps_ = 0;
    int32_t hp_potion_wait_ = 0;
    int32_t mp_potion_wait_ = 0;
    int32_t last_hp_ = -1;
    int32_t regen_pause_ = 0;
};

// The steady clock in nanoseconds, the unit of the Player's end times.
int64_t steady_now_ns();

}  // namespace pq
