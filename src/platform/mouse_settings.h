#pragma once

#include <cstdint>

namespace pq::platform {

// The system's pointer speed on the scale 1 to 20 (10 = unchanged).
// Systems without such a setting keep the last value set for this process.
int32_t system_mouse_speed();
// Sets the pointer speed for the session only, never in the user's profile.
// The first call remembers the speed the system had before it.
void set_system_mouse_speed(int32_t speed);

// Puts back what this process changed in the session's input settings: the
// pointer speed the system had before the process first changed it, while a
// speed of the process's own is in force, and the cursor confinement the
// process set and has not released. For the ways the process ends without
// its destructors (a crash, the console's end events): it reads lock-free
// state only, calls the system directly and may run on any thread.
void restore_system_input_settings();

// The longest interval in milliseconds between two clicks of a double click.
uint32_t system_double_click_time_ms();
// Replaces the recorded double-click time where the system has none.
void set_system_double_click_time_ms(uint32_t ms);

}  // namespace pq::platform
