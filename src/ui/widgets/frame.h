#pragma once

#include "app/core/point.h"
#include "app/core/rectangle.h"
#include "data/nx/nx_node.h"
#include "render/texture.h"

#include <cstddef>
#include <cstdint>

namespace pq {

// A box of any size from nine pieces of archive art (four corners, four
// edges, a stretched centre): speech balloons, tooltips, list windows.
class NineFrame {
public:
    // Nine empty pieces; replaced by assignment before any draw.
    NineFrame();
    // Pieces from the children "c", "e", "ne", "n", "nw", "w", "sw", "s", "se".
    explicit NineFrame(NxNode source);

    // position is the middle of the box's bottom edge. The box is two tiles
    // wider than width rounded down to whole tiles and height rounded down to
    // whole tiles high, growing upward and to both sides.
    void draw(Point<int16_t> position, int16_t width, int16_t height) const;
    // The smallest box of whole tiles whose centre covers content, centred
    // on it: where draw rounds a size down and can leave the last rows of a
    // text outside, this box holds every pixel of content. It is at least
    // two tiles wide, as draw's boxes are.
    void draw_around(Rectangle<int16_t> content) const;

    int16_t tile_width() const { return tile_width_; }
    int16_t tile_height() const { return tile_height_; }

private:
    enum Piece { CENTER, EAST, NORTH_EAST, NORTH, NORTH_WEST, WEST, SOUTH_WEST, SOUTH, SOUTH_EAST, NUM_PIECES };

    Texture pieces_[NUM_PIECES];
    int16_t tile_width_ = 1;
    int16_t tile_height_ = 1;
};

// The background of a one-column side menu: a top piece, one centre piece
// per 14-pixel row (from 22 pixels below the top) and a bottom piece.
class ContextMenuFrame {
public:
    explicit ContextMenuFrame(NxNode source);

    // position is the top-left corner.
    void draw(Point<int16_t> position, size_t rows) const;

private:
    Texture top_;
    Texture center_;
    Texture bottom_;
};

// The two titles of the party search popup, of which one is drawn.
class PartySearchTitle {
public:
    explicit PartySearchTitle(NxNode source);

    // "titleMake" when make, else "titleSettings".
    void draw(Point<int16_t> position, bool make) const;

private:
    Texture make_;
    Texture settings_;
};

}  // namespace pq
