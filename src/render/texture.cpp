/*
 * Turns archive bitmaps, image files and generated pixel blocks into drawable textures. Archive
 * bitmaps are handed to the renderer as the texture is built, while files and blocks enter one
 * shared cache under their path or name, each new entry taking an id from a single counter. A
 * texture copies the entry's id, size and shared pixel pointer through take, and its origin is set
 * separately. Drawing then chooses its route by whether that id is non-zero.
 */
#include "render/texture.h"

#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"

#include <stb_image.h>

#include <limits>
#include <utility>

namespace pq {

namespace {

uint64_t& image_id_counter() {
    // Returned by reference so that adding an entry can claim an id with ++, while next_image_id
    // only reads it.
    static uint64_t next = uint64_t{1} << 48;
    return next;
}

// A bitmap node of the Map001 archive may name its picture in MapLatest:
// "_outlink" = "Map/<path below the MapLatest root>".
NxNode follow_map_link(NxNode source) {
    if (!nx_map001.exists() || source.root() != nx_map001) {
        return source;
    }
    const std::string link = source["_outlink"].get_string();
    const size_t slash = link.find('/');
    if (slash == std::string::npos || link.compare(0, slash, "Map") != 0) {
        return source;
    }
    // For "Map/Obj/a" the slash is at 3, so "Obj/a" is resolved. A target that does not exist
    // falls back to the source node.
    const NxNode target = nx_map_latest.resolve(std::string_view(link).substr(slash + 1));
    return target.exists() ? target : source;
}

}  // namespace

Texture::Texture(NxNode source) {
    if (source.data_type() != NxNode::BITMAP) {
        return;
    }
    // Read before the link is followed, so the origin belongs to the node passed in, not to the
    // link's target.
    const NxNode origin = source["origin"];
    origin_ = Point<int16_t>(static_cast<int16_t>(origin.x()), static_cast<int16_t>(origin.y()));
    source = follow_map_link(source);
    bitmap_ = source.get_bitmap();
    dimensions_ = Point<int16_t>(static_cast<int16_t>(bitmap_.width()), static_cast<int16_t>(bitmap_.height()));
    GraphicsGL::get().add_bitmap(bitmap_);
}

Texture::Texture(const std::string& image_path, Point<int16_t> origin) {
    if (const CachedImage* image = load_image(image_path)) {
        take(*image);
        origin_ = origin;
    }
}

Texture::Texture(const std::string& name, int16_t width, int16_t height, std::vector<uint8_t> pixels,
                 Point<int16_t> origin) {
    std::vector<uint8_t> block = std::move(pixels);
    // A 2 x 3 block must hold exactly 24 bytes. The sign tests come first, so no negative size is
    // widened to a huge size_t.
    if (width <= 0 || height <= 0 || block.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return;
    }
    auto& cache = image_cache();
    auto it = cache.find(name);
    if (it == cache.end()) {
        CachedImage image{image_id_counter()++, width, height,
                          std::make_shared<const std::vector<uint8_t>>(std::move(block))};
        it = cache.emplace(name, std::move(image)).first;
    }
    // Size and pixels come from the cache entry, so under a known name they may differ from the
    // arguments.
    take(it->second);
    origin_ = origin;
}

void Texture::take(const CachedImage& image) {
    pixel_id_ = image.id;
    pixels_ = image.pixels;
    dimensions_ = Point<int16_t>(image.width, image.height);
}

void Texture::draw(const DrawParams& params) const {
    draw(params, Range());
}

void Texture::draw(const DrawParams& params, const Range& range) const {
    GraphicsGL& gl = GraphicsGL::get();
    const Rectangle<int16_t> rect = params.get_rect(origin_, dimensions_);
    // An empty texture has neither an id nor a bitmap and draws nothing.
    if (pixel_id_ != 0) {
        gl.draw_pixels(pixel_id_, dimensions_.x(), dimensions_.y(), pixels_ ? pixels_->data() : nullptr, rect, range,
                       params.get_color(), params.get_angle());
    } else if (bitmap_) {
        gl.draw(bitmap_, rect, range, params.get_color(), params.get_angle());
    }
}

std::unordered_map<std::string, CachedImage>& Texture::image_cache() {
    static std::unordered_map<std::string, CachedImage> cache;
    return cache;
}

Texture Texture::named(const std::string& name, Point<int16_t> origin) {
    Texture texture;
    auto& cache = image_cache();
    if (auto it = cache.find(name); it != cache.end()) {
        texture.take(it->second);
        texture.origin_ = origin;
    }
    return texture;
}

uint64_t Texture::next_image_id() {
    return image_id_counter();
}

const CachedImage* Texture::load_image(const std::string& path) {
    auto& cache = image_cache();
    if (auto it = cache.find(path); it != cache.end()) {
        // Growing an unordered_map does not move its elements, so this pointer stays good until
        // the entry is erased.
        return &it->second;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* decoded = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (decoded == nullptr) {
        return nullptr;
    }
    // The cache entry stores sizes as int16_t, so anything above 32767 is refused before the casts
    // below could change it.
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int16_t>::max() ||
        height > std::numeric_limits<int16_t>::max()) {
        stbi_image_free(decoded);
        return nullptr;
    }
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    auto pixels = std::make_shared<std::vector<uint8_t>>(decoded, decoded + bytes);
    stbi_image_free(decoded);
    for (size_t i = 0; i < bytes; i += 4) {
        // stb_image puts red first and the cache keeps blue first: 10 20 30 255 becomes 30 20 10
        // 255.
        std::swap((*pixels)[i], (*pixels)[i + 2]);
    }
    CachedImage image{image_id_counter()++, static_cast<int16_t>(width), static_cast<int16_t>(height),
                      std::move(pixels)};
    return &cache.emplace(path, std::move(image)).first->second;
}

}  // namespace pq
