#include "platform/cursor_confinement.h"

#include <atomic>

#include <windows.h>

namespace pq::platform {

namespace {
// The clip is the session's, not the process's: whether this process holds
// one is kept where a crash path can read it.
std::atomic<bool> own_confinement{false};
}  // namespace

void confine_cursor(ScreenRect rect) {
    // Marked before the clip, so an end in between still releases it.
    own_confinement.store(true);
    const RECT clip{rect.left, rect.top, rect.right, rect.bottom};
    ClipCursor(&clip);
}

void release_cursor_confinement() {
    ClipCursor(nullptr);
    own_confinement.store(false);
}

void release_own_cursor_confinement() {
    if (own_confinement.exchange(false))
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
