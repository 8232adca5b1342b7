#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/core/point.h"
#include "render/animation.h"

namespace pq {

// The animations of a mount, in the order they are read.
enum class MountSlot : uint8_t { STAND, WALK, JUMP, ROPE, LADDER, PRONE, FLY };

inline constexpr std::size_t MOUNT_SLOT_COUNT = 7;

// The slot a rider's state byte shows (bit 0, the facing, is ignored): walk,
// in the air, prone, swimming or flying, ladder and rope have their own slot;
// every other state stands.
MountSlot mount_slot_by_state(uint8_t state);

// The look of the mount a character rides: one animation per slot and, per
// frame, where the rider sits. Drawn under the rider.
class MountLook {
public:
    // Loads Character.nx "TamingMob/<id padded to 8 digits>.img"; 0 empties
    // every slot; the id already shown reloads nothing.
    void set_id(int32_t id);
    int32_t get_id() const { return id_; }

    // One 8 ms step of the animation shown for that slot.
    void update(MountSlot slot);
    void draw(Point<int16_t> position, MountSlot slot, bool facing_right, float alpha) const;
    // Where the rider goes relative to the mount's position at the current
    // frame: the frame's navel 14 pixels lower, (0, -16) without seat data.
    Point<int16_t> get_seat(MountSlot slot) const;

private:
    // The slot's own animation when it was loaded, else the stand animation.
    const Animation& shown(MountSlot slot) const;
    Animation& shown(MountSlot slot);

    int32_t id_ = 0;
    std::array<Animation, MOUNT_SLOT_COUNT> animations_;
    std::array<std::vector<Point<int16_t>>, MOUNT_SLOT_COUNT> seats_;
};

}  // namespace pq
