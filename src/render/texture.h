#pragma once

#include "app/core/point.h"
#include "data/nx/nx_bitmap.h"
#include "data/nx/nx_node.h"
#include "render/draw_params.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pq {

// One pixel block of the process-wide image cache.
struct CachedImage {
    uint64_t id = 0;
    int16_t width = 0;
    int16_t height = 0;
    std::shared_ptr<const std::vector<uint8_t>> pixels;
};

// A picture that reaches the screen through the renderer's atlas: an archive
// bitmap, or a pixel block (blue, green, red, alpha; rows from the top) made
// by the program or decoded from an image file. A small value, copied
// freely; copies share the pixel block. Building one needs no OpenGL context.
class Texture {
public:
    Texture() = default;
    // From a bitmap node; empty for any other node. The bitmap is placed in
    // the atlas now.
    Texture(NxNode source);
    // From an image file, decoded once per process; empty when it cannot be decoded.
    Texture(const std::string& image_path, Point<int16_t> origin);
    // From a pixel block of width x height x 4 bytes, registered once per name:
    // a later block under a known name is discarded.
    Texture(const std::string& name, int16_t width, int16_t height, std::vector<uint8_t> pixels,
            Point<int16_t> origin);

    void draw(const DrawParams& params) const;
    // range: rows cut away at the top (first) and at the bottom (second).
    void draw(const DrawParams& params, const Range& range) const;

    void shift_origin(Point<int16_t> amount) { origin_ -= amount; }

    int16_t width() const { return dimensions_.x(); }
    int16_t height() const { return dimensions_.y(); }
    Point<int16_t> get_dimensions() const { return dimensions_; }
    Point<int16_t> get_origin() const { return origin_; }
    bool is_valid() const { return bitmap_.id() != 0 || pixel_id_ != 0; }

    const NxBitmap& get_bitmap() const { return bitmap_; }
    uint64_t get_pixel_id() const { return pixel_id_; }

    // The cache entry of an image file, decoding it on first request; null
    // when it cannot be decoded (nothing is cached then).
    static const CachedImage* load_image(const std::string& path);
    // The texture of a pixel block registered under name, with that origin;
    // empty when nothing is registered under it. Lets generators skip work
    // they did before.
    static Texture named(const std::string& name, Point<int16_t> origin);
    static std::unordered_map<std::string, CachedImage>& image_cache();
    // The id the next cache entry receives (ids start at 2^48, above every
    // archive bitmap address).
    static uint64_t next_image_id();

private:
    void take(const CachedImage& image);

    NxBitmap bitmap_;
    Point<int16_t> origin_;
    Point<int16_t> dimensions_;
    uint64_t pixel_id_ = 0;
    std::shared_ptr<const std::vector<uint8_t>> pixels_;
};

}  // namespace pq
