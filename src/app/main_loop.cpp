#include "app/main_loop.h"

#include "app/startup.h"

#include <chrono>
#include <ostream>
#include <thread>

namespace pq {

int64_t SteadyLoopClock::now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SteadyLoopClock::sleep_ms(int64_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int report_loop_end(LoopEnd end, std::ostream& err) {
    if (end != LoopEnd::CONNECTION_LOST)
        return exit_normal;
    err << CONNECTION_LOST_LINE << '\n' << std::flush;
    return exit_connection_lost;
}

MainLoop::MainLoop(MainLoopHooks hooks, LoopClock& clock) : hooks_(std::move(hooks)), clock_(clock) {}

int64_t MainLoop::frame_budget_us(uint8_t fps_cap) {
    return fps_cap == 0 ? 0 : 1000000 / fps_cap;
}

std::optional<LoopEnd> MainLoop::failed_condition() const {
    auto holds = [](const std::function<bool()>& f) { return !f || f(); };
    if (!holds(hooks_.is_connected))
        return LoopEnd::CONNECTION_LOST;
    if (!holds(hooks_.not_quitted))
        return LoopEnd::QUIT;
    if (!holds(hooks_.not_closed))
        return LoopEnd::WINDOW_CLOSED;
    return std::nullopt;
}

int64_t MainLoop::lap() {
    if (hooks_.lap_us)
        return hooks_.lap_us();
    const int64_t now = clock_.now_ns();
    const int64_t elapsed = (now - last_ns_) / 1000;
    last_ns_ = now;
    return elapsed;
}

void MainLoop::step() {
    for (const auto* hook : {&hooks_.check_events, &hooks_.update_fade, &hooks_.stage_update, &hooks_.ui_update,
                             &hooks_.session_read})
        if (*hook)
            (*hook)();
}

void MainLoop::draw_frame(float alpha, bool show_fps) {
    if (hooks_.begin_frame)
        hooks_.begin_frame();
    if (hooks_.stage_draw)
        hooks_.stage_draw(alpha);
    if (hooks_.ui_draw)
        hooks_.ui_draw(alpha);
    if (show_fps && hooks_.draw_fps)
        hooks_.draw_fps(fps_);
    if (hooks_.end_frame)
        hooks_.end_frame();
}

void MainLoop::sleep_until(int64_t target_ns) {
    for (;;) {
        const int64_t left_ns = target_ns - clock_.now_ns();
        if (left_ns <= 0)
            return;
        // Whole milliseconds, rounded up, so the loop never wakes early.
        int64_t ms = (left_ns + 999999) / 1000000;
        if (ms > one_day_ms)
            ms = one_day_ms;
        clock_.sleep_ms(ms);
    }
}

LoopEnd MainLoop::run(uint8_t fps_cap, const std::function<bool()>& show_fps) {
    last_ns_ = clock_.now_ns();
    const int64_t budget = frame_budget_us(fps_cap);
    int64_t accumulator = step_us;
    int64_t measured_time = 0;
    int32_t measured_frames = 0;

    std::optional<LoopEnd> end = failed_condition();
    while (!end) {
        const int64_t iteration_start = clock_.now_ns();
        const int64_t elapsed = lap();

        accumulator += elapsed;
        if (accumulator > max_accumulated_us)
            accumulator = max_accumulated_us;
        if (accumulator >= step_us) {
            const int64_t steps = accumulator / step_us;
            accumulator -= steps * step_us;
            for (int64_t i = 0; i < steps; ++i)
                step();
        }

        draw_frame(static_cast<float>(accumulator) / 8000.0f, show_fps && show_fps());

        measured_time += elapsed;
        measured_frames += 1;
        if (measured_time >= fps_window_us) {
            fps_ = static_cast<int32_t>(int64_t{measured_frames} * 1000000 / measured_time);
            measured_time = 0;
            measured_frames = 0;
        }

        if (budget > 0) {
            const int64_t now = clock_.now_ns();
            const int64_t spent = (now - iteration_start) / 1000;
            if (spent < budget)
                sleep_until(now + (budget - spent) * 1000);
        }
        end = failed_condition();
    }

    if (hooks_.shutdown_audio)
        hooks_.shutdown_audio();
    return *end;
}

}  // namespace pq
