/*
 * Turns elapsed steady-clock time into a minute of the day-night cycle, and that minute into a
 * tint laid over the whole screen. One shared State holds the phase lengths, the seven tint keys
 * and the clock. Drawing goes through load, current_minute and tint_at in that order; load reads
 * the keys once, while the clock comes from set_server_clock or the test override. Nothing is
 * tinted until both keys and clock are in place.
 */
#include "gameplay/map/day_cycle.h"

#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

namespace pq {

namespace {

DayCycle::TimePoint steady_now() {
    return std::chrono::steady_clock::now();
}

DayCycle::Now& now_source() {
    static DayCycle::Now source = steady_now;
    return source;
}

struct Rgb {
    float r;
    float g;
    float b;
};

// Takes 0xRRGGBB and ignores higher bits: 0xFF8000 gives 1.0, about 0.5 and 0.0.
Rgb split_color(int64_t value) {
    return {static_cast<float>((value >> 16) & 0xFF) / 255.0f, static_cast<float>((value >> 8) & 0xFF) / 255.0f,
            static_cast<float>(value & 0xFF) / 255.0f};
}

// Colours are stored multiplied by strength so that a blend toward the black, zero-strength day
// keys fades without darkening the hue. Halfway from strength 0.4 to 0, both colour and strength
// are halved, and draw_tint's division gives the original colour back.
DayTintKey make_key(double time, Rgb color, float strength) {
    return {time, color.r * strength, color.g * strength, color.b * strength, strength};
}

// The start minute of the test override's text: a phase name or a number.
double override_minute(const std::string& text, double dawn, double day, double dusk, double night) {
    // Minute 0 is the start of dawn. With phases of 10, 40, 10 and 30 minutes, "night" is 60 and
    // "midnight" 75.
    if (text == "dawn") return 0.0;
    if (text == "day") return dawn;
    if (text == "dusk") return dawn + day;
    if (text == "night") return dawn + day + dusk;
    if (text == "midnight") return dawn + day + dusk + night / 2.0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Text without a leading number, and the "inf" and "nan" that strtod accepts, fall back to
    // minute 0.
    return end == text.c_str() || !std::isfinite(value) ? 0.0 : value;
}

}  // namespace

double sky_smoothstep(double u) {
    u = u < 0.0 ? 0.0 : u > 1.0 ? 1.0 : u;
    return u * u * (3.0 - 2.0 * u);
}

DayCycle::State& DayCycle::state() {
    static State s;
    return s;
}

void DayCycle::set_now(Now now) {
    now_source() = now != nullptr ? now : steady_now;
}

DayCycle::TimePoint DayCycle::now() {
    return now_source()();
}

// The installed time source lives outside State and survives this; the next load reads keys and
// environment again.
void DayCycle::reset() {
    state() = State{};
}

// All or nothing: one missing key returns with loaded still false, which keeps the tint off.
void DayCycle::read_keys(State& s) {
    static constexpr const char* required[] = {"dayCycleMin", "dawnMin",  "dayMin",    "duskMin",
                                               "nightMin",    "dawnTint", "duskTint",  "nightTint",
                                               "nightDarkness", "dawnColor", "duskColor", "nightColor"};
    const NxNode balance = nx_etc["QuillBalance.img"];
    for (const char* key : required) {
        if (!balance[key].exists()) {
            std::cerr << "[DayCycle] Etc.nx QuillBalance.img/" << key << " missing: no day and night" << std::endl;
            return;
        }
    }
    s.dawn = static_cast<double>(balance["dawnMin"].to_int32());
    s.day = static_cast<double>(balance["dayMin"].to_int32());
    s.dusk = static_cast<double>(balance["duskMin"].to_int32());
    s.night = static_cast<double>(balance["nightMin"].to_int32());
    s.total = s.dawn + s.day + s.dusk + s.night;
    s.length = s.total;
    if (s.total <= 0.0) {
        return;
    }
    const auto percent = [&](const char* key) { return static_cast<float>(balance[key].to_int32()) / 100.0f; };
    const Rgb dawn_color = split_color(balance["dawnColor"].to_int64());
    const Rgb dusk_color = split_color(balance["duskColor"].to_int64());
    const Rgb night_color = split_color(balance["nightColor"].to_int64());
    const Rgb black{0.0f, 0.0f, 0.0f};
    const double d = s.dawn;
    const double y = s.day;
    const double k = s.dusk;
    const double n = s.night;
    // Times must ascend, since tint_at searches them in order. Phases of 10, 40, 10 and 30 give 0,
    // 5, 10, 50, 55, 60 and 75: clear between 10 and 50, darkest at 75, then back to the first
    // key's night tint.
    s.keys = {make_key(0.0, night_color, percent("nightTint")),
              make_key(d / 2.0, dawn_color, percent("dawnTint")),
              make_key(d, black, 0.0f),
              make_key(d + y, black, 0.0f),
              make_key(d + y + k / 2.0, dusk_color, percent("duskTint")),
              make_key(d + y + k, night_color, percent("nightTint")),
              make_key(d + y + k + n / 2.0, night_color, percent("nightDarkness"))};
    s.loaded = true;
}

void DayCycle::apply_test_override(State& s) {
    const char* daytime = std::getenv("LARKSPIRE_DAYTIME");
    if (daytime == nullptr || *daytime == '\0') {
        return;
    }
    const double minute = override_minute(daytime, s.dawn, s.day, s.dusk, s.night);
    int32_t speed = 1;
    if (const char* text = std::getenv("LARKSPIRE_DAYSPEED"); text != nullptr) {
        speed = static_cast<int32_t>(std::strtol(text, nullptr, 10));
    }
    s.speed = speed <= 0 ? 1 : speed;
    const double offset = minute * 60000.0;
    // Casting a double outside the int64 range is undefined, so such a minute starts the clock at
    // 0.
    s.offset = std::isfinite(offset) && std::fabs(offset) < 9.0e18 ? static_cast<int64_t>(offset) : 0;
    s.start = now();
    s.clock_set = true;
    s.test_override = true;
    std::cerr << "[DayCycle] local test clock: minute " << minute << ", speed x" << s.speed << std::endl;
}

bool DayCycle::load() {
    State& s = state();
    if (!s.attempted) {
        // Set before reading, so a failed read is not repeated and logged again on later calls.
        s.attempted = true;
        read_keys(s);
        if (s.loaded) {
            apply_test_override(s);
        }
    }
    return s.loaded && s.clock_set;
}

void DayCycle::set_server_clock(int64_t offset, int32_t speed) {
    State& s = state();
    if (s.test_override) {
        return;
    }
    s.offset = offset;
    s.speed = speed <= 0 ? 1 : speed;
    // The offset holds for this moment; current_minute adds the time elapsed since, multiplied by
    // speed.
    s.start = now();
    s.clock_set = true;
}

double DayCycle::current_minute() {
    const State& s = state();
    const double cycle = s.total * 60000.0;
    // Also covers a State not yet read, whose total is 0; a length of 0 would make the modulo
    // below divide by zero.
    if (!(cycle >= 1.0)) {
        return 0.0;
    }
    const auto length = static_cast<int64_t>(cycle);
    const int64_t elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now() - s.start).count();
    // The offset is reduced as an integer first, so a huge one loses no precision as a double. In
    // a 90-minute cycle, an offset of 91 minutes plus 30 s at speed 2 gives minute 2.
    double m = std::fmod(static_cast<double>(elapsed) * s.speed + static_cast<double>(s.offset % length), cycle);
    // A negative offset leaves a negative remainder; one cycle more brings it into range.
    if (m < 0.0) {
        m += cycle;
    }
    return m / 60000.0;
}

// Rises over the second half of dusk and falls over the first half of dawn. With phases of 10, 40,
// 10 and 30, minutes 57.5 and 2.5 both give 0.5.
double DayCycle::night_factor(double m) {
    const State& s = state();
    const double dusk_start = s.dawn + s.day;
    if (m >= dusk_start + s.dusk) {
        return 1.0;
    }
    if (m >= dusk_start + s.dusk / 2.0) {
        return sky_smoothstep((m - (dusk_start + s.dusk / 2.0)) / (s.dusk / 2.0));
    }
    if (m < s.dawn / 2.0) {
        return 1.0 - sky_smoothstep(m / (s.dawn / 2.0));
    }
    return 0.0;
}

DayTintKey DayCycle::tint_at(double m) {
    const State& s = state();
    size_t index = 0;
    // Searching from the end picks the later of two keys sharing a time, as happens when a phase
    // has no length.
    for (size_t i = s.keys.size(); i-- > 0;) {
        if (s.keys[i].time <= m) {
            index = i;
            break;
        }
    }
    const DayTintKey& from = s.keys[index];
    DayTintKey to = s.keys[(index + 1) % s.keys.size()];
    // The last key blends into the first across the cycle's end, so the first key's time of 0 is
    // replaced by the total.
    if (index + 1 == s.keys.size()) {
        to.time = s.total;
    }
    const double span = to.time - from.time;
    const auto f = static_cast<float>(span > 0.0 ? (m - from.time) / span : 0.0);
    const auto lerp = [f](float a, float b) { return a + (b - a) * f; };
    return {m, lerp(from.red, to.red), lerp(from.green, to.green), lerp(from.blue, to.blue),
            lerp(from.strength, to.strength)};
}

void DayCycle::draw_tint() {
    if (!load()) {
        return;
    }
    const DayTintKey tint = tint_at(current_minute());
    const float s = tint.strength;
    // Besides skipping an invisible fill, this keeps the divisions below away from zero.
    if (s <= 0.004f) {
        return;
    }
    GraphicsGL::get().draw_screen_fill(tint.red / s, tint.green / s, tint.blue / s, s);
}

}  // namespace pq
