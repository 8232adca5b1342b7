#pragma once

#include "ui/framework/textfield_editor.h"

#include <cstdint>
#include <string>

namespace pq::test {

// A shown text with fixed metrics: every ASCII character is 6 pixels wide,
// every other character 10, so positions can be worked out by hand.
class FakeShownText {
public:
    static constexpr int16_t ascii_width = 6;
    static constexpr int16_t wide_width = 10;

    void change_text(const std::string& text) {
        text_ = text;
        ++layouts;
    }

    // The x of the character starting at byte index i; the end for i equal to
    // the length, 0 beyond it (as a laid-out text answers).
    int16_t advance(size_t i) const {
        if (i > text_.size())
            return 0;
        int16_t x = 0;
        for (size_t b = 0; b < i; ++b) {
            const auto c = static_cast<unsigned char>(text_[b]);
            if (c < 0x80)
                x += ascii_width;
            else if (!utf8::is_continuation(c))
                x += wide_width;
        }
        return x;
    }

    int16_t width() const { return advance(text_.size()); }
    const std::string& text() const { return text_; }

    int layouts = 0;

private:
    std::string text_;
};

}  // namespace pq::test
