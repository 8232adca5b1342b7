#include <gtest/gtest.h>

#include "app/core/rectangle.h"

namespace pq {
namespace {

TEST(RectangleTest, OverlapIsInclusiveOfEdgesAndCorners) {
    struct Case { Rectangle<int16_t> other; bool overlaps; };
    const Rectangle<int16_t> box(0, 10, 0, 10);
    const Case cases[] = {
        {{5, 15, 5, 15}, true},     // partial
        {{10, 20, 0, 10}, true},    // touching edge
        {{10, 20, 10, 20}, true},   // touching corner
        {{11, 20, 0, 10}, false},   // gap on x
        {{0, 10, -20, -1}, false},  // above
        {{-5, 20, -5, 20}, true},   // enclosing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(box.overlaps(c.other), c.overlaps) << c.other.left() << "," << c.other.top();
        EXPECT_EQ(c.other.overlaps(box), c.overlaps);
    }
}

}  // namespace
}  // namespace pq
