/*
 * Draws boxes and menu backgrounds by repeating small pieces of art at computed positions.
 * NineFrame::draw does the nine-piece layout and rounds sizes to whole tiles; draw_around works
 * out a size and anchor that survive that rounding, then hands over to draw. The two must
 * therefore agree on the rounding and on the two extra tiles of width. ContextMenuFrame stacks its
 * pieces by fixed pixel steps, and PartySearchTitle picks one of two pictures.
 */
#include "ui/widgets/frame.h"

#include "render/draw_params.h"

#include <algorithm>

namespace pq {

namespace {

void draw_at(const Texture& texture, int32_t x, int32_t y) {
    texture.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(x), static_cast<int16_t>(y))));
}

// Saturates where a plain cast would wrap: 40000 becomes 32767, not -25536.
int16_t clamp16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// The length in whole tiles that reaches over length, at least minimum tiles.
int32_t whole_tiles(int32_t length, int32_t tile, int32_t minimum) {
    // Rounds up, with a negative length counted as 0: length 45 with tile 20 gives (45 + 19) / 20
    // = 3 tiles, so 60.
    return tile * std::max((std::max(length, 0) + tile - 1) / tile, minimum);
}

}  // namespace

NineFrame::NineFrame() = default;

NineFrame::NineFrame(NxNode source) {
    // The order must match the Piece enum, as the index alone links a name to its piece.
    static constexpr const char* NAMES[NUM_PIECES] = {"c", "e", "ne", "n", "nw", "w", "sw", "s", "se"};
    for (int i = 0; i < NUM_PIECES; ++i) {
        pieces_[i] = Texture(source[NAMES[i]]);
    }
    // At least 1, because draw divides by the tile size and steps its loops by it.
    tile_width_ = std::max<int16_t>(pieces_[NORTH].width(), 1);
    tile_height_ = std::max<int16_t>(pieces_[WEST].height(), 1);
}

void NineFrame::draw(Point<int16_t> position, int16_t width, int16_t height) const {
    const int16_t tw = tile_width_;
    const int16_t th = tile_height_;
    const int16_t px = position.x();
    const int16_t py = position.y();

    // With tiles of 20 by 20, a width and height of 45 give a box 80 wide and 40 high.
    const auto box_width = static_cast<int16_t>(tw * (width / tw + 2));
    const auto box_height = static_cast<int16_t>(th * (height / th));
    const auto left = static_cast<int16_t>(px - box_width / 2);
    const auto top = static_cast<int16_t>(py - box_height);
    const auto right = static_cast<int16_t>(left + box_width);

    draw_at(pieces_[NORTH_WEST], left, top);
    draw_at(pieces_[SOUTH_WEST], left, py);
    // y is 32-bit so that the step past py cannot wrap when the box ends near the int16_t limit.
    for (int32_t y = top; y < py; y += th) {
        draw_at(pieces_[WEST], left, y);
        draw_at(pieces_[EAST], right, y);
    }
    // A box without height or width has no centre to fill.
    if (box_width > 0 && box_height > 0) {
        pieces_[CENTER].draw(DrawParams(Point<int16_t>(left, top), Point<int16_t>(box_width, box_height)));
    }
    for (int32_t x = left; x < right; x += tw) {
        draw_at(pieces_[NORTH], x, top);
        draw_at(pieces_[SOUTH], x, py);
    }
    draw_at(pieces_[NORTH_EAST], right, top);
    draw_at(pieces_[SOUTH_EAST], right, py);
}

void NineFrame::draw_around(Rectangle<int16_t> content) const {
    const int32_t tw = tile_width_;
    const int32_t th = tile_height_;
    const int32_t width = content.right() - content.left();
    const int32_t height = content.bottom() - content.top();
    const int32_t box_width = whole_tiles(width, tw, 2);
    const int32_t box_height = whole_tiles(height, th, 0);
    // The room the whole tiles add is shared by both sides.
    const int32_t left = content.left() - (box_width - std::max(width, 0)) / 2;
    const int32_t top = content.top() - (box_height - std::max(height, 0)) / 2;
    // draw adds two tiles of width itself, so they are taken off here. Content 45 wide with tile
    // 20 needs a box of 60; 20 is passed and draw makes 20 * (1 + 2) = 60 of it.
    draw({clamp16(left + box_width / 2), clamp16(top + box_height)}, clamp16(box_width - 2 * tw), clamp16(box_height));
}

ContextMenuFrame::ContextMenuFrame(NxNode source)
    : top_(source["top"]), center_(source["center"]), bottom_(source["bottom"]) {}

void ContextMenuFrame::draw(Point<int16_t> position, size_t rows) const {
    const int32_t x = position.x();
    const int32_t y = position.y();
    draw_at(top_, x, y);
    for (size_t i = 0; i < rows; ++i) {
        draw_at(center_, x, y + 22 + 14 * static_cast<int32_t>(i));
    }
    // Three rows put the bottom piece at y + 64; with no rows it sits at y + 22.
    draw_at(bottom_, x, y + 22 + 14 * static_cast<int32_t>(rows));
}

PartySearchTitle::PartySearchTitle(NxNode source)
    : make_(source["titleMake"]), settings_(source["titleSettings"]) {}

void PartySearchTitle::draw(Point<int16_t> position, bool make) const {
    (make ? make_ : settings_).draw(DrawParams(position));
}

}  // namespace pq
