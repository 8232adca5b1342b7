#include "ui/widgets/icon_cover.h"

#include "render/draw_params.h"

namespace pq {

IconCover::IconCover(Type type, int32_t duration)
    : cover_(30, 30, Text::BLACK, 0.6f), step_(duration > 8 ? 8.0f / static_cast<float>(duration) : 1.0f), type_(type) {
    fill_ = previous_fill_ = type == GROW ? 0.0f : 1.0f;
}

void IconCover::update() {
    // The end test looks at the value before the step, so the fill passes
    // its end by at most one step before it is pinned.
    previous_fill_ = fill_;
    if (type_ == GROW) {
        fill_ += step_;
        if (previous_fill_ >= 1.0f) {
            fill_ = previous_fill_ = 1.0f;
            step_ = 0.0f;
        }
    } else {
        fill_ -= step_;
        if (previous_fill_ <= 0.0f) {
            fill_ = previous_fill_ = 0.0f;
            step_ = 0.0f;
        }
    }
}

void IconCover::draw(Point<int16_t> position, float alpha) const {
    float f;
    if (alpha <= 0.0f || fill_ == previous_fill_) {
        f = previous_fill_;
    } else if (alpha >= 1.0f) {
        f = fill_;
    } else {
        f = (1.0f - alpha) * previous_fill_ + alpha * fill_;
    }
    const auto h = static_cast<int16_t>(f * 30.0f);
    if (h == 0) {
        return;
    }
    cover_.draw(DrawParams(Point<int16_t>(position.x(), static_cast<int16_t>(position.y() + 30 - h)),
                           Point<int16_t>(30, h)));
}

}  // namespace pq
