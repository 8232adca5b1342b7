/*
 * Loads bitmap frames from a node and steps through them by delay. Both constructors leave at
 * least one frame, which reset() and drawing rely on when they index frames_ unchecked. index_
 * names the frame shown and delay_left_ the time it has left.
 */
#include "ui/frame_list.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace pq {

namespace {

constexpr int32_t STEP_MS = 8;

// The whole name must be a non-negative number: "12" passes, while "12a", "-1" and a value beyond
// int32 do not.
bool frame_number(const std::string& name, int32_t& number) {
    if (name.empty()) {
        return false;
    }
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() && number >= 0;
}

int32_t frame_delay(NxNode frame) {
    const int64_t delay = frame["delay"].get_integer(0);
    return delay > 0 && delay <= 0xFFFF ? static_cast<int32_t>(delay) : 100;
}

}  // namespace

FrameList::FrameList() : frames_(1) { delay_left_ = frames_[0].delay; }

FrameList::FrameList(NxNode source) {
    if (source.data_type() == NxNode::BITMAP) {
        frames_.push_back({Texture(source), frame_delay(source)});
    } else {
        std::vector<std::pair<int32_t, NxNode>> numbered;
        for (NxNode child : source) {
            int32_t number = 0;
            if (child.data_type() == NxNode::BITMAP && frame_number(child.name(), number)) {
                numbered.emplace_back(number, child);
            }
        }
        // Sorting by value puts "10" after "2", whatever order the node lists them in.
        std::sort(numbered.begin(), numbered.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [number, child] : numbered) {
            frames_.push_back({Texture(child), frame_delay(child)});
        }
    }
    if (frames_.empty()) {
        frames_.emplace_back();
    }
    delay_left_ = frames_[0].delay;
}

void FrameList::update() {
    if (frames_.size() < 2) {
        return;
    }
    delay_left_ -= STEP_MS;
    if (delay_left_ > 0) {
        return;
    }
    if (index_ + 1 < frames_.size()) {
        ++index_;
    } else if (!hold_last_) {
        index_ = 0;
    } else {
        // Zero keeps the counter from falling further while the last frame is held.
        delay_left_ = 0;
        return;
    }
    // Adding keeps the overshoot: a 100 ms frame ends on its 13th step at -4, so a following 100
    // ms frame starts with 96.
    delay_left_ += frames_[index_].delay;
}

void FrameList::reset() {
    index_ = 0;
    delay_left_ = frames_[0].delay;
}

void FrameList::draw(const DrawParams& params, float) const { current().draw(params); }

}  // namespace pq
