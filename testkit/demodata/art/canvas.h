#pragma once

// A small software rasteriser for the demo art: an RGBA float canvas with
// anti-aliased shapes (signed-distance shapes and scanline polygons), blur,
// compositing and conversion to the archive's pixel layout.

#include <cstdint>
#include <functional>
#include <vector>

#include "nxwrite/nx_writer.h"

namespace pq::demo {

// Straight (not premultiplied) colour, each channel 0..1.
struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

// 0xRRGGBB with an opacity.
Rgba rgb(uint32_t hex, float alpha = 1);
Rgba mix(Rgba from, Rgba to, float t);
// Colour channels multiplied by factor (opacity kept), clamped to 0..1.
Rgba scaled(Rgba colour, float factor);
Rgba with_alpha(Rgba colour, float alpha);
Rgba greyed(Rgba colour, float amount);  // towards its own luminance

struct Vec2 {
    float x = 0;
    float y = 0;
};

float smoothstep(float edge0, float edge1, float x);

// The colour of a shape at a point (pixel centres are at +0.5).
using Paint = std::function<Rgba(float x, float y)>;
Paint solid(Rgba colour);
Paint vertical(float y0, Rgba top, float y1, Rgba bottom);
Paint radial(Vec2 centre, float radius, Rgba inner, Rgba outer);

// Signed distance: negative inside, positive outside, in pixels.
using Sdf = std::function<float(float x, float y)>;
float sd_rounded_rect(float x, float y, float x0, float y0, float x1, float y1, float radius);
float sd_circle(float x, float y, float cx, float cy, float radius);
float sd_segment(float x, float y, Vec2 a, Vec2 b);

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba get(int x, int y) const;
    void set(int x, int y, Rgba colour);

    // Blends a colour over one pixel with the given coverage (0..1).
    void blend(int x, int y, Rgba colour, float coverage = 1);

    // Every pixel painted over.
    void fill(const Paint& paint);
    // Shapes, blended over what is there. The box limits the pixels visited.
    void fill_sdf(float x0, float y0, float x1, float y1, const Sdf& sdf, const Paint& paint);
    void rect(float x0, float y0, float x1, float y1, const Paint& paint);
    void rounded_rect(float x0, float y0, float x1, float y1, float radius, const Paint& paint);
    // A frame of the given width along the inside of a rounded rectangle.
    void rounded_border(float x0, float y0, float x1, float y1, float radius, float width, const Paint& paint);
    void circle(float cx, float cy, float radius, const Paint& paint);
    void ring(float cx, float cy, float radius, float width, const Paint& paint);
    void capsule(Vec2 a, Vec2 b, float radius, const Paint& paint);
    // The union of several capsules of one radius, drawn as one shape.
    void capsules(const std::vector<std::pair<Vec2, Vec2>>& segments, float radius, const Paint& paint);
    // A polygon (even-odd), exact coverage across x and 4 samples per row.
    void polygon(const std::vector<Vec2>& points, const Paint& paint);

    // Composites another canvas over this one with its top-left at (x, y).
    void draw(const Canvas& source, int x, int y, float opacity = 1);
    // The opacity of every pixel multiplied by the given factor.
    void fade(float factor);
    // A copy blurred with three box passes of the given radius.
    Canvas blurred(int radius) const;
    // A copy where every pixel takes the colour, keeping its opacity.
    Canvas tinted(Rgba colour) const;
    Canvas crop(int x, int y, int width, int height) const;

    // Blue, green, red, alpha bytes, as the archive stores bitmaps.
    NxPixels to_pixels() const;
    // Red, green, blue, alpha bytes (for previews).
    std::vector<uint8_t> to_rgba() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace pq::demo
