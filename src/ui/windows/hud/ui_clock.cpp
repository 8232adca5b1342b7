/*
 * Draws the time of day or a countdown as two-digit groups of bitmap digits, reading the Stage
 * afresh on every draw and keeping only art, widths and position itself. The constructor loads the
 * art and measures it, and draw uses those widths to centre two or three groups on the position.
 * Each draw_group call returns the x at which the next group starts.
 */
#include "ui/windows/hud/ui_clock.h"

#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "render/draw_params.h"

#include <algorithm>
#include <string>

namespace pq {

UIClock::UIClock() {
    const NxNode raid = nx_ui["UIWindow.img"]["muruengRaid"];
    background_ = Texture(raid["clock"]["0"]);
    const NxNode number = raid["number"];
    for (size_t i = 0; i < digits_.size(); ++i)
        digits_[i] = Texture(number[std::to_string(i)]);
    separator_ = Texture(number["bar"]);
    // Digit 0 sets the cell width for all ten digits, so this has to follow the loop that loads
    // them.
    digit_width_ = digits_[0].width();
    separator_width_ = separator_.width();
    const Point<int16_t> screen = ui_screen_size();
    update_screen(screen.x(), screen.y());
}

void UIClock::update_screen(int16_t width, int16_t) {
    position = {static_cast<int16_t>(width / 2), TOP};
}

void UIClock::draw(float) const {
    const Stage& stage = Stage::get();
    const bool clock_shown = stage.is_clock_shown();
    if (!clock_shown && !stage.is_timer_running())
        return;
    background_.draw(DrawParams(position));

    const int32_t d = digit_width_;
    const int32_t b = separator_width_;
    const int32_t x = position.x();
    const int16_t y = position.y();
    // The time of day wins when a countdown runs as well.
    if (clock_shown) {
        // Three groups and two separators are 6d + 2b wide; starting half of that to the left
        // centres them on x.
        int32_t gx = x - (3 * d + b);
        gx = draw_group(stage.get_clock_hour(), gx, y, false);
        gx = draw_group(stage.get_clock_minute(), gx, y, false);
        draw_group(stage.get_clock_second(), gx, y, true);
        return;
    }
    // A negative countdown has no digits of its own: it shows as 0.
    const int32_t seconds = std::max(stage.get_timer_seconds(), 0);
    const int32_t minutes = seconds / 60;
    // 5999 seconds show as 99:59, while 6000 give 100 minutes and switch to 01:40:00.
    if (minutes < 100) {
        int32_t gx = x - (4 * d + b) / 2;
        gx = draw_group(minutes, gx, y, false);
        draw_group(seconds % 60, gx, y, true);
    } else {
        int32_t gx = x - (3 * d + b);
        gx = draw_group(minutes / 60, gx, y, false);
        gx = draw_group(minutes % 60, gx, y, false);
        draw_group(seconds % 60, gx, y, true);
    }
}

int32_t UIClock::draw_group(int32_t value, int32_t gx, int16_t y, bool last) const {
    const int32_t d = digit_width_;
    const int32_t b = separator_width_;
    draw_number(value, 2, Point<int16_t>(static_cast<int16_t>(gx), y));
    if (!last)
        separator_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(gx + 2 * d + b / 2), y)));
    return gx + 2 * d + b;
}

void UIClock::draw_number(int32_t value, int32_t count, Point<int16_t> at) const {
    // Only the digits 0 to 9 have art.
    const int64_t shown = std::max<int64_t>(value, 0);
    int32_t x = at.x();
    for (int32_t place = count - 1; place >= 0; --place) {
        // An int32 has ten digits; the places above them are 0.
        int64_t digit = 0;
        if (place < 10) {
            int64_t divisor = 1;
            for (int32_t i = 0; i < place; ++i)
                divisor *= 10;
            // The remainder drops the higher digits: with count 2, 123 draws 2 (123 / 10 % 10) and
            // then 3.
            digit = (shown / divisor) % 10;
        }
        digits_[static_cast<size_t>(digit)].draw(
            DrawParams(Point<int16_t>(static_cast<int16_t>(x + digit_width_ / 2), at.y())));
        x += digit_width_;
    }
}

}  // namespace pq
