/*
 * Passes time points in by hand instead of waiting, to pin when a cooldown ends, how the time left
 * is rounded, and how adding to an id that already has an entry overwrites or clears it.
 */
#include "character/player/cooldowns.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(CooldownsTest, RemainingSecondsRoundUpAndEndExactly) {
    Cooldowns cooldowns;
    const auto start = Cooldowns::Clock::time_point{} + seconds(1000);
    cooldowns.add(2001004, 3, start);
    const auto end = start + seconds(3);
    EXPECT_EQ(cooldowns.get(2001004, start), 3);
    // With 2001 ms left the answer is 3 and with 1 ms left it is 1: part seconds round up, so a
    // running cooldown never reads as 0.
    EXPECT_EQ(cooldowns.get(2001004, end - milliseconds(2001)), 3);
    EXPECT_EQ(cooldowns.get(2001004, end - milliseconds(1)), 1);
    EXPECT_TRUE(cooldowns.has(2001004, end - milliseconds(1)));
    EXPECT_EQ(cooldowns.get(2001004, end), 0);
    EXPECT_FALSE(cooldowns.has(2001004, end));
    EXPECT_EQ(cooldowns.get(2001004, end + seconds(5)), 0);
    EXPECT_EQ(cooldowns.get(7, start), 0);
    EXPECT_FALSE(cooldowns.has(7, start));
}

TEST(CooldownsTest, ZeroSecondsRemovesAndANewEntryReplaces) {
    Cooldowns cooldowns;
    const auto now = Cooldowns::Clock::time_point{} + seconds(50);
    cooldowns.add(5, 10, now);
    cooldowns.add(5, 2, now);
    EXPECT_EQ(cooldowns.get(5, now), 2);
    cooldowns.add(5, 0, now);
    EXPECT_FALSE(cooldowns.has(5, now));
    cooldowns.add(6, 4, now);
    cooldowns.add(6, -1, now);
    EXPECT_EQ(cooldowns.get(6, now), 0);
}

}  // namespace
}  // namespace pq
