#pragma once

// Text for the demo art without any font file: a 5 x 7 grid alphabet of our
// own, drawn either as crisp square cells or with a round pen (capsules
// joining neighbouring cells), at any cell size. Letters are upper case;
// lower-case input is drawn upper case. Spacing is proportional: every glyph
// is as wide as its lit columns.

#include <string>
#include <string_view>
#include <vector>

#include "demodata/art/canvas.h"

namespace pq::demo {

struct TextStyle {
    float cell = 2;              // size of one grid cell in pixels
    bool round = false;          // round pen instead of square cells
    float pen = 0.5f;            // round pen radius, in cells
    float tracking = 1;          // gap between glyphs, in cells
    float line_gap = 3;          // gap between lines, in cells
    Paint paint = solid({1, 1, 1, 1});
    float outline = 0;           // outline width in pixels (0: none)
    Rgba outline_colour{0, 0, 0, 1};
    Vec2 shadow{0, 0};           // shadow offset in pixels ((0, 0): none)
    Rgba shadow_colour{0, 0, 0, 0.5f};
};

enum class TextAlign { LEFT, CENTER };

class BlockFont {
public:
    // Width of one line in pixels (outline and shadow not included).
    static float measure(std::string_view text, const TextStyle& style);
    static float line_height(const TextStyle& style) { return 7 * style.cell; }
    // Splits at spaces into lines no wider than max_width (a word wider than
    // that gets a line of its own).
    static std::vector<std::string> wrap(std::string_view text, const TextStyle& style, float max_width);
    // Draws one line with its top-left corner at (x, y).
    static void draw(Canvas& canvas, float x, float y, std::string_view text, const TextStyle& style);
    // Draws lines, each centred on centre_x or starting at x, from top y.
    static void draw_lines(Canvas& canvas, float x, float y, float width, const std::vector<std::string>& lines,
                           const TextStyle& style, TextAlign align);
    // Height of a block of lines.
    static float block_height(size_t lines, const TextStyle& style);
    // True when the font has a glyph for the character (after upper-casing).
    static bool has_glyph(char c);
};

}  // namespace pq::demo
