/*
 * Packs images of all sizes into the one atlas texture and remembers where each id lies.
 * upload_pixels doubles an image where there is room, puts a border around it, and looks for space
 * first among the leftover rectangles and then on the current shelf, a row of images filled from
 * left to right. When the last shelf does not fit, the atlas is emptied and filling starts again
 * below the glyph band. Shelf, leftovers, placements and wasted area describe the same texture, so
 * clear_atlas resets them together.
 */
#include "render/graphics_gl.h"

#include <algorithm>
#include <cstring>
#include <iostream>

namespace pq {

namespace {

// Leftovers narrower or shorter than this are not kept.
constexpr int32_t MIN_LEFTOVER = 32;

// Images are never turned, so both sides must fit as they are.
bool fits(const GraphicsGL::Leftover& request, const GraphicsGL::Leftover& candidate) {
    return candidate.width() >= request.width() && candidate.height() >= request.height();
}

}  // namespace

// Negative sizes count as 0 and give an empty buffer. Both sides double, so 10 x 6 pixels need 4 *
// 60 = 240 entries, in rows of 20.
const uint32_t* GraphicsGL::upscale(const uint8_t* pixels, int16_t width, int16_t height) {
    const size_t w = static_cast<size_t>(std::max<int16_t>(width, 0));
    const size_t h = static_cast<size_t>(std::max<int16_t>(height, 0));
    upscale_buffer_.resize(4 * w * h);
    if (w > 0 && h > 0) {
        upscale_image(upscale_kernel_, pixels, width, height, upscale_buffer_.data(), 2 * w);
    }
    return upscale_buffer_.data();
}

void GraphicsGL::insert_leftover(int16_t left, int16_t right, int16_t top, int16_t bottom) {
    leftover_tree_.insert(Leftover{left, right, top, bottom});
}

GraphicsGL::Offset GraphicsGL::add_bitmap(const NxBitmap& bitmap) {
    const uint64_t id = bitmap.id();
    if (auto it = offsets_.find(id); it != offsets_.end()) {
        return it->second;
    }
    // The size is checked while it is still wide, before the casts to int16_t below, and a refused
    // image is turned away before its pixels are fetched.
    if (!bitmap || bitmap.width() > ATLAS_SIZE || bitmap.height() > ATLAS_SIZE || refused_.contains(id)) {
        return Offset{};
    }
    const uint8_t* pixels = bitmap.data();
    return upload_pixels(id, static_cast<int16_t>(bitmap.width()), static_cast<int16_t>(bitmap.height()), pixels);
}

// Returns the image's rectangle without its border, or an all-zero one when it cannot be placed.
// It does not look for an existing placement; callers do that first.
GraphicsGL::Offset GraphicsGL::upload_pixels(uint64_t id, int16_t width, int16_t height, const uint8_t* pixels) {
    if (width <= 0 || height <= 0 || pixels == nullptr || refused_.contains(id)) {
        return Offset{};
    }

    // Room below the glyph band: an image that cannot fit there even in an
    // empty atlas is refused for good.
    const int32_t space = ATLAS_SIZE - band_limit_;
    // The border adds two rows, but only when both sides leave room for it.
    auto placed_height = [](int32_t h, int32_t w) { return w <= ATLAS_SIZE - 2 && h <= ATLAS_SIZE - 2 ? h + 2 : h; };

    const bool may_double = !no_upscale_.contains(id) && 2 * width < ATLAS_SIZE && 2 * height < ATLAS_SIZE;
    // Falls back to the original size when the doubled one is too tall. With a band limit of 300
    // there are 7892 rows: a height of 3945 doubles to 7890 and fits with its border, while 3946
    // is placed undoubled.
    const bool doubled = may_double && placed_height(2 * height, 2 * width) <= space;
    const int32_t w = doubled ? 2 * width : width;
    const int32_t h = doubled ? 2 * height : height;
    if (w > ATLAS_SIZE || placed_height(h, w) > space) {
        refused_.insert(id);
        return Offset{};
    }

    // A doubled image (at most 8190 wide and tall, so always bordered) is
    // written straight into the bordered buffer.
    int32_t placed_w = w;
    // These values stand for an image wider than 8190, which goes up without a border straight
    // from the caller's pixels.
    int32_t placed_h = h;
    int32_t border = 0;
    const uint8_t* source = pixels;
    if (w <= ATLAS_SIZE - 2 && h <= ATLAS_SIZE - 2) {
        placed_w = w + 2;
        placed_h = h + 2;
        border = 1;
        // Grown only: resizing down and up again would zero the pixels
        // in between before each is written anyway.
        const size_t placed_size = static_cast<size_t>(placed_w) * static_cast<size_t>(placed_h);
        if (border_buffer_.size() < placed_size) {
            border_buffer_.resize(placed_size);
        }
        // Skips the top border row and one pixel of the left border: for w = 4 the rows are 6 long
        // and the image starts at index 7.
        uint32_t* inside = border_buffer_.data() + placed_w + 1;
        if (doubled) {
            upscale_image(upscale_kernel_, pixels, width, height, inside, static_cast<size_t>(placed_w));
        } else {
            // Copied row by row because the rows here are two pixels longer than those of the
            // source.
            for (int32_t y = 0; y < h; ++y) {
                std::memcpy(inside + static_cast<size_t>(y) * placed_w, pixels + static_cast<size_t>(y) * w * 4,
                            static_cast<size_t>(w) * 4);
            }
        }
        // The buffer still holds pixels of earlier images, so the border has to be filled as well
        // before the upload.
        repeat_edges(border_buffer_.data(), w, h);
        source = reinterpret_cast<const uint8_t*>(border_buffer_.data());
    }

    int32_t column = 0;
    int32_t row = 0;
    const Leftover request{0, static_cast<int16_t>(placed_w), 0, static_cast<int16_t>(placed_h)};
    const auto key = leftover_tree_.find(request, [](const Leftover& r, const Leftover& c) { return fits(r, c); });
    if (key != 0) {
        // Copied, because the entry is erased on the next line while its edges are still needed.
        const Leftover spot = *leftover_tree_.value(key);
        leftover_tree_.erase(key);
        wasted_ -= static_cast<int64_t>(placed_w) * placed_h;
        column = spot.left;
        row = spot.top;
        const int32_t rest_w = spot.right - spot.left - placed_w;
        const int32_t rest_h = spot.bottom - spot.top - placed_h;
        const int16_t right_edge = static_cast<int16_t>(spot.left + placed_w);
        const int16_t bottom_edge = static_cast<int16_t>(spot.top + placed_h);
        // The image takes the top left corner and the rest is split. From 100 x 80, an image of 40
        // x 50 leaves 60 columns but only 30 rows, so one piece of 60 x 80 on the right is kept.
        // If both rests reach 32, up to three pieces are kept: the corner, the part below and the
        // part to the right.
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
        // The row is full, so a new shelf opens directly below the tallest image of this one.
        if (shelf_.x + placed_w > ATLAS_SIZE) {
            shelf_.x = 0;
            shelf_.y = static_cast<int16_t>(shelf_.y + shelf_.height);
            shelf_.bottom = 0;
            shelf_.height = 0;
        }
        if (shelf_.y + placed_h > ATLAS_SIZE) {
            // Logged first, since the line reports the fill level and counts that clear_atlas
            // wipes.
            log_reset(1, placed_w, placed_h);
            // Puts the shelf back at the top left below the band, where the image is sure to fit,
            // as taller ones were refused above.
            clear_atlas();
        }
        column = shelf_.x;
        row = shelf_.y;
        shelf_.x = static_cast<int16_t>(shelf_.x + placed_w);
        if (placed_h > shelf_.height) {
            // A taller image deepens the shelf and opens a gap below the images to its left. With
            // x = 500 and height 40, an image 100 tall leaves 500 x 60, which adds 30000 to the
            // wasted area.
            const int32_t growth = placed_h - shelf_.height;
            if (column >= MIN_LEFTOVER && growth >= MIN_LEFTOVER) {
                insert_leftover(0, static_cast<int16_t>(column), shelf_.bottom,
                                static_cast<int16_t>(shelf_.bottom - shelf_.height + placed_h));
            }
            wasted_ += static_cast<int64_t>(column) * growth;
            shelf_.bottom = static_cast<int16_t>(row + placed_h);
            shelf_.height = static_cast<int16_t>(placed_h);
        } else if (placed_h < shelf_.bottom - row) {
            // A shorter image leaves a gap below itself: 64 x 60 on a shelf 100 high gives a
            // leftover of 64 x 40. Gaps too small to keep still count as wasted.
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
        // Compared by area in 64 bits, using the source size before doubling and border.
        if (int64_t{width} * height > int64_t{biggest_width_} * biggest_height_) {
            biggest_width_ = width;
            biggest_height_ = height;
        }
    }

    const Offset offset{static_cast<int16_t>(column + border), static_cast<int16_t>(column + border + w),
                        static_cast<int16_t>(row + border), static_cast<int16_t>(row + border + h)};
    // Stored last, because a reset further up would have wiped the entry.
    offsets_[id] = offset;
    return offset;
}

// Only looks, and returns null for an image not placed. The pointer is good until the placements
// are next cleared.
const GraphicsGL::Offset* GraphicsGL::find_offset(uint64_t id) const {
    auto it = offsets_.find(id);
    return it == offsets_.end() ? nullptr : &it->second;
}

// Empties the atlas only when it is more than 80% full, so that images already uploaded are
// otherwise reused.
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

// Drops the bookkeeping but leaves the texels, which later uploads overwrite. Refused ids and
// upscale exclusions stay.
void GraphicsGL::clear_atlas() {
    shelf_ = Shelf{0, band_limit_, 0, 0};
    offsets_.clear();
    leftover_tree_.clear();
    wasted_ = 0;
    for (FontSlot& slot : slots_) {
        // Colour glyphs lie among the images, so a kept entry would soon show another image's
        // texels. Dropped ones are rendered again on request, while the glyphs in the band remain
        // valid.
        std::erase_if(slot.glyphs, [](const auto& entry) { return entry.second.color != 0; });
    }
}

double GraphicsGL::used_fraction() const {
    // Counts the rows above the current shelf as full, glyph band and gaps included, plus the
    // started part of the shelf. With y = 4096 and x = 0 the result is 0.5, as 1 << 26 is 8192 *
    // 8192.
    const double used = static_cast<double>(shelf_.y) * ATLAS_SIZE + static_cast<double>(shelf_.x) * shelf_.height;
    return used / static_cast<double>(int64_t{1} << 26);
}

// Only counts and prints, and the counters stand still when debug output is off. It has to run
// before the reset it reports.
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
