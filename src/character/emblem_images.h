#pragma once

#include "app/core/point.h"
#include "render/color.h"
#include "render/texture.h"

#include <array>
#include <cstdint>

namespace pq {

// The shared emblem pictures of guilds and towns, from UI.nx
// UIWindow2.img/QuillEmblem: 17 symbols and 9 coloured discs at five sizes,
// 9 cloth banners and a ring. Read on first use, kept for the run.
class EmblemImages {
public:
    static constexpr uint8_t SYMBOLS = 17;
    static constexpr uint8_t COLORS = 9;
    static constexpr uint8_t SIZES = 5;

    static EmblemImages& get();

    // Reads every picture on the first call; later calls do nothing.
    void load();
    // Forgets the pictures, so the next use reads them again from the
    // archives open then.
    void reset();

    // The disc, then the symbol on it, centred on the position. A size above
    // 4 draws the 14-pixel pictures, a colour above 8 keeps its low three
    // bits, a symbol above 16 draws symbol 0.
    void draw(Point<int16_t> position, uint8_t symbol, uint8_t colour, uint8_t size, float scale, float opacity);
    // The banner of a colour scaled to width x height (banners are authored
    // 120 x 144).
    void draw_cloth(Point<int16_t> position, int16_t width, int16_t height, uint8_t colour);
    // The ring tinted with the colour's ring tint (above 8: colour 0).
    void draw_ring(Point<int16_t> position, uint8_t colour, float opacity);

    // Pixel size of a size index: 14, 20, 32, 36, 96; 14 outside 0..4.
    static int16_t size_of(uint8_t size);

private:
    EmblemImages() = default;

    bool loaded_ = false;
    std::array<std::array<Texture, SIZES>, SYMBOLS> symbols_;
    std::array<std::array<Texture, COLORS>, SIZES> discs_;
    std::array<Texture, COLORS> cloths_;
    Texture ring_;
};

// The nine town colours of the city feature (citizen lines, town labels, mini
// map); a colour above 8 gives entry 0.
Color city_color(uint8_t colour, float alpha);

}  // namespace pq
