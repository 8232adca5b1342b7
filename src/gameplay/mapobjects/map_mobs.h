#pragma once

#include "app/core/point.h"
#include "app/core/rectangle.h"
#include "character/player/movement.h"
#include "gameplay/combat/attack.h"
#include "gameplay/combat/attack_result.h"
#include "gameplay/mapobjects/map_objects.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/mapobjects/mob_attack.h"
#include "gameplay/mapobjects/spawn_queue.h"
#include "gameplay/mapobjects/spawn_records.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace pq {

class SpecialMove;

// The mobs of the current map. The handlers only queue spawns and kills or
// forward to a present mob; the container builds, revives and kills mobs in
// its own update, before it steps them. A spawn record of an oid that is
// present revives that mob in place instead of replacing it.
class MapMobs {
public:
    // Life cycle (the Stage).
    void update(const Physics& physics);
    void draw(int8_t layer, double view_x, double view_y, float alpha) const {
        mobs_.draw(layer, view_x, view_y, alpha);
    }
    void clear();
    // Who the mobs attack this step: the player's position and whether it
    // may be attacked (alive and not invisible).
    static void set_target(Point<int16_t> position, bool attackable);
    // The player's level, against which the level tags are coloured.
    static void set_player_level(int16_t level);

    // From the packet handlers.
    int32_t send_spawn(MobSpawn spawn);
    // Writes the kill to mobs.log and applies it at the next update.
    void kill(int32_t oid, uint8_t animation);
    void set_control(int32_t oid, int8_t mode);
    void move_mob(int32_t oid, Point<int16_t> start, const std::vector<Movement>& moves, uint8_t action, int16_t aim);
    void apply_server_move(int32_t oid, Point<int16_t> start, const std::vector<Movement>& moves);
    void apply_status(int32_t oid, int32_t mask_a, int32_t mask_b, const std::vector<MobStatusEntry>& entries);
    void cancel_status(int32_t oid, int32_t mask_a, int32_t mask_b);
    void show_hp(int32_t oid, int8_t percent, int16_t player_level);

    // From Combat.
    // Rolls the lines of every present target into the result, in order.
    void send_attack(AttackResult& result, const Attack& attack, const std::vector<int32_t>& targets,
                     uint8_t mob_count);
    void apply_damage(int32_t oid, int32_t damage, bool to_left, const AttackUser& user, SpecialMove& move);
    void set_hit_stop(int32_t oid, int16_t steps);
    bool push_mob(int32_t oid, int8_t direction, int16_t distance);
    // Puts a living non-boss mob onto the floor toward asked, walking from
    // from (or the mob itself); false without a floor.
    bool place_mob(const Physics& physics, int32_t oid, Point<int16_t> asked, bool report,
                   const PhysicsObject* from = nullptr);

    // Queries.
    const MapObjects& get_mobs() const { return mobs_; }
    bool contains(int32_t oid) const { return mobs_.contains(oid); }
    // Null when no mob has that oid (inactive mobs are returned too).
    Mob* get_mob(int32_t oid) const;
    Point<int16_t> get_mob_head(int32_t oid) const;
    Point<int16_t> get_mob_position(int32_t oid) const;
    Point<int16_t> get_mob_hit_point(int32_t oid, int16_t y) const;
    // The first living mob whose frame meets the player's swept box.
    int32_t find_colliding(double x, double last_x, double y, double last_y) const;
    MobAttack get_touch_attack(int32_t oid) const;
    // The first shot of any mob that meets the box.
    MobAttack find_attack_hit(const Rectangle<int16_t>& box);
    // The last living mob whose frame meets the box.
    const Mob* find_last_in(const Rectangle<int16_t>& box) const;

private:
    void spawn(const MobSpawn& record);

    MapObjects mobs_;
    SpawnQueue<MobSpawn> spawns_;
    std::unordered_map<int32_t, uint8_t> pending_kills_;
};

}  // namespace pq
