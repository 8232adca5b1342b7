/*
 * Loads a mount's animations and rider seats per slot and serves them by the slot chosen from the
 * rider's state. set_id() fills both tables, and update(), draw() and get_seat() go through
 * shown(), which replaces an unloaded slot by the stand animation. They must be given the same
 * slot for the seat to follow the picture.
 */
#include "character/look/mount_look.h"

#include "app/string_utils.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"

namespace pq {

namespace {

// The order must follow MountSlot, since a slot's value is the index here.
constexpr std::array<const char*, MOUNT_SLOT_COUNT> SLOT_NODES = {"stand1", "walk1", "jump",  "rope",
                                                                   "ladder", "prone", "fly"};

NxNode slot_node(NxNode mount, std::size_t slot) {
    NxNode node = mount[SLOT_NODES[slot]];
    if (!node.exists() && slot == static_cast<std::size_t>(MountSlot::STAND)) {
        node = mount["stand"];
    } else if (!node.exists() && slot == static_cast<std::size_t>(MountSlot::WALK)) {
        node = mount["walk"];
    }
    return node;
}

// Without a navel the seat is (0, -30), which get_seat() turns into (0, -16), the same point it
// gives without any seats.
Point<int16_t> seat_of(NxNode frame) {
    for (const NxNode navel : {frame["0"]["map"]["navel"], frame["map"]["navel"]}) {
        if (navel.exists()) {
            return {static_cast<int16_t>(navel.x()), static_cast<int16_t>(navel.y())};
        }
    }
    return {0, -30};
}

}  // namespace

MountSlot mount_slot_by_state(uint8_t state) {
    switch (state & 0xFE) {
        case 2: return MountSlot::WALK;
        case 6: return MountSlot::JUMP;
        case 10: return MountSlot::PRONE;
        case 12: return MountSlot::FLY;
        case 14: return MountSlot::LADDER;
        case 16: return MountSlot::ROPE;
        default: return MountSlot::STAND;
    }
}

void MountLook::set_id(int32_t id) {
    if (id == id_) {
        return;
    }
    id_ = id;
    // The old seats must go before loading, because the loop further down appends to them.
    for (std::size_t slot = 0; slot < MOUNT_SLOT_COUNT; ++slot) {
        animations_[slot] = Animation();
        seats_[slot].clear();
    }
    if (id == 0) {
        return;
    }
    const NxNode mount = nx_character["TamingMob"][zero_pad(id, 8) + ".img"];
    for (std::size_t slot = 0; slot < MOUNT_SLOT_COUNT; ++slot) {
        const NxNode node = slot_node(mount, slot);
        animations_[slot] = Animation(node);
        // Each frame adds exactly one seat, so a seat's index equals its frame number.
        for (int32_t k = 0;; ++k) {
            const NxNode frame = node[k];
            if (!frame.exists()) {
                break;
            }
            seats_[slot].push_back(seat_of(frame));
        }
    }
}

const Animation& MountLook::shown(MountSlot slot) const {
    const Animation& own = animations_[static_cast<std::size_t>(slot)];
    // A first delay of 0 marks an animation that wasn't loaded.
    if (slot != MountSlot::STAND && own.get_delay(0) != 0) {
        return own;
    }
    return animations_[static_cast<std::size_t>(MountSlot::STAND)];
}

Animation& MountLook::shown(MountSlot slot) {
    return const_cast<Animation&>(static_cast<const MountLook&>(*this).shown(slot));
}

void MountLook::update(MountSlot slot) {
    shown(slot).update();
}

void MountLook::draw(Point<int16_t> position, MountSlot slot, bool facing_right, float alpha) const {
    shown(slot).draw(DrawParams(position, facing_right), alpha);
}

Point<int16_t> MountLook::get_seat(MountSlot slot) const {
    const std::vector<Point<int16_t>>& own = seats_[static_cast<std::size_t>(slot)];
    const std::vector<Point<int16_t>>& seats =
        slot != MountSlot::STAND && !own.empty() ? own : seats_[static_cast<std::size_t>(MountSlot::STAND)];
    if (seats.empty()) {
        return {0, -16};
    }
    // The frame comes from the shown animation and may lie outside the seat list, in which case
    // the first seat is used. A navel of (3, -40) ends up as (3, -26).
    const int16_t frame = shown(slot).get_frame();
    const Point<int16_t> seat =
        frame >= 0 && static_cast<std::size_t>(frame) < seats.size() ? seats[static_cast<std::size_t>(frame)] : seats[0];
    return {seat.x(), static_cast<int16_t>(seat.y() + 14)};
}

}  // namespace pq
