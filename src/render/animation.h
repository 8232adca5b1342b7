#pragma once

#include "app/core/point.h"
#include "app/core/rectangle.h"
#include "data/nx/nx_node.h"
#include "render/draw_params.h"
#include "render/texture.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace pq {

// One image of an animation with its display time, an opacity and a scale
// that change linearly from a start to an end value across that time, a hit
// box and a head point. A plain value; copies share the texture's pixels.
class AnimationFrame {
public:
    // The empty frame: no image, every number 0.
    AnimationFrame() = default;
    // The image (with its box and head) comes from src when src is a bitmap,
    // else from src's child "0" when that is one; the display data ("delay",
    // "a0"/"a1", "z0"/"z1") always come from src itself.
    explicit AnimationFrame(NxNode src);

    void draw(const DrawParams& params) const { texture_.draw(params); }

    uint16_t get_delay() const { return delay_; }
    uint8_t start_opacity() const { return opacities_.first; }
    // Never below 0: a negative start scale starts the frame at 0.
    int16_t start_scale() const;
    const Rectangle<int16_t>& get_bounds() const { return bounds_; }
    Point<int16_t> get_head() const { return head_; }
    Point<int16_t> get_dimensions() const { return texture_.get_dimensions(); }
    Point<int16_t> get_origin() const { return texture_.get_origin(); }

    // The change of opacity (0 to 255 scale) and of scale (percent) over
    // timestep milliseconds; signed, so a ramp down stays a ramp down. A frame
    // without display time does not ramp.
    float opacity_step(uint16_t timestep) const;
    float scale_step(uint16_t timestep) const;

private:
    Texture texture_;
    uint16_t delay_ = 0;
    std::pair<uint8_t, uint8_t> opacities_{0, 0};
    std::pair<int16_t, int16_t> scales_{0, 0};
    Rectangle<int16_t> bounds_;
    Point<int16_t> head_;
};

// A timed sequence of frames read from the archives. The owner steps it once
// per fixed update step and draws it once per rendered frame with the main
// loop's interpolation fraction, so frame changes, fades and zooms land
// between two steps. update() reports the end of the sequence, which is how
// one-shot effects know they are done.
class Animation {
public:
    // One empty frame.
    Animation();
    // From an animation node (its numbered children, in numeric order) or a
    // single bitmap node; "zigzag" plays the frames forward and back.
    explicit Animation(NxNode src);
    // One frame per node, in the order given; never zigzag.
    explicit Animation(const std::vector<NxNode>& frames);

    // One fixed main-loop step (8 ms).
    bool update();
    // Advances by timestep milliseconds (a step of 0 counts as 1, so an
    // animation always moves on). True on the step on which the sequence
    // ends: a plain animation wrapping to frame 0, a zigzag animation turning
    // at frame 0, and every step while a held animation sits on its run-out
    // last frame.
    bool update(uint16_t timestep);
    // Back to the start of the sequence.
    void reset();
    // Draws the current frame, or the previous one while alpha is below the
    // point in the step at which the frame changed, with the interpolated
    // opacity and scale laid over params.
    void draw(const DrawParams& params, float alpha) const;

    int16_t get_frame() const { return frame_; }
    // 0 for an index outside the frames.
    uint16_t get_delay(int16_t frame) const;
    Point<int16_t> get_dimensions() const { return current().get_dimensions(); }
    Point<int16_t> get_origin() const { return current().get_origin(); }
    Point<int16_t> get_head() const { return current().get_head(); }
    Rectangle<int16_t> get_bounds() const { return current().get_bounds(); }
    bool is_animated() const { return animated_; }
    // The current frame's opacity (0 to 255) between the last two steps.
    float get_opacity(float alpha) const;

    // Stay on the last frame once it has run out instead of wrapping
    // (ignored for zigzag animations). Set by the owner after construction.
    bool hold_last = false;

private:
    const AnimationFrame& frame_at(int32_t index) const;
    const AnimationFrame& current() const { return frame_at(frame_); }
    void start_frame(const AnimationFrame& frame);
    void start();

    std::vector<AnimationFrame> frames_;
    bool animated_ = false;
    bool zigzag_ = false;
    int16_t frame_ = 0;
    int16_t last_frame_ = 0;
    float threshold_ = 0.0f;
    float opacity_ = 0.0f;
    float last_opacity_ = 0.0f;
    float scale_ = 0.0f;
    float last_scale_ = 0.0f;
    uint16_t delay_left_ = 0;
    int16_t frame_step_ = 1;
};

}  // namespace pq
