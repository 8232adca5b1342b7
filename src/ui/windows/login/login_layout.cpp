#include "ui/windows/login/login_layout.h"

#include "ui/framework/ui_element.h"

namespace pq {

Point<int16_t> login_layout_offset() {
    const Point<int16_t> screen = ui_screen_size();
    return {static_cast<int16_t>((screen.x() - UIElement::CENTER_FRAME_WIDTH) / 2),
            static_cast<int16_t>((screen.y() - UIElement::CENTER_FRAME_HEIGHT) / 2)};
}

}  // namespace pq
