/*
 * Tracks a list position in rows and turns arrow presses, drags, track clicks and the wheel into
 * single-row steps. Each of these steps goes through move(), which changes the row and then calls
 * the owner's handler; the set_rows functions change the row without calling it. The range, the
 * arrow height and the row count together give row_height_, on which the thumb position and the
 * cursor arithmetic depend, so it is recomputed when the range or the row count changes.
 */
#include "ui/widgets/slider.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace pq {

Slider::Slider() = default;

Slider::Slider(int16_t type, Range vertical, int16_t x, int16_t unit_rows, int16_t row_max, MovedHandler on_moved)
    : on_moved_(std::move(on_moved)),
      vertical_(vertical),
      start_(x, vertical.first()),
      end_(x, vertical.second()),
      type_(type),
      x_(x) {
    NxNode src;
    std::string base;
    if (type == 106) {
        src = nx_ui["StatusBar2.img"]["chat"]["common"]["scroll"];
        base = "base_c";
    } else {
        src = nx_ui["Basic.img"][type == 0 ? std::string("VScr") : "VScr" + std::to_string(type)];
        base = "base";
    }
    const NxNode disabled = src["disabled"];
    track_ = Texture(disabled[base]);
    prev_disabled_ = Texture(disabled["prev"]);
    next_disabled_ = Texture(disabled["next"]);

    const NxNode enabled = src["enabled"];
    prev_ = TwoSpriteButton(enabled["prev0"], enabled["prev1"], start_);
    next_ = TwoSpriteButton(enabled["next0"], enabled["next1"], end_);
    thumb_ = TwoSpriteButton(enabled["thumb0"], enabled["thumb1"]);

    // update_row_height() needs the arrow height, so the art has to be loaded before it runs.
    button_height_ = next_disabled_.height();
    // From here on row_max_ is the last row the bar can reach: 20 rows with 6 visible give 14.
    row_max_ = static_cast<int16_t>(row_max - unit_rows);
    update_row_height();
}

void Slider::update_row_height() {
    // A list that fits has no steps. Height 0 makes draw() show the disabled arrows and keeps
    // send_cursor() from dividing by zero.
    if (row_max_ <= 0) {
        row_height_ = 0;
        return;
    }
    const int32_t length = std::max(vertical_.first(), vertical_.second()) -
                           std::min(vertical_.first(), vertical_.second());
    row_height_ = static_cast<int16_t>((length - 2 * button_height_) / row_max_);
}

Point<int16_t> Slider::thumb_position() const {
    // The last row is pinned near the bottom, because the truncated row height need not lead
    // there. In a bar from 0 to 200 with 12 pixel arrows and 14 steps, a row is 176 / 14 = 12
    // high, so row 13 sits at 168 and row 14 at 174.
    if (row_ < row_max_) {
        return {x_, static_cast<int16_t>(vertical_.first() + button_height_ + row_ * row_height_)};
    }
    return {x_, static_cast<int16_t>(vertical_.second() - 2 * button_height_ - 2)};
}

void Slider::move(bool upwards) {
    // Callers check the bounds first. The row changes before the handler runs, so get_row()
    // already returns the new row there.
    row_ = static_cast<int16_t>(upwards ? row_ - 1 : row_ + 1);
    if (on_moved_) {
        on_moved_(upwards);
    }
}

void Slider::draw(Point<int16_t> parent) const {
    const int16_t h = track_.height();
    // A height of 0 would keep the tiling loop from ever advancing.
    if (h > 0) {
        for (int32_t y = vertical_.first() + h; y < vertical_.second(); y += h) {
            track_.draw(DrawParams(parent + Point<int16_t>(x_, static_cast<int16_t>(y))));
        }
    }
    if (enabled_ && row_height_ > 0) {
        prev_.draw(parent);
        next_.draw(parent);
        thumb_.draw(parent + thumb_position());
    } else {
        prev_disabled_.draw(DrawParams(parent + start_));
        next_disabled_.draw(DrawParams(parent + end_));
    }
}

Cursor::State Slider::send_cursor(Point<int16_t> cursor, bool pressed) {
    const auto rx = static_cast<int16_t>(cursor.x() - x_);
    const auto ry = static_cast<int16_t>(cursor.y() - vertical_.first());

    if (scrolling_) {
        if (pressed) {
            // Only the vertical distance matters while the thumb is held.
            const auto d = static_cast<int16_t>(ry - 2 * button_height_ - row_ * row_height_);
            // Half a row of slack keeps the thumb from jittering. With arrows and rows 12 pixels
            // high, at row 3, ry 70 gives d = 10 and steps to row 4, where d = -2 moves nothing.
            const int16_t half = static_cast<int16_t>(row_height_ / 2);
            if (d > half && row_ < row_max_) {
                move(false);
            } else if (d < -half && row_ > 0) {
                move(true);
            }
            return Cursor::VSCROLL_HELD;
        }
        scrolling_ = false;
    } else if (rx < 0 || ry < 0 || rx > 8 || ry > vertical_.second()) {
        thumb_.set_state(Button::NORMAL);
        next_.set_state(Button::NORMAL);
        prev_.set_state(Button::NORMAL);
        return Cursor::IDLE;
    }

    const Rectangle<int16_t> thumb_box = thumb_.bounds(thumb_position());
    if (!thumb_box.empty() && thumb_box.contains(cursor)) {
        if (pressed) {
            scrolling_ = true;
            thumb_.set_state(Button::PRESSED);
            return Cursor::VSCROLL_HELD;
        }
        thumb_.set_state(Button::NORMAL);
        return Cursor::VSCROLL;
    }
    thumb_.set_state(Button::NORMAL);

    const Rectangle<int16_t> prev_box = prev_.bounds(Point<int16_t>());
    if (!prev_box.empty() && prev_box.contains(cursor)) {
        if (pressed) {
            if (row_ > 0) {
                move(true);
            }
            prev_.set_state(Button::PRESSED);
            return Cursor::VSCROLL_HELD;
        }
        prev_.set_state(Button::MOUSEOVER);
        return Cursor::VSCROLL;
    }
    prev_.set_state(Button::NORMAL);

    const Rectangle<int16_t> next_box = next_.bounds(Point<int16_t>());
    if (!next_box.empty() && next_box.contains(cursor)) {
        if (pressed) {
            if (row_ < row_max_) {
                move(false);
            }
            next_.set_state(Button::PRESSED);
            return Cursor::VSCROLL_HELD;
        }
        next_.set_state(Button::MOUSEOVER);
        return Cursor::VSCROLL;
    }
    next_.set_state(Button::NORMAL);

    if (cursor.y() >= vertical_.second() || row_height_ <= 0 || !pressed) {
        return Cursor::VSCROLL;
    }
    // Uses the same offset as a drag, but closes in by at most two rows per event: from row 3,
    // with arrows and rows 12 pixels high, ry 110 gives 86 / 12 and target 7, and this call stops
    // at row 5. A positive row_height_ implies a positive row_max_, so the clamp bounds are in
    // order.
    const double exact = static_cast<double>(ry - 2 * button_height_) / row_height_;
    const auto target = static_cast<int16_t>(std::clamp<double>(std::round(exact), 0.0, row_max_));
    for (int i = 0; i < 2 && row_ != target; ++i) {
        move(target < row_);
    }
    return Cursor::VSCROLL_HELD;
}

void Slider::send_scroll(double yoffset) {
    if (yoffset < 0 && row_ < row_max_) {
        move(false);
    } else if (yoffset > 0 && row_ > 0) {
        move(true);
    }
}

void Slider::remove_cursor() {
    scrolling_ = false;
    thumb_.set_state(Button::NORMAL);
    next_.set_state(Button::NORMAL);
    prev_.set_state(Button::NORMAL);
}

void Slider::set_rows(int16_t unit_rows, int16_t row_max) {
    row_max_ = static_cast<int16_t>(row_max - unit_rows);
    update_row_height();
    // The handler is not called, so the owner has to reset its own offset.
    row_ = 0;
}

void Slider::set_rows_from(int16_t row, int16_t unit_rows, int16_t row_max) {
    set_rows(unit_rows, row_max);
    // Set last because set_rows() zeroes the row. The value is taken as given, so the caller keeps
    // it within the new list.
    row_ = row;
}

void Slider::set_vertical(Range vertical) {
    vertical_ = vertical;
    start_ = Point<int16_t>(x_, vertical.first());
    end_ = Point<int16_t>(x_, vertical.second());
    // The arrows hold their own positions and must be moved, while the thumb's is computed at each
    // draw.
    prev_.set_positions(start_, start_);
    next_.set_positions(end_, end_);
    update_row_height();
}

}  // namespace pq
