#pragma once

#include "data/nx/nx_node.h"
#include "render/draw_params.h"
#include "render/texture.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace pq {

// A small bitmap font read from one archive node whose children are the
// glyphs (item counts, levels, damage numbers, prices).
class Charset {
public:
    enum Alignment : int32_t { LEFT = 0, CENTER = 1, RIGHT = 2 };

    Charset() = default;
    // Each bitmap child with a non-empty name is the glyph of its name's
    // first character (a backslash stands for '/'); the first child wins.
    Charset(NxNode source, Alignment alignment);

    // The glyph of c with the params unchanged; nothing when c has none.
    void draw(char c, const DrawParams& params) const;
    // The text by the alignment: LEFT starts at the position with one pixel
    // between glyphs, RIGHT ends at it with none, CENTER is centred on it.
    // Returns the width covered (see the cpp for each alignment).
    int16_t draw(const std::string& text, const DrawParams& params) const;
    // Left to right whatever the alignment; each glyph starts space pixels
    // before the previous one ends.
    int16_t draw_spaced(const std::string& text, int16_t space, const DrawParams& params) const;
    // Width of the glyph of c; 0 when there is none.
    int16_t getw(char c) const;

    Alignment get_alignment() const { return alignment_; }

private:
    const Texture* find(char c) const;
    void draw_at(const Texture& glyph, int16_t offset, const DrawParams& params) const;

    std::unordered_map<char, Texture> glyphs_;
    Alignment alignment_ = LEFT;
};

}  // namespace pq
