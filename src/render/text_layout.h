#pragma once

#include "app/core/point.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace pq {

// The laid-out form of a text: lines of coloured runs, the pen position of
// every byte, the inline icons and the size of the block.
class TextLayout {
public:
    // One run of the display text in one colour: bytes [first, last).
    struct Word {
        size_t first = 0;
        size_t last = 0;
        int32_t font = 10;
        int32_t color = 43;  // a Text::Color index; 43 = the text's own colour

        bool operator==(const Word&) const = default;
    };

    struct Line {
        std::vector<Word> words;
        Point<int16_t> position;  // x of the left end, y of the baseline
    };

    struct Icon {
        Point<int16_t> position;  // top left, relative to the text origin
        int32_t id = 0;
        int16_t size = 14;
        uint8_t kind = 0;
    };

    TextLayout() = default;
    TextLayout(std::vector<Line> lines, std::vector<int16_t> advances, std::vector<Icon> icons,
               int16_t width, int16_t height, Point<int16_t> end_offset)
        : lines_(std::move(lines)), advances_(std::move(advances)), icons_(std::move(icons)),
          width_(width), height_(height), end_offset_(end_offset) {}

    const std::vector<Line>& lines() const { return lines_; }
    std::vector<Line>::const_iterator begin() const { return lines_.begin(); }
    std::vector<Line>::const_iterator end() const { return lines_.end(); }

    // The pen x of the byte at index, or 0 past the end.
    int16_t advance(size_t index) const { return index < advances_.size() ? advances_[index] : 0; }
    const std::vector<int16_t>& advances() const { return advances_; }
    const std::vector<Icon>& icons() const { return icons_; }

    int16_t width() const { return width_; }
    int16_t height() const { return height_; }
    Point<int16_t> get_dimensions() const { return {width_, height_}; }
    Point<int16_t> get_endoffset() const { return end_offset_; }

private:
    std::vector<Line> lines_;
    std::vector<int16_t> advances_;
    std::vector<Icon> icons_;
    int16_t width_ = 0;
    int16_t height_ = 0;
    Point<int16_t> end_offset_;
};

}  // namespace pq
