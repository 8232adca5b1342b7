#include "platform/mouse_settings.h"

#include "platform/cursor_confinement.h"

#include <atomic>
#include <climits>
#include <cstdint>

#include <windows.h>

namespace pq::platform {

namespace {

constexpr int32_t no_speed_saved = INT32_MIN;
// The setting outlives the process, so what it was before the process first
// changed it is kept where a crash path can read it.
std::atomic<int32_t> speed_before_change{no_speed_saved};
// True while the system runs at a speed this process set; a speed put back
// since (on focus loss) is not put back again over a change the player made.
std::atomic<bool> own_speed_in_force{false};

void apply_speed(int32_t speed) {
    // No SPIF_UPDATEINIFILE: the change lasts for the session and never
    // reaches the user's profile, so a crash cannot leave it behind for good.
    // Windows reads the speed from the pointer argument, which carries it as
    // an integer; Wine reads the integer argument, which Windows ignores here.
    SystemParametersInfoW(SPI_SETMOUSESPEED, static_cast<UINT>(speed),
                          reinterpret_cast<void*>(static_cast<intptr_t>(speed)), 0);
}

}  // namespace

int32_t system_mouse_speed() {
    int speed = 10;
    if (!SystemParametersInfoW(SPI_GETMOUSESPEED, 0, &speed, 0))
        return 10;
    return speed;
}

void set_system_mouse_speed(int32_t speed) {
    if (speed_before_change.load() == no_speed_saved)
        speed_before_change.store(system_mouse_speed());
    // Marked before the change, so an end in between still puts it back.
    own_speed_in_force.store(speed != speed_before_change.load());
    apply_speed(speed);
}

void restore_system_input_settings() {
    if (own_speed_in_force.exchange(false))
        apply_speed(speed_before_change.load());
    release_own_cursor_confinement();
}

uint32_t system_double_click_time_ms() {
    return GetDoubleClickTime();
}

// The system has its own double-click time, which the program never changes.
void set_system_double_click_time_ms(uint32_t) {}

}  // namespace pq::platform
