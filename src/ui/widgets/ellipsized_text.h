#pragma once

#include "render/draw_params.h"
#include "render/text.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace pq {

// How a text too wide for its place is cut: the dots that follow the kept
// start, and how many characters stay however narrow the place is (a cut
// name may have to keep its first letter to say whose it is).
struct CutStyle {
    const char* dots = "...";
    size_t min_characters = 0;
};

// Sets the text to s or, when s is wider than max_width, to the longest start
// of s that fits followed by cut.dots. The cut falls before a UTF-8
// character, never inside one. When even the shortest allowed start does not
// fit, the text is that start with the dots; an s of no more than
// cut.min_characters characters is never cut. Server strings may be
// thousands of characters long, so the cut is found with a few layouts (a
// binary search at worst), never with one per dropped character.
void set_text_cut(Text& text, const std::string& s, int16_t max_width, const CutStyle& cut);

// set_text_cut with "..." and nothing kept: when nothing fits, the text is
// "..." alone.
void set_text_ellipsized(Text& text, const std::string& s, int16_t max_width);

// A text that shows its source cut to a width and cuts again only when the
// source or the width changes, so a window may set it in every frame it draws.
class EllipsizedText {
public:
    EllipsizedText() = default;
    // The font, alignment and colour of style; its string is not kept.
    explicit EllipsizedText(const Text& style, CutStyle cut = {});

    void set(const std::string& s, int16_t max_width);
    // Shows s uncut.
    void set_whole(const std::string& s) { set(s, INT16_MAX); }
    void change_color(Text::Color color) { text_.change_color(color); }

    void draw(const DrawParams& params) const { text_.draw(params); }
    int16_t width() const { return text_.width(); }
    const std::string& get_text() const { return text_.get_text(); }
    const Text& text() const { return text_; }

private:
    Text text_;
    CutStyle cut_;
    std::string source_;
    int16_t max_width_ = 0;
    bool cut_done_ = false;
};

}  // namespace pq
