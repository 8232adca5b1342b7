#include "render/embedded_fonts.h"
#include "render/graphics_gl.h"

#include "platform/file_mapping.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <vector>

namespace pq {

namespace {

// Rows kept free below the glyphs for characters rendered at run time, and
// the deepest the band may ever reach.
constexpr int32_t BAND_RESERVE = 128;
constexpr int32_t BAND_MAX = 2048;

constexpr int32_t EMOJI_PIXELS = 16;

// Transparent texels kept on every side of each glyph in the atlas. A glyph's
// quad maps its texture coordinates exactly onto the glyph's box, so every
// fragment samples at a point inside that box; the linear filter then reads
// at most the one texel just outside an edge, at any scale. That texel
// belongs to the glyph's own cell and is uploaded zeroed with it, so no
// sample reaches a neighbouring glyph or image, or whatever an earlier use of
// that atlas area left there.
constexpr int32_t GLYPH_GAP = 1;

int32_t padded(int32_t size) {
    return size + 2 * GLYPH_GAP;
}

// A zeroed cell for a glyph of width x rows texels of texel_bytes each, with
// the gap around it; returns where the glyph's first texel goes.
uint8_t* clear_cell(std::vector<uint8_t>& cell, int32_t width, int32_t rows, size_t texel_bytes) {
    const size_t stride = static_cast<size_t>(padded(width)) * texel_bytes;
    cell.assign(stride * static_cast<size_t>(padded(rows)), 0);
    return cell.data() + stride * GLYPH_GAP + GLYPH_GAP * texel_bytes;
}

struct SlotSpec {
    bool bold;
    int32_t pixels;
};

constexpr std::array<SlotSpec, GraphicsGL::FONT_SLOTS> SLOT_SPECS = {{
    {false, 11},
    {true, 11},
    {false, 12},
    {true, 12},
    {false, 13},
    {true, 13},
    {true, 14},
    {true, 15},
    {false, 18},
    {false, 10},
}};

bool is_pictograph(uint32_t cp) {
    return (cp >= 0x1F300 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF);
}

int16_t whole_pixels(FT_Pos value) {
    return static_cast<int16_t>(value >> 6);
}

// Writes the glyph's coverage as one byte per pixel into out, whose rows are
// stride bytes apart; one-bit bitmaps become 0 or 255.
void copy_coverage(const FT_Bitmap& bitmap, uint8_t* out, size_t stride) {
    const int32_t w = static_cast<int32_t>(bitmap.width);
    const int32_t rows = static_cast<int32_t>(bitmap.rows);
    for (int32_t r = 0; r < rows; ++r) {
        const uint8_t* line = bitmap.buffer + static_cast<ptrdiff_t>(r) * bitmap.pitch;
        uint8_t* dest = out + static_cast<size_t>(r) * stride;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            for (int32_t c = 0; c < w; ++c) {
                dest[c] = (line[c >> 3] & (0x80 >> (c & 7))) ? 255 : 0;
            }
        } else {
            std::memcpy(dest, line, static_cast<size_t>(w));
        }
    }
}

// One printable ASCII glyph rendered while the strip is measured, kept so
// that it is not rendered a second time for the upload.
struct StripGlyph {
    FT_ULong code = 0;
    GraphicsGL::Glyph glyph;
    size_t coverage = 0;  // start of its bytes in the strip's coverage buffer
    bool has_pixels = false;
};

// A font file mapped into memory, read by FreeType as a memory stream. The
// stream owns the mapping: FreeType closes it when the face is done, or at
// once when the face does not open, so the bytes live exactly as long as
// the face that reads them. Mapping through the platform layer opens the
// file by its wide path on Windows, where FreeType's own file access would
// read a UTF-8 path in the ANSI code page.
struct MappedFontStream {
    FT_StreamRec stream{};
    FileMapping mapping;
};

void close_mapped_font(FT_Stream stream) {
    delete static_cast<MappedFontStream*>(stream->descriptor.pointer);
}

FT_Error open_font_file(FT_Library library, const std::string& path, FT_Face* out) {
    auto mapped = std::make_unique<MappedFontStream>();
    try {
        mapped->mapping.open(path);
    } catch (const std::exception&) {
        // Missing, unreadable, a folder or empty: no face, as FreeType says
        // of a file it cannot open.
        return FT_Err_Cannot_Open_Resource;
    }
    if (mapped->mapping.size() > std::numeric_limits<unsigned long>::max()) {
        return FT_Err_Invalid_Stream_Operation;
    }
    FT_StreamRec& stream = mapped->stream;
    // No read function: FreeType reads the bytes at base directly and
    // never writes them.
    stream.base = const_cast<unsigned char*>(mapped->mapping.data());
    stream.size = static_cast<unsigned long>(mapped->mapping.size());
    stream.pos = 0;
    stream.descriptor.pointer = mapped.get();
    stream.read = nullptr;
    stream.close = close_mapped_font;

    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    // From here on FreeType closes the stream, which deletes it.
    args.stream = &mapped.release()->stream;
    return FT_Open_Face(library, &args, 0, out);
}

}  // namespace

int GraphicsGL::open_face(const std::string& face, FT_FaceRec_** out) {
    *out = nullptr;
    if (library_ == nullptr) {
        return FT_Err_Invalid_Library_Handle;
    }
    if (const EmbeddedFont* embedded = find_embedded_font(face)) {
        return FT_New_Memory_Face(library_, embedded->data, static_cast<FT_Long>(embedded->size), 0, out);
    }
    return open_font_file(library_, face, out);
}

const GraphicsGL::FontSlot& GraphicsGL::font_slot(int slot) const {
    static const FontSlot empty;
    if (slot < 0 || static_cast<size_t>(slot) >= FONT_SLOTS) {
        return empty;
    }
    return slots_[static_cast<size_t>(slot)];
}

void GraphicsGL::load_fonts(const FontPaths& fonts) {
    band_ = BandCursor{};
    // The band may use every row while the ASCII strips go in; the reserve
    // below them is fixed afterwards.
    band_limit_ = BAND_MAX;
    for (size_t slot = 0; slot < FONT_SLOTS; ++slot) {
        const SlotSpec& spec = SLOT_SPECS[slot];
        const std::string& face = spec.bold ? fonts.bold : fonts.normal;
        load_font(face.c_str(), static_cast<int>(slot), 0, spec.pixels);
    }
    band_limit_ = static_cast<int16_t>(std::min<int32_t>(band_.bottom + BAND_RESERVE, BAND_MAX));
    font_region_dirty_ = true;

    fallbacks_.clear();
    fallbacks_.push_back(fonts.hebrew);
    fallbacks_.push_back(fonts.cjk);

    if (emoji_face_ != nullptr) {
        FT_Done_Face(emoji_face_);
        emoji_face_ = nullptr;
    }
    if (!fonts.emoji.empty() && open_face(fonts.emoji, &emoji_face_) == 0) {
        FT_Error error = 0;
        if (!FT_HAS_FIXED_SIZES(emoji_face_)) {
            error = FT_Set_Pixel_Sizes(emoji_face_, 0, EMOJI_PIXELS);
        } else {
            int best = 0;
            for (int i = 1; i < emoji_face_->num_fixed_sizes; ++i) {
                if (std::abs(emoji_face_->available_sizes[i].height - EMOJI_PIXELS) <
                    std::abs(emoji_face_->available_sizes[best].height - EMOJI_PIXELS)) {
                    best = i;
                }
            }
            error = FT_Select_Size(emoji_face_, best);
        }
        // A face whose colour glyphs this FreeType cannot draw (PNG bitmaps
        // where it was built without PNG) is no emoji face: its pictographs
        // come from the monochrome fonts instead.
        const FT_UInt probe = FT_Get_Char_Index(emoji_face_, 0x1F600);
        if (error == 0 && probe != 0) {
            error = FT_Load_Glyph(emoji_face_, probe, FT_LOAD_RENDER | FT_LOAD_COLOR);
        }
        if (error != 0) {
            FT_Done_Face(emoji_face_);
            emoji_face_ = nullptr;
        }
    } else {
        emoji_face_ = nullptr;
    }
}

bool GraphicsGL::load_font(const char* face_value, int slot_index, int pixel_width, int pixel_height) {
    if (slot_index < 0 || static_cast<size_t>(slot_index) >= FONT_SLOTS) {
        return false;
    }
    FontSlot& slot = slots_[static_cast<size_t>(slot_index)];
    slot = FontSlot{};

    FT_Face face = nullptr;
    if (open_face(face_value != nullptr ? face_value : "", &face) != 0) {
        return false;
    }
    if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(pixel_width), static_cast<FT_UInt>(pixel_height)) != 0) {
        FT_Done_Face(face);
        return false;
    }

    // Each glyph is rendered once: measured, its coverage kept, uploaded
    // once the strip has its place in the band.
    std::vector<StripGlyph> rendered;
    rendered.reserve(96);
    std::vector<uint8_t> coverage;
    int32_t strip_width = 0;
    int32_t height = 0;
    for (FT_ULong c = 32; c < 128; ++c) {
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot g = face->glyph;
        StripGlyph entry;
        entry.code = c;
        entry.glyph.advance_x = whole_pixels(g->advance.x);
        entry.glyph.advance_y = whole_pixels(g->advance.y);
        entry.glyph.width = static_cast<int16_t>(g->bitmap.width);
        entry.glyph.rows = static_cast<int16_t>(g->bitmap.rows);
        entry.glyph.left = static_cast<int16_t>(g->bitmap_left);
        entry.glyph.top = static_cast<int16_t>(g->bitmap_top);
        entry.has_pixels = g->bitmap.width > 0 && g->bitmap.rows > 0 && g->bitmap.buffer != nullptr;
        if (entry.has_pixels) {
            entry.coverage = coverage.size();
            coverage.resize(coverage.size() + static_cast<size_t>(g->bitmap.width) * g->bitmap.rows);
            copy_coverage(g->bitmap, coverage.data() + entry.coverage, g->bitmap.width);
        }
        if (entry.glyph.width > 0 && entry.glyph.rows > 0) {
            strip_width += padded(entry.glyph.width);
        }
        height = std::max(height, static_cast<int32_t>(g->bitmap.rows));
        rendered.push_back(entry);
    }
    FT_Done_Face(face);

    // The strip is the glyphs' cells side by side, each glyph with its gap,
    // zeroed wherever no glyph is and uploaded at once.
    const int32_t strip_rows = strip_width > 0 ? padded(height) : 0;
    int16_t column = 0;
    int16_t row = 0;
    if (strip_width > ATLAS_SIZE || strip_rows > BAND_MAX ||
        !reserve_band(static_cast<int16_t>(strip_width), static_cast<int16_t>(strip_rows), column, row)) {
        return false;
    }

    slot.strip_width = static_cast<int16_t>(strip_width);
    slot.height = static_cast<int16_t>(height);
    slot.face = face_value;
    slot.pixel_width = pixel_width;
    slot.pixel_height = pixel_height;

    std::vector<uint8_t> strip(static_cast<size_t>(strip_width) * static_cast<size_t>(strip_rows), 0);
    int32_t x = 0;  // the next cell's column within the strip
    for (StripGlyph& entry : rendered) {
        const int32_t w = entry.glyph.width;
        const int32_t rows = entry.glyph.rows;
        int32_t left = column + x;
        int32_t top = row;
        // A glyph with a box takes a cell; one without (the space) takes none.
        if (w > 0 && rows > 0) {
            uint8_t* inside = strip.data() + static_cast<size_t>(GLYPH_GAP) * strip_width + x + GLYPH_GAP;
            for (int32_t r = 0; entry.has_pixels && r < rows; ++r) {
                std::memcpy(inside + static_cast<size_t>(r) * strip_width,
                            coverage.data() + entry.coverage + static_cast<size_t>(r) * w, static_cast<size_t>(w));
            }
            left += GLYPH_GAP;
            top += GLYPH_GAP;
            x += padded(w);
        }
        entry.glyph.atlas = Offset{static_cast<int16_t>(left), static_cast<int16_t>(left + w),
                                   static_cast<int16_t>(top), static_cast<int16_t>(top + rows)};
        slot.glyphs[static_cast<int32_t>(entry.code)] = entry.glyph;
    }
    if (strip_width > 0) {
        backend_->upload_texture(column, row, strip_width, strip_rows, PixelFormat::RED, strip.data());
    }
    return true;
}

void GraphicsGL::upload_glyph_bitmap(int32_t x, int32_t y, FT_GlyphSlotRec_* glyph) {
    const FT_Bitmap& bitmap = glyph->bitmap;
    const int32_t w = static_cast<int32_t>(bitmap.width);
    const int32_t rows = static_cast<int32_t>(bitmap.rows);
    if (w <= 0 || rows <= 0) {
        return;
    }
    // (x, y) is the corner of the glyph's cell; a glyph without a bitmap
    // still clears its cell, which its quad samples.
    uint8_t* inside = clear_cell(glyph_buffer_, w, rows, 1);
    if (bitmap.buffer != nullptr) {
        copy_coverage(bitmap, inside, static_cast<size_t>(padded(w)));
    }
    backend_->upload_texture(x, y, padded(w), padded(rows), PixelFormat::RED, glyph_buffer_.data());
}

GraphicsGL::Glyph GraphicsGL::get_glyph(int slot_index, uint32_t codepoint) {
    if (slot_index < 0 || static_cast<size_t>(slot_index) >= FONT_SLOTS) {
        return Glyph{};
    }
    FontSlot& slot = slots_[static_cast<size_t>(slot_index)];
    const int32_t key = static_cast<int32_t>(codepoint);
    if (auto it = slot.glyphs.find(key); it != slot.glyphs.end()) {
        return it->second;
    }
    if (is_pictograph(codepoint) && render_emoji_glyph(slot_index, codepoint)) {
        return slot.glyphs[key];
    }
    if (render_fallback_glyph(slot_index, codepoint)) {
        return slot.glyphs[key];
    }
    slot.glyphs[key] = Glyph{};
    return Glyph{};
}

bool GraphicsGL::render_emoji_glyph(int slot_index, uint32_t codepoint) {
    if (emoji_face_ == nullptr || FT_Get_Char_Index(emoji_face_, codepoint) == 0) {
        return false;
    }
    if (FT_Load_Char(emoji_face_, codepoint, FT_LOAD_RENDER | FT_LOAD_COLOR) != 0) {
        return false;
    }
    const FT_Bitmap& bitmap = emoji_face_->glyph->bitmap;
    const int32_t w = static_cast<int32_t>(bitmap.width);
    const int32_t rows = static_cast<int32_t>(bitmap.rows);
    if (w <= 0 || rows <= 0) {
        return false;
    }
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return false;
    }

    // Colour glyphs sit among the images in a cell of their own size and
    // gap: a leftover that fits is taken whole, else the current shelf. They
    // never empty the atlas and never reach past its last row.
    const int32_t cell_w = padded(w);
    const int32_t cell_rows = padded(rows);
    if (cell_w > ATLAS_SIZE || cell_rows > ATLAS_SIZE - band_limit_) {
        return false;
    }
    int32_t column = 0;
    int32_t row = 0;
    const Leftover request{0, static_cast<int16_t>(cell_w), 0, static_cast<int16_t>(cell_rows)};
    const auto key = leftover_tree_.find(request, [](const Leftover& r, const Leftover& c) {
        return c.width() >= r.width() && c.height() >= r.height();
    });
    if (key != 0) {
        const Leftover spot = *leftover_tree_.value(key);
        leftover_tree_.erase(key);
        column = spot.left;
        row = spot.top;
    } else {
        Shelf next = shelf_;
        if (next.x + cell_w > ATLAS_SIZE) {
            next.x = 0;
            next.y = static_cast<int16_t>(next.y + next.height);
            next.bottom = 0;
            next.height = 0;
        }
        if (next.y + cell_rows > ATLAS_SIZE) {
            return false;
        }
        column = next.x;
        row = next.y;
        next.x = static_cast<int16_t>(next.x + cell_w);
        if (cell_rows > next.height) {
            next.bottom = static_cast<int16_t>(row + cell_rows);
            next.height = static_cast<int16_t>(cell_rows);
        }
        shelf_ = next;
    }

    uint8_t* inside = clear_cell(glyph_buffer_, w, rows, 4);
    const size_t stride = static_cast<size_t>(cell_w) * 4;
    for (int32_t r = 0; r < rows; ++r) {
        const uint8_t* line = bitmap.buffer + static_cast<ptrdiff_t>(r) * bitmap.pitch;
        uint8_t* out = inside + static_cast<size_t>(r) * stride;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
            std::memcpy(out, line, static_cast<size_t>(w) * 4);
        } else {
            for (int32_t c = 0; c < w; ++c) {
                out[c * 4 + 0] = 0;
                out[c * 4 + 1] = 0;
                out[c * 4 + 2] = 0;
                out[c * 4 + 3] = line[c];
            }
        }
    }
    backend_->upload_texture(column, row, cell_w, cell_rows, PixelFormat::BGRA, glyph_buffer_.data());

    FontSlot& slot = slots_[static_cast<size_t>(slot_index)];
    const int16_t box = slot.height > 0 ? static_cast<int16_t>(slot.height + 2) : int16_t{14};
    Glyph glyph;
    glyph.advance_x = box;
    glyph.advance_y = 0;
    glyph.width = box;
    glyph.rows = box;
    glyph.left = 0;
    glyph.top = slot.height;
    const int32_t left = column + GLYPH_GAP;
    const int32_t top = row + GLYPH_GAP;
    glyph.atlas = Offset{static_cast<int16_t>(left), static_cast<int16_t>(left + w), static_cast<int16_t>(top),
                         static_cast<int16_t>(top + rows)};
    glyph.color = 1;
    slot.glyphs[static_cast<int32_t>(codepoint)] = glyph;
    return true;
}

bool GraphicsGL::reserve_band(int16_t width, int16_t rows, int16_t& column, int16_t& row) {
    if (band_.column + width > ATLAS_SIZE) {
        band_.row = band_.bottom;
        band_.column = 0;
    }
    if (width > ATLAS_SIZE || band_.row + rows > BAND_MAX) {
        return false;
    }
    if (band_.row + rows > band_limit_) {
        // The band grows by a new reserve; the images below it are dropped and
        // placed again at their next draw, so no glyph ever lands on an image.
        band_limit_ = static_cast<int16_t>(std::min<int32_t>(band_.row + rows + BAND_RESERVE, BAND_MAX));
        font_region_dirty_ = true;
        clear_atlas();
    }
    column = band_.column;
    row = band_.row;
    band_.column = static_cast<int16_t>(band_.column + std::max<int16_t>(width, 1));
    band_.bottom = static_cast<int16_t>(std::max<int32_t>(band_.bottom, row + rows));
    return true;
}

bool GraphicsGL::render_fallback_glyph(int slot_index, uint32_t codepoint) {
    FontSlot& slot = slots_[static_cast<size_t>(slot_index)];
    if (slot.face.empty()) {
        return false;
    }
    FT_Face face = nullptr;
    if (open_face(slot.face, &face) != 0) {
        return false;
    }
    if (FT_Get_Char_Index(face, codepoint) == 0) {
        for (const std::string& path : fallbacks_) {
            if (path.empty()) {
                continue;
            }
            FT_Face fallback = nullptr;
            if (open_face(path, &fallback) != 0) {
                continue;
            }
            if (FT_Get_Char_Index(fallback, codepoint) != 0) {
                FT_Done_Face(face);
                face = fallback;
                break;
            }
            FT_Done_Face(fallback);
        }
    }

    if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(slot.pixel_width), static_cast<FT_UInt>(slot.pixel_height)) !=
            0 ||
        FT_Load_Char(face, codepoint, FT_LOAD_RENDER) != 0) {
        FT_Done_Face(face);
        return false;
    }
    const FT_GlyphSlot g = face->glyph;
    const int32_t w = static_cast<int32_t>(g->bitmap.width);
    const int32_t rows = static_cast<int32_t>(g->bitmap.rows);
    // A glyph with pixels takes a cell with its gap; one without takes none.
    const bool boxed = w > 0 && rows > 0;
    const int32_t cell_w = boxed ? padded(w) : 0;
    const int32_t cell_rows = boxed ? padded(rows) : 0;
    int16_t column = 0;
    int16_t row = 0;
    if (cell_w > ATLAS_SIZE || cell_rows > BAND_MAX ||
        !reserve_band(static_cast<int16_t>(cell_w), static_cast<int16_t>(cell_rows), column, row)) {
        FT_Done_Face(face);
        return false;
    }
    int32_t left = column;
    int32_t top = row;
    if (boxed) {
        upload_glyph_bitmap(column, row, g);
        left += GLYPH_GAP;
        top += GLYPH_GAP;
    }
    Glyph glyph;
    glyph.advance_x = whole_pixels(g->advance.x);
    glyph.advance_y = whole_pixels(g->advance.y);
    glyph.width = static_cast<int16_t>(w);
    glyph.rows = static_cast<int16_t>(rows);
    glyph.left = static_cast<int16_t>(g->bitmap_left);
    glyph.top = static_cast<int16_t>(g->bitmap_top);
    glyph.atlas = Offset{static_cast<int16_t>(left), static_cast<int16_t>(left + w), static_cast<int16_t>(top),
                         static_cast<int16_t>(top + rows)};
    slot.glyphs[static_cast<int32_t>(codepoint)] = glyph;
    FT_Done_Face(face);
    return true;
}

}  // namespace pq
