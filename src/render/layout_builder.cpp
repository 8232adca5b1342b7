#include "render/layout_builder.h"

#include "render/text.h"

#include <algorithm>
#include <limits>

namespace pq {

namespace {

constexpr int16_t ICON_SIZE = 14;

// An optional sign and digits from the start of text[first, last); 0 when
// there is no number or it does not fit in 32 bits.
int32_t read_icon_id(const std::string& text, size_t first, size_t last) {
    size_t i = first;
    bool negative = false;
    if (i < last && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    bool digits = false;
    while (i < last && text[i] >= '0' && text[i] <= '9') {
        digits = true;
        value = value * 10 + (text[i] - '0');
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
            return 0;
        }
        ++i;
    }
    if (!digits) {
        return 0;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) {
        return 0;
    }
    return static_cast<int32_t>(value);
}

int icon_kind(char letter, bool& is_icon) {
    is_icon = true;
    switch (letter) {
        case 'e': return 4;
        case 'f': return 3;
        case 'q': return 1;
        case 's': return 2;
        case 'i':
        case 'v': return 0;
        default: is_icon = false; return 0;
    }
}

}  // namespace

LayoutBuilder::LayoutBuilder(GraphicsGL& graphics, int slot, int alignment, int16_t max_width, bool formatted,
                             int16_t line_adjust, bool right_to_left)
    : graphics_(graphics),
      slot_(slot),
      line_height_(graphics.font_slot(slot).line_height()),
      alignment_(alignment),
      wrap_width_(max_width != 0 ? max_width : int16_t{800}),
      given_width_(max_width),
      right_to_left_(right_to_left),
      formatted_(formatted),
      pen_y_(line_height_),
      line_adjust_(line_adjust) {
    lines_.reserve(16);
    runs_.reserve(32);
    advances_.reserve(128);
}

int16_t LayoutBuilder::advance_of(uint32_t codepoint) {
    return graphics_.get_glyph(slot_, codepoint).advance_x;
}

void LayoutBuilder::push_run(size_t first, size_t last, int32_t font, int32_t color) {
    runs_.push_back({std::min(first, last), last, font, color});
}

void LayoutBuilder::add_line() {
    int16_t x = 0;
    if (alignment_ == Text::CENTER) {
        x = static_cast<int16_t>(-(pen_x_ / 2));
    } else if (alignment_ == Text::RIGHT) {
        x = static_cast<int16_t>(-pen_x_);
    } else if (right_to_left_ && given_width_ > 0) {
        x = static_cast<int16_t>(given_width_ - pen_x_);
    }
    lines_.push_back({std::move(runs_), Point<int16_t>(x, pen_y_)});
    runs_ = {};
    runs_.reserve(32);
}

void LayoutBuilder::break_line() {
    add_line();
    last_baseline_ = pen_y_;
    pen_x_ = 0;
    // Thousands of line breaks (one chat line can carry them) would wrap a
    // 16-bit height into a small one: the pen stops at the largest height.
    pen_y_ = static_cast<int16_t>(std::clamp<int32_t>(int32_t{pen_y_} + line_height_ - line_adjust_,
                                                      std::numeric_limits<int16_t>::min(),
                                                      std::numeric_limits<int16_t>::max()));
}

size_t LayoutBuilder::add_word(const std::string& text, size_t run_start, size_t start, size_t end) {
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    for (;;) {
        // The '#' that closes an inline icon takes an advance and no room.
        if (icon_open_ && start < end && text[start] == '#') {
            icon_open_ = false;
            advances_.push_back(pen_x_);
            ++start;
            if (start == end) {
                return run_start;
            }
        }
        if (start == end) {
            return run_start;
        }

        bool is_icon = false;
        const int kind = end - start >= 2 && text[start] == '#' ? icon_kind(text[start + 1], is_icon) : 0;
        if (formatted_ && is_icon) {
            const int32_t id = read_icon_id(text, start + 2, end);
            push_run(run_start, start, run_font_, run_color_);
            if (pen_x_ > 0 && pen_x_ + ICON_SIZE > wrap_width_) {
                break_line();
            }
            if (id > 0) {
                icons_.push_back({Point<int16_t>(pen_x_, static_cast<int16_t>(pen_y_ - ICON_SIZE)), id, ICON_SIZE,
                                  static_cast<uint8_t>(kind)});
            }
            advances_.insert(advances_.end(), end - start, pen_x_);
            pen_x_ = static_cast<int16_t>(pen_x_ + ICON_SIZE);
            width_ = std::max(width_, pen_x_);
            icon_open_ = true;
            return end + 1;
        }

        // Markup: a colour code or a line break, read but not yet applied.
        size_t skip = 0;
        bool newline = false;
        int32_t color = run_color_;
        if (formatted_ && text[start] == '#') {
            if (end - start >= 2) {
                switch (text[start + 1]) {
                    case 'b': color = Text::BLUE; break;
                    case 'c': color = Text::ORANGE; break;
                    case 'k': color = Text::DARK_GREY; break;
                    case 'r': color = Text::RED; break;
                    default: break;
                }
                skip = 2;
            } else {
                skip = 1;
            }
        } else if (formatted_ && text[start] == '\\') {
            if (end - start >= 2) {
                newline = text[start + 1] == 'n' || (text[start + 1] == 'r' && pen_x_ > 0);
                skip = 2;
            } else {
                skip = 1;
            }
        }

        // Fit test. A character that alone is wider than the wrap width gets a
        // line of its own instead of being dropped.
        size_t word_end = end;
        if (!newline) {
            int32_t measured = 0;
            size_t position = start;
            bool split = false;
            bool oversize = false;
            while (position < end) {
                size_t consumed = 0;
                const uint32_t cp = Text::decode_utf8(data, end, position, consumed);
                measured += advance_of(cp);
                if (measured > wrap_width_) {
                    if (position == start) {
                        word_end = start + std::max(consumed, skip);
                        newline = pen_x_ > 0;
                        oversize = true;
                    } else {
                        run_start = add_word(text, run_start, start, position);
                        start = position;
                        split = true;
                    }
                    break;
                }
                position += consumed;
            }
            if (split) {
                continue;
            }
            if (!oversize) {
                newline = pen_x_ + measured > wrap_width_;
            }
        }

        if (skip > 0 || newline) {
            push_run(run_start, start, run_font_, run_color_);
            run_color_ = color;
            if (newline) {
                break_line();
            }
        }

        size_t position = start;
        while (position < word_end) {
            size_t consumed = 0;
            const uint32_t cp = Text::decode_utf8(data, word_end, position, consumed);
            advances_.insert(advances_.end(), consumed, pen_x_);
            const bool markup = position < start + skip;
            if (!markup && !(newline && cp == ' ')) {
                pen_x_ = static_cast<int16_t>(pen_x_ + advance_of(cp));
                width_ = std::max(width_, pen_x_);
            }
            position += consumed;
        }

        const size_t next_run = skip > 0 || newline ? start + skip : run_start;
        if (word_end < end) {
            run_start = next_run;
            start = word_end;
            continue;
        }
        return next_run;
    }
}

TextLayout LayoutBuilder::finish(const std::string& text, size_t run_start) {
    push_run(std::min(run_start, text.size()), text.size(), run_font_, run_color_);
    add_line();
    advances_.push_back(pen_x_);
    return TextLayout(std::move(lines_), std::move(advances_), std::move(icons_), width_, pen_y_,
                      Point<int16_t>(pen_x_, last_baseline_));
}

TextLayout GraphicsGL::create_layout(const std::string& text, int slot, int alignment, int16_t max_width,
                                     bool formatted, int16_t line_adjust, bool right_to_left) {
    if (text.empty()) {
        return TextLayout();
    }
    LayoutBuilder builder(*this, slot, alignment, max_width, formatted, line_adjust, right_to_left);
    size_t run_start = 0;
    size_t word_start = 0;
    while (word_start < text.size()) {
        size_t word_end = text.find_first_of(" \\#", word_start + 1);
        if (word_end == std::string::npos) {
            word_end = text.size();
        }
        run_start = builder.add_word(text, run_start, word_start, word_end);
        word_start = word_end;
    }
    return builder.finish(text, run_start);
}

}  // namespace pq
