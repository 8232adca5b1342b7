#pragma once

#include <cstdint>

#include "app/core/point.h"
#include "character/look/body_draw_info.h"
#include "character/look/look_layers.h"
#include "character/look/stance.h"
#include "data/nx/nx_node.h"
#include "render/draw_params.h"
#include "render/layered_animation.h"
#include "render/texture.h"

namespace pq {

// A cap drawn from one image under "default" instead of per-stance sprites:
// the image's brow is placed on the body's face point in every stance and
// frame (the "capBack" image while climbing, when there is one), with an
// optional effect around it. A cap marked "replaceHead" stands for the whole
// head: it is anchored between its brow and top points, nudged down and
// right, and drawn at 88 %. The default value is the empty record: no cap.
class StaticCap {
public:
    StaticCap() = default;
    // Reads an item node of the Cap folder; missing parts read as empty,
    // (0, 0) or false.
    StaticCap(const NxNode& item, const BodyDrawInfo& info);

    bool is_valid() const { return valid_; }
    // Draws in ClothingLayer::CAP only, so the cap appears once per frame.
    void draw(Stance stance, ClothingLayer layer, uint8_t frame, const DrawParams& args) const;
    // One fixed step of the effect.
    void update() { effect_.update(); }

private:
    Texture cap_;
    LayeredAnimation effect_;
    Point<int16_t> cap_brow_;
    Point<int16_t> cap_top_;
    Texture back_;
    Point<int16_t> back_brow_;
    Point<int16_t> back_top_;
    bool back_valid_ = false;
    const BodyDrawInfo* info_ = nullptr;
    bool valid_ = false;
    bool replace_head_ = false;
};

}  // namespace pq
