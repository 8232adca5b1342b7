/*
 * Moves a line of text leftwards in fixed steps and draws it between the last two positions, so
 * the motion looks smooth at any frame rate.
 */
#include "ui/framework/scrolling_notice.h"

#include "app/core/constants.h"
#include "render/draw_params.h"

#include <cmath>
#include <utility>

namespace pq {

ScrollingNotice::ScrollingNotice()
    : background_(800, BAR_HEIGHT, Text::BLACK, BAR_OPACITY),
      text_(Text::REGULAR_12, Text::LEFT, Text::YELLOW, "", 32767, true) {}

void ScrollingNotice::set_text(std::string text) {
    active_ = !text.empty();
    text_.change_text(text);
    // Both positions are set, otherwise the next draw would blend from the old text's place.
    x_ = width_;
    previous_x_ = width_;
}

void ScrollingNotice::update() {
    if (!active_)
        return;
    const int16_t width = Constants::get().get_uiwidth();
    // A changed screen width restarts the text at the new right edge.
    if (width != width_) {
        width_ = width;
        background_.set_width(width);
        x_ = width;
        previous_x_ = width;
    }
    previous_x_ = x_;
    x_ -= SPEED;
    // Testing the previous position means the text had already left: with a width of 100 it
    // restarts once that position is below -100.
    if (previous_x_ < -static_cast<double>(text_.width())) {
        x_ = width_;
        previous_x_ = width_;
    }
}

void ScrollingNotice::draw(float alpha) const {
    if (!active_)
        return;
    double p;
    // With 10 before, 9.5 now and an alpha of 0.5 the text is at 9.75, drawn at 10.
    if (alpha <= 0.0f)
        p = previous_x_;
    else if (alpha >= 1.0f)
        p = x_;
    else
        p = previous_x_ * (1.0 - alpha) + x_ * alpha;
    background_.draw(DrawParams(Point<int16_t>(0, 0)));
    text_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(std::lround(p)), -1)));
}

}  // namespace pq
