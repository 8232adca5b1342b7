#include "platform/cursor_confinement.h"

#include <windows.h>

namespace pq::platform {

void confine_cursor(ScreenRect rect) {
    const RECT clip{rect.left, rect.top, rect.right, rect.bottom};
    ClipCursor(&clip);
}

void release_cursor_confinement() {
    ClipCursor(nullptr);
}

// Without a confinement the system reports the whole virtual screen.
std::optional<ScreenRect> cursor_confinement() {
    RECT clip{};
    if (!GetClipCursor(&clip))
        return std::nullopt;
    const int32_t left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int32_t top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const ScreenRect screen{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                            top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const ScreenRect current{clip.left, clip.top, clip.right, clip.bottom};
    if (current == screen)
        return std::nullopt;
    return current;
}

}  // namespace pq::platform
