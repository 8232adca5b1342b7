#pragma once

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "render/draw_params.h"
#include "render/texture.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pq {

// The frames of an animated piece of UI art (cursor looks, button states),
// each shown for its own delay, stepped once per 8 ms update. It holds only
// what the widgets use: no fades or zooms between frames.
class FrameList {
public:
    // One empty frame, which draws nothing.
    FrameList();
    // The integer-named bitmap children of the node in numeric order, each
    // with its "delay" child in milliseconds (missing or 0: 100); a bitmap
    // node is one frame; a node without frames gives one empty frame.
    explicit FrameList(NxNode source);

    // One 8 ms step.
    void update();
    // Back to the first frame with its full delay.
    void reset();
    void draw(const DrawParams& params, float alpha) const;
    // Stay on the last frame once the frames have run instead of starting again.
    void set_hold_last(bool hold) { hold_last_ = hold; }

    Point<int16_t> get_origin() const { return current().get_origin(); }
    Point<int16_t> get_dimensions() const { return current().get_dimensions(); }
    size_t frame_index() const { return index_; }
    size_t size() const { return frames_.size(); }

private:
    struct Frame {
        Texture texture;
        int32_t delay = 100;
    };

    const Texture& current() const { return frames_[index_].texture; }

    std::vector<Frame> frames_;
    size_t index_ = 0;
    int32_t delay_left_ = 0;
    bool hold_last_ = false;
};

}  // namespace pq
