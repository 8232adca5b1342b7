#pragma once

#include <cstdint>

namespace pq {

// Equipment slot numbers, 0 to 59. The named ones are those that item
// categories map to; 0 means the item has no slot.
enum class EquipSlot : int16_t {
    NONE = 0,
    CAP = 1,
    FACE_ACC = 2,
    EYE_ACC = 3,
    EARRINGS = 4,
    TOP = 5,
    PANTS = 6,
    SHOES = 7,
    GLOVES = 8,
    CAPE = 9,
    SHIELD = 10,
    WEAPON = 11,
    RING = 12,
    PENDANT = 17,
    MOUNT = 18,
    MOUNT_GEAR = 19,
    MEDAL = 49,
    BELT = 50,
};

inline constexpr int16_t EQUIP_SLOT_COUNT = 60;

// The slot of a slot number from outside (the equipped inventory): 0 to 59
// give that slot, every other number (negative ones included) NONE.
constexpr EquipSlot equip_slot_by_id(int64_t id) {
    return static_cast<uint64_t>(id) < static_cast<uint64_t>(EQUIP_SLOT_COUNT) ? static_cast<EquipSlot>(id)
                                                                              : EquipSlot::NONE;
}

}  // namespace pq
