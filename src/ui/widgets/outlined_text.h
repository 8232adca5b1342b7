#pragma once

#include "app/core/point.h"
#include "render/text.h"

#include <array>
#include <cstdint>
#include <string>

namespace pq {

// A text with a one-pixel outline in a second colour, legible on any
// background: four outline copies, then the text itself on top.
class OutlinedText {
public:
    // Five empty default texts.
    OutlinedText() = default;
    OutlinedText(Text::Font font, Text::Alignment alignment, Text::Color inner, Text::Color outline);

    void change_text(const std::string& text);
    // Recolours the text itself; the outline keeps its colour.
    void change_color(Text::Color color);
    int16_t width() const { return inner_.width(); }
    void draw(Point<int16_t> position) const;

    const Text& inner() const { return inner_; }

private:
    Text inner_;
    std::array<Text, 4> outline_;
};

}  // namespace pq
