#pragma once

#include "data/nx/nx_node.h"
#include "render/texture.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pq {

// A short animation of numbered frames that all share the first frame's
// delay. It keeps no clock of its own: a looping strip shows the frame of a
// shared step counter, so two effects of the same art show the same frame.
class FrameStrip {
public:
    // The frames "0", "1", ... up to the first gap (at most 32), and the delay
    // of "0"/"delay" in steps (100 ms when absent). A missing node empties it.
    void load(NxNode node);

    // The looping frame at that step; null when the strip is empty.
    const Texture* frame_at(uint32_t tick) const;
    // The frame `counter` steps into a single run; null before the start,
    // after the last frame or when the strip is empty.
    const Texture* frame_once(int32_t counter) const;

    size_t frame_count() const { return frames_.size(); }
    int32_t delay() const { return delay_; }
    bool empty() const { return frames_.empty(); }

private:
    std::vector<Texture> frames_;
    int32_t delay_ = 8;
};

}  // namespace pq
