#include "platform/mouse_settings.h"

#include <cstdint>

#include <windows.h>

namespace pq::platform {

int32_t system_mouse_speed() {
    int speed = 10;
    if (!SystemParametersInfoW(SPI_GETMOUSESPEED, 0, &speed, 0))
        return 10;
    return speed;
}

void set_system_mouse_speed(int32_t speed) {
    // No SPIF_UPDATEINIFILE: the change lasts for the session and never
    // reaches the user's profile, so a crash cannot leave it behind for good.
    // Windows reads the speed from the pointer argument, which carries it as
    // an integer; Wine reads the integer argument, which Windows ignores here.
    SystemParametersInfoW(SPI_SETMOUSESPEED, static_cast<UINT>(speed),
                          reinterpret_cast<void*>(static_cast<intptr_t>(speed)), 0);
}

uint32_t system_double_click_time_ms() {
    return GetDoubleClickTime();
}

// The system has its own double-click time, which the program never changes.
void set_system_double_click_time_ms(uint32_t) {}

}  // namespace pq::platform
