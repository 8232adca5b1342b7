/*
 * Paints antialiased shapes into an array of floating-point colours with straight (not
 * premultiplied) alpha. Most shapes are described by a signed distance, negative inside, which
 * fill_sdf turns into coverage per pixel; polygons compute their coverage by scanning rows. Both
 * hand the result to blend, which does the compositing and the clipping. Paints are functions of
 * canvas position, sampled at pixel centres. Finished canvases can be blurred, tinted, cropped or
 * drawn onto each other, and are reduced to bytes only on export.
 */
#include "demodata/art/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pq::demo {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Rounds to the nearest step instead of cutting off: 0.5 becomes 127.5 and then 128.
uint8_t to_byte(float v) {
    return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
}

}  // namespace

// Takes 0xRRGGBB: 0xFF8000 gives red 1, green about 0.502 and blue 0. Bits above the lowest 24 are
// ignored.
Rgba rgb(uint32_t hex, float alpha) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// Clamping t means that gradients hold their end colours beyond their ends.
Rgba mix(Rgba from, Rgba to, float t) {
    t = clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Brightens or darkens the colour channels and leaves alpha alone.
Rgba scaled(Rgba colour, float factor) {
    return {clamp01(colour.r * factor), clamp01(colour.g * factor), clamp01(colour.b * factor), colour.a};
}

Rgba with_alpha(Rgba colour, float alpha) {
    colour.a = alpha;
    return colour;
}

// The weights add up to 1, so white, black and greys keep their brightness. An amount of 0 changes
// nothing, 1 removes all colour.
Rgba greyed(Rgba colour, float amount) {
    float luma = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
    return mix(colour, {luma, luma, luma, colour.a}, amount);
}

// Eases from 0 to 1 with a flat slope at both ends. The edges must differ because their difference
// is the divisor.
float smoothstep(float edge0, float edge1, float x) {
    float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

Paint solid(Rgba colour) {
    return [colour](float, float) { return colour; };
}

// Colours are held above y0 and below y1. The two heights must differ, as their difference is the
// divisor.
Paint vertical(float y0, Rgba top, float y1, Rgba bottom) {
    return [=](float, float y) { return mix(top, bottom, (y - y0) / (y1 - y0)); };
}

// Reaches the outer colour at the radius and keeps it beyond; the radius must not be zero.
Paint radial(Vec2 centre, float radius, Rgba inner, Rgba outer) {
    return [=](float x, float y) {
        float d = std::hypot(x - centre.x, y - centre.y) / radius;
        return mix(inner, outer, d);
    };
}

// Measures the distance to a box shrunk by the radius, then subtracts the radius, which rounds the
// corners. For a box from 0 to 10 with radius 2, the point (5, 12) gives qy = 7 - 3 = 4 and a
// result of 2; the centre gives -5.
float sd_rounded_rect(float x, float y, float x0, float y0, float x1, float y1, float radius) {
    float cx = (x0 + x1) / 2;
    float cy = (y0 + y1) / 2;
    float hx = (x1 - x0) / 2 - radius;
    float hy = (y1 - y0) / 2 - radius;
    float qx = std::fabs(x - cx) - hx;
    float qy = std::fabs(y - cy) - hy;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

float sd_circle(float x, float y, float cx, float cy, float radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

float sd_segment(float x, float y, Vec2 a, Vec2 b) {
    float px = x - a.x;
    float py = y - a.y;
    float bx = b.x - a.x;
    float by = b.y - a.y;
    float len2 = bx * bx + by * by;
    // Position of the nearest point along the segment, held between its ends. A segment of zero
    // length uses point a, so a capsule around it is a plain dot.
    float h = len2 > 0 ? clamp01((px * bx + py * by) / len2) : 0;
    return std::hypot(px - bx * h, py - by * h);
}

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        throw std::invalid_argument("canvas size out of range");
    }
}

// Reads outside the canvas give a transparent pixel, which crop relies on.
Rgba Canvas::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {0, 0, 0, 0};
    }
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

// Replaces the pixel, alpha included, where blend would composite over it. Writes outside the
// canvas are ignored.
void Canvas::set(int x, int y, Rgba colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        pixels_[static_cast<size_t>(y) * width_ + x] = colour;
    }
}

// Composites the colour over the pixel, with coverage scaling its alpha. White at alpha 0.5 over
// opaque black gives out_a = 1, keep = 0.5 and a channel value of 0.5. The other drawing methods
// rely on its bounds check.
void Canvas::blend(int x, int y, Rgba colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    float a = clamp01(colour.a * coverage);
    if (a <= 0) {
        return;
    }
    Rgba& dst = pixels_[static_cast<size_t>(y) * width_ + x];
    float out_a = a + dst.a * (1 - a);
    if (out_a <= 0) {
        dst = {0, 0, 0, 0};
        return;
    }
    // The old colour counts by what still shows through. Dividing by out_a returns to straight
    // alpha; over a fully transparent pixel keep is 0, so its hidden colour does not leak in.
    float keep = dst.a * (1 - a);
    dst.r = (colour.r * a + dst.r * keep) / out_a;
    dst.g = (colour.g * a + dst.g * keep) / out_a;
    dst.b = (colour.b * a + dst.b * keep) / out_a;
    dst.a = out_a;
}

// Blends over the present content, so a translucent paint tints the canvas and does not replace
// it.
void Canvas::fill(const Paint& paint) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            blend(x, y, paint(x + 0.5f, y + 0.5f));
        }
    }
}

// The box must enclose the shape, since pixels beyond it are not visited. It is widened by a pixel
// and cut to the canvas because antialiasing reaches slightly past the edge.
void Canvas::fill_sdf(float x0, float y0, float x1, float y1, const Sdf& sdf, const Paint& paint) {
    int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int right = std::min(width_, static_cast<int>(std::ceil(x1)) + 1);
    int bottom = std::min(height_, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            float px = x + 0.5f;
            float py = y + 0.5f;
            // Turns distance into a soft edge one pixel wide: a pixel centre 0.5 or more inside is
            // fully covered, one on the edge is half covered, and one 0.5 or more outside gets
            // nothing.
            float coverage = clamp01(0.5f - sdf(px, py));
            if (coverage > 0) {
                blend(x, y, paint(px, py), coverage);
            }
        }
    }
}

// With whole-number edges the outermost pixel centres lie exactly 0.5 inside, so the rectangle
// comes out crisp.
void Canvas::rect(float x0, float y0, float x1, float y1, const Paint& paint) {
    fill_sdf(x0, y0, x1, y1, [=](float x, float y) { return sd_rounded_rect(x, y, x0, y0, x1, y1, 0); }, paint);
}

void Canvas::rounded_rect(float x0, float y0, float x1, float y1, float radius, const Paint& paint) {
    fill_sdf(x0, y0, x1, y1, [=](float x, float y) { return sd_rounded_rect(x, y, x0, y0, x1, y1, radius); }, paint);
}

void Canvas::rounded_border(float x0, float y0, float x1, float y1, float radius, float width, const Paint& paint) {
    fill_sdf(
        x0, y0, x1, y1,
        [=](float x, float y) {
            float d = sd_rounded_rect(x, y, x0, y0, x1, y1, radius);
            // Keeps the band from the edge to width inside it, so the border never grows past the
            // box. With width 3, d = -1 gives -1 (painted) and d = -5 gives 2 (left empty).
            return std::max(d, -(d + width));
        },
        paint);
}

void Canvas::circle(float cx, float cy, float radius, const Paint& paint) {
    fill_sdf(cx - radius, cy - radius, cx + radius, cy + radius,
             [=](float x, float y) { return sd_circle(x, y, cx, cy, radius); }, paint);
}

// The band is centred on the radius: radius 10 and width 4 cover 8 to 12.
void Canvas::ring(float cx, float cy, float radius, float width, const Paint& paint) {
    float outer = radius + width / 2;
    fill_sdf(cx - outer, cy - outer, cx + outer, cy + outer,
             [=](float x, float y) { return std::fabs(sd_circle(x, y, cx, cy, radius)) - width / 2; }, paint);
}

void Canvas::capsule(Vec2 a, Vec2 b, float radius, const Paint& paint) {
    capsules({{a, b}}, radius, paint);
}

// Fills the union of all the segments in one go. Blending them one by one would darken a
// translucent paint wherever two overlap. Each pixel in the common box checks each segment, so a
// few nearby segments are far cheaper than many spread ones.
void Canvas::capsules(const std::vector<std::pair<Vec2, Vec2>>& segments, float radius, const Paint& paint) {
    if (segments.empty()) {
        return;
    }
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& [a, b] : segments) {
        x0 = std::min({x0, a.x, b.x});
        y0 = std::min({y0, a.y, b.y});
        x1 = std::max({x1, a.x, b.x});
        y1 = std::max({y1, a.y, b.y});
    }
    fill_sdf(
        x0 - radius, y0 - radius, x1 + radius, y1 + radius,
        [&segments, radius](float x, float y) {
            float best = 1e9f;
            for (const auto& [a, b] : segments) {
                best = std::min(best, sd_segment(x, y, a, b));
            }
            return best - radius;
        },
        paint);
}

// Fills by the even-odd rule: four sample lines per pixel row, with exact horizontal overlap on
// each. The outline closes itself from the last point to the first; fewer than three points draw
// nothing.
void Canvas::polygon(const std::vector<Vec2>& points, const Paint& paint) {
    if (points.size() < 3) {
        return;
    }
    float top = 1e9f, bottom = -1e9f;
    for (const Vec2& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    int row_first = std::max(0, static_cast<int>(std::floor(top)));
    int row_last = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));
    // Collects one row's coverage and is reused for the next, so it has to be all zero whenever a
    // row starts.
    std::vector<float> coverage(static_cast<size_t>(width_) + 1);
    std::vector<float> crossings;
    constexpr int samples = 4;
    for (int row = row_first; row <= row_last; ++row) {
        int touched_first = width_;
        int touched_last = -1;
        for (int s = 0; s < samples; ++s) {
            // The sample lines lie at 0.125, 0.375, 0.625 and 0.875 of the row.
            float sy = row + (s + 0.5f) / samples;
            crossings.clear();
            for (size_t i = 0; i < points.size(); ++i) {
                Vec2 a = points[i];
                Vec2 b = points[(i + 1) % points.size()];
                // One end counts and the other does not, so a corner shared by two edges is not
                // crossed twice when the outline passes through it. Horizontal edges never match,
                // which also keeps the division below from having a zero divisor.
                if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                    crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            // Sorted crossings pair up as entry and exit; the gaps between pairs are holes.
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                float from = std::clamp(crossings[i], 0.0f, static_cast<float>(width_));
                float to = std::clamp(crossings[i + 1], 0.0f, static_cast<float>(width_));
                if (to <= from) {
                    continue;
                }
                int first = static_cast<int>(from);
                // A span clamped to the right edge ends at width_, one past the last pixel.
                int last = std::min(width_ - 1, static_cast<int>(to));
                touched_first = std::min(touched_first, first);
                touched_last = std::max(touched_last, last);
                for (int x = first; x <= last; ++x) {
                    // A span from 2.25 to 4.5 covers 0.75 of pixel 2, all of pixel 3 and half of
                    // pixel 4; each sample line adds a quarter of that.
                    float overlap = std::min(to, x + 1.0f) - std::max(from, static_cast<float>(x));
                    if (overlap > 0) {
                        coverage[x] += overlap / samples;
                    }
                }
            }
        }
        for (int x = touched_first; x <= touched_last; ++x) {
            if (coverage[x] > 0) {
                blend(x, row, paint(x + 0.5f, row + 0.5f), coverage[x]);
                // Cleared for the next row. Only the touched range needs it.
                coverage[x] = 0;
            }
        }
    }
}

// Composites the source with its top-left corner at (x, y); parts that fall outside are dropped by
// blend.
void Canvas::draw(const Canvas& source, int x, int y, float opacity) {
    for (int sy = 0; sy < source.height_; ++sy) {
        for (int sx = 0; sx < source.width_; ++sx) {
            blend(x + sx, y + sy, source.pixels_[static_cast<size_t>(sy) * source.width_ + sx], opacity);
        }
    }
}

void Canvas::fade(float factor) {
    for (Rgba& p : pixels_) {
        p.a = clamp01(p.a * factor);
    }
}

// Three rounds of a box average in both directions come close to a Gaussian blur. Colour can
// spread up to three times the radius, but the size stays the same, so a glow needs an empty
// margin around the shape beforehand.
Canvas Canvas::blurred(int radius) const {
    if (radius <= 0) {
        return *this;
    }
    // Premultiplied so that transparent pixels do not darken the edges.
    std::vector<Rgba> buffer(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Rgba& p = pixels_[i];
        buffer[i] = {p.r * p.a, p.g * p.a, p.b * p.a, p.a};
    }
    std::vector<Rgba> line;
    // Averages along rows or columns. Results wait in line until the whole row or column is done,
    // because the sums must still read the values from before this pass.
    auto pass = [&](bool horizontal) {
        int count = horizontal ? width_ : height_;
        int lines = horizontal ? height_ : width_;
        line.resize(static_cast<size_t>(count));
        for (int l = 0; l < lines; ++l) {
            auto index = [&](int i) {
                return horizontal ? static_cast<size_t>(l) * width_ + i : static_cast<size_t>(i) * width_ + l;
            };
            for (int i = 0; i < count; ++i) {
                Rgba sum{0, 0, 0, 0};
                for (int k = -radius; k <= radius; ++k) {
                    int j = i + k;
                    // Neighbours beyond the border are skipped but still counted in n, so they act
                    // as transparent. With radius 1, the end pixel of an opaque row drops to 2/3
                    // after one pass.
                    if (j < 0 || j >= count) {
                        continue;
                    }
                    const Rgba& p = buffer[index(j)];
                    sum.r += p.r;
                    sum.g += p.g;
                    sum.b += p.b;
                    sum.a += p.a;
                }
                float n = static_cast<float>(2 * radius + 1);
                line[i] = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
            }
            for (int i = 0; i < count; ++i) {
                buffer[index(i)] = line[i];
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    Canvas out(width_, height_);
    for (size_t i = 0; i < buffer.size(); ++i) {
        const Rgba& p = buffer[i];
        // Back to straight alpha; pixels with almost no alpha become plainly transparent, which
        // avoids dividing by nearly zero.
        out.pixels_[i] = p.a > 1e-6f ? Rgba{p.r / p.a, p.g / p.a, p.b / p.a, p.a} : Rgba{0, 0, 0, 0};
    }
    return out;
}

// Keeps the alpha shape and throws the colours away, which turns a picture into a one-colour
// silhouette.
Canvas Canvas::tinted(Rgba colour) const {
    Canvas out = *this;
    for (Rgba& p : out.pixels_) {
        p = {colour.r, colour.g, colour.b, p.a * colour.a};
    }
    return out;
}

// The area may reach past the canvas, and that part comes out transparent. A zero width or height
// throws in the constructor.
Canvas Canvas::crop(int x, int y, int width, int height) const {
    Canvas out(width, height);
    for (int cy = 0; cy < height; ++cy) {
        for (int cx = 0; cx < width; ++cx) {
            out.set(cx, cy, get(x + cx, y + cy));
        }
    }
    return out;
}

// Exports in blue, green, red, alpha order with straight alpha. The constructor's limit of 8192
// keeps both sizes within 16 bits.
NxPixels Canvas::to_pixels() const {
    NxPixels out;
    out.width = static_cast<uint16_t>(width_);
    out.height = static_cast<uint16_t>(height_);
    // Written in place: a push per byte costs many times more in the
    // sanitizer build, where the tests make these pictures over and over.
    out.bgra.resize(pixels_.size() * 4);
    uint8_t* to = out.bgra.data();
    for (const Rgba& p : pixels_) {
        to[0] = to_byte(p.b);
        to[1] = to_byte(p.g);
        to[2] = to_byte(p.r);
        to[3] = to_byte(p.a);
        to += 4;
    }
    return out;
}

// Same conversion with red first, as tightly packed rows from the top down; the caller has to
// carry the size separately.
std::vector<uint8_t> Canvas::to_rgba() const {
    std::vector<uint8_t> out(pixels_.size() * 4);
    uint8_t* to = out.data();
    for (const Rgba& p : pixels_) {
        to[0] = to_byte(p.r);
        to[1] = to_byte(p.g);
        to[2] = to_byte(p.b);
        to[3] = to_byte(p.a);
        to += 4;
    }
    return out;
}

}  // namespace pq::demo
