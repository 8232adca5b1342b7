#pragma once

#include <cstdint>

#include "data/nx/nx_node.h"
#include "render/color.h"
#include "render/layered_animation.h"

namespace pq {

// One effect that a worn equipment piece names in its "info" node, with how
// it is anchored, ordered, shown, scaled, trailed, mirrored, tinted and
// blended. Defaults stand wherever the data gives nothing usable.
struct EquipEffect {
    enum Pivot : int16_t { HEAD = 1, FEET = 2 };
    enum Show : int16_t { HIDE_CLIMBING = 1, ONLY_STILL = 2 };

    // Reads the "effect..." keys of the item's info node; the tint's alpha is
    // the opacity. item_id finds the material colour that "effectTint" asks for.
    void configure(const NxNode& info, int32_t item_id);

    LayeredAnimation animation;
    int16_t pivot = 0;     // 1 head, 2 feet, any other value the body
    int16_t blend = 0;     // 1 additive
    int16_t priority = 0;  // ordering when more than three are worn
    int16_t show = 0;      // 1 hidden while climbing, 2 only while still
    float scale = 1.0f;
    float drag = 1.0f;     // multiplier of the trailing offset; 0 pins, negative leads
    bool flip = false;     // mirrored while the character faces left
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace pq
