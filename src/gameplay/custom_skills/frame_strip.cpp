/*
 * Loads numbered frames and turns a step counter into one of them, looping or played once. Both
 * lookups divide by the delay, so it must stay at 1 or more.
 */
#include "gameplay/custom_skills/frame_strip.h"

#include <algorithm>

namespace pq {

namespace {

constexpr int MOST_STRIP_FRAMES = 32;
constexpr int64_t DEFAULT_STRIP_DELAY_MS = 100;

}  // namespace

void FrameStrip::load(NxNode node) {
    frames_.clear();
    for (int32_t i = 0; i < MOST_STRIP_FRAMES; ++i) {
        const NxNode frame = node[i];
        if (!frame.exists())
            break;
        frames_.emplace_back(frame);
    }
    // An archive delay is any 64-bit number: clamp before it narrows.
    const int64_t ms = node["0"]["delay"].get_integer(DEFAULT_STRIP_DELAY_MS);
    // A step is 8 ms: 100 ms becomes 12 steps, and anything under 16 ms becomes 1.
    delay_ = static_cast<int32_t>(std::clamp<int64_t>(ms / 8, 1, INT32_MAX));
}

const Texture* FrameStrip::frame_at(uint32_t tick) const {
    if (frames_.empty())
        return nullptr;
    // With 3 frames and a delay of 12, step 40 gives 3, which wraps to frame 0.
    return &frames_[(tick / static_cast<uint32_t>(delay_)) % frames_.size()];
}

const Texture* FrameStrip::frame_once(int32_t counter) const {
    if (counter < 0 || frames_.empty())
        return nullptr;
    const size_t frame = static_cast<size_t>(counter / delay_);
    return frame < frames_.size() ? &frames_[frame] : nullptr;
}

}  // namespace pq
