#pragma once

#include "app/core/point.h"
#include "character/player/movement.h"
#include "gameplay/mapobjects/map_objects.h"
#include "gameplay/mapobjects/spawn_records.h"
#include "gameplay/mapobjects/summon.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace pq {

class MapChars;
class MapMobs;
class Player;

// Every character's summons on the current map. The handlers queue spawns
// and forward removals, moves and attacks; the container builds the queued
// summons at its next update, runs the player's own summons and steps all of
// them.
class MapSummons {
public:
    // From the packet handlers.
    void send_spawn(const SummonSpawn& spawn) { spawns_.push_back(spawn); }
    // An oid the container does not hold does nothing here and below.
    void remove(int32_t oid, bool animated);
    // The start point is not used: the summon glides from where it is.
    void move(int32_t oid, Point<int16_t> start, const std::vector<Movement>& movements);
    void attack(int32_t oid, bool facing_left);
    void damage(int32_t oid, int32_t damage);
    // A character leaves: its summons go at once and its queued spawns are
    // dropped.
    void remove_all_of(int32_t owner);

    // Life cycle (the Stage), after the mobs' step.
    void update(const Physics& physics, Player& player, MapMobs& mobs, const MapChars& chars);
    void draw(int8_t layer, double view_x, double view_y, float alpha) const {
        summons_.draw(layer, view_x, view_y, alpha);
    }
    // The map is left: every summon and queued spawn goes.
    void clear();

    // Queries (inactive summons count too).
    bool has_summon(int32_t owner, int32_t skill) const;
    bool has_attacker(int32_t owner) const;
    const MapObjects& get_summons() const { return summons_; }
    // Null when no summon has that oid.
    Summon* get_summon(int32_t oid) const;
    size_t queued() const { return spawns_.size(); }

private:
    void spawn(const SummonSpawn& record, int32_t player_oid);

    MapObjects summons_;
    std::deque<SummonSpawn> spawns_;
    // The player's active summons of this step, reused between steps.
    std::vector<Summon*> own_;
};

}  // namespace pq
