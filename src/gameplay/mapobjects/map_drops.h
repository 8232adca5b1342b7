#pragma once

#include "app/core/point.h"
#include "gameplay/mapobjects/drop.h"
#include "gameplay/mapobjects/map_objects.h"
#include "gameplay/mapobjects/spawn_queue.h"
#include "gameplay/mapobjects/spawn_records.h"
#include "render/animation.h"

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace pq {

// The item and gold drops of the current map, the four gold animations they
// share, and the pacing of pick-up requests.
class MapDrops {
public:
    static constexpr size_t GOLD_KINDS = 4;
    // Reach of a pick-up around the player's feet.
    static constexpr int32_t REACH_X = 42;
    static constexpr int32_t REACH_Y = 55;
    // Steps between two pick-up requests, and steps for which a requested
    // drop is not asked for again.
    static constexpr uint16_t PICKUP_COOLDOWN = 13;
    static constexpr uint16_t REQUEST_EXCLUSION = 32;
    // A falling drop can be picked up after this many steps in the air.
    static constexpr uint16_t PICKUP_AFTER_FALL_STEPS = 150;

    // The body a looter's drop flies to: the character's, or its pet's when
    // that slot holds one; null once the character is gone.
    using LooterFinder = std::function<const PhysicsObject*(int32_t oid, int8_t pet)>;

    struct Loot {
        int32_t oid = 0;  // 0: none
        Point<int16_t> position;
    };
    struct Gold {
        int32_t oid = 0;
        int32_t amount = 0;
        Point<int16_t> position;
    };

    MapDrops() = default;
    // Gold drops point at the animations held here.
    MapDrops(const MapDrops&) = delete;
    MapDrops& operator=(const MapDrops&) = delete;

    // Loads the gold animations, Item.nx Special/0900.img/0900000{0..3}/iconRaw.
    void init();
    void set_looter_finder(LooterFinder finder) { looter_finder_ = std::move(finder); }

    void send_spawn(DropSpawn&& spawn) { spawns_.push(std::move(spawn)); }
    // The server takes the drop away; nothing when it is not present.
    void remove_drop(int32_t oid, int8_t mode, Drop::Looter looter = {});
    // Builds the queued drops, steps the drops and the request pacing.
    void update(const Physics& physics);
    void draw(int8_t layer, double view_x, double view_y, float alpha) const {
        drops_.draw(layer, view_x, view_y, alpha);
    }
    // The map is left; the gold animations stay.
    void clear();

    // The drop to ask for at the player's position, player drops and drops
    // of pick-up type 2 and above first; oid 0 when none may be asked for
    // now. A drop returned is excluded for a while.
    Loot find_loot_in_range(Point<int16_t> player);
    // Active gold not yet taken whose owner is the owner id, or the party id
    // when that is above 0.
    std::vector<Gold> collect_gold(int32_t owner, int32_t party) const;

    const MapObjects& get_drops() const { return drops_; }
    // Which gold animation an amount shows: up to 49, 50 to 99, 100 to 999,
    // 1000 and more.
    static size_t gold_kind(int32_t amount);
    const Animation& get_gold_animation(size_t kind) const { return gold_animations_[kind % GOLD_KINDS]; }

private:
    void follow_looters();

    MapObjects drops_;
    std::array<Animation, GOLD_KINDS> gold_animations_;
    bool loot_enabled_ = false;
    uint16_t pickup_cooldown_ = 0;
    std::unordered_map<int32_t, uint16_t> requested_;
    SpawnQueue<DropSpawn> spawns_;
    LooterFinder looter_finder_;
};

}  // namespace pq
