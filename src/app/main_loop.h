#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>

namespace pq {

// Why the main loop ended: the first of its conditions that failed.
enum class LoopEnd { CONNECTION_LOST, QUIT, WINDOW_CLOSED };

// Exit code of a run whose connection to the server was lost: the server
// closed it, or the return to the login screen could not connect again.
inline constexpr int exit_connection_lost = 2;

// The console line of that end.
inline constexpr const char* CONNECTION_LOST_LINE = "[Error] Lost the connection to the server.";

// The program's exit code after the loop ended so; a lost connection is also
// said on err. A quit the player chose, or a window gone, is a normal end.
int report_loop_end(LoopEnd end, std::ostream& err);

// The monotonic clock of the main loop, replaceable in tests.
class LoopClock {
public:
    virtual ~LoopClock() = default;
    virtual int64_t now_ns() = 0;
    // Sleeps at least the given whole milliseconds.
    virtual void sleep_ms(int64_t ms) = 0;
};

// The platform's steady clock and sleep.
class SteadyLoopClock : public LoopClock {
public:
    int64_t now_ns() override;
    void sleep_ms(int64_t ms) override;
};

// What one iteration of the loop calls; an empty function is skipped (an
// empty condition counts as true).
struct MainLoopHooks {
    // Loop condition, tested in this order.
    std::function<bool()> is_connected;
    std::function<bool()> not_quitted;
    std::function<bool()> not_closed;
    // One update step, in this order.
    std::function<void()> check_events;
    std::function<void()> update_fade;
    std::function<void()> stage_update;
    std::function<void()> ui_update;
    std::function<void()> session_read;
    // One frame, in this order; draw_fps only while ShowFPS is on.
    std::function<void()> begin_frame;
    std::function<void(float alpha)> stage_draw;
    std::function<void(float alpha)> ui_draw;
    std::function<void(int32_t fps)> draw_fps;
    std::function<void()> end_frame;
    // Microseconds since the previous call (the game's lap timer). When
    // empty the loop keeps its own lap from the clock.
    std::function<int64_t()> lap_us;
    // Runs once after the loop ends.
    std::function<void()> shutdown_audio;
};

// The fixed-step game loop: game time advances in steps of 8000 us (at most
// five per iteration), one frame is drawn per iteration with the leftover
// time as interpolation factor, and the frame rate can be capped.
class MainLoop {
public:
    static constexpr int64_t step_us = 8000;
    static constexpr int64_t max_accumulated_us = 40000;
    static constexpr int64_t fps_window_us = 250000;
    static constexpr int64_t one_day_ms = 86400000;

    MainLoop(MainLoopHooks hooks, LoopClock& clock);

    // Minimum duration of one iteration for a frame-rate cap; 0 = no cap.
    static int64_t frame_budget_us(uint8_t fps_cap);

    // Runs until a loop condition fails, then shuts the audio down; returns
    // the condition that failed. fps_cap is read once, at the start;
    // show_fps every frame.
    LoopEnd run(uint8_t fps_cap, const std::function<bool()>& show_fps);

    // The frame rate measured last; 0 before the first measurement.
    int32_t fps() const { return fps_; }

private:
    // The first loop condition that fails, in the order of the hooks;
    // nothing while all hold.
    std::optional<LoopEnd> failed_condition() const;
    int64_t lap();
    void step();
    void draw_frame(float alpha, bool show_fps);
    void sleep_until(int64_t target_ns);

    MainLoopHooks hooks_;
    LoopClock& clock_;
    int64_t last_ns_ = 0;
    int32_t fps_ = 0;
};

}  // namespace pq
