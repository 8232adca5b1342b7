#pragma once

#include "app/core/point.h"
#include "net/handlers/login/look_entry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq {

class Animation;
class Door;
class Drop;
class Mist;
class Mob;
class Npc;
class OtherChar;
class Physics;
class Reactor;
class Summon;

// What a packet handler learns of a new map object. Objects are never built
// inside a handler: the record waits in its container's queue and is built
// by the container's next update. Each record's instantiate is defined with
// the container that calls it (MobSpawn's with the mob container, and so on).

struct DoorSpawn {
    int32_t oid = 0;  // the owner's id; -777 for the town portal
    int32_t owner = 0;
    Point<int16_t> position;
    bool town = false;

    std::unique_ptr<Door> instantiate() const;
};

struct DropSpawn {
    // Spawn modes.
    static constexpr int8_t FALL = 0;
    static constexpr int8_t FALL_AGAIN = 1;
    static constexpr int8_t LYING = 2;
    static constexpr int8_t VANISH = 3;

    int32_t oid = 0;
    int32_t id = 0;  // item id, or the amount of a gold drop
    bool gold = false;
    int32_t owner = 0;
    Point<int16_t> start;
    Point<int16_t> dest;
    int8_t pickup_type = 0;
    int8_t mode = 0;
    bool player_drop = false;

    // A gold drop takes the one of the four gold animations that fits its
    // amount. Null for an item whose data is not valid.
    std::unique_ptr<Drop> instantiate(const std::array<Animation, 4>& gold_animations) const;
};

struct MistSpawn {
    int32_t oid = 0;
    int32_t owner = 0;
    Point<int16_t> lt;  // one corner of the area
    Point<int16_t> rb;  // the opposite one
    int32_t skill = 0;
    int8_t level = 0;
    int8_t kind = 0;

    std::unique_ptr<Mist> instantiate() const;
};

struct MobSpawn {
    int32_t oid = 0;
    int32_t id = 0;  // template id
    int8_t mode = 0;
    int8_t stance = 0;
    int16_t foothold = 0;
    bool new_spawn = false;
    int8_t team = 0;
    Point<int16_t> position;

    std::unique_ptr<Mob> instantiate() const;
};

struct NpcSpawn {
    int32_t oid = 0;
    int32_t id = 0;  // template id
    Point<int16_t> position;
    bool flip = false;
    int16_t foothold = 0;

    // Built on the floor below the spawn point.
    std::unique_ptr<Npc> instantiate(const Physics& physics) const;
};

struct ReactorSpawn {
    int32_t oid = 0;
    int32_t id = 0;  // template id
    int8_t state = 0;
    Point<int16_t> position;

    // Built on the floor below the spawn point.
    std::unique_ptr<Reactor> instantiate(const Physics& physics) const;
};

struct SummonSpawn {
    // Movements: stays in place, follows in a row, circles above the owner.
    static constexpr int8_t STAYS = 0;
    static constexpr int8_t ROW = 1;
    static constexpr int8_t CIRCLES = 3;

    int32_t oid = 0;
    int32_t owner = 0;  // the owning character's id
    int32_t skill = 0;
    int8_t level = 0;
    int8_t stance = 0;  // bit 0 set: facing left
    Point<int16_t> position;
    int8_t movement = STAYS;
    bool attacker = false;

    std::unique_ptr<Summon> instantiate() const;
};

struct CharSpawnPet {
    int32_t item_id = 0;
    std::string name;
    int32_t unique_id = 0;
    Point<int16_t> position;
    int8_t stance = 0;
    int32_t extra = 0;  // the value after the stance, handed on unchanged
};

// Move-only: a character record owns its texts and lists.
struct CharSpawn {
    // Pets beyond these slots are not shown.
    static constexpr size_t PET_SLOTS = 3;

    CharSpawn() = default;
    CharSpawn(CharSpawn&&) = default;
    CharSpawn& operator=(CharSpawn&&) = default;
    CharSpawn(const CharSpawn&) = delete;
    CharSpawn& operator=(const CharSpawn&) = delete;

    std::string guild_name;  // empty: no guild
    int16_t mark_background = 0;
    uint8_t mark_background_color = 0;
    int16_t mark = 0;
    uint8_t mark_color = 0;
    int32_t oid = 0;  // the character's id
    int16_t level = 0;
    int16_t job = 0;
    std::string name;
    int8_t stance = 0;  // bit 0: facing left
    Point<int16_t> position;
    LookEntry look;
    std::vector<CharSpawnPet> pets;
    int32_t mount = 0;  // 0: none

    // The character with its guild line; pets and mount are set by the
    // container once the character is held.
    std::unique_ptr<OtherChar> instantiate() const;
};

}  // namespace pq
