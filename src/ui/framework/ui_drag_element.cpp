/*
 * Lets the player drag a window by its grab strip and keeps its relative place when the screen
 * size changes. A drag writes position directly; its end stores that place together with the
 * screen size it was chosen on. Later placements are computed from this stored pair, not from the
 * current position, so repeated resizes add up no rounding error.
 */
#include "ui/framework/ui_drag_element.h"

#include "app/core/rectangle.h"

#include <algorithm>

namespace pq {

int16_t rescale_window_coordinate(int16_t p, int16_t size, int16_t old_size, int16_t new_size) {
    const int64_t old_span = int64_t{old_size} - size;
    const int64_t new_span = int64_t{new_size} - size;
    if (old_span <= 0 || new_span <= 0)
        return 0;
    // Half the divisor, added away from zero, makes the truncating division round to nearest. With
    // p 100, size 200 and widths 800 to 1400, the spans are 600 and 1200: (120000 + 300) / 600
    // gives 200.
    const int64_t half = old_span / 2;
    int64_t result;
    if (p < 0) {
        result = (p * new_span - half) / old_span;
    } else {
        result = (p * new_span + half) / old_span;
        if (p <= old_span)
            result = std::clamp<int64_t>(result, 0, new_span);
    }
    return static_cast<int16_t>(std::clamp<int64_t>(result, INT16_MIN, INT16_MAX));
}

UIDragElementBase::UIDragElementBase(SettingAccess setting, Point<int16_t> area)
    : drag_area(area), setting_(setting) {
    position = setting_().get_point();
    placed_screen_size = ui_screen_size();
}

UIDragElementBase::~UIDragElementBase() = default;

void UIDragElementBase::update_screen(int16_t width, int16_t height) {
    reanchor(width, height);
}

void UIDragElementBase::make_active() {
    const Point<int16_t> screen = ui_screen_size();
    reanchor(screen.x(), screen.y());
    UIElement::make_active();
}

void UIDragElementBase::remove_cursor() {
    UIElement::remove_cursor();
    if (dragged) {
        dragged = false;
        save_position();
    }
}

Cursor::State UIDragElementBase::send_cursor(bool clicked, Point<int16_t> cursor) {
    if (clicked) {
        if (dragged) {
            position = cursor - cursor_offset;
            return Cursor::CLICKING;
        }
        // The press that starts a drag still goes on to the base class, so buttons inside the
        // strip receive it; later calls with the button held return before that.
        if (is_in_drag_range(cursor)) {
            cursor_offset = cursor - position;
            dragged = true;
        }
    } else if (dragged) {
        dragged = false;
        save_position();
    }
    return UIElement::send_cursor(clicked, cursor);
}

bool UIDragElementBase::is_in_drag_range(Point<int16_t> cursor) const {
    Point<int16_t> strip = drag_area;
    if (strip.x() == 0 && strip.y() == 0)
        strip = {dimension.x() > 0 ? dimension.x() : int16_t{300}, 20};
    const Rectangle<int16_t> bounds(position, position + strip);
    return !bounds.empty() && bounds.contains(cursor);
}

void UIDragElementBase::save_position() {
    home_position = position;
    placed_screen_size = ui_screen_size();
    placed = true;
    setting_().set_point(position);
}

void UIDragElementBase::reanchor(int16_t width, int16_t height) {
    if (width < 1 || height < 1)
        return;
    // The first call adopts whatever position holds by then as home. After that, a position
    // changed without save_position is overwritten here.
    if (!placed) {
        home_position = position;
        placed = true;
    }
    if (Point<int16_t>(width, height) == placed_screen_size) {
        position = home_position;
        return;
    }
    position = {rescale_window_coordinate(home_position.x(), dimension.x(), placed_screen_size.x(), width),
                rescale_window_coordinate(home_position.y(), dimension.y(), placed_screen_size.y(), height)};
}

}  // namespace pq
