#pragma once

#include "app/core/point.h"
#include "render/range.h"
#include "render/texture.h"
#include "ui/widgets/button.h"
#include "ui/widgets/cursor.h"

#include <cstdint>
#include <functional>

namespace pq {

// The vertical scroll bar of a list window: up and down arrows, a tiled
// track and a thumb, over a list whose position is counted in rows. The
// owning window draws it, passes it mouse and wheel events (coordinates
// relative to the window) and is told of every row step through on_moved.
class Slider {
public:
    // Called once per row step: true when the row decreased (towards the
    // start of the list), false when it increased.
    using MovedHandler = std::function<void(bool upwards)>;

    // A placeholder without art or rows; replaced by assignment.
    Slider();
    // type: the art (9, 11, 16...; 106 is the chat bar's); vertical: the
    // window-relative y of the top and bottom of the bar; x: its left edge.
    // The bar scrolls row_max - unit_rows steps.
    Slider(int16_t type, Range vertical, int16_t x, int16_t unit_rows, int16_t row_max, MovedHandler on_moved);

    void draw(Point<int16_t> parent) const;
    // cursor relative to the window. IDLE when not the slider's event,
    // VSCROLL over it, VSCROLL_HELD when a press or a drag acted on it.
    Cursor::State send_cursor(Point<int16_t> cursor, bool pressed);
    // One row per wheel event.
    void send_scroll(double yoffset);
    void remove_cursor();

    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }
    // A new list length; back to row 0.
    void set_rows(int16_t unit_rows, int16_t row_max);
    // A new list length at a given row.
    void set_rows_from(int16_t row, int16_t unit_rows, int16_t row_max);
    // Moves the bar; the row stays.
    void set_vertical(Range vertical);

    int16_t get_type() const { return type_; }
    int16_t get_row() const { return row_; }
    int16_t get_row_max() const { return row_max_; }
    int16_t get_row_height() const { return row_height_; }
    // Window-relative position of the thumb.
    Point<int16_t> thumb_position() const;

private:
    void update_row_height();
    void move(bool upwards);

    MovedHandler on_moved_;
    Range vertical_;
    Point<int16_t> start_;
    Point<int16_t> end_;
    int16_t type_ = 0;
    int16_t button_height_ = 0;
    int16_t row_height_ = 0;
    int16_t x_ = 0;
    int16_t row_ = 0;
    int16_t row_max_ = 0;
    bool scrolling_ = false;
    bool enabled_ = true;
    Texture track_;
    Texture next_disabled_;
    Texture prev_disabled_;
    TwoSpriteButton next_;
    TwoSpriteButton prev_;
    TwoSpriteButton thumb_;
};

}  // namespace pq
