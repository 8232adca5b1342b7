#pragma once

#include "app/core/point.h"
#include "net/packet_writer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pq {

class Char;
class MapDrops;
class Player;

// Pet looting, granted by the server for a number of seconds. The grant is
// process-wide and runs on wall-clock time (GameClock), not on steps.
// Sets the grant: seconds below 0 count as 0; the time starts now.
void pet_loot_set_timer(int32_t seconds, bool active);
// Granted and some of its time is left.
bool pet_loot_running();
// While granted, the whole seconds left (never below 0); otherwise the
// seconds last granted.
int32_t pet_loot_seconds_left();
// The character has a pet in any of its slots.
bool pet_loot_has_pet(const Char& character);
// Asks the server to let the pets loot (265).
void pet_loot_request();

// A pet asks the server for a drop (170): the pet's unique id, 13 zero
// bytes, the drop's oid.
class PetPickupPacket : public PacketWriter {
public:
    PetPickupPacket(int32_t pet, int32_t drop);
};

// The player's pets collecting drops while looting is granted: each step
// every pet picks an eligible drop near the player, walks to it and, once
// close, asks for it. Kept across maps.
class PetLoot {
public:
    // Box around the player within which drops are eligible.
    static constexpr int32_t REACH_X = 200;
    static constexpr int32_t REACH_Y = 120;
    // Close enough to ask for the drop.
    static constexpr int32_t ASK_X = 40;
    static constexpr int32_t ASK_Y = 60;
    // A pet still walking after this many steps is put onto its drop.
    static constexpr int16_t PLACE_AFTER_STEPS = 90;
    // A pet rests this many steps after asking; no pet goes for the drop
    // asked for during IGNORE_STEPS.
    static constexpr int16_t WAIT_STEPS = 12;
    static constexpr int16_t IGNORE_STEPS = 300;

    struct Slot {
        int32_t target = 0;  // drop oid, 0 for none
        int16_t steps = 0;   // steps spent walking to the target
        int16_t wait = 0;    // idle steps left after a request
    };

    void update(Player& player, const MapDrops& drops);

    const std::array<Slot, 3>& get_slots() const { return slots_; }
    bool is_ignored(int32_t oid) const;

private:
    // A drop asked for, and the steps it stays ignored.
    struct Ignored {
        int32_t oid = 0;
        int16_t steps = 0;
    };

    void update_slot(size_t index, Player& player, const MapDrops& drops, Point<int16_t> p, int16_t filter);
    void reset_slot(size_t index);
    void ignore(int32_t oid);

    std::array<Slot, 3> slots_{};
    // A few drops at a time (one ask per pet every dozen steps, each kept
    // IGNORE_STEPS): a list that keeps its room, so that a steady step
    // allocates nothing.
    std::vector<Ignored> ignored_;
};

}  // namespace pq
