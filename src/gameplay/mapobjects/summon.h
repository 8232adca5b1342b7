#pragma once

#include "app/core/point.h"
#include "app/core/rectangle.h"
#include "character/player/movement.h"
#include "data/nx/nx_node.h"
#include "gameplay/mapobjects/map_object.h"
#include "render/animation.h"

#include <cstdint>
#include <vector>

namespace pq {

class MapChars;
class MapMobs;
class Player;

// A creature that a character's skill placed on the map. The server spawns,
// moves and removes every summon; the player's own summons are moved and
// made to attack by this client (update_controlled), the others only glide
// where the server says and play the attacks it reports. The art faces left
// and is drawn mirrored while the summon faces right.
class Summon : public MapObject {
public:
    enum State : int32_t { SUMMONED = 0, STAND = 1, ATTACK = 2, DIE = 3 };

    // How a summon moves with its owner.
    static constexpr uint8_t STAYS = 0;
    static constexpr uint8_t CIRCLES = 3;
    // Steps between two position reports of an own summon.
    static constexpr uint16_t MOVE_REPORT_STEPS = 31;

    Summon(int32_t oid, int32_t owner, int32_t skill, int8_t level, int8_t stance, Point<int16_t> position,
           int8_t movement, bool attacker);

    void draw(double view_x, double view_y, float alpha) const override;
    // Plays the state's animation and glides toward the server's last move;
    // REMOVE once inactive.
    int8_t update(const Physics& physics) override;
    // Summons are drawn with the top layer.
    int8_t get_layer() const override { return LAYERS - 1; }

    // Stores the state and restarts the animation of every state but STAND.
    void set_state(State state);
    // An attack the server reports: turns, and plays the attack when there is
    // an attack image. Ignored while inactive or disappearing.
    void attack(bool facing_left);
    // With animated and a die image the summon plays it first; otherwise it
    // is deactivated at once. Its container destroys it afterwards.
    void remove(bool animated);
    // The server's movement: the summon turns to the last stance stated and
    // glides to the last map point given. A list with neither changes nothing.
    void move_to(const std::vector<Movement>& movements);
    // Damage to a summon changes nothing on this client.
    void damage(int32_t) {}

    // The behaviour of the player's own summons, once per step from the
    // container, index being the summon's place among the player's active
    // summons ordered by skill id and count their number.
    void update_controlled(Player& player, MapMobs& mobs, const MapChars& chars, int16_t index, int16_t count);
    void follow(const Player& player, int16_t index, int16_t count);
    void update_attack(const Player& player, MapMobs& mobs, const MapChars& chars);
    // The attack range around the summon for that facing.
    Rectangle<int16_t> get_range(bool facing_left) const;
    // The living mobs in range, nearest first (equal distances in the
    // container's order), at most mob_count of them.
    std::vector<int32_t> find_mob_targets(const MapMobs& mobs, bool facing_left) const;
    // True on a PvP map when another living, unfriendly character stands in
    // range.
    bool chars_in_range(const Player& player, const MapChars& chars, bool facing_left) const;

    // The summed frame delays of an animation node (100 ms for a frame
    // without one), at most 65535.
    static uint16_t total_delay(NxNode animation);
    // The skill's node: Skill.nx <id / 10000 padded to 3>.img/skill/<id>, or
    // <id> right under the image when the first is missing.
    static NxNode skill_art(int32_t skill);

    int32_t get_owner() const { return owner_; }
    int32_t get_skill() const { return skill_; }
    uint8_t get_level() const { return level_; }
    bool is_attacker() const { return attacker_; }
    State get_state() const { return state_; }
    uint8_t get_movement() const { return movement_; }
    bool is_facing_right() const { return facing_right_; }
    uint8_t get_mob_count() const { return mob_count_; }
    uint16_t get_attack_after() const { return attack_after_; }
    uint16_t get_attack_duration() const { return attack_duration_; }
    uint16_t get_cooldown() const { return cooldown_; }
    int16_t get_hit_countdown() const { return hit_countdown_; }
    const std::vector<int32_t>& get_targets() const { return targets_; }
    bool is_moving() const { return moving_; }
    Point<int16_t> get_move_target() const { return move_target_; }
    Point<int16_t> get_reported_position() const { return reported_position_; }

private:
    void load_art();
    // The mob targets for that facing into out (its capacity is kept).
    void collect_mob_targets(const MapMobs& mobs, bool facing_left, std::vector<int32_t>& out) const;
    // Sends the pending hit, if there is anyone to hit.
    void deliver_hit(const MapMobs& mobs);
    bool has_image(const Animation& animation) const { return animation.get_dimensions().x() > 0; }

    // A mob in range with its distance, for the nearest-first order.
    struct Candidate {
        int32_t distance;
        int32_t order;  // place in the container's order
        int32_t oid;
    };

    Animation stand_animation_;
    Animation attack_animation_;
    Animation summoned_animation_;
    Animation die_animation_;
    State state_ = STAND;
    int32_t owner_;
    int32_t skill_;
    uint8_t level_;
    uint8_t movement_;
    bool attacker_;
    bool facing_right_;
    Rectangle<int16_t> range_;
    uint8_t mob_count_ = 1;
    uint16_t attack_after_ = 0;
    uint16_t attack_duration_ = 0;
    uint16_t cooldown_ = 0;
    int16_t hit_countdown_ = 0;
    std::vector<int32_t> targets_;
    bool char_targets_ = false;
    uint16_t move_report_steps_ = 0;
    int32_t steps_ = 0;
    Point<int16_t> reported_position_;
    Point<int16_t> move_target_;
    bool moving_ = false;
    // Reused by the target search so that a steady step allocates nothing.
    mutable std::vector<Candidate> candidates_;
    std::vector<int32_t> search_;
};

}  // namespace pq
