/*
 * Checks place_sound as a pure function of two points, without an audio device. The expected
 * volume stays at 1 up to 400 units, then falls in a straight line to 0 at 1200, where the sound
 * is no longer audible. Pan depends on the horizontal offset alone.
 */
#include "audio/sound_placement.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

TEST(SoundPlacementTest, VolumeAndPanFollowDistanceFromTheListener) {
    struct Case {
        Point<int16_t> listener;
        Point<int16_t> position;
        bool audible;
        float volume;
        float pan;
    };
    // The rows fit volume = (1200 - distance) / 800, capped at 1, and pan = dx / 800, held within
    // -1 and 1. At 500 away and 300 to the right that gives 700 / 800 = 0.875 and 300 / 800 =
    // 0.375.
    const Case cases[] = {
        {{0, 0}, {0, 0}, true, 1.0f, 0.0f},
        {{0, 0}, {300, 0}, true, 1.0f, 0.375f},
        {{0, 0}, {400, 0}, true, 1.0f, 0.5f},
        {{0, 0}, {800, 0}, true, 0.5f, 1.0f},
        {{0, 0}, {-800, 0}, true, 0.5f, -1.0f},
        {{0, 0}, {0, 1199}, true, 0.00125f, 0.0f},
        {{0, 0}, {1000, 0}, true, 0.25f, 1.0f},  // pan clamped
        {{0, 0}, {1200, 0}, false, 0.0f, 0.0f},
        {{0, 0}, {0, -1200}, false, 0.0f, 0.0f},
        {{100, 50}, {400, 450}, true, 0.875f, 0.375f},  // 500 away, 300 to the right
        // Far corners of the 16-bit plane do not wrap around to near.
        {{-32768, 0}, {32767, 0}, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const SoundPlacement p = place_sound(c.listener, c.position);
        SCOPED_TRACE(testing::Message() << "(" << c.position.x() << ", " << c.position.y() << ") from ("
                                        << c.listener.x() << ", " << c.listener.y() << ")");
        EXPECT_EQ(p.audible, c.audible);
        EXPECT_NEAR(p.volume, c.volume, 1e-6);
        EXPECT_NEAR(p.pan, c.pan, 1e-6);
    }
}

}  // namespace
}  // namespace pq
