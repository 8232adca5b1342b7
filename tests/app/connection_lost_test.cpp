// How the main loop's end becomes the program's end: a lost connection to
// the server is said on the console and is no success; the player's quit is.
#include "app/main_loop.h"
#include "app/startup.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

// Named, not anonymous: the test files compile in batches.
namespace pq::connection_lost_tests {

// A clock that moves a frame's worth each time it is read.
class SteppingClock : public LoopClock {
public:
    int64_t now_ns() override { return now_ += 8'000'000; }
    void sleep_ms(int64_t) override {}

private:
    int64_t now_ = 0;
};

// The three loop conditions, each failing from a given frame on (never
// when -1), and the frames run so far.
struct Conditions {
    int connection_lost_at = -1;
    int quit_at = -1;
    int closed_at = -1;
    int frames = 0;

    static bool holds(int fails_at, int frames) { return fails_at < 0 || frames < fails_at; }
    MainLoopHooks hooks() {
        MainLoopHooks h;
        h.is_connected = [this] { return holds(connection_lost_at, frames); };
        h.not_quitted = [this] { return holds(quit_at, frames); };
        h.not_closed = [this] { return holds(closed_at, frames); };
        h.end_frame = [this] { ++frames; };
        return h;
    }
};

TEST(ConnectionLost, TheLoopEndsWithTheFirstConditionThatFails) {
    struct Case {
        const char* name;
        Conditions conditions;
        LoopEnd end;
        int frames;
    };
    const Case cases[] = {
        {"the server closed the connection", {.connection_lost_at = 3}, LoopEnd::CONNECTION_LOST, 3},
        {"no connection from the start", {.connection_lost_at = 0}, LoopEnd::CONNECTION_LOST, 0},
        {"the player quit", {.quit_at = 2}, LoopEnd::QUIT, 2},
        {"the window went away", {.closed_at = 4}, LoopEnd::WINDOW_CLOSED, 4},
        // The connection is tested first, as the loop always has.
        {"lost and quit after the same frame", {.connection_lost_at = 2, .quit_at = 2}, LoopEnd::CONNECTION_LOST, 2},
        {"quit a frame before the connection went", {.connection_lost_at = 3, .quit_at = 2}, LoopEnd::QUIT, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Conditions conditions = c.conditions;
        SteppingClock clock;
        MainLoop loop(conditions.hooks(), clock);
        EXPECT_EQ(loop.run(0, {}), c.end);
        EXPECT_EQ(conditions.frames, c.frames);
    }
}

TEST(ConnectionLost, OnlyALostConnectionIsSaidAndFails) {
    struct Case {
        LoopEnd end;
        int exit_code;
        std::string said;
    };
    const Case cases[] = {
        {LoopEnd::CONNECTION_LOST, exit_connection_lost, "[Error] Lost the connection to the server.\n"},
        {LoopEnd::QUIT, exit_normal, ""},
        {LoopEnd::WINDOW_CLOSED, exit_normal, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        std::ostringstream err;
        EXPECT_EQ(report_loop_end(c.end, err), c.exit_code);
        EXPECT_EQ(err.str(), c.said);
    }
    // The code the README lists, apart from start-up failures (1) and crashes (3).
    EXPECT_EQ(exit_connection_lost, 2);
}

}  // namespace pq::connection_lost_tests
