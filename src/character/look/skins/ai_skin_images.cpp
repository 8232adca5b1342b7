// Icons and shell images in a new shape: the item's art, skinned with its
// material when it has one, fitted into an icon, turned, squashed or laid
// down.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "character/look/skins/ai_skin.h"

namespace pq::AiSkin {

namespace {

// Side of the finished icon, and also the default origin's y: an item without an info icon gets
// (0, 32), the canvas's bottom left corner.
constexpr int32_t kIconSize = 32;
constexpr int32_t kMaxRotatedSide = 256;

// An image of a bitmap node as the shell and icon operations use it.
struct SourceImage {
    // Rows are packed with no padding, so the pixel at (x, y) starts at byte (y * width + x) * 4.
    // The functions below index it that way with the size they got from bitmap_size.
    std::vector<uint8_t> pixels;
    int32_t width = 0;
    int32_t height = 0;
    // Anchors the material pattern while skinning and is the pivot in rotated_shell. The other
    // callers work out their texture's origin themselves, before the pixels exist.
    Point<int16_t> origin;
};

Point<int16_t> origin_of(const NxNode& image) {
    const NxNode origin = image["origin"];
    return Point<int16_t>(static_cast<int16_t>(origin.x()), static_cast<int16_t>(origin.y()));
}

// The size of a bitmap node without decoding it; false when it is no bitmap
// or has a zero side.
bool bitmap_size(const NxNode& image, int32_t& width, int32_t& height) {
    // The type is tested before get_bitmap, so a node that holds anything else ends here and the
    // public functions turn the false into an empty texture.
    if (image.data_type() != NxNode::BITMAP) {
        return false;
    }
    const NxBitmap bitmap = image.get_bitmap();
    width = bitmap.width();
    height = bitmap.height();
    return width > 0 && height > 0;
}

// The image's pixels, skinned around its own origin (with decal and trim)
// when the item has a material, else a plain copy.
bool source_image(int32_t item_id, const NxNode& info, const NxNode& image, SourceImage& out) {
    if (!bitmap_size(image, out.width, out.height)) {
        return false;
    }
    out.origin = origin_of(image);
    const Material& material = get_material(item_id, info);
    if (material.present != 0) {
        int16_t w = 0;
        int16_t h = 0;
        // Not centred and not turned: the pattern hangs on the image's own origin in its upright
        // pose. The callers reshape the skinned result, so in prone_shell and rotated_shell the
        // pattern turns together with the art and is not laid over it afterwards.
        if (!material.skin_pixels(image, false, out.origin, false, true, out.pixels, w, h)) {
            return false;
        }
        out.width = w;
        out.height = h;
        return true;
    }
    // Decoded after the material, which decodes its own bitmaps.
    const NxBitmap bitmap = image.get_bitmap();
    const uint8_t* data = bitmap.data();
    if (data == nullptr) {
        return false;
    }
    out.pixels.assign(data, data + bitmap.length());
    return true;
}

// The output frame of a rotation: size and origin, false when it does not
// fit in 256 x 256.
struct RotationFrame {
    // Kept with the frame so that rotate_image samples with exactly the cosine and sine its box
    // was measured with.
    float cosine = 1;
    float sine = 0;
    int32_t width = 0;
    int32_t height = 0;
    Point<int16_t> origin;
};

// Works from sizes alone, without pixels, so rotated_shell can learn the final origin before it
// decides whether anything must be drawn. For a 40 x 60 image with origin (20, 60), angle 0 and
// scale 1, x runs from -20 to 20 and y from -60 to 0, which gives a 41 x 61 frame with origin (20,
// 60).
bool rotation_frame(int32_t width, int32_t height, Point<int16_t> origin, float angle, float vertical_scale,
                    RotationFrame& frame) {
    // The scale test is written negated so that a NaN scale is refused along with zero and
    // negative ones; rotate_image later divides by it.
    if (width < 1 || height < 1 || !(vertical_scale > 0)) {
        return false;
    }
    frame.cosine = std::cos(angle);
    frame.sine = std::sin(angle);
    // The box holds the four corners and the rotation's own centre.
    float min_x = 0;
    float max_x = 0;
    float min_y = 0;
    float max_y = 0;
    const float corners[4][2] = {{0, 0},
                                 {static_cast<float>(width), 0},
                                 {0, static_cast<float>(height)},
                                 {static_cast<float>(width), static_cast<float>(height)}};
    for (const auto& corner : corners) {
        // Corner relative to the pivot. The height is scaled before the turn, so the squash
        // follows the image's own vertical axis, not the screen's; rotate_image undoes the two
        // steps in the opposite order.
        const float u = corner[0] - static_cast<float>(origin.x());
        const float v = (corner[1] - static_cast<float>(origin.y())) * vertical_scale;
        const float x = u * frame.cosine - v * frame.sine;
        const float y = u * frame.sine + v * frame.cosine;
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
    }
    const float span_x = max_x - min_x;
    const float span_y = max_y - min_y;
    // ceil(span) + 1 must stay within 256 (a NaN angle fails here too).
    if (!(span_x <= static_cast<float>(kMaxRotatedSide - 1)) || !(span_y <= static_cast<float>(kMaxRotatedSide - 1))) {
        return false;
    }
    // The extra pixel leaves room for the fraction dropped when the origin is truncated. A span of
    // exactly 255 gives the largest frame, 256.
    frame.width = static_cast<int32_t>(std::ceil(span_x)) + 1;
    frame.height = static_cast<int32_t>(std::ceil(span_y)) + 1;
    frame.origin = Point<int16_t>(static_cast<int16_t>(-min_x), static_cast<int16_t>(-min_y));
    return true;
}

}  // namespace

Texture make_icon(int32_t item_id, const NxNode& info, const NxNode& image, const std::string& suffix) {
    int32_t w = 0;
    int32_t h = 0;
    if (!bitmap_size(image, w, h)) {
        return Texture();
    }
    Point<int16_t> origin(0, kIconSize);
    if (const NxNode icon = info["icon"]; icon.exists()) {
        origin = origin_of(icon);
    }
    // The item id and suffix are the whole key. Two different images of one item need different
    // suffixes, or the second request gets the icon made for the first.
    const std::string name = "aiskin/" + std::to_string(item_id) + "/icon." + suffix;
    // Looked up before source_image, so a repeated request skips both the skinning and the
    // scaling.
    if (Texture made = Texture::named(name, origin); made.is_valid()) {
        return made;
    }
    SourceImage source;
    if (!source_image(item_id, info, image, source)) {
        return Texture();
    }
    int32_t w2 = w;
    int32_t h2 = h;
    if (w > kIconSize || h > kIconSize) {
        // The smaller ratio wins, so both sides fit and the proportions hold: 64 x 40 gives
        // min(32/40, 32/64) = 0.5 and a 32 x 20 picture. The floor of 1 keeps very thin art
        // visible: at 320 x 4 the height would be 0.4, cut to 0.
        const float scale = std::min(static_cast<float>(kIconSize) / static_cast<float>(h),
                                     static_cast<float>(kIconSize) / static_cast<float>(w));
        w2 = std::max(1, static_cast<int32_t>(scale * static_cast<float>(w)));
        h2 = std::max(1, static_cast<int32_t>(scale * static_cast<float>(h)));
    }
    // Zero-filled, so the margin around a smaller picture stays fully transparent.
    std::vector<uint8_t> canvas(static_cast<size_t>(kIconSize * kIconSize * 4), 0);
    // An odd remainder goes to the right or bottom: an 11 pixel high image starts at row 10 and
    // leaves 11 rows below it.
    const int32_t x0 = (kIconSize - w2) / 2;
    const int32_t y0 = (kIconSize - h2) / 2;
    for (int32_t i = 0; i < h2; ++i) {
        // Nearest-neighbour pick in integers: with 40 rows shrunk to 20, icon row 3 reads source
        // row 40 * 3 / 20 = 6. Unshrunk art maps one to one.
        const int32_t row = std::min(h * i / h2, h - 1);
        for (int32_t j = 0; j < w2; ++j) {
            const int32_t column = std::min(w * j / w2, w - 1);
            std::memcpy(&canvas[static_cast<size_t>(((y0 + i) * kIconSize + x0 + j) * 4)],
                        &source.pixels[(static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(column)) * 4],
                        4);
        }
    }
    return Texture(name, kIconSize, kIconSize, std::move(canvas), origin);
}

Texture make_shell_icon(int32_t item_id, const NxNode& info) {
    NxNode node = info["aiShell"]["upright"];
    // An upright node that is not a bitmap is taken as a list of frames. If frame "0" is no bitmap
    // either, make_icon returns the empty texture.
    if (node.exists() && node.data_type() != NxNode::BITMAP) {
        node = node["0"];
    }
    return make_icon(item_id, info, node, "shell");
}

Texture rotated_shell(int32_t item_id, const NxNode& info, const NxNode& image, const std::string& name, float angle) {
    int32_t w = 0;
    int32_t h = 0;
    RotationFrame frame;
    // The frame is needed even when the texture exists, because its origin is passed to the
    // lookup. It has to be computed with the same angle and scale as the rotate_image call below,
    // or a reused texture and a fresh one would sit at different offsets.
    if (!bitmap_size(image, w, h) || !rotation_frame(w, h, origin_of(image), angle, 1.0f, frame)) {
        return Texture();
    }
    // The angle is not part of the lookup, so the caller's name has to differ for each angle it
    // wants.
    if (Texture made = Texture::named(name, frame.origin); made.is_valid()) {
        return made;
    }
    SourceImage source;
    if (!source_image(item_id, info, image, source)) {
        return Texture();
    }
    std::vector<uint8_t> pixels;
    int16_t out_width = 0;
    int16_t out_height = 0;
    Point<int16_t> out_origin;
    if (!rotate_image(source.pixels, static_cast<int16_t>(source.width), static_cast<int16_t>(source.height),
                      source.origin, angle, 1.0f, pixels, out_width, out_height, out_origin)) {
        return Texture();
    }
    return Texture(name, out_width, out_height, std::move(pixels), out_origin);
}

Texture squashed_shell(int32_t item_id, const NxNode& info, const NxNode& image, const std::string& name,
                       float factor) {
    int32_t w = 0;
    int32_t h = 0;
    // Also refuses a NaN factor, which fails both comparisons.
    if (!(factor > 0 && factor <= 1) || !bitmap_size(image, w, h)) {
        return Texture();
    }
    const Point<int16_t> source_origin = origin_of(image);
    // Scaled in the same way as the height, so an origin on the bottom edge stays there: height 41
    // and origin y 41 at factor 0.5 both become 20.
    const Point<int16_t> origin(source_origin.x(),
                                static_cast<int16_t>(static_cast<float>(source_origin.y()) * factor));
    if (Texture made = Texture::named(name, origin); made.is_valid()) {
        return made;
    }
    SourceImage source;
    if (!source_image(item_id, info, image, source)) {
        return Texture();
    }
    const int32_t h2 = std::max(1, static_cast<int32_t>(static_cast<float>(h) * factor));
    const size_t row_bytes = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> pixels(row_bytes * static_cast<size_t>(h2));
    for (int32_t i = 0; i < h2; ++i) {
        // Dividing by the factor finds the source row: at 0.5 the rows 0, 1, 2 read 0, 2, 4. The
        // clamp keeps rounding in the division from reaching past the last row.
        const int32_t row = std::min(static_cast<int32_t>(static_cast<float>(i) / factor), h - 1);
        std::memcpy(&pixels[row_bytes * static_cast<size_t>(i)], &source.pixels[row_bytes * static_cast<size_t>(row)],
                    row_bytes);
    }
    return Texture(name, static_cast<int16_t>(w), static_cast<int16_t>(h2), std::move(pixels), origin);
}

Texture prone_shell(int32_t item_id, const NxNode& info, const NxNode& image, const std::string& name) {
    int32_t w = 0;
    int32_t h = 0;
    if (!bitmap_size(image, w, h)) {
        return Texture();
    }
    const Point<int16_t> source_origin = origin_of(image);
    // The source's right edge becomes the top, its top edge the left.
    const Point<int16_t> origin(source_origin.y(), static_cast<int16_t>(w - 1 - source_origin.x()));
    if (Texture made = Texture::named(name, origin); made.is_valid()) {
        return made;
    }
    SourceImage source;
    if (!source_image(item_id, info, image, source)) {
        return Texture();
    }
    std::vector<uint8_t> pixels(source.pixels.size());
    // The output is h wide and w high, so y runs over the source's columns from the right and x
    // over its rows from the top.
    for (int32_t y = 0; y < w; ++y) {
        for (int32_t x = 0; x < h; ++x) {
            const size_t from = (static_cast<size_t>(x) * static_cast<size_t>(w) + static_cast<size_t>(w - 1 - y)) * 4;
            const size_t to = (static_cast<size_t>(y) * static_cast<size_t>(h) + static_cast<size_t>(x)) * 4;
            std::memcpy(&pixels[to], &source.pixels[from], 4);
        }
    }
    return Texture(name, static_cast<int16_t>(h), static_cast<int16_t>(w), std::move(pixels), origin);
}

bool rotate_image(const std::vector<uint8_t>& pixels, int16_t width, int16_t height, Point<int16_t> origin,
                  float angle, float vertical_scale, std::vector<uint8_t>& out, int16_t& out_width,
                  int16_t& out_height, Point<int16_t>& out_origin) {
    // The exact size match is what allows the sampling loop to index pixels after checking just
    // the column and row.
    if (width < 1 || height < 1 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return false;
    }
    RotationFrame frame;
    if (!rotation_frame(width, height, origin, angle, vertical_scale, frame)) {
        return false;
    }
    const float c = frame.cosine;
    const float n = frame.sine;
    const float ox = static_cast<float>(origin.x());
    const float oy = static_cast<float>(origin.y());
    const int32_t ow = frame.width;
    const int32_t oh = frame.height;
    std::vector<uint8_t> result(static_cast<size_t>(ow) * static_cast<size_t>(oh) * 4, 0);
    // Sub-sample offsets about a third of a pixel apart; the nine taps smooth the turned edges.
    constexpr float kOffsets[3] = {-0.33f, 0.0f, 0.33f};

    for (int32_t i = 0; i < oh; ++i) {
        const float dy = static_cast<float>(i - frame.origin.y());
        for (int32_t j = 0; j < ow; ++j) {
            const float dx = static_cast<float>(j - frame.origin.x());
            float coverage_sum = 0;
            float blue = 0;
            float green = 0;
            float red = 0;
            for (const float ay : kOffsets) {
                for (const float ax : kOffsets) {
                    const float u = dx + ax;
                    const float v = dy + ay;
                    // Goes backwards from output to source, so no output pixel is left as a hole:
                    // the turn is undone, then the vertical scale, then the origin added. Floor
                    // matters, because truncation would turn -0.4 into column 0 and smear the
                    // border outwards.
                    const float column = std::floor(u * c + v * n + ox);
                    const float row = std::floor((v * c - u * n) / vertical_scale + oy);
                    // Tested as floats before the casts, since converting a negative float to
                    // size_t is undefined. A tap outside the image adds nothing but still counts
                    // among the nine.
                    if (!(column >= 0 && column < static_cast<float>(width) && row >= 0 &&
                          row < static_cast<float>(height))) {
                        continue;
                    }
                    const uint8_t* p = &pixels[(static_cast<size_t>(row) * static_cast<size_t>(width) +
                                                static_cast<size_t>(column)) *
                                               4];
                    // Colours are weighted by alpha, so the hidden colour of transparent pixels
                    // does not bleed into the edge.
                    const float t = static_cast<float>(p[3]) / 255.0f;
                    coverage_sum += t;
                    blue += t * static_cast<float>(p[0]);
                    green += t * static_cast<float>(p[1]);
                    red += t * static_cast<float>(p[2]);
                }
            }
            const float coverage = coverage_sum / 9.0f;
            // With opaque art, 2 of 9 taps (0.22) leave the pixel empty, 5 of 9 (0.56) give alpha
            // 141 and 6 of 9 (0.67) count as solid. Passing this test also means coverage_sum is
            // at least 2.25, so the divisions below cannot be by zero.
            if (coverage < 0.25f) {
                continue;
            }
            uint8_t* target = &result[(static_cast<size_t>(i) * static_cast<size_t>(ow) + static_cast<size_t>(j)) * 4];
            target[0] = static_cast<uint8_t>(std::min(255.0f, blue / coverage_sum));
            target[1] = static_cast<uint8_t>(std::min(255.0f, green / coverage_sum));
            target[2] = static_cast<uint8_t>(std::min(255.0f, red / coverage_sum));
            target[3] = coverage >= 0.62f ? 255 : static_cast<uint8_t>(coverage * 255.0f);
        }
    }

    // A dark outline where the image meets transparency.
    std::vector<uint8_t> alphas(static_cast<size_t>(ow) * static_cast<size_t>(oh));
    for (size_t p = 0; p < alphas.size(); ++p) {
        alphas[p] = result[p * 4 + 3];
    }
    // Does no bounds check of its own; callers must pass a column and row inside the frame.
    auto faint = [&](int32_t column, int32_t row) {
        return alphas[static_cast<size_t>(row) * static_cast<size_t>(ow) + static_cast<size_t>(column)] < 64;
    };
    for (int32_t i = 0; i < oh; ++i) {
        for (int32_t j = 0; j < ow; ++j) {
            if (faint(j, i)) {
                continue;
            }
            // The four border tests must come first: they short-circuit the neighbour lookups,
            // which would otherwise read outside alphas. Diagonal neighbours do not count.
            const bool edge = i == 0 || j == 0 || i == oh - 1 || j == ow - 1 || faint(j - 1, i) || faint(j + 1, i) ||
                              faint(j, i - 1) || faint(j, i + 1);
            if (!edge) {
                continue;
            }
            uint8_t* target = &result[(static_cast<size_t>(i) * static_cast<size_t>(ow) + static_cast<size_t>(j)) * 4];
            // Darkens the pixel's own colour instead of painting black, so 101 becomes 35 and the
            // outline keeps the hue. Full alpha makes a half-covered edge pixel solid.
            target[0] = static_cast<uint8_t>(static_cast<float>(target[0]) * 0.35f);
            target[1] = static_cast<uint8_t>(static_cast<float>(target[1]) * 0.35f);
            target[2] = static_cast<uint8_t>(static_cast<float>(target[2]) * 0.35f);
            target[3] = 255;
        }
    }
    // The outputs are written only once everything has succeeded, so a false return leaves them
    // untouched.
    out = std::move(result);
    out_width = static_cast<int16_t>(ow);
    out_height = static_cast<int16_t>(oh);
    out_origin = frame.origin;
    return true;
}

}  // namespace pq::AiSkin
