/*
 * Sends the player's pets to nearby drops and requests the pickup while a shared loot timer runs.
 * PetLoot::update advances the slots one step at a time: each picks a drop, steers its pet there
 * and, once close enough, sends a PetPickupPacket. The drop is then ignored for a number of steps
 * and the slot pauses, so the same drop is not requested on each step. Slots check each other's
 * targets to keep two pets off one drop.
 */
#include "gameplay/mapobjects/pet_loot.h"

#include "app/game_clock.h"
#include "character/player/player.h"
#include "data/cache/equip_data.h"
#include "gameplay/mapobjects/drop.h"
#include "gameplay/mapobjects/map_drops.h"
#include "net/outgoing_opcodes.h"
#include "ui/framework/ui.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace pq {

namespace {

struct PetLootTimer {
    bool active = false;
    int32_t seconds = 0;
    int64_t start_ms = 0;
};

PetLootTimer& pet_loot_timer() {
    static PetLootTimer timer;
    return timer;
}

constexpr int32_t PET_LOOT_EQUIP_FIRST = 1000000;
constexpr int32_t PET_LOOT_EQUIP_LAST = 1999999;
constexpr int32_t PET_LOOT_ZERO_BYTES = 13;

// Equipment below the level filter stays for the player.
bool passes_level_filter(int32_t item_id, int16_t filter) {
    // A filter of 0 or less is off, and items outside the equipment range pass. With filter 50,
    // equipment that needs level 50 passes and equipment that needs 49 is left.
    if (filter <= 0 || item_id < PET_LOOT_EQUIP_FIRST || item_id > PET_LOOT_EQUIP_LAST)
        return true;
    return EquipData::get(item_id).get_reqstat(BasicStat::LEVEL) >= filter;
}

}  // namespace

void pet_loot_set_timer(int32_t seconds, bool active) {
    PetLootTimer& timer = pet_loot_timer();
    timer.active = active;
    timer.seconds = seconds < 0 ? 0 : seconds;
    timer.start_ms = GameClock::now_ms();
}

int32_t pet_loot_seconds_left() {
    const PetLootTimer& timer = pet_loot_timer();
    // An inactive timer reports its stored seconds without counting down; pet_loot_running
    // therefore checks active as well.
    if (!timer.active)
        return timer.seconds;
    // Whole seconds are cut off, so a started second still counts: of 10 s, 1 is left after 9999
    // ms and 0 after 10000 ms.
    const int64_t elapsed = (GameClock::now_ms() - timer.start_ms) / 1000;
    const int64_t left = int64_t{timer.seconds} - elapsed;
    return left < 0 ? 0 : static_cast<int32_t>(left);
}

bool pet_loot_running() { return pet_loot_timer().active && pet_loot_seconds_left() > 0; }

bool pet_loot_has_pet(const Char& character) {
    for (uint8_t slot = 0; slot < Char::PET_SLOTS; ++slot) {
        if (character.get_pet(slot).get_item_id() != 0)
            return true;
    }
    return false;
}

void pet_loot_request() {
    PacketWriter packet(PET_LOOT_REQUEST);
    packet.write_byte(0);
    UI::get().host().send_packet(std::move(packet));
}

PetPickupPacket::PetPickupPacket(int32_t pet, int32_t drop) : PacketWriter(PET_PICKUP) {
    // The order of the writes is the packet's layout: pet id, filler bytes, drop id.
    write_int(pet);
    skip(PET_LOOT_ZERO_BYTES);
    write_int(drop);
}

void PetLoot::reset_slot(size_t index) { slots_[index] = Slot{}; }

bool PetLoot::is_ignored(int32_t oid) const {
    return std::any_of(ignored_.begin(), ignored_.end(), [oid](const Ignored& entry) { return entry.oid == oid; });
}

void PetLoot::ignore(int32_t oid) {
    // An oid already listed has its count renewed, so it is held once.
    for (Ignored& entry : ignored_) {
        if (entry.oid == oid) {
            entry.steps = IGNORE_STEPS;
            return;
        }
    }
    ignored_.push_back(Ignored{oid, IGNORE_STEPS});
}

void PetLoot::update(Player& player, const MapDrops& drops) {
    // Runs before the timer check, so ignored drops age even while looting is stopped.
    std::erase_if(ignored_, [](Ignored& entry) { return --entry.steps <= 0; });
    if (!pet_loot_running()) {
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].target != 0)
                player.get_pet(static_cast<uint8_t>(i)).clear_loot_target();
            reset_slot(i);
        }
        return;
    }
    const Point<int16_t> p = player.get_position();
    const int16_t filter = player.loot_filter_mode;
    for (size_t i = 0; i < slots_.size(); ++i) update_slot(i, player, drops, p, filter);
}

void PetLoot::update_slot(size_t index, Player& player, const MapDrops& drops, Point<int16_t> p, int16_t filter) {
    Slot& slot = slots_[index];
    PetLook& pet = player.get_pet(static_cast<uint8_t>(index));
    if (pet.get_item_id() == 0) {
        // Also gives up the slot's target, so another pet can take that drop.
        reset_slot(index);
        return;
    }
    if (slot.wait > 0) {
        --slot.wait;
        return;
    }
    const PhysicsObject& body = pet.get_body();
    const Point<int16_t> q = body.get_position();
    const auto taken_by_other = [&](int32_t oid) {
        for (size_t other = 0; other < slots_.size(); ++other) {
            if (other != index && slots_[other].target == oid)
                return true;
        }
        return false;
    };
    // The current target is kept while it passes the filters below, even if another drop is
    // nearer, so the pet does not swing between two drops.
    const Drop* kept = nullptr;
    const Drop* nearest = nullptr;
    int32_t nearest_distance = std::numeric_limits<int32_t>::max();
    for (const auto& [oid, object] : drops.get_drops()) {
        const auto& drop = static_cast<const Drop&>(*object);
        if (!drop.is_active() || drop.is_player_drop() || drop.get_pickup_type() < 2 ||
            drop.get_state() == Drop::TAKEN)
            continue;
        const Point<int16_t> d = drop.get_position();
        // Reach is measured from the player, which keeps pets near them, while the nearest drop is
        // judged from the pet.
        if (std::abs(d.x() - p.x()) > REACH_X || std::abs(d.y() - p.y()) > REACH_Y || is_ignored(oid))
            continue;
        if (taken_by_other(oid) || !passes_level_filter(drop.get_item_id(), filter))
            continue;
        if (oid == slot.target)
            kept = &drop;
        // Horizontal plus vertical distance: a drop 30 px across and 10 px down counts 40 and
        // beats one 50 px straight away. On a tie the drop met first wins.
        const int32_t distance = std::abs(d.x() - q.x()) + std::abs(d.y() - q.y());
        if (distance < nearest_distance) {
            nearest_distance = distance;
            nearest = &drop;
        }
    }
    const Drop* chosen = kept != nullptr ? kept : nearest;
    if (chosen == nullptr) {
        if (slot.target != 0)
            pet.clear_loot_target();
        slot.target = 0;
        slot.steps = 0;
        return;
    }
    // A new target starts its step count afresh, so time spent on the old one does not bring the
    // placement below forward.
    if (chosen->get_oid() != slot.target) {
        slot.target = chosen->get_oid();
        slot.steps = 0;
    }
    const Point<int16_t> d = chosen->get_position();
    if (std::abs(d.x() - q.x()) > ASK_X || std::abs(d.y() - q.y()) > ASK_Y) {
        pet.set_loot_target(d);
        // A pet still too far away after PLACE_AFTER_STEPS steps is put on the drop itself, so a
        // later step can find it within asking range.
        if (++slot.steps >= PLACE_AFTER_STEPS) {
            pet.set_position(d);
            slot.steps = 0;
        }
        return;
    }
    PetPickupPacket(pet.get_unique_id(), chosen->get_oid()).dispatch();
    // Ignored as soon as it is requested, without waiting for an answer. If the drop is still
    // there when the entry runs out, it can be chosen again.
    ignore(chosen->get_oid());
    pet.clear_loot_target();
    slot = Slot{0, 0, WAIT_STEPS};
}

}  // namespace pq
