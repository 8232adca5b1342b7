#include "platform/mouse_settings.h"

#include "platform/cursor_confinement.h"

#include <atomic>
#include <climits>

namespace pq::platform {

namespace {
// No desktop-independent pointer speed exists here, so the values are kept
// for the process; they start at the usual desktop defaults.
std::atomic<int32_t> recorded_speed{10};
std::atomic<uint32_t> recorded_double_click_ms{500};

// What the recorded speed was before the process first changed it, and
// whether a speed of the process's own is in force, as on systems where the
// setting outlives the process.
constexpr int32_t no_speed_saved = INT32_MIN;
std::atomic<int32_t> speed_before_change{no_speed_saved};
std::atomic<bool> own_speed_in_force{false};
}  // namespace

int32_t system_mouse_speed() {
    return recorded_speed.load();
}

void set_system_mouse_speed(int32_t speed) {
    if (speed_before_change.load() == no_speed_saved)
        speed_before_change.store(recorded_speed.load());
    own_speed_in_force.store(speed != speed_before_change.load());
    recorded_speed.store(speed);
}

void restore_system_input_settings() {
    if (own_speed_in_force.exchange(false))
        recorded_speed.store(speed_before_change.load());
    release_own_cursor_confinement();
}

uint32_t system_double_click_time_ms() {
    return recorded_double_click_ms.load();
}

void set_system_double_click_time_ms(uint32_t ms) {
    recorded_double_click_ms.store(ms);
}

}  // namespace pq::platform
