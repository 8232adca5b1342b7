#pragma once

#include "app/core/point.h"
#include "render/text.h"

#include <cstdint>

namespace pq {

// The cooldown cover of a skill icon: a dimmed box, a darker part that
// shrinks as the cooldown runs out, and the seconds left in white with a
// black outline. It remembers the longest cooldown seen for its skill, so
// the darker part shrinks from the full height however late it starts.
class ShadowLabel {
public:
    ShadowLabel();

    // remaining <= 0 forgets the longest cooldown and draws nothing; a
    // different skill id than last time forgets it too. lift raises the
    // seconds from the middle of the box.
    void draw_cooldown(Point<int16_t> position, int16_t width, int16_t height, int32_t skill_id, int32_t remaining,
                       int32_t full, int16_t lift);

    // The longest cooldown remembered; 0 when none.
    int32_t get_maximum() const { return maximum_; }
    const Text& get_text() const { return front_; }

private:
    Text front_;
    Text shadow_;
    int32_t value_ = -1;
    int32_t skill_id_ = 0;
    int32_t maximum_ = 0;
};

}  // namespace pq
