#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace pq {

// One key point of the day tint: a time in minutes into the cycle and a
// colour already multiplied by its strength.
struct DayTintKey {
    double time = 0.0;
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float strength = 0.0f;
};

// The day-night cycle of the whole run: phase lengths and tint key points
// from the balance data, and the clock that the server (or a local test
// override through LARKSPIRE_DAYTIME) sets.
class DayCycle {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Now = TimePoint (*)();

    // Reads the balance keys on the first call and applies the test
    // override; true once the keys are loaded and a clock is set.
    static bool load();
    // Minutes into the cycle, in [0, total length).
    static double current_minute();
    // The full-screen tint of the current minute.
    static void draw_tint();
    // The server's clock: milliseconds into the cycle and game speed.
    // Ignored while the local test override holds.
    static void set_server_clock(int64_t offset, int32_t speed);

    // The night factor (1 at night, 0 by day, eased at dusk and dawn).
    static double night_factor(double minute);
    // The tint colour and opacity of a minute; strength 0 when none shows.
    static DayTintKey tint_at(double minute);

    static double dawn() { return state().dawn; }
    static double day() { return state().day; }
    static double dusk() { return state().dusk; }
    static double night() { return state().night; }
    static double total() { return state().total; }
    static int32_t speed() { return state().speed; }
    static const std::array<DayTintKey, 7>& keys() { return state().keys; }
    static bool test_override() { return state().test_override; }

    // The clock the cycle reads; tests install their own.
    static void set_now(Now now);
    static TimePoint now();
    // Forgets everything read or set this run (tests).
    static void reset();

private:
    struct State {
        bool attempted = false;
        bool loaded = false;
        bool clock_set = false;
        bool test_override = false;
        int64_t offset = 0;
        int32_t speed = 1;
        double length = 0.0;
        TimePoint start{};
        std::array<DayTintKey, 7> keys{};
        double dawn = 0.0;
        double day = 0.0;
        double dusk = 0.0;
        double night = 0.0;
        double total = 0.0;
    };

    static State& state();
    static void read_keys(State& s);
    static void apply_test_override(State& s);
};

// smoothstep of u clamped to [0, 1].
double sky_smoothstep(double u);

}  // namespace pq
