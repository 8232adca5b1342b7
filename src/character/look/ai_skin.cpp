/*
 * Finds out whether an item carries skin material and builds fixed-size icons from archive
 * bitmaps. get_material reads an item once and answers later calls from its cache, which
 * has_material goes through as well. make_shell_icon only chooses a node; make_icon then copies
 * its pixels, samples them into a zeroed canvas and hands that canvas to a texture.
 */
#include "character/look/ai_skin.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace pq::AiSkin {

namespace {

constexpr int32_t kIconSize = 32;

bool usable_bitmap(const NxNode& node) {
    if (node.data_type() != NxNode::BITMAP) {
        return false;
    }
    const NxBitmap bitmap = node.get_bitmap();
    return bitmap.width() > 0 && bitmap.height() > 0;
}

// A copy of a bitmap node's decoded pixels (the decode buffer is reused by
// the next decode).
bool copy_pixels(const NxNode& node, std::vector<uint8_t>& out, int32_t& width, int32_t& height) {
    if (!usable_bitmap(node)) {
        return false;
    }
    const NxBitmap bitmap = node.get_bitmap();
    const uint8_t* data = bitmap.data();
    if (data == nullptr) {
        return false;
    }
    out.assign(data, data + bitmap.length());
    width = bitmap.width();
    height = bitmap.height();
    return true;
}

}  // namespace

const Material& get_material(int32_t item_id, const NxNode& info) {
    // The key is the item id alone, so info is ignored once an id is cached. References to the
    // elements of an unordered_map survive later insertions, which is why handing one out is fine.
    static std::unordered_map<int32_t, Material> cache;
    if (auto it = cache.find(item_id); it != cache.end()) {
        return it->second;
    }
    Material material;
    const NxNode skin = info["aiSkin"];
    if (usable_bitmap(skin)) {
        const NxBitmap bitmap = skin.get_bitmap();
        material.present = 1;
        material.width = bitmap.width();
        material.height = bitmap.height();
    }
    return cache.emplace(item_id, material).first->second;
}

bool has_material(int32_t item_id, const NxNode& info) { return get_material(item_id, info).present != 0; }

Texture make_icon(int32_t item_id, const NxNode& info, const NxNode& image, const std::string& suffix) {
    std::vector<uint8_t> source;
    int32_t w = 0;
    int32_t h = 0;
    if (!copy_pixels(image, source, w, h)) {
        return Texture();
    }
    int32_t w2 = w;
    int32_t h2 = h;
    if (w > kIconSize || h > kIconSize) {
        // The smaller ratio makes both sides fit: 64 x 48 gives min(32/48, 32/64) = 0.5 and so 32
        // x 24. The lower bound of 1 keeps a very thin image visible: 100 x 1 scales by 0.32, and
        // its height would otherwise truncate to 0.
        const float scale = std::min(static_cast<float>(kIconSize) / static_cast<float>(h),
                                     static_cast<float>(kIconSize) / static_cast<float>(w));
        w2 = std::max(1, static_cast<int32_t>(scale * static_cast<float>(w)));
        h2 = std::max(1, static_cast<int32_t>(scale * static_cast<float>(h)));
    }
    // Four bytes per pixel; whatever the image does not cover stays zero.
    std::vector<uint8_t> canvas(static_cast<std::size_t>(kIconSize * kIconSize * 4), 0);
    // The spare space is halved: a 32 x 24 image starts at x 0, y 4.
    const int32_t x0 = (kIconSize - w2) / 2;
    const int32_t y0 = (kIconSize - h2) / 2;
    for (int32_t i = 0; i < h2; ++i) {
        // Nearest-neighbour sampling: with h = 48 and h2 = 24, target row 5 reads source row 10.
        const int32_t row = std::min(h * i / h2, h - 1);
        for (int32_t j = 0; j < w2; ++j) {
            const int32_t column = std::min(w * j / w2, w - 1);
            std::memcpy(&canvas[static_cast<std::size_t>(((y0 + i) * kIconSize + x0 + j) * 4)],
                        &source[static_cast<std::size_t>((row * w + column) * 4)], 4);
        }
    }
    // The origin belongs to the 32 x 32 canvas and is not scaled along with the image.
    Point<int16_t> origin(0, kIconSize);
    if (const NxNode icon = info["icon"]; icon.exists()) {
        const NxNode::Vector v = icon["origin"].get_vector();
        origin = Point<int16_t>(static_cast<int16_t>(v.first), static_cast<int16_t>(v.second));
    }
    return Texture("aiskin/" + std::to_string(item_id) + "/icon." + suffix, kIconSize, kIconSize,
                   std::move(canvas), origin);
}

Texture make_shell_icon(int32_t item_id, const NxNode& info) {
    NxNode node = info["aiShell"]["upright"];
    // A missing node is passed on as it is, and make_icon answers it with an empty texture.
    if (node.exists() && node.data_type() != NxNode::BITMAP) {
        node = node["0"];
    }
    return make_icon(item_id, info, node, "shell");
}

Texture skin_icon(int32_t, const NxNode&, const std::string&) { return Texture(); }

}  // namespace pq::AiSkin
