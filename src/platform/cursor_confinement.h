#pragma once

#include <cstdint>
#include <optional>

namespace pq::platform {

// A rectangle in screen coordinates; right and bottom are exclusive.
struct ScreenRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;

    bool operator==(const ScreenRect&) const = default;
};

// Keeps the system cursor inside the rectangle.
void confine_cursor(ScreenRect rect);
// Removes any cursor confinement.
void release_cursor_confinement();
// The confinement in force, if any.
std::optional<ScreenRect> cursor_confinement();
// Removes the confinement while one this process set has not been released
// since; otherwise leaves the cursor alone. Safe on a crash path: it reads
// lock-free state only and calls the system directly.
void release_own_cursor_confinement();

}  // namespace pq::platform
