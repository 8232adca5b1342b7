#pragma once

#include "app/core/point.h"
#include "render/draw_params.h"
#include "render/text_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The analysis of one string for right-to-left display.
struct BidiInfo {
    std::vector<uint32_t> codepoints;
    std::vector<size_t> offsets;
    std::vector<size_t> lengths;
    std::vector<uint8_t> levels;
    std::vector<size_t> order;  // the logical index shown at each visual position
};

// The drawable string of the client: the text, its font slot, alignment,
// colour, background and wrap width, and the layout rebuilt on every change.
class Text {
public:
    enum Font : int32_t {
        REGULAR_11,
        BOLD_11,
        REGULAR_12,
        BOLD_12,
        REGULAR_13,
        BOLD_13,
        BOLD_14,
        BOLD_15,
        REGULAR_18,
        REGULAR_10,
        NUM_FONTS
    };

    enum Alignment : int32_t { LEFT, CENTER, RIGHT };

    enum Background : int32_t { NONE, NAMETAG };

    enum Color : int32_t {
        BLACK,
        WHITE,
        YELLOW,
        BLUE,
        RED,
        SOFT_RED,
        BROWN,
        DARK_BROWN,
        GREY,
        DARK_GREY,
        ORANGE,
        SKY_BLUE,
        PURPLE,
        DUSTY_BROWN,
        PALE_KHAKI,
        KHAKI_GREY,
        DARK_SLATE,
        OFF_WHITE,
        MEDIUM_GREY,
        DIM_GREY,
        CHARCOAL,
        CREAM,
        OCEAN_BLUE,
        DEEP_BROWN,
        COOL_WHITE,
        OLIVE_BROWN,
        STEEL_GREY,
        GREEN,
        LIME,
        DARK_GREEN,
        STONE,
        YELLOW_GREEN,
        GOLD,
        BRIGHT_GREEN,
        LIGHT_BLUE,
        SILVER,
        ASH_GREY,
        CRIMSON,
        PALE_YELLOW,
        NAVY_BLUE,
        DEEP_TEAL,
        PINK,
        PALE_SKY_BLUE,
        NUM_COLORS
    };

    // Red, green and blue of a colour; opacity comes from the draw parameters.
    struct Rgb {
        float r;
        float g;
        float b;
    };
    static const Rgb& rgb(int32_t color);

    Text();
    Text(Font font, Alignment alignment, Color color, const std::string& text = "", int16_t max_width = 0,
         bool formatted = true, int16_t line_adjust = 0);
    Text(Font font, Alignment alignment, Color color, Background background, const std::string& text = "",
         int16_t max_width = 0, bool formatted = true, int16_t line_adjust = 0);

    void change_text(const std::string& text);
    void change_color(Color color);
    void set_background(Background background);

    void draw(const DrawParams& params) const;
    // rows: a window of visible screen rows; 0 or less means no limit on that side.
    void draw(const DrawParams& params, const Range& rows) const;

    int16_t width() const;
    int16_t height() const;
    Point<int16_t> dimensions() const;
    Point<int16_t> endoffset() const;
    int16_t advance(size_t index) const;
    const std::vector<TextLayout::Icon>& inline_icons() const;
    const TextLayout& layout() const { return layout_; }

    const std::string& get_text() const { return text_; }
    Font get_font() const { return font_; }
    Alignment get_alignment() const { return alignment_; }
    Color get_color() const { return color_; }
    const std::string& get_display_text() const { return display_text_; }
    size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }

    // 0 left-to-right, 1 right-to-left, 2 number, 3 neutral.
    static int bidi_class(uint32_t codepoint);
    static bool is_rtl(uint32_t codepoint);
    static bool has_rtl(const std::string& text);
    static void analyse_bidi(const std::string& text, BidiInfo& info);
    static std::string reorder_rtl(const std::string& text);
    static uint32_t mirror(uint32_t codepoint);
    static size_t visual_caret_index(const std::string& text, size_t byte_index);
    // Lenient: a broken sequence is one code point equal to its lead byte.
    static uint32_t decode_utf8(const uint8_t* data, size_t length, size_t position, size_t& consumed);
    static void append_utf8(uint32_t codepoint, std::string& out);

private:
    void reset_layout();

    Font font_ = REGULAR_11;
    Alignment alignment_ = LEFT;
    Color color_ = BLACK;
    Background background_ = NONE;
    TextLayout layout_;
    int16_t max_width_ = 0;
    bool formatted_ = true;
    std::string text_;
    std::string display_text_;
    int16_t line_adjust_ = 0;
};

// The facial-expression names of the emoticon picker and the face icons of
// text markup.
int expression_count();
const char* expression_name(int index);

}  // namespace pq
