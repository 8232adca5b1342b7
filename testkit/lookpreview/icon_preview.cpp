/*
 * Turns one item id into an enlarged PNG of that item's icon, blended on the CPU over a plain
 * background without opening a window. The program's main calls icon_request first; a returned
 * request goes straight to write_icon_preview, while an empty result with bad unset lets the
 * normal look preview go on. The writer opens the two archives before it looks up the item, copies
 * the icon's pixels into one buffer whatever their source, and scales that buffer by whole-pixel
 * repetition.
 */
#include "lookpreview/icon_preview.h"

#include <stb_image_write.h>

#include <charconv>
#include <iostream>
#include <vector>

#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "lookpreview/look_extras.h"
#include "render/texture.h"

namespace pq::lookpreview {

namespace {

constexpr int ZOOM = ICON_ZOOM;
constexpr int BORDER = ICON_BORDER;
// The preview's background, as the look preview's.
constexpr uint8_t BACKGROUND[3] = {219, 230, 240};

// The icon's pixels (blue, green, red, alpha): a generated block from the
// image store, else the archive bitmap decoded.
bool icon_pixels(const Texture& icon, std::vector<uint8_t>& pixels) {
    // A nonzero pixel id marks a generated icon, found by a linear search of the image store. If
    // the id is not there or has no pixels, the result is false; the archive bitmap is not tried
    // instead.
    if (icon.get_pixel_id() != 0) {
        for (const auto& [name, image] : Texture::image_cache()) {
            if (image.id == icon.get_pixel_id() && image.pixels) {
                pixels = *image.pixels;
                return true;
            }
        }
        return false;
    }
    const NxBitmap& bitmap = icon.get_bitmap();
    const uint8_t* data = bitmap.data();
    if (data == nullptr) {
        return false;
    }
    pixels.assign(data, data + bitmap.length());
    return true;
}

}  // namespace

// An empty result has two meanings, told apart by bad: false means no icon was asked for, true
// means the request was malformed and a message has been printed. If --icon is repeated, the last
// id wins.
std::optional<IconRequest> icon_request(int argc, char** argv, bool& bad) {
    bad = false;
    IconRequest request;
    std::vector<std::string> positional;
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg != "--icon") {
            // Other options are dropped here but their values are not, so a value such as the 3 in
            // "--skin 3" counts as positional and leads to the usage message below.
            if (arg.rfind("--", 0) != 0) positional.push_back(arg);
            continue;
        }
        asked = true;
        const std::string value = i + 1 < argc ? argv[++i] : "";
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), request.item_id);
        // The whole text must be consumed, so "123x" is refused although its leading digits parse.
        // A missing value arrives as an empty string and fails here too.
        if (value.empty() || error != std::errc() || end != value.data() + value.size() || request.item_id <= 0) {
            std::cerr << "lookpreview: --icon needs an item id, not \"" << value << "\"\n";
            bad = true;
            return std::nullopt;
        }
    }
    if (!asked) return std::nullopt;
    if (positional.size() != 2) {
        std::cerr << "usage: lookpreview DIR OUT.png --icon ID\n";
        bad = true;
        return std::nullopt;
    }
    request.folder = positional[0];
    request.output = positional[1];
    return request;
}

int write_icon_preview(const IconRequest& request) {
    if (!open_archive(request.folder, "Character.nx", nx_character) ||
        !open_archive(request.folder, "String.nx", nx_string)) {
        return 1;
    }
    const ItemData& item = ItemData::get(request.item_id);
    const Texture& icon = item.get_icon(false);
    std::vector<uint8_t> pixels;
    // The order matters: pixels are fetched only for a valid icon of positive size. The exact
    // length check, four bytes a pixel, is what allows the unchecked indexing in the loop below.
    if (!icon.is_valid() || icon.width() <= 0 || icon.height() <= 0 || !icon_pixels(icon, pixels) ||
        pixels.size() != static_cast<size_t>(icon.width()) * static_cast<size_t>(icon.height()) * 4) {
        std::cerr << "lookpreview: item " << request.item_id << " has no icon\n";
        return 1;
    }

    const int w = icon.width();
    const int h = icon.height();
    // The border is counted in icon pixels before enlarging, so a 32-pixel icon gives (32 + 16) *
    // 8 = 384 output pixels.
    const int out_w = (w + 2 * BORDER) * ZOOM;
    const int out_h = (h + 2 * BORDER) * ZOOM;
    std::vector<uint8_t> out(static_cast<size_t>(out_w) * static_cast<size_t>(out_h) * 4);
    for (int y = 0; y < out_h; ++y) {
        for (int x = 0; x < out_w; ++x) {
            // Dividing before taking off the border maps each block of ZOOM output pixels to one
            // icon pixel: x 0..7 gives -8, in the border, and x 64..71 gives 0, the icon's first
            // column.
            const int sx = x / ZOOM - BORDER;
            const int sy = y / ZOOM - BORDER;
            float alpha = 0;
            const uint8_t* p = nullptr;
            if (sx >= 0 && sx < w && sy >= 0 && sy < h) {
                p = &pixels[(static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(sx)) * 4];
                alpha = static_cast<float>(p[3]) / 255.0f;
            }
            uint8_t* o = &out[(static_cast<size_t>(y) * static_cast<size_t>(out_w) + static_cast<size_t>(x)) * 4];
            for (int c = 0; c < 3; ++c) {
                // Stored blue, green, red; written red, green, blue.
                const float source = p != nullptr ? static_cast<float>(p[2 - c]) : 0.0f;
                // Plain alpha blending; the added 0.5 rounds to nearest. Red 200 at alpha 128 over
                // 219 gives about 209.46, stored as 209. In the border alpha is 0, leaving the
                // background.
                o[c] = static_cast<uint8_t>(source * alpha + static_cast<float>(BACKGROUND[c]) * (1.0f - alpha) + 0.5f);
            }
            o[3] = 255;
        }
    }
    if (stbi_write_png(request.output.c_str(), out_w, out_h, 4, out.data(), out_w * 4) == 0) {
        std::cerr << "lookpreview: " << request.output << " could not be written\n";
        return 1;
    }
    std::cout << request.output << ": icon of " << request.item_id << " (" << item.get_name() << "), " << w << " x "
              << h << (icon.get_pixel_id() != 0 ? ", generated" : ", from the archive") << ", enlarged " << ZOOM
              << " times\n";
    return 0;
}

}  // namespace pq::lookpreview
