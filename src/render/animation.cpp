/*
 * Builds frame sequences from resource nodes, advances them in time steps and draws them blended
 * between two steps. An update moves the opacity and scale ramps, counts down delay_left_ and,
 * when that runs out, picks the next frame; it returns true when a run has ended. The values
 * before and after the latest update are both kept, so draw can interpolate by alpha without
 * changing any state. The constructors leave at least one frame and rewind to the first.
 */
#include "render/animation.h"

#include "app/core/configuration.h"

#include <algorithm>
#include <set>
#include <string>

namespace pq {

namespace {

bool is_bitmap(const NxNode& node) {
    return node.data_type() == NxNode::BITMAP;
}

bool is_integer(const NxNode& node) {
    return node.data_type() == NxNode::INTEGER;
}

// Start and end from two optional integer children; one present child gives
// both, none gives the fallback.
template <typename T, typename Read>
std::pair<T, T> ramp(const NxNode& first, const NxNode& second, T fallback, Read read) {
    const bool has_first = is_integer(first);
    const bool has_second = is_integer(second);
    if (has_first && has_second) {
        return {read(first), read(second)};
    }
    if (has_first) {
        return {read(first), read(first)};
    }
    if (has_second) {
        return {read(second), read(second)};
    }
    return {fallback, fallback};
}

float interpolate(float previous, float current, float alpha) {
    if (alpha <= 0.0f) {
        return previous;
    }
    if (alpha >= 1.0f) {
        return current;
    }
    // Equal values skip the weighted sum, whose rounding could miss them slightly; draw tests for
    // exactly 1.
    if (previous == current) {
        return current;
    }
    return (1.0f - alpha) * previous + alpha * current;
}

const AnimationFrame& empty_frame() {
    static const AnimationFrame frame;
    return frame;
}

}  // namespace

AnimationFrame::AnimationFrame(NxNode src) {
    // Picture data comes from the bitmap, either src or its child "0", while delay and ramps are
    // read from src itself.
    NxNode image = src;
    if (!is_bitmap(src)) {
        const NxNode zero = src["0"];
        if (is_bitmap(zero)) {
            image = zero;
        }
    }
    texture_ = Texture(image);

    const NxNode lt = image["lt"];
    const NxNode rb = image["rb"];
    bounds_ = Rectangle<int16_t>(static_cast<int16_t>(lt.x()), static_cast<int16_t>(rb.x()),
                                 static_cast<int16_t>(lt.y()), static_cast<int16_t>(rb.y()));
    const NxNode head = image["head"];
    head_ = Point<int16_t>(static_cast<int16_t>(head.x()), static_cast<int16_t>(head.y()));

    delay_ = src["delay"].to_uint16();
    // Not 0 after this, so the ramp steps have a divisor.
    if (delay_ == 0) {
        delay_ = 100;
    }
    opacities_ = ramp<uint8_t>(src["a0"], src["a1"], 255, [](const NxNode& n) { return n.to_uint8(); });
    scales_ = ramp<int16_t>(src["z0"], src["z1"], 100, [](const NxNode& n) { return n.to_int16(); });
}

int16_t AnimationFrame::start_scale() const {
    return std::max<int16_t>(scales_.first, 0);
}

float AnimationFrame::opacity_step(uint16_t timestep) const {
    if (delay_ == 0) {
        return 0.0f;
    }
    // Signed, as a fade-out falls: 255 to 0 over a delay of 100 gives -20.4 per step of 8.
    const int32_t change = static_cast<int32_t>(opacities_.second) - static_cast<int32_t>(opacities_.first);
    return static_cast<float>(change) * static_cast<float>(timestep) / static_cast<float>(delay_);
}

float AnimationFrame::scale_step(uint16_t timestep) const {
    if (delay_ == 0) {
        return 0.0f;
    }
    const int32_t change = static_cast<int32_t>(scales_.second) - static_cast<int32_t>(scales_.first);
    return static_cast<float>(change) * static_cast<float>(timestep) / static_cast<float>(delay_);
}

Animation::Animation() : frames_(1) {
    start();
}

Animation::Animation(NxNode src) {
    if (is_bitmap(src)) {
        frames_.emplace_back(src);
    } else {
        // The set orders frames by number, not by name: "10" comes after "2", and gaps in the
        // numbering are closed up.
        std::set<int16_t> numbers;
        for (const NxNode child : src) {
            if (!is_bitmap(child) && !is_bitmap(child["0"])) {
                continue;
            }
            const auto number = static_cast<int16_t>(parse_int_or(child.name(), -1));
            if (number >= 0) {
                numbers.insert(number);
            }
        }
        for (const int16_t number : numbers) {
            frames_.emplace_back(src.child_string(std::to_string(number)));
        }
    }
    if (frames_.empty()) {
        frames_.emplace_back();
    }
    animated_ = frames_.size() > 1;
    zigzag_ = src["zigzag"].get_bool();
    start();
}

Animation::Animation(const std::vector<NxNode>& frames) {
    frames_.reserve(frames.size());
    // Nodes are used in the order given, without a number check, and zigzag_ is not read from
    // them.
    for (const NxNode& node : frames) {
        frames_.emplace_back(node);
    }
    if (frames_.empty()) {
        frames_.emplace_back();
    }
    animated_ = frames_.size() > 1;
    start();
}

const AnimationFrame& Animation::frame_at(int32_t index) const {
    if (frames_.empty()) {
        return empty_frame();
    }
    const int32_t last = static_cast<int32_t>(frames_.size()) - 1;
    return frames_[static_cast<size_t>(std::clamp(index, 0, last))];
}

void Animation::start_frame(const AnimationFrame& frame) {
    // Previous and current values start equal, so no ramp is blended across a frame change.
    opacity_ = last_opacity_ = static_cast<float>(frame.start_opacity());
    scale_ = last_scale_ = static_cast<float>(frame.start_scale());
}

void Animation::start() {
    threshold_ = 0.0f;
    reset();
}

void Animation::reset() {
    frame_ = 0;
    last_frame_ = 0;
    frame_step_ = 1;
    const AnimationFrame& first = frame_at(0);
    start_frame(first);
    delay_left_ = first.get_delay();
}

bool Animation::update() {
    return update(8);
}

bool Animation::update(uint16_t timestep) {
    if (frames_.empty()) {
        return true;
    }
    // At least 1, because the step is a divisor further down.
    const uint16_t t = std::max<uint16_t>(timestep, 1);
    const AnimationFrame& frame = current();

    // The bounds look at the value before this step's change, so a ramp may
    // pass a bound by one step before it is set back.
    last_opacity_ = opacity_;
    opacity_ += frame.opacity_step(t);
    if (last_opacity_ < 0.0f) {
        opacity_ = last_opacity_ = 0.0f;
    } else if (last_opacity_ > 255.0f) {
        opacity_ = last_opacity_ = 255.0f;
    }

    last_scale_ = scale_;
    scale_ += frame.scale_step(t);
    if (last_scale_ < 0.0f) {
        scale_ = last_scale_ = 0.0f;
    }

    if (t < delay_left_) {
        // Still within this frame: with both numbers equal, draw no longer falls back to the
        // earlier frame.
        last_frame_ = frame_;
        delay_left_ = static_cast<uint16_t>(delay_left_ - t);
        return false;
    }

    const int32_t last = static_cast<int32_t>(frames_.size()) - 1;
    const int32_t index = frame_;
    if (hold_last && !zigzag_ && index == last) {
        // The frame stays and delay_left_ is not reloaded, so further updates with the same step
        // keep returning true.
        last_frame_ = frame_;
        return true;
    }

    bool ended = false;
    int32_t next = 0;
    if (zigzag_ && last > 0) {
        // Frames 0, 1, 2 run 0 1 2 1 0 1: the end frames are not repeated at a turn, and the run
        // counts as ended on leaving 0 again.
        if (frame_step_ == 1 && index == last) {
            frame_step_ = -1;
        } else if (frame_step_ == -1 && index == 0) {
            frame_step_ = 1;
            ended = true;
        }
        next = index + frame_step_;
    } else if (index >= last) {
        next = 0;
        ended = true;
    } else {
        next = index + 1;
    }

    last_frame_ = frame_;
    frame_ = static_cast<int16_t>(next);
    // With a step of 8 and 3 left, 5 carry over: threshold_ becomes 0.625, and a next frame of
    // delay 100 starts with 95 left.
    const auto leftover = static_cast<uint16_t>(t - delay_left_);
    threshold_ = static_cast<float>(leftover) / static_cast<float>(t);

    const AnimationFrame& now = current();
    const uint16_t delay = now.get_delay();
    // A carry-over longer than the new delay is dropped, so one update moves on by one frame at
    // most.
    delay_left_ = delay >= leftover ? static_cast<uint16_t>(delay - leftover) : delay;
    start_frame(now);
    return ended;
}

void Animation::draw(const DrawParams& params, float alpha) const {
    if (frames_.empty()) {
        return;
    }
    // Below threshold_ the earlier frame is still drawn; after an update without a frame change
    // both are the same.
    const AnimationFrame& frame = frame_at(alpha >= threshold_ ? frame_ : last_frame_);
    const float opacity = interpolate(last_opacity_, opacity_, alpha) / 255.0f;
    const float scale = interpolate(last_scale_, scale_, alpha) / 100.0f;
    // Opacity 255 and scale 100 give exactly 1, so the caller's params are then passed on
    // unchanged.
    if (opacity != 1.0f || scale != 1.0f) {
        frame.draw(params + DrawParams(scale, scale, opacity));
    } else {
        frame.draw(params);
    }
}

float Animation::get_opacity(float alpha) const {
    return interpolate(last_opacity_, opacity_, alpha);
}

uint16_t Animation::get_delay(int16_t frame) const {
    if (frame < 0 || static_cast<size_t>(frame) >= frames_.size()) {
        // 0 marks a number with no frame; unlike frame_at, nothing is clamped here.
        return 0;
    }
    return frames_[static_cast<size_t>(frame)].get_delay();
}

}  // namespace pq
