#pragma once

#include <cstdint>

namespace pq {

// LARKSPIRE_CRASH_PROBE names a key by its GLFW key code (301 is F12): that
// key, pressed in the game window, writes through a null pointer, so a real
// run's crash log can be seen end to end. Without the variable no key does.
bool is_crash_probe_key(int32_t key);

// The key a value of the variable names; -1 for none (no value, no number).
int32_t crash_probe_key(const char* setting);

// Writes through a null pointer.
void crash_probe();

}  // namespace pq
