/*
 * Checks a queue that hands each pushed value to a callback once its delay has passed. The queue
 * has a clock of its own that moves only through step(), so the tests advance time in steps of 8
 * and compare what the callback recorded.
 */
#include "gameplay/combat/timed_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace pq {
namespace {

TEST(TimedQueue, EntriesRunWhenTheClockReachesThem) {
    std::vector<int> ran;
    TimedQueue<int> queue([&ran](const int& value) { ran.push_back(value); });
    queue.push(16, 1);
    queue.push(24, 2);
    queue.push(16, 3);

    queue.step(8);
    EXPECT_TRUE(ran.empty());
    queue.step(8);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0] + ran[1], 4);  // both delay-16 entries, in either order
    queue.step(8);
    // The first two are compared with themselves, because equal delays have no fixed order; only
    // the 2 has to come last.
    EXPECT_EQ(ran, (std::vector<int>{ran[0], ran[1], 2}));
    EXPECT_TRUE(queue.empty());
}

TEST(TimedQueue, EmptyStepOnlyMovesTheClock) {
    int calls = 0;
    TimedQueue<int> queue([&calls](const int&) { ++calls; });
    queue.step(8);
    queue.step(8);
    EXPECT_EQ(queue.clock(), 16);
    EXPECT_EQ(calls, 0);
    // A zero delay pushed now is due at once, and runs on the next step.
    queue.push(0, 5);
    queue.step(8);
    EXPECT_EQ(calls, 1);
}

TEST(TimedQueue, ManyEntriesRunInDueOrder) {
    std::vector<int64_t> ran;
    TimedQueue<int64_t> queue([&ran](const int64_t& due) { ran.push_back(due); });
    for (int64_t delay : {40, 8, 96, 8, 64, 16, 200, 24, 8, 120, 56, 32})
        queue.push(delay, delay);
    // Thirty steps reach 240, past the longest delay of 200.
    for (int i = 0; i < 30; ++i)
        queue.step(8);
    ASSERT_EQ(ran.size(), 12u);
    EXPECT_TRUE(std::is_sorted(ran.begin(), ran.end()));
}

TEST(TimedQueue, MoveOnlyValuesAreNeverCopied) {
    std::vector<int> ran;
    // Copying a unique_ptr does not compile, so the queue has to move its entries even while it
    // reorders them.
    TimedQueue<std::unique_ptr<int>> queue([&ran](const std::unique_ptr<int>& value) { ran.push_back(*value); });
    for (int i = 0; i < 9; ++i)
        queue.push(8 * (9 - i), std::make_unique<int>(i));
    for (int i = 0; i < 9; ++i)
        queue.step(8);
    // The delays fall from 72 for value 0 to 8 for value 8, so the last pushed runs first.
    EXPECT_EQ(ran, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

}  // namespace
}  // namespace pq
