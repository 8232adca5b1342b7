#pragma once

#include "app/core/init_error.h"
#include "app/core/point.h"
#include "app/core/rectangle.h"
#include "app/core/singleton.h"
#include "data/nx/nx_bitmap.h"
#include "render/color.h"
#include "render/draw_params.h"
#include "render/gl_backend.h"
#include "render/quad.h"
#include "render/quad_tree.h"
#include "render/range.h"
#include "render/text_layout.h"
#include "render/upscale.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_GlyphSlotRec_;

namespace pq {

// True when LARKSPIRE_GFXDEBUG is set, not empty and not "0" (read once).
bool gfx_debug_enabled();
// The rule above for one value of the variable (null when it is not set).
bool gfx_debug_switch(const char* value);

// The one renderer: a single 8192 x 8192 atlas texture, one shader program
// and a list of quads that every draw of the frame appends to; flush draws
// the list as runs of normal and additive blending.
class GraphicsGL : public Singleton<GraphicsGL> {
public:
    static constexpr int32_t ATLAS_SIZE = 8192;
    static constexpr size_t FONT_SLOTS = 10;

    using Offset = AtlasRect;

    // A free atlas rectangle left behind by the shelves.
    struct Leftover {
        int16_t left = 0;
        int16_t right = 0;
        int16_t top = 0;
        int16_t bottom = 0;

        int16_t width() const { return static_cast<int16_t>(right - left); }
        int16_t height() const { return static_cast<int16_t>(bottom - top); }
        bool operator==(const Leftover&) const = default;
    };

    // How the leftover tree orders two leftovers: by whether a is at least
    // as wide and at least as tall as b.
    struct LeftoverDirection {
        int operator()(const Leftover& a, const Leftover& b) const {
            const bool wide = a.width() >= b.width();
            const bool tall = a.height() >= b.height();
            if (wide) {
                return tall ? 1 : 3;
            }
            return tall ? 2 : 0;
        }
    };

    struct Glyph {
        int16_t advance_x = 0;
        int16_t advance_y = 0;
        int16_t width = 0;
        int16_t rows = 0;
        int16_t left = 0;
        int16_t top = 0;
        Offset atlas;
        uint8_t color = 0;  // 1 for a colour (emoji) glyph, which lives among the images

        bool empty() const { return advance_x == 0 && width == 0 && rows == 0; }
    };

    struct FontSlot {
        int16_t strip_width = 0;
        int16_t height = 0;
        std::unordered_map<int32_t, Glyph> glyphs;
        int32_t pixel_width = 0;
        int32_t pixel_height = 0;
        std::string face;

        int16_t line_height() const { return static_cast<int16_t>(height * 1.35 + 1); }
    };

    // The face setting values: a file path or an embedded key each.
    struct FontPaths {
        std::string normal;
        std::string bold;
        std::string hebrew;
        std::string cjk;
        std::string emoji;
    };

    // The shelf cursor of the atlas.
    struct Shelf {
        int16_t x = 0;
        int16_t y = 0;
        int16_t bottom = 0;
        int16_t height = 0;
    };

    struct AdditiveRange {
        size_t first = 0;
        size_t last = 0;
    };

    GraphicsGL();
    ~GraphicsGL() override;

    // Replaces the OpenGL layer (tests install a recording one before init).
    // Until one is installed a do-nothing layer is used; init installs the
    // real one when nothing else was installed.
    void set_backend(std::unique_ptr<GlBackend> backend);
    GlBackend& backend() { return *backend_; }

    // Start-up step: needs a current OpenGL context. Reads the font settings.
    InitError init();
    InitError init(const FontPaths& fonts);
    // Per-window state after each window creation; reads the view geometry.
    void reinit();

    // Selects the magnifying filter at the next reinit.
    bool smooth = false;

    void begin_frame();
    // rect: the screen box; crop: rows cut from the top (first) and the bottom (second).
    void draw(const NxBitmap& bitmap, const Rectangle<int16_t>& rect, const Range& crop, const Color& color,
              float angle);
    void draw_pixels(uint64_t id, int16_t width, int16_t height, const uint8_t* pixels,
                     const Rectangle<int16_t>& rect, const Range& crop, const Color& color, float angle);
    void draw_rectangle(int16_t x, int16_t y, int16_t width, int16_t height, float r, float g, float b, float a);
    void draw_screen_fill(float r, float g, float b, float a);
    void draw_text(const DrawParams& params, const Range& rows, const std::string& text,
                   const TextLayout& layout, int32_t slot, int32_t color, int32_t background);
    void set_additive(bool on);
    void flush(float opacity);
    void lock() { locked_ = true; }
    void unlock() { locked_ = false; }
    bool is_locked() const { return locked_; }

    // Atlas.
    // The bitmap's placement, decoding and placing it on first use.
    Offset add_bitmap(const NxBitmap& bitmap);
    Offset upload_pixels(uint64_t id, int16_t width, int16_t height, const uint8_t* pixels);
    // Must come before the bitmap's first placement to take effect.
    void exclude_from_upscale(const NxBitmap& bitmap) { no_upscale_.insert(bitmap.id()); }
    void exclude_from_upscale(uint64_t id) { no_upscale_.insert(id); }
    void clear();
    void clear_atlas();
    double used_fraction() const;
    void log_reset(int cause, int width, int height);
    // The doubled image in the scratch buffer (valid until the next call).
    const uint32_t* upscale(const uint8_t* pixels, int16_t width, int16_t height);
    // Which upscale loop the atlas runs (AUTO unless a comparison against
    // the scalar reference asks for another).
    void set_upscale_kernel(UpscaleKernel kernel) { upscale_kernel_ = kernel; }

    // Fonts.
    bool load_font(const char* face, int slot, int pixel_width, int pixel_height);
    int open_face(const std::string& face, FT_FaceRec_** out);
    Glyph get_glyph(int slot, uint32_t codepoint);
    bool render_emoji_glyph(int slot, uint32_t codepoint);
    bool render_fallback_glyph(int slot, uint32_t codepoint);
    const FontSlot& font_slot(int slot) const;
    bool has_emoji_face() const { return emoji_face_ != nullptr; }

    // Text layout.
    TextLayout create_layout(const std::string& text, int slot, int alignment, int16_t max_width, bool formatted,
                             int16_t line_adjust, bool right_to_left);

    // What the frame and the atlas hold (probes and tests).
    const std::vector<Quad>& quads() const { return quads_; }
    const std::vector<AdditiveRange>& additive_ranges() const { return ranges_; }
    bool additive_open() const { return range_open_; }
    int16_t screen_width() const { return screen_width_; }
    int16_t screen_height() const { return screen_height_; }
    const Shelf& shelf() const { return shelf_; }
    const Offset* find_offset(uint64_t id) const;
    const std::unordered_map<uint64_t, Offset>& placements() const { return offsets_; }
    size_t placed_count() const { return offsets_.size(); }
    std::vector<Leftover> leftovers() const { return leftover_tree_.values(); }
    int64_t wasted_area() const { return wasted_; }
    // The last atlas row of the glyph band (the shader's font region); the
    // first shelf starts there.
    int16_t font_region() const { return band_limit_; }
    uint64_t frame_count() const { return frames_; }

private:
    friend class LayoutBuilder;

    struct BandCursor {
        int16_t column = 0;
        int16_t row = 1;
        int16_t bottom = 1;
    };

    void append(int16_t left, int16_t right, int16_t top, int16_t bottom, const Offset& tex, const Color& color,
                float angle);
    void draw_placed(Offset tex, int16_t image_height, const Rectangle<int16_t>& rect, const Range& crop,
                     const Color& color, float angle);
    void insert_leftover(int16_t left, int16_t right, int16_t top, int16_t bottom);
    void load_fonts(const FontPaths& fonts);
    void upload_glyph_bitmap(int32_t x, int32_t y, FT_GlyphSlotRec_* glyph);
    bool reserve_band(int16_t width, int16_t rows, int16_t& column, int16_t& row);
    void print_frame_line() const;
    InitError fail(int32_t code, std::string detail);

    std::vector<uint32_t> upscale_buffer_;
    std::vector<uint32_t> border_buffer_;
    UpscaleKernel upscale_kernel_ = UpscaleKernel::AUTO;
    std::vector<uint8_t> glyph_buffer_;

    int16_t screen_width_ = 0;
    int16_t screen_height_ = 0;
    Rectangle<int16_t> screen_;

    std::unordered_set<uint64_t> no_upscale_;
    // Images that can never be placed; refused once instead of emptying the
    // atlas on every draw.
    std::unordered_set<uint64_t> refused_;
    bool locked_ = false;

    std::vector<Quad> quads_;
    std::unique_ptr<GlBackend> backend_;
    bool backend_installed_ = false;
    uint32_t vertex_buffer_ = 0;
    uint32_t atlas_ = 0;
    uint32_t program_ = 0;
    int32_t attribute_coord_ = -1;
    int32_t attribute_color_ = -1;
    int32_t uniform_texture_ = -1;
    int32_t uniform_atlas_size_ = -1;
    int32_t uniform_screen_size_ = -1;
    int32_t uniform_y_offset_ = -1;
    int32_t uniform_font_region_ = -1;
    bool font_region_dirty_ = false;
    std::string init_detail_;

    std::unordered_map<uint64_t, Offset> offsets_;
    QuadTree<Leftover, LeftoverDirection> leftover_tree_;
    int64_t wasted_ = 0;
    Shelf shelf_;

    std::vector<AdditiveRange> ranges_;
    std::vector<AdditiveRange> draw_ranges_;
    bool range_open_ = false;
    size_t range_start_ = 0;

    uint64_t frames_ = 0;
    uint64_t resets_total_ = 0;
    uint64_t resets_window_ = 0;
    uint64_t uploads_ = 0;
    uint64_t texels_ = 0;
    int32_t biggest_width_ = 0;
    int32_t biggest_height_ = 0;

    FT_LibraryRec_* library_ = nullptr;
    std::array<FontSlot, FONT_SLOTS> slots_;
    BandCursor band_;
    // Rows [1, band_limit_) are kept for glyphs: the band grows into this
    // reserve at run time without reaching the images below it.
    int16_t band_limit_ = 1;
    FT_FaceRec_* emoji_face_ = nullptr;
    std::vector<std::string> fallbacks_;
};

}  // namespace pq
