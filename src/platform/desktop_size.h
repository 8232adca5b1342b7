#pragma once

#include <cstdint>

namespace pq::platform {

struct DesktopSize {
    int32_t width;
    int32_t height;
};

// Size of the desktop the game window lives on. Never 0 x 0: when no
// display answers, 1920 x 1080.
DesktopSize desktop_size();

// The given size, or 1920 x 1080 when either side is not positive.
DesktopSize desktop_size_or_default(int32_t width, int32_t height);

}  // namespace pq::platform
