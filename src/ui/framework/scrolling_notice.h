#pragma once

#include "render/solid_shapes.h"
#include "render/text.h"

#include <cstdint>
#include <string>

namespace pq {

// The server's notice, scrolling right to left across the top of the screen
// on a dark bar: it enters at the right edge, moves half a pixel per step and
// starts again at the right edge once it has left the screen, until the text
// changes. An empty text hides the bar.
class ScrollingNotice {
public:
    static constexpr double SPEED = 0.5;
    static constexpr int16_t BAR_HEIGHT = 23;
    static constexpr float BAR_OPACITY = 0.535f;

    ScrollingNotice();

    void set_text(std::string text);
    // One 8 ms step.
    void update();
    // Between the last two steps by alpha.
    void draw(float alpha) const;

    bool is_active() const { return active_; }
    double get_x() const { return x_; }
    double get_previous_x() const { return previous_x_; }
    int16_t get_width() const { return width_; }
    const Text& get_text() const { return text_; }

private:
    ColorBox background_;
    Text text_;
    double x_ = 0.0;
    double previous_x_ = 0.0;
    bool active_ = false;
    int16_t width_ = 800;
};

}  // namespace pq
