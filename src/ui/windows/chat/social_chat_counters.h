#pragma once

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "ui/widgets/charset.h"

#include <cstdint>

namespace pq {

// The counters of the social chat entry window and of the rank tab: a "0"
// of the art's "number" glyphs over each of the two lower backgrounds
// (backgrnd4 and backgrnd5), placed from their origins.
class SocialChatCounters {
public:
    SocialChatCounters() = default;
    // first_x_adjust is added to the x of the first background's offset.
    SocialChatCounters(NxNode art, int16_t first_x_adjust);

    // Both counters of a window at that position.
    void draw(Point<int16_t> position) const;

    Point<int16_t> get_first_offset() const { return first_; }
    Point<int16_t> get_second_offset() const { return second_; }

private:
    static constexpr int16_t DIGIT_X = 86;
    static constexpr int16_t DIGIT_Y = 130;

    Point<int16_t> first_;
    Point<int16_t> second_;
    Charset digits_;
};

}  // namespace pq
