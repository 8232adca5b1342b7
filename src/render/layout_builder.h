#pragma once

#include "render/graphics_gl.h"
#include "render/text_layout.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The working state of one text layout: breaks the text into words, reads
// the markup, wraps at the width and places the lines by their alignment.
class LayoutBuilder {
public:
    LayoutBuilder(GraphicsGL& graphics, int slot, int alignment, int16_t max_width, bool formatted,
                  int16_t line_adjust, bool right_to_left);

    // Lays out text[start, end) and returns the start of the run in progress.
    size_t add_word(const std::string& text, size_t run_start, size_t start, size_t end);
    void add_line();
    void push_run(size_t first, size_t last, int32_t font, int32_t color);
    TextLayout finish(const std::string& text, size_t run_start);

private:
    void break_line();
    int16_t advance_of(uint32_t codepoint);

    GraphicsGL& graphics_;
    int slot_;
    int16_t line_height_;
    int32_t alignment_;
    int32_t run_font_ = 10;
    int32_t run_color_ = 43;
    int16_t wrap_width_;
    int16_t given_width_;
    bool right_to_left_;
    bool formatted_;
    int16_t pen_x_ = 0;
    int16_t pen_y_;
    std::vector<TextLayout::Line> lines_;
    std::vector<TextLayout::Word> runs_;
    std::vector<int16_t> advances_;
    std::vector<TextLayout::Icon> icons_;
    bool icon_open_ = false;
    int16_t width_ = 0;
    int16_t last_baseline_ = 0;
    int16_t line_adjust_;
};

}  // namespace pq
