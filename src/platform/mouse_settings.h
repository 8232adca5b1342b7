#pragma once

#include <cstdint>

namespace pq::platform {

// The system's pointer speed on the scale 1 to 20 (10 = unchanged).
// Systems without such a setting keep the last value set for this process.
int32_t system_mouse_speed();
// Sets the pointer speed for the session only, never in the user's profile.
void set_system_mouse_speed(int32_t speed);

// The longest interval in milliseconds between two clicks of a double click.
uint32_t system_double_click_time_ms();
// Replaces the recorded double-click time where the system has none.
void set_system_double_click_time_ms(uint32_t ms);

}  // namespace pq::platform
