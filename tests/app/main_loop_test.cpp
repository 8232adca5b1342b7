#include "app/main_loop.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

// Time moves only when the test says so, or when the loop sleeps.
class FakeClock : public LoopClock {
public:
    int64_t now_ns() override { return now_; }
    void sleep_ms(int64_t ms) override {
        sleeps.push_back(ms);
        now_ += ms * 1000000 * sleep_percent / 100;
    }
    void advance_us(int64_t us) { now_ += us * 1000; }

    std::vector<int64_t> sleeps;
    int sleep_percent = 100;

private:
    int64_t now_ = 5'000'000'000;
};

// Runs the loop for a number of frames; each frame takes the scripted time.
class MainLoopTest : public ::testing::Test {
protected:
    MainLoopHooks hooks(bool log_everything) {
        MainLoopHooks h;
        auto log = [this, log_everything](const char* name) {
            return [this, name, log_everything] {
                if (log_everything)
                    log_.push_back(name);
            };
        };
        h.is_connected = [this] { return connected_; };
        h.not_quitted = [] { return true; };
        h.not_closed = [this] { return frames_ < frame_limit_; };
        h.check_events = log("check_events");
        h.update_fade = log("update_fade");
        h.stage_update = [this, log_everything] {
            ++steps_in_frame_;
            if (log_everything)
                log_.push_back("stage_update");
        };
        h.ui_update = log("ui_update");
        h.session_read = [this, log_everything] {
            if (log_everything)
                log_.push_back("session_read");
            if (drop_connection_)
                connected_ = false;
        };
        h.begin_frame = log("begin_frame");
        h.stage_draw = [this, log_everything](float alpha) {
            alphas_.push_back(alpha);
            if (log_everything)
                log_.push_back("stage_draw");
        };
        h.ui_draw = [this, log_everything](float) {
            if (log_everything)
                log_.push_back("ui_draw");
        };
        h.draw_fps = [this](int32_t fps) { fps_shown_.push_back(fps); };
        h.end_frame = [this, log_everything] {
            if (log_everything)
                log_.push_back("end_frame");
            steps_.push_back(steps_in_frame_);
            steps_in_frame_ = 0;
            if (frames_ < static_cast<int>(frame_us_.size()))
                clock_.advance_us(frame_us_[frames_]);
            ++frames_;
        };
        h.shutdown_audio = [this] { ++shutdowns_; };
        return h;
    }

    void run(int frames, uint8_t fps_cap = 0, bool show_fps = false, bool log_everything = false) {
        frame_limit_ = frames;
        MainLoop loop(hooks(log_everything), clock_);
        loop.run(fps_cap, [show_fps] { return show_fps; });
        fps_ = loop.fps();
    }

    FakeClock clock_;
    std::vector<int64_t> frame_us_;  // time each frame takes, in order
    int frame_limit_ = 0;
    int frames_ = 0;
    int steps_in_frame_ = 0;
    bool connected_ = true;
    bool drop_connection_ = false;
    int shutdowns_ = 0;
    int32_t fps_ = 0;
    std::vector<int> steps_;
    std::vector<float> alphas_;
    std::vector<int32_t> fps_shown_;
    std::vector<std::string> log_;
};

TEST_F(MainLoopTest, StepsAndFramesCallTheirPartsInOrder) {
    run(1, 0, true, true);
    EXPECT_EQ(log_, (std::vector<std::string>{"check_events", "update_fade", "stage_update", "ui_update",
                                              "session_read", "begin_frame", "stage_draw", "ui_draw",
                                              "end_frame"}));
    EXPECT_EQ(fps_shown_, (std::vector<int32_t>{0}));
    EXPECT_EQ(shutdowns_, 1);
}

TEST_F(MainLoopTest, FixedStepsWithLeftoverAsAlpha) {
    // Frame durations become the next iteration's elapsed time.
    frame_us_ = {3000, 12000, 100000, 7999, 1};
    run(6);
    // The first iteration runs one step at once; a stall beyond 40000 us
    // runs five steps and drops the rest.
    EXPECT_EQ(steps_, (std::vector<int>{1, 0, 1, 5, 0, 1}));
    EXPECT_EQ(alphas_, (std::vector<float>{0.0f, 0.375f, 0.875f, 0.0f, 0.999875f, 0.0f}));
}

TEST_F(MainLoopTest, MeasuresTheFrameRateOverAQuarterSecond) {
    frame_us_.assign(28, 8620);
    frame_us_.push_back(8740);  // 30 iterations measure 250100 us in all
    run(31, 0, true);
    EXPECT_EQ(fps_shown_.size(), 31u);
    for (size_t i = 0; i < 30; ++i)
        EXPECT_EQ(fps_shown_[i], 0) << i;
    EXPECT_EQ(fps_shown_[30], 119);
    EXPECT_EQ(fps_, 119);
}

TEST_F(MainLoopTest, FrameBudgets) {
    struct Case {
        const char* setting;
        int64_t budget;
    } cases[] = {
        {"120", 8333}, {"0", 0}, {"abc", 0}, {"1", 1000000}, {"255", 3921}, {"300", 3921}, {"-5", 0},
    };
    for (const Case& c : cases) {
        SettingEntry cap("FPSCap", c.setting);
        EXPECT_EQ(MainLoop::frame_budget_us(cap.get_byte()), c.budget) << c.setting;
    }
}

TEST_F(MainLoopTest, CapSleepsWholeMillisecondsUntilTheBudgetIsSpent) {
    frame_us_ = {3000, 9000};
    run(2, 120);
    EXPECT_EQ(clock_.sleeps, (std::vector<int64_t>{6}));  // 5333 us left: one sleep of 6 ms
}

TEST_F(MainLoopTest, ShortSleepsAreRepeatedUntilTheTarget) {
    clock_.sleep_percent = 50;
    frame_us_ = {3000};
    run(1, 120);
    EXPECT_EQ(clock_.sleeps, (std::vector<int64_t>{6, 3, 1, 1}));
}

TEST_F(MainLoopTest, NoCapNeverSleeps) {
    frame_us_ = {100, 100, 100};
    run(3, 0);
    EXPECT_TRUE(clock_.sleeps.empty());
}

TEST_F(MainLoopTest, LostConnectionStillDrawsTheFrameThenEnds) {
    drop_connection_ = true;
    run(10);
    EXPECT_EQ(frames_, 1);
    EXPECT_EQ(shutdowns_, 1);
}

TEST_F(MainLoopTest, ConditionsAreTestedInOrderAndStopAtTheFirstFalse) {
    std::vector<std::string> tested;
    MainLoopHooks h;
    h.is_connected = [&] { tested.push_back("connected"); return false; };
    h.not_quitted = [&] { tested.push_back("quitted"); return true; };
    h.not_closed = [&] { tested.push_back("closed"); return true; };
    h.begin_frame = [&] { tested.push_back("frame"); };
    int shutdowns = 0;
    h.shutdown_audio = [&] { ++shutdowns; };
    MainLoop loop(h, clock_);
    loop.run(0, {});
    EXPECT_EQ(tested, (std::vector<std::string>{"connected"}));
    EXPECT_EQ(shutdowns, 1);

    tested.clear();
    h.is_connected = [&] { tested.push_back("connected"); return true; };
    h.not_quitted = [&] { tested.push_back("quitted"); return tested.size() < 3; };
    MainLoop second(h, clock_);
    second.run(0, {});
    EXPECT_EQ(tested, (std::vector<std::string>{"connected", "quitted", "closed", "frame", "connected", "quitted"}));
}

TEST_F(MainLoopTest, LapHookReplacesTheOwnClock) {
    std::vector<int64_t> laps = {0, 16000, 4000};
    size_t next = 0;
    MainLoopHooks h = hooks(false);
    h.lap_us = [&] { return laps[next++]; };
    frame_limit_ = 3;
    MainLoop loop(h, clock_);
    loop.run(0, {});
    EXPECT_EQ(steps_, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(alphas_, (std::vector<float>{0.0f, 0.0f, 0.5f}));
}

}  // namespace
}  // namespace pq
