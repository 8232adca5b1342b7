#include "platform/desktop_size.h"

#include <windows.h>

namespace pq::platform {

// The desktop window covers the primary screen: its right and bottom edges
// are the desktop's width and height.
DesktopSize desktop_size() {
    RECT rect{};
    if (!GetWindowRect(GetDesktopWindow(), &rect))
        return desktop_size_or_default(0, 0);
    return desktop_size_or_default(rect.right, rect.bottom);
}

}  // namespace pq::platform
