#include "platform/cursor_confinement.h"

namespace pq::platform {

namespace {
// The desktop offers no process-independent cursor clip here: the request
// is recorded so the window code behaves the same on every platform.
std::optional<ScreenRect> current;
}  // namespace

void confine_cursor(ScreenRect rect) {
    current = rect;
}

void release_cursor_confinement() {
    current.reset();
}

// Every recorded confinement is this process's own.
void release_own_cursor_confinement() {
    current.reset();
}

std::optional<ScreenRect> cursor_confinement() {
    return current;
}

}  // namespace pq::platform
