#include "render/graphics_gl.h"

#include <algorithm>
#include <cstring>
#include <iostream>

namespace pq {

namespace {

// Leftovers narrower or shorter than this are not kept.
constexpr int32_t MIN_LEFTOVER = 32;

uint32_t load_pixel(const uint8_t* pixels, int32_t index) {
    uint32_t value;
    std::memcpy(&value, pixels + static_cast<size_t>(index) * 4, 4);
    return value;
}

bool alike(uint32_t a, uint32_t b) {
    int32_t sum = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        sum += std::abs(static_cast<int32_t>((a >> shift) & 0xFF) - static_cast<int32_t>((b >> shift) & 0xFF));
    }
    return sum < 40;
}

// Halves each byte on its own.
uint32_t half(uint32_t p) {
    return (p >> 1) & 0x7F7F7F7Fu;
}

// About p/2 + a/4 + b/4 per byte; no byte can carry into the next.
uint32_t blend(uint32_t p, uint32_t a, uint32_t b) {
    return half(p) + half(half(a) + half(b));
}

bool fits(const GraphicsGL::Leftover& request, const GraphicsGL::Leftover& candidate) {
    return candidate.width() >= request.width() && candidate.height() >= request.height();
}

}  // namespace

const uint32_t* GraphicsGL::upscale(const uint8_t* pixels, int16_t width, int16_t height) {
    const int32_t w = width;
    const int32_t h = height;
    const int32_t ow = w * 2;
    upscale_buffer_.resize(static_cast<size_t>(ow) * static_cast<size_t>(h * 2));
    uint32_t* out = upscale_buffer_.data();
    for (int32_t y = 0; y < h; ++y) {
        const int32_t up = std::max(y - 1, 0);
        const int32_t down = std::min(y + 1, h - 1);
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t p = load_pixel(pixels, y * w + x);
            const uint32_t u = load_pixel(pixels, up * w + x);
            const uint32_t d = load_pixel(pixels, down * w + x);
            const uint32_t l = load_pixel(pixels, y * w + std::max(x - 1, 0));
            const uint32_t r = load_pixel(pixels, y * w + std::min(x + 1, w - 1));
            const bool up_differs = !alike(u, p);
            const bool down_differs = !alike(d, p);
            uint32_t* top_row = out + static_cast<size_t>(2 * y) * ow + 2 * x;
            uint32_t* bottom_row = top_row + ow;
            // The vertical test first: in flat areas it fails and the
            // diagonal ones are never computed.
            top_row[0] = up_differs && alike(l, u) ? blend(p, l, u) : p;
            top_row[1] = up_differs && alike(r, u) ? blend(p, r, u) : p;
            bottom_row[0] = down_differs && alike(l, d) ? blend(p, l, d) : p;
            bottom_row[1] = down_differs && alike(r, d) ? blend(p, r, d) : p;
        }
    }
    return out;
}

void GraphicsGL::insert_leftover(int16_t left, int16_t right, int16_t top, int16_t bottom) {
    leftover_tree_.insert(next_leftover_++, Leftover{left, right, top, bottom});
}

GraphicsGL::Offset GraphicsGL::add_bitmap(const NxBitmap& bitmap) {
    const uint64_t id = bitmap.id();
    if (auto it = offsets_.find(id); it != offsets_.end()) {
        return it->second;
    }
    if (!bitmap || bitmap.width() > ATLAS_SIZE || bitmap.height() > ATLAS_SIZE || refused_.contains(id)) {
        return Offset{};
    }
    const uint8_t* pixels = bitmap.data();
    return upload_pixels(id, static_cast<int16_t>(bitmap.width()), static_cast<int16_t>(bitmap.height()), pixels);
}

GraphicsGL::Offset GraphicsGL::upload_pixels(uint64_t id, int16_t width, int16_t height, const uint8_t* pixels) {
    if (width <= 0 || height <= 0 || pixels == nullptr || refused_.contains(id)) {
        return Offset{};
    }

    // Room below the glyph band: an image that cannot fit there even in an
    // empty atlas is refused for good.
    const int32_t space = ATLAS_SIZE - band_limit_;
    auto placed_height = [](int32_t h, int32_t w) { return w <= ATLAS_SIZE - 2 && h <= ATLAS_SIZE - 2 ? h + 2 : h; };

    int32_t w = width;
    int32_t h = height;
    const uint8_t* source = pixels;
    const bool may_double = !no_upscale_.contains(id) && 2 * w < ATLAS_SIZE && 2 * h < ATLAS_SIZE;
    if (may_double && placed_height(2 * h, 2 * w) <= space) {
        source = reinterpret_cast<const uint8_t*>(upscale(pixels, width, height));
        w *= 2;
        h *= 2;
    }
    if (w > ATLAS_SIZE || placed_height(h, w) > space) {
        refused_.insert(id);
        return Offset{};
    }

    int32_t placed_w = w;
    int32_t placed_h = h;
    int32_t border = 0;
    if (w <= ATLAS_SIZE - 2 && h <= ATLAS_SIZE - 2) {
        placed_w = w + 2;
        placed_h = h + 2;
        border = 1;
        border_buffer_.resize(static_cast<size_t>(placed_w) * static_cast<size_t>(placed_h));
        uint32_t* out = border_buffer_.data();
        for (int32_t y = 0; y < placed_h; ++y) {
            const int32_t sy = std::clamp(y - 1, 0, h - 1);
            uint32_t* row = out + static_cast<size_t>(y) * placed_w;
            std::memcpy(row + 1, source + static_cast<size_t>(sy) * w * 4, static_cast<size_t>(w) * 4);
            row[0] = row[1];
            row[placed_w - 1] = row[placed_w - 2];
        }
        source = reinterpret_cast<const uint8_t*>(out);
    }

    int32_t column = 0;
    int32_t row = 0;
    const Leftover request{0, static_cast<int16_t>(placed_w), 0, static_cast<int16_t>(placed_h)};
    const uint64_t key = leftover_tree_.find(request, fits);
    if (key != 0) {
        const Leftover spot = *leftover_tree_.value(key);
        leftover_tree_.erase(key);
        wasted_ -= static_cast<int64_t>(placed_w) * placed_h;
        column = spot.left;
        row = spot.top;
        const int32_t rest_w = spot.right - spot.left - placed_w;
        const int32_t rest_h = spot.bottom - spot.top - placed_h;
        const int16_t right_edge = static_cast<int16_t>(spot.left + placed_w);
        const int16_t bottom_edge = static_cast<int16_t>(spot.top + placed_h);
        if (rest_w < MIN_LEFTOVER) {
            if (rest_h >= MIN_LEFTOVER) {
                insert_leftover(spot.left, spot.right, bottom_edge, spot.bottom);
            }
        } else if (rest_h < MIN_LEFTOVER) {
            insert_leftover(right_edge, spot.right, spot.top, spot.bottom);
        } else {
            insert_leftover(right_edge, spot.right, bottom_edge, spot.bottom);
            if (placed_w >= MIN_LEFTOVER) {
                insert_leftover(spot.left, right_edge, bottom_edge, spot.bottom);
            }
            if (placed_h >= MIN_LEFTOVER) {
                insert_leftover(right_edge, spot.right, spot.top, bottom_edge);
            }
        }
    } else {
        if (shelf_.x + placed_w > ATLAS_SIZE) {
            shelf_.x = 0;
            shelf_.y = static_cast<int16_t>(shelf_.y + shelf_.height);
            shelf_.bottom = 0;
            shelf_.height = 0;
        }
        if (shelf_.y + placed_h > ATLAS_SIZE) {
            log_reset(1, placed_w, placed_h);
            clear_atlas();
        }
        column = shelf_.x;
        row = shelf_.y;
        shelf_.x = static_cast<int16_t>(shelf_.x + placed_w);
        if (placed_h > shelf_.height) {
            const int32_t growth = placed_h - shelf_.height;
            if (column >= MIN_LEFTOVER && growth >= MIN_LEFTOVER) {
                insert_leftover(0, static_cast<int16_t>(column), shelf_.bottom,
                                static_cast<int16_t>(shelf_.bottom - shelf_.height + placed_h));
            }
            wasted_ += static_cast<int64_t>(column) * growth;
            shelf_.bottom = static_cast<int16_t>(row + placed_h);
            shelf_.height = static_cast<int16_t>(placed_h);
        } else if (placed_h < shelf_.bottom - row) {
            const int32_t below = shelf_.bottom - row - placed_h;
            if (placed_w >= MIN_LEFTOVER && below >= MIN_LEFTOVER) {
                insert_leftover(static_cast<int16_t>(column), static_cast<int16_t>(column + placed_w),
                                static_cast<int16_t>(row + placed_h), shelf_.bottom);
            }
            wasted_ += static_cast<int64_t>(placed_w) * below;
        }
    }

    backend_->upload_texture(column, row, placed_w, placed_h, PixelFormat::BGRA, source);

    if (gfx_debug_enabled()) {
        ++uploads_;
        texels_ += static_cast<uint64_t>(placed_w) * static_cast<uint64_t>(placed_h);
        if (int64_t{width} * height > int64_t{biggest_width_} * biggest_height_) {
            biggest_width_ = width;
            biggest_height_ = height;
        }
    }

    const Offset offset{static_cast<int16_t>(column + border), static_cast<int16_t>(column + border + w),
                        static_cast<int16_t>(row + border), static_cast<int16_t>(row + border + h)};
    offsets_[id] = offset;
    return offset;
}

const GraphicsGL::Offset* GraphicsGL::find_offset(uint64_t id) const {
    auto it = offsets_.find(id);
    return it == offsets_.end() ? nullptr : &it->second;
}

void GraphicsGL::clear() {
    const double used = used_fraction();
    if (gfx_debug_enabled()) {
        std::cout << "[GFXPROBE] clear() checkpoint frame=" << frames_ << " used=" << used * 100.0 << "%"
                  << " offsets=" << offsets_.size() << " wasted=" << static_cast<uint64_t>(wasted_)
                  << (used > 0.8 ? " -> RESETTING" : " -> keeping") << std::endl;
    }
    if (used > 0.8) {
        log_reset(0, 0, 0);
        clear_atlas();
    }
}

void GraphicsGL::clear_atlas() {
    shelf_ = Shelf{0, band_limit_, 0, 0};
    offsets_.clear();
    leftover_tree_.clear();
    wasted_ = 0;
    next_leftover_ = 1;
    for (FontSlot& slot : slots_) {
        std::erase_if(slot.glyphs, [](const auto& entry) { return entry.second.color != 0; });
    }
}

double GraphicsGL::used_fraction() const {
    const double used = static_cast<double>(shelf_.y) * ATLAS_SIZE + static_cast<double>(shelf_.x) * shelf_.height;
    return used / static_cast<double>(int64_t{1} << 26);
}

void GraphicsGL::log_reset(int cause, int width, int height) {
    if (!gfx_debug_enabled()) {
        return;
    }
    ++resets_total_;
    ++resets_window_;
    std::cout << "[GFXPROBE] RESET #" << resets_total_ << " frame=" << frames_
              << " cause=" << (cause == 1 ? "ATLAS-FULL" : "map-change-heuristic") << " used=" << used_fraction() * 100.0
              << "%" << " wasted=" << static_cast<uint64_t>(wasted_) << " offsets=" << offsets_.size()
              << " trigger=" << width << "x" << height << std::endl;
}

}  // namespace pq
