#include "platform/desktop_size.h"

namespace pq::platform {

DesktopSize desktop_size_or_default(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0)
        return {1920, 1080};
    return {width, height};
}

}  // namespace pq::platform
