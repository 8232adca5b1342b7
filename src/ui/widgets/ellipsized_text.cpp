#include "ui/widgets/ellipsized_text.h"

#include <vector>

namespace pq {

namespace {

bool starts_character(char byte) {
    return (static_cast<uint8_t>(byte) & 0xC0) != 0x80;
}

}  // namespace

// The laid-out whole text gives a guess: the last character start whose pen
// position on the first row leaves room for the dots. Two layouts of short
// starts confirm it; when they do not (an early line break, text read right
// to left) a binary search over the character starts finds the cut.
void set_text_cut(Text& text, const std::string& s, int16_t max_width, const CutStyle& cut) {
    if (&s == &text.get_text()) {
        // Every probe below replaces the text's own string.
        const std::string copy = s;
        set_text_cut(text, copy, max_width, cut);
        return;
    }
    text.change_text(s);
    if (s.empty() || text.width() <= max_width)
        return;

    // starts[k]: the byte at which character k begins, so the start of s
    // that keeps k characters is s[0, starts[k]).
    std::vector<size_t> starts{0};
    for (size_t i = 1; i < s.size(); ++i)
        if (starts_character(s[i]))
            starts.push_back(i);
    const size_t lowest = cut.min_characters;
    if (lowest >= starts.size())
        return;

    const int32_t dots = Text(text.get_font(), Text::LEFT, text.get_color(), cut.dots).width();
    size_t guess = lowest;
    for (size_t k = lowest + 1; k < starts.size(); ++k) {
        const int32_t x = text.advance(starts[k]);
        if (x < text.advance(starts[k - 1]) || x + dots > max_width)
            break;
        guess = k;
    }

    const auto fits = [&](size_t k) {
        text.change_text(s.substr(0, starts[k]) + cut.dots);
        return text.width() <= max_width;
    };
    // starts[fitting] fits or is the shortest start allowed; starts[too_long]
    // does not fit, or is past the last start (the whole s does not fit).
    size_t fitting = lowest;
    size_t too_long = starts.size();
    if (!fits(guess)) {
        too_long = guess;
    } else {
        fitting = guess;
        if (guess + 1 < starts.size() && !fits(guess + 1))
            too_long = guess + 1;
    }
    while (too_long - fitting > 1) {
        const size_t middle = fitting + (too_long - fitting) / 2;
        if (fits(middle))
            fitting = middle;
        else
            too_long = middle;
    }
    text.change_text(s.substr(0, starts[fitting]) + cut.dots);
}

void set_text_ellipsized(Text& text, const std::string& s, int16_t max_width) {
    set_text_cut(text, s, max_width, CutStyle{});
}

EllipsizedText::EllipsizedText(const Text& style, CutStyle cut) : text_(style), cut_(cut) {
    text_.change_text("");
}

void EllipsizedText::set(const std::string& s, int16_t max_width) {
    if (cut_done_ && max_width == max_width_ && s == source_)
        return;
    source_ = s;
    max_width_ = max_width;
    cut_done_ = true;
    set_text_cut(text_, s, max_width, cut_);
}

}  // namespace pq
