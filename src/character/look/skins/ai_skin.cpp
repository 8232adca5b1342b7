/*
 * Repaints sprites with a repeating material image: the colour comes from the material, the
 * brightness from the sprite's own luminance and the alpha from the sprite unchanged. get_material
 * reads an item's material settings once and caches them by item id; Material::skin_pixels does
 * the painting, and skin_texture wraps the result in a named texture. skin_sprite, skinned_shell
 * and skin_icon only consult the cache, so get_material or has_material has to run for an item
 * before they return anything but an empty texture. skin_weapon_pixels and average_tint load the
 * material themselves.
 */
#include "character/look/skins/ai_skin.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <unordered_map>
#include <utility>

namespace pq::AiSkin {

namespace {

// Limits of the brightness factor before the outline darkening in shade, which can take it lower,
// down to 0.58 * 0.35 = 0.203 for a black pixel.
constexpr float kShadeLow = 0.58f;
constexpr float kShadeHigh = 1.08f;

std::unordered_map<int32_t, Material>& material_cache() {
    static std::unordered_map<int32_t, Material> cache;
    return cache;
}

// Never loads anything: null means the item was not requested yet or has no material. The pointer
// stays good while other items are added, because unordered_map does not move its elements when it
// grows.
const Material* cached_material(int32_t item_id) {
    const auto& cache = material_cache();
    const auto it = cache.find(item_id);
    return it == cache.end() || it->second.present == 0 ? nullptr : &it->second;
}

bool usable_bitmap(const NxNode& node) {
    if (node.data_type() != NxNode::BITMAP) {
        return false;
    }
    const NxBitmap bitmap = node.get_bitmap();
    return bitmap.width() > 0 && bitmap.height() > 0;
}

// A copy of a usable bitmap's decoded pixels (the decode buffer is reused by
// the next decode of any bitmap).
bool copy_bitmap(const NxNode& node, int32_t& width, int32_t& height, std::vector<uint8_t>& pixels) {
    if (!usable_bitmap(node)) {
        return false;
    }
    const NxBitmap bitmap = node.get_bitmap();
    const uint8_t* data = bitmap.data();
    if (data == nullptr) {
        return false;
    }
    width = bitmap.width();
    height = bitmap.height();
    pixels.assign(data, data + bitmap.length());
    return true;
}

Point<int16_t> vector_point(const NxNode& node) {
    return Point<int16_t>(static_cast<int16_t>(node.x()), static_cast<int16_t>(node.y()));
}

// A texel index on a repeating axis of the given size (> 0).
int32_t wrap(float coordinate, int32_t size) {
    // Floor and not truncation, so that -0.5 falls in texel -1 and the pattern continues across
    // zero without a doubled texel.
    const float whole = std::floor(coordinate);
    if (!std::isfinite(whole)) {
        return 0;
    }
    int64_t index = 0;
    // Values too large for the integer path keep a valid index through fmod.
    if (std::fabs(whole) < 2147483648.0f) {
        index = static_cast<int64_t>(whole) % size;
    } else {
        index = static_cast<int64_t>(std::fmod(static_cast<double>(whole), static_cast<double>(size)));
    }
    // The remainder takes the sign of the dividend: -1 on an axis of 64 stays -1 and becomes 63
    // here.
    if (index < 0) {
        index += size;
    }
    return static_cast<int32_t>(index);
}

// Pixels are stored blue, green, red, alpha, so red is at index 2. The result runs from 0 to 1.
float luminance(const uint8_t* pixel) {
    return (static_cast<float>(pixel[2]) * 0.299f + static_cast<float>(pixel[1]) * 0.587f +
            static_cast<float>(pixel[0]) * 0.114f) /
           255.0f;
}

// Clamps before the cast, since a factor above 1 can leave the byte range: 250 * 1.08 = 270
// becomes 255. Converting an out-of-range float directly would be undefined.
uint8_t channel_byte(float value) { return static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, value))); }

}  // namespace

// Averages a square grid of texels around (x, y), in material texels, and returns channels from 0
// to 255. A material whose buffer is shorter than its dimensions gives black.
void Material::sample(float x, float y, float radius, float& red, float& green, float& blue) const {
    red = green = blue = 0;
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return;
    }
    // The number of taps per axis follows the radius and stops at 4, which limits the cost to 16
    // reads per sprite pixel. A radius of 2.7 gives 2 taps.
    int32_t taps = 1;
    if (radius >= 5.0f) {
        taps = 4;
    } else if (radius >= 1.0f) {
        taps = static_cast<int32_t>(radius);
    }
    auto texel = [this](int32_t column, int32_t row) {
        return &pixels[(static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)) * 4];
    };
    // A single tap has to leave here, as the grid below divides by taps - 1.
    if (taps == 1) {
        const uint8_t* p = texel(wrap(x, width), wrap(y, height));
        red = p[2];
        green = p[1];
        blue = p[0];
        return;
    }
    // The taps run from one edge of the square to the other: radius 3 gives 3 taps at offsets -3,
    // 0 and 3.
    const float spread = 2.0f * radius;
    const float intervals = static_cast<float>(taps - 1);
    float r = 0;
    float g = 0;
    float b = 0;
    for (int32_t i = 0; i < taps; ++i) {
        const int32_t row = wrap(y - radius + spread * static_cast<float>(i) / intervals, height);
        for (int32_t j = 0; j < taps; ++j) {
            const uint8_t* p = texel(wrap(x - radius + spread * static_cast<float>(j) / intervals, width), row);
            r += p[2];
            g += p[1];
            b += p[0];
        }
    }
    const float count = static_cast<float>(taps * taps);
    red = r / count;
    green = g / count;
    blue = b / count;
}

// Turns a sprite pixel's luminance into a factor for the material colour; a luminance equal to
// shade_mid gives 1 before banding. Gloss scales only the part above 1. With shade_mid 0.5,
// strength 1 and gloss 0.5, luminance 0.6 gives 1.2, then 1.1, clamped to 1.08.
float Material::shade(float luminance) const {
    float a = (luminance / shade_mid - 1.0f) * shade_strength + 1.0f;
    if (a > 1.0f) {
        a = (a - 1.0f) * gloss + 1.0f;
    }
    a = std::clamp(a, kShadeLow, kShadeHigh);
    // Rounds to evenly spaced steps for a flat, banded look. Three bands allow 0.58, 0.83 and
    // 1.08, so 0.9 becomes 0.83. One band or fewer means smooth shading and would otherwise divide
    // by zero.
    if (bands > 1) {
        const float span = kShadeHigh - kShadeLow;
        const float levels = static_cast<float>(bands - 1);
        const float t = std::round((a - kShadeLow) / span * levels);
        a = t / levels * span + kShadeLow;
    }
    // Runs after the banding so that rounding can't lift an outline again. The multiplier grows
    // from 0.35 at black to 1 at 0.1, so there is no visible jump at the limit.
    if (luminance < 0.1f) {
        // The darkest pixels (outlines) stay dark.
        a *= luminance / 0.1f * 0.65f + 0.35f;
    }
    return a;
}

bool Material::skin_pixels(const NxNode& image, bool centred, Point<int16_t> origin, bool rotate, bool details,
                           std::vector<uint8_t>& out, int16_t& out_width, int16_t& out_height) const {
    if (present == 0 || !usable_bitmap(image)) {
        return false;
    }
    // source points into the shared decode buffer, so nothing in this method may decode another
    // bitmap before the last loop is done.
    const NxBitmap bitmap = image.get_bitmap();
    const uint8_t* source = bitmap.data();
    if (source == nullptr) {
        return false;
    }
    const int32_t w = bitmap.width();
    const int32_t h = bitmap.height();
    // Starts fully transparent; the loop skips clear sprite pixels and relies on this fill for
    // them.
    out.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);

    // The material's width sets the pattern's scale on both axes.
    const float k = static_cast<float>(width) / scale;
    // Half the width that one sprite pixel covers in the material. A 512 wide material at scale 64
    // gives k = 8 and radius 4, and the pattern repeats every 64 sprite pixels.
    const float radius = k * 0.5f;
    const bool decal = details && decal_width > 0 && decal_height > 0 &&
                       decal_pixels.size() >= static_cast<size_t>(decal_width) * static_cast<size_t>(decal_height) * 4;
    auto index = [w](int32_t column, int32_t row) {
        return (static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(column)) * 4;
    };

    for (int32_t r = 0; r < h; ++r) {
        for (int32_t c = 0; c < w; ++c) {
            const uint8_t* pixel = source + index(c, r);
            if (pixel[3] == 0) {
                continue;
            }
            // Pattern coordinates are in sprite pixels, relative to the image centre or to the
            // given origin. Sharing an attachment point as origin lets the pattern line up between
            // frames of different size.
            float x = centred ? static_cast<float>(c) - static_cast<float>(w) * 0.5f
                              : static_cast<float>(c - origin.x());
            float y = centred ? static_cast<float>(r) - static_cast<float>(h) * 0.5f
                              : static_cast<float>(r - origin.y());
            if (rotate) {
                // The pattern follows a lying body.
                const float turned = -y;
                y = x;
                x = turned;
            }
            float red = 0;
            float green = 0;
            float blue = 0;
            sample(x * k, y * k, radius, red, green, blue);
            if (decal) {
                // The decal is centred on decal_position and drawn one texel per sprite pixel,
                // without the material's scale. At width 8 and position 0, x = -4 is column 0 and
                // x = 3 is column 7. It uses the turned coordinates, so it follows a lying body
                // too.
                const float dc = std::floor(x - static_cast<float>(decal_position.x()) +
                                            static_cast<float>(decal_width) * 0.5f);
                const float dr = std::floor(y - static_cast<float>(decal_position.y()) +
                                            static_cast<float>(decal_height) * 0.5f);
                if (dc >= 0 && dc < static_cast<float>(decal_width) && dr >= 0 &&
                    dr < static_cast<float>(decal_height)) {
                    const uint8_t* d =
                        &decal_pixels[(static_cast<size_t>(dr) * static_cast<size_t>(decal_width) +
                                       static_cast<size_t>(dc)) *
                                      4];
                    // The decal has a hard edge: it replaces the material colour from half alpha
                    // on and is not blended.
                    if (d[3] >= 128) {
                        red = d[2];
                        green = d[1];
                        blue = d[0];
                    }
                }
            }
            // Shading comes after the decal, so the sprite's folds and outlines show on the decal
            // as well.
            const float f = shade(luminance(pixel));
            uint8_t* target = &out[index(c, r)];
            target[0] = channel_byte(f * blue);
            target[1] = channel_byte(f * green);
            target[2] = channel_byte(f * red);
            target[3] = pixel[3];
        }
    }

    // A second pass recolours the silhouette's border, over material and decal alike, and keeps
    // the alpha already written. Transparency is read from the source sprite.
    if (details && trim_on != 0) {
        auto clear = [&](int32_t column, int32_t row) { return source[index(column, row) + 3] == 0; };
        for (int32_t r = 0; r < h; ++r) {
            for (int32_t c = 0; c < w; ++c) {
                const uint8_t* pixel = source + index(c, r);
                if (pixel[3] == 0) {
                    continue;
                }
                // The border tests must come first: they stop the evaluation before a neighbour
                // outside the image is read. Diagonal neighbours do not count.
                const bool edge = c == 0 || r == 0 || c == w - 1 || r == h - 1 || clear(c - 1, r) ||
                                  clear(c + 1, r) || clear(c, r - 1) || clear(c, r + 1);
                if (!edge) {
                    continue;
                }
                const float f = shade(luminance(pixel));
                uint8_t* target = &out[index(c, r)];
                target[0] = channel_byte(static_cast<float>(trim_blue) * f);
                target[1] = channel_byte(static_cast<float>(trim_green) * f);
                target[2] = channel_byte(static_cast<float>(trim_red) * f);
            }
        }
    }
    out_width = static_cast<int16_t>(w);
    out_height = static_cast<int16_t>(h);
    return true;
}

// Items without a material are cached too, with present 0, so info is read only on the first call
// for an id and ignored afterwards. The returned reference stays valid, as nothing here erases
// entries.
const Material& get_material(int32_t item_id, const NxNode& info) {
    auto& cache = material_cache();
    if (auto it = cache.find(item_id); it != cache.end()) {
        return it->second;
    }
    Material material;
    if (copy_bitmap(info["aiSkin"], material.width, material.height, material.pixels)) {
        material.present = 1;
        // Missing, zero and negative settings keep the member's default. This matters for scale
        // and shade_mid, which are used as divisors.
        auto positive = [&info](const char* key, float& value) {
            const float read = info[key].to_float();
            if (read > 0) {
                value = read;
            }
        };
        positive("aiSkinScale", material.scale);
        positive("aiSkinShadeMid", material.shade_mid);
        positive("aiSkinShadeStrength", material.shade_strength);
        positive("aiSkinGloss", material.gloss);
        if (const NxNode bands = info["aiSkinBands"]; bands.data_type() == NxNode::INTEGER) {
            material.bands = bands.to_int32();
        }
        if (const NxNode trim = info["aiSkinTrim"]; trim.data_type() == NxNode::INTEGER) {
            // The colour is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0. trim_on
            // is separate so that black, value 0, can still be a trim colour.
            const int64_t rgb = trim.get_integer();
            material.trim_on = 1;
            material.trim_red = static_cast<uint8_t>((rgb >> 16) & 0xFF);
            material.trim_green = static_cast<uint8_t>((rgb >> 8) & 0xFF);
            material.trim_blue = static_cast<uint8_t>(rgb & 0xFF);
        }
        if (copy_bitmap(info["aiSkinDecal"], material.decal_width, material.decal_height, material.decal_pixels)) {
            material.decal_position = vector_point(info["aiSkinDecalPos"]);
        }
        // The copy has to come after all settings are read, because the arm material inherits them
        // and replaces only the image. Without an arm image the copy is dropped, and skin_sprite
        // uses the main material for arms.
        Material arm = material;
        if (copy_bitmap(info["aiSkinArm"], arm.width, arm.height, arm.pixels)) {
            material.arm = std::make_shared<Material>(std::move(arm));
        }
        warn_material(item_id, material);
    }
    return cache.emplace(item_id, std::move(material)).first->second;
}

bool has_material(int32_t item_id, const NxNode& info) { return get_material(item_id, info).present != 0; }

// Only reports; the material is used as it is.
void warn_material(int32_t item_id, const Material& material) {
    if (material.width > 1024 || material.height > 1024) {
        std::cout << "[AiSkin] WARNING item " << item_id << ": material is " << material.width << "x"
                  << material.height << " (expected <=1024, wasteful)" << std::endl;
    }
    // 64-bit: the count times 100 outgrows 32 bits on a large material.
    const int64_t total = static_cast<int64_t>(std::max(0, material.width)) * std::max(0, material.height);
    // Counts no further than both the buffer and the dimensions reach, in whole pixels.
    const size_t bytes = std::min(material.pixels.size() / 4, static_cast<size_t>(total)) * 4;
    int64_t translucent = 0;
    for (size_t i = 3; i < bytes; i += 4) {
        if (material.pixels[i] < 250) {
            ++translucent;
        }
    }
    // Warns above 5 percent: a 64 x 64 material has 4096 pixels, so 204 translucent ones pass
    // (4080) and 205 do not (4100).
    if (total > 0 && 20 * translucent > total) {
        std::cout << "[AiSkin] WARNING item " << item_id << ": material is not opaque ("
                  << translucent * 100 / total << "% translucent pixels) \u2014 background may leak into the equip"
                  << std::endl;
    }
}

// A texture already made under the name is returned without looking at the material or the flags.
// The name therefore has to differ whenever something that changes the pixels differs.
Texture skin_texture(const Material& material, const NxNode& image, const std::string& name, bool centred,
                     Point<int16_t> origin, bool rotate, bool details, Point<int16_t> texture_origin) {
    if (!usable_bitmap(image)) {
        return Texture();
    }
    // A name made before costs one lookup.
    if (Texture made = Texture::named(name, texture_origin); made.is_valid()) {
        return made;
    }
    std::vector<uint8_t> pixels;
    int16_t width = 0;
    int16_t height = 0;
    if (!material.skin_pixels(image, centred, origin, rotate, details, pixels, width, height)) {
        return Texture();
    }
    return Texture(name, width, height, std::move(pixels), texture_origin);
}

// Derives from names and map how a body part is skinned. If the map holds several vectors the last
// one wins; with none the anchor is the origin. The "Arm" match is case-sensitive and may occur
// anywhere in the part name.
PartAnchor part_anchor(const std::string& stance, const std::string& part, const NxNode& node) {
    PartAnchor result;
    result.origin = vector_point(node["origin"]);
    Point<int16_t> map;
    for (const NxNode child : node["map"]) {
        if (child.data_type() == NxNode::VECTOR) {
            map = vector_point(child);
        }
    }
    result.anchor = result.origin + map;
    result.is_arm = part.find("Arm") != std::string::npos;
    result.is_prone = stance.starts_with("prone");
    return result;
}

// Needs the material in the cache already. Item, stance, frame and part all enter the texture
// name, since each of them selects a different sprite.
Texture skin_sprite(int32_t item_id, const std::string& stance, int32_t frame, const std::string& part,
                    const NxNode& node) {
    const Material* material = cached_material(item_id);
    if (material == nullptr) {
        return Texture();
    }
    const PartAnchor where = part_anchor(stance, part, node);
    const std::string name =
        "aiskin/" + std::to_string(item_id) + "/" + stance + "." + std::to_string(frame) + "." + part;
    // Arm parts are skinned around their own centre without decal and trim;
    // the rest in a pattern anchored at the attachment point.
    const Material& used = where.is_arm && material->arm ? *material->arm : *material;
    return skin_texture(used, node, name, where.is_arm, where.anchor, where.is_prone, !where.is_arm, where.origin);
}

// The image's origin serves both as the pattern's anchor and as the texture's origin. The caller
// supplies the name and must keep it unique per image.
Texture skinned_shell(int32_t item_id, const NxNode& image, const std::string& name, bool prone) {
    const Material* material = cached_material(item_id);
    if (material == nullptr || image.data_type() != NxNode::BITMAP) {
        return Texture();
    }
    const Point<int16_t> origin = vector_point(image["origin"]);
    return skin_texture(*material, image, name, false, origin, prone, true, origin);
}

// Icons have no attachment point, so the pattern is centred on the image, and the empty point
// passed as origin is not used. Decal and trim are left out.
Texture skin_icon(int32_t item_id, const NxNode& icon, const std::string& suffix) {
    const Material* material = cached_material(item_id);
    if (material == nullptr || icon.data_type() != NxNode::BITMAP) {
        return Texture();
    }
    return skin_texture(*material, icon, "aiskin/" + std::to_string(item_id) + "/icon." + suffix, true,
                        Point<int16_t>(), false, false, vector_point(icon["origin"]));
}

// Gives the caller pixels with or without a material: lacking one, the sprite's own pixels are
// copied and rotate has no effect. On false, out and the sizes are untouched.
bool skin_weapon_pixels(int32_t item_id, const NxNode& info, const NxNode& image, bool rotate,
                        std::vector<uint8_t>& out, int16_t& width, int16_t& height) {
    if (image.data_type() != NxNode::BITMAP) {
        return false;
    }
    const Material& material = get_material(item_id, info);
    if (material.present != 0) {
        return material.skin_pixels(image, false, vector_point(image["origin"]), rotate, true, out, width, height);
    }
    int32_t w = 0;
    int32_t h = 0;
    if (!copy_bitmap(image, w, h, out)) {
        return false;
    }
    width = static_cast<int16_t>(w);
    height = static_cast<int16_t>(h);
    return true;
}

// Finds one colour that represents the material, scaled so that its strongest channel is 1. On
// false the three outputs keep their values.
bool average_tint(int32_t item_id, const NxNode& info, float& red, float& green, float& blue) {
    const Material& material = get_material(item_id, info);
    if (material.present == 0 || material.pixels.size() < 4) {
        return false;
    }
    double weights = 0;
    double r = 0;
    double g = 0;
    double b = 0;
    for (size_t i = 0; i + 3 < material.pixels.size(); i += 4) {
        const float pb = static_cast<float>(material.pixels[i]) / 255.0f;
        const float pg = static_cast<float>(material.pixels[i + 1]) / 255.0f;
        const float pr = static_cast<float>(material.pixels[i + 2]) / 255.0f;
        const float most = std::max({pr, pg, pb});
        const float least = std::min({pr, pg, pb});
        // Saturation times value, with a floor so that grey materials count.
        const double weight = static_cast<double>((most - least) * most) + 0.01;
        // Vivid texels dominate the mean: (1, 0.2, 0.2) weighs 0.81 against 0.01 for a grey one,
        // so a few coloured texels outweigh a large grey area.
        weights += weight;
        r += weight * pr;
        g += weight * pg;
        b += weight * pb;
    }
    if (weights <= 0) {
        return false;
    }
    red = static_cast<float>(r / weights);
    green = static_cast<float>(g / weights);
    blue = static_cast<float>(b / weights);
    // Drops the brightness and keeps the hue: (0.6, 0.3, 0.15) becomes (1, 0.5, 0.25). The 0.01
    // keeps a black material from dividing by zero, and its tint stays black.
    const float strongest = std::max({red, green, blue, 0.01f});
    red = std::min(1.0f, red / strongest);
    green = std::min(1.0f, green / strongest);
    blue = std::min(1.0f, blue / strongest);
    return true;
}

}  // namespace pq::AiSkin
