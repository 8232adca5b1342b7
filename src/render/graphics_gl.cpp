/*
 * Turns the draw calls of a frame into one list of quads and sends it to the GPU through a
 * replaceable backend. init builds the shader program, vertex buffer and atlas and loads the
 * fonts; reinit has to follow, as it gives the program its uniforms, vertex layout and blending.
 * Within a frame, begin_frame empties the list, the draw methods append to it, set_additive marks
 * stretches of it, and flush draws it in order. Images enter the atlas on their first draw, so a
 * draw may upload texels. While the renderer is locked the list stays as it is, and flush repeats
 * it.
 */
#include "render/graphics_gl.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/core/settings.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace pq {

namespace {

// Capacity set aside at init. A frame with more quads still works, as the vector grows, and
// clearing it between frames keeps the memory.
constexpr size_t QUAD_RESERVE = 4096;

// Maps pixel positions with the origin at the top left to clip space, flipping y: on a screen 800
// wide, x = 400 becomes 0, and y = 0 becomes 1. coord carries the screen position in xy and the
// atlas position, in texels, in zw.
const char* const VERTEX_SHADER = R"(#version 120
attribute vec4 coord;
attribute vec4 color;
varying vec2 texpos;
varying vec4 colormod;
uniform vec2 screensize;
uniform int yoffset;

void main(void)
{
    float x = -1.0 + coord.x * 2.0 / screensize.x;
    float y = 1.0 - (coord.y + float(yoffset)) * 2.0 / screensize.y;
    gl_Position = vec4(x, y, 0.0, 1.0);
    texpos = coord.zw;
    colormod = color;
}
)";

// The atlas row alone picks the mode. Row 0 means a flat colour with no texture, rows up to
// fontregion hold glyph coverage in the red channel, used as alpha, and rows below that hold
// full-colour images. Nothing may therefore be placed on row 0, and no image may start above the
// glyph band.
const char* const FRAGMENT_SHADER = R"(#version 120
varying vec2 texpos;
varying vec4 colormod;
uniform sampler2D texture;
uniform vec2 atlassize;
uniform int fontregion;

void main(void)
{
    if (texpos.y == 0.0) {
        gl_FragColor = colormod;
    } else {
        vec4 texel = texture2D(texture, texpos / atlassize);
        if (texpos.y <= float(fontregion)) {
            gl_FragColor = vec4(1.0, 1.0, 1.0, texel.r) * colormod;
        } else {
            gl_FragColor = texel * colormod;
        }
    }
}
)";

}  // namespace

// Only the exact text "0" switches it off, so "00" or "off" still counts as on.
bool gfx_debug_switch(const char* value) {
    return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
}

bool gfx_debug_enabled() {
    static const bool enabled = gfx_debug_switch(std::getenv("LARKSPIRE_GFXDEBUG"));
    return enabled;
}

// Starts with the do-nothing backend so that backend_ is never null before init. The shelf starts
// at row 1, which leaves row 0 to flat quads.
GraphicsGL::GraphicsGL() : backend_(make_null_backend()) {
    const Constants& constants = Constants::get();
    screen_width_ = constants.get_uiwidth();
    screen_height_ = constants.get_uiheight();
    screen_ = Rectangle<int16_t>(0, screen_width_, 0, screen_height_);
    shelf_.y = band_limit_;
}

GraphicsGL::~GraphicsGL() {
    // OpenGL objects and FreeType handles go with the process; only the
    // recording or do-nothing layer is destroyed with its owner.
    if (emoji_face_ != nullptr) {
        // The face belongs to the library, and closing the library also frees its remaining faces,
        // so the face has to go first.
        FT_Done_Face(emoji_face_);
    }
    if (library_ != nullptr) {
        FT_Done_FreeType(library_);
    }
}

// Ownership moves here, and the previous backend is destroyed. The flag tells init that this layer
// was chosen and must be kept.
void GraphicsGL::set_backend(std::unique_ptr<GlBackend> backend) {
    backend_ = std::move(backend);
    backend_installed_ = true;
}

// The result points into init_detail_, not at the argument, so its text stays readable after the
// caller's string is gone, but only until the next failure replaces it.
InitError GraphicsGL::fail(int32_t code, std::string detail) {
    init_detail_ = std::move(detail);
    return InitError{code, init_detail_.c_str()};
}

InitError GraphicsGL::init() {
    FontPaths fonts;
    fonts.normal = Configuration::get<FontPathNormal>().get_string();
    fonts.bold = Configuration::get<FontPathBold>().get_string();
    fonts.hebrew = Configuration::get<FontPathHebrew>().get_string();
    fonts.cjk = Configuration::get<FontPathCJK>().get_string();
    fonts.emoji = Configuration::get<FontPathEmoji>().get_string();
    return init(fonts);
}

InitError GraphicsGL::init(const FontPaths& fonts) {
    // A null test would not do here, because the constructor has already put in the do-nothing
    // layer.
    if (!backend_installed_) {
        set_backend(make_opengl_backend());
    }
    GlBackend& gl = *backend_;

    std::string text;
    if (!gl.load_functions(text)) {
        return fail(init_code::GLEW, text);
    }
    // A library from an earlier init is reused. After a failure the handle is null again, so the
    // destructor skips it and a later init can retry.
    if (library_ == nullptr && FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        return fail(init_code::FREETYPE, "");
    }

    bool ok = false;
    const uint32_t vertex = gl.compile_shader(ShaderStage::VERTEX, VERTEX_SHADER, ok, text);
    if (!ok) {
        return fail(init_code::VERTEX_SHADER, text);
    }
    const uint32_t fragment = gl.compile_shader(ShaderStage::FRAGMENT, FRAGMENT_SHADER, ok, text);
    if (!ok) {
        return fail(init_code::FRAGMENT_SHADER, text);
    }
    program_ = gl.link_program(vertex, fragment, ok, text);
    if (!ok) {
        return fail(init_code::SHADER_PROGRAM_LINK, text);
    }
    if (!gl.validate_program(program_, text)) {
        return fail(init_code::SHADER_PROGRAM_VALID, text);
    }
    // Once linked, the program no longer needs its separate shader objects.
    gl.delete_shader(vertex);
    gl.delete_shader(fragment);

    attribute_coord_ = gl.attribute_location(program_, "coord");
    attribute_color_ = gl.attribute_location(program_, "color");
    uniform_texture_ = gl.uniform_location(program_, "texture");
    uniform_atlas_size_ = gl.uniform_location(program_, "atlassize");
    uniform_screen_size_ = gl.uniform_location(program_, "screensize");
    uniform_y_offset_ = gl.uniform_location(program_, "yoffset");
    uniform_font_region_ = gl.uniform_location(program_, "fontregion");
    // OpenGL reports -1 for a name that is not active in the linked program.
    if (attribute_coord_ == -1 || attribute_color_ == -1 || uniform_texture_ == -1 || uniform_atlas_size_ == -1 ||
        uniform_screen_size_ == -1 || uniform_y_offset_ == -1) {
        return fail(init_code::SHADER_VARS, "");
    }

    vertex_buffer_ = gl.create_buffer();
    atlas_ = gl.create_atlas(ATLAS_SIZE);

    if (fonts.normal.empty() || fonts.bold.empty()) {
        return fail(init_code::INVALID_FONTS, "");
    }
    // Needs the FreeType library and the atlas texture from the steps above, since it renders the
    // ASCII glyphs and uploads them.
    load_fonts(fonts);

    quads_.reserve(QUAD_RESERVE);
    ranges_.reserve(64);
    draw_ranges_.reserve(64);
    // load_fonts has just fixed the height of the glyph band, so the shelf has to be moved below
    // it before the first image is placed.
    clear_atlas();
    return InitError::ok();
}

void GraphicsGL::reinit() {
    const Constants& constants = Constants::get();
    const int16_t width = constants.get_uiwidth();
    const int16_t height = constants.get_uiheight();
    if (width != screen_width_ || height != screen_height_) {
        screen_width_ = width;
        screen_height_ = height;
        screen_ = Rectangle<int16_t>(0, width, 0, height);
    }

    GlBackend& gl = *backend_;
    gl.use_program(program_);
    // Sends the current band height, which is why the dirty flag can be dropped and flush need not
    // send it again.
    gl.set_uniform(uniform_font_region_, static_cast<int32_t>(band_limit_));
    font_region_dirty_ = false;
    gl.set_uniform(uniform_atlas_size_, static_cast<float>(ATLAS_SIZE), static_cast<float>(ATLAS_SIZE));
    gl.set_uniform(uniform_screen_size_, static_cast<float>(screen_width_), static_cast<float>(screen_height_));
    gl.set_vertex_layout(vertex_buffer_, attribute_coord_, attribute_color_);
    gl.enable_blending();
    gl.bind_atlas(atlas_, smooth);
    // Forgets the image placements, so each image is uploaded again at its next draw. Glyphs in
    // the band keep theirs.
    clear_atlas();
}

void GraphicsGL::begin_frame() {
    // Keeping the old quads lets flush show the last unlocked frame again.
    if (locked_) {
        return;
    }
    quads_.clear();
    ranges_.clear();
    // A range left open in the last frame must not carry over, as its start index refers to the
    // old list.
    range_open_ = false;
    range_start_ = 0;
}

void GraphicsGL::append(int16_t left, int16_t right, int16_t top, int16_t bottom, const Offset& tex,
                        const Color& color, float angle) {
    quads_.emplace_back(left, right, top, bottom, tex, color, angle);
}

void GraphicsGL::draw_placed(Offset tex, int16_t image_height, const Rectangle<int16_t>& rect, const Range& crop,
                             const Color& color, float angle) {
    // A doubled image takes two atlas rows per source row, so the crop counts twice in the atlas
    // but once on screen. For a 50-row image placed as 100 rows, a top crop of 5 moves tex.top by
    // 10 and the screen top by 5.
    const int32_t placed_height = tex.bottom - tex.top;
    int32_t factor = image_height > 0 ? placed_height / image_height : 1;
    if (factor < 2) {
        factor = 1;
    }
    tex.top = static_cast<int16_t>(tex.top + factor * crop.first());
    tex.bottom = static_cast<int16_t>(tex.bottom - factor * crop.second());
    append(rect.left(), rect.right(), static_cast<int16_t>(rect.top() + crop.first()),
           static_cast<int16_t>(rect.bottom() - crop.second()), tex, color, angle);
}

void GraphicsGL::draw(const NxBitmap& bitmap, const Rectangle<int16_t>& rect, const Range& crop, const Color& color,
                      float angle) {
    // Tested before the atlas lookup, so an invisible or off-screen image is neither decoded nor
    // uploaded.
    if (locked_ || color.a() <= 0.0f || !rect.overlaps(screen_)) {
        return;
    }
    const Offset tex = add_bitmap(bitmap);
    if (tex == Offset{}) {
        return;
    }
    draw_placed(tex, static_cast<int16_t>(bitmap.height()), rect, crop, color, angle);
}

void GraphicsGL::draw_pixels(uint64_t id, int16_t width, int16_t height, const uint8_t* pixels,
                             const Rectangle<int16_t>& rect, const Range& crop, const Color& color, float angle) {
    if (locked_ || color.a() <= 0.0f || !rect.overlaps(screen_)) {
        return;
    }
    // The pixels are read only when the id has no placement yet. Later calls with the same id show
    // the first upload, even if the pixels have changed.
    auto it = offsets_.find(id);
    const Offset tex = it != offsets_.end() ? it->second : upload_pixels(id, width, height, pixels);
    // An image the atlas cannot hold is left out rather than drawn as a flat box.
    if (tex == Offset{}) {
        return;
    }
    draw_placed(tex, height, rect, crop, color, angle);
}

void GraphicsGL::draw_rectangle(int16_t x, int16_t y, int16_t width, int16_t height, float r, float g, float b,
                                float a) {
    if (locked_) {
        return;
    }
    // The all-zero atlas rectangle puts the quad on row 0, which the fragment shader paints as
    // plain colour.
    append(x, static_cast<int16_t>(x + width), y, static_cast<int16_t>(y + height), Offset{}, Color(r, g, b, a),
           0.0f);
}

void GraphicsGL::draw_screen_fill(float r, float g, float b, float a) {
    if (locked_) {
        return;
    }
    append(0, screen_width_, 0, screen_height_, Offset{}, Color(r, g, b, a), 0.0f);
}

// Ranges are half-open indices into quads_: switched on at 10 quads and off after 3 more, it
// stores {10, 13}. Repeating the current state does nothing, so calls do not nest.
void GraphicsGL::set_additive(bool on) {
    if (on == range_open_) {
        return;
    }
    if (on) {
        range_open_ = true;
        range_start_ = quads_.size();
        return;
    }
    range_open_ = false;
    // A range that gained no quads is dropped, so flush never gets an empty stored range.
    if (range_start_ < quads_.size()) {
        ranges_.push_back({range_start_, quads_.size()});
    }
}

void GraphicsGL::print_frame_line() const {
    std::cout << "[GFXPROBE] frame=" << frames_ << " quads=" << quads_.size() << " additive_ranges=" << ranges_.size()
              << (range_open_ ? " (range still open at flush)" : "") << " atlas_used=" << used_fraction() * 100.0
              << "%" << " uploads/60f=" << uploads_ << " texels/60f=" << texels_ << " biggest_src=" << biggest_width_
              << "x" << biggest_height_ << " resets/60f=" << resets_window_ << " resets_total=" << resets_total_
              << std::endl;
}

// Draws the list without consuming it, so it can be called again for the same frame. Opacity below
// 1 darkens the result with a black quad over the whole screen: 0.25 gives that quad an alpha of
// 0.75.
void GraphicsGL::flush(float opacity) {
    if (gfx_debug_enabled()) {
        ++frames_;
        if (frames_ % 60 == 0) {
            print_frame_line();
            // These counters cover the last 60 frames, while frames_ and resets_total_ run on.
            uploads_ = 0;
            texels_ = 0;
            biggest_width_ = 0;
            biggest_height_ = 0;
            resets_window_ = 0;
        }
    }

    // Taken before the fade quad is added, so that an additive range still open ends ahead of it;
    // black added to the picture would darken nothing.
    const size_t drawn = quads_.size();
    const bool faded = opacity != 1.0f;
    if (faded) {
        append(0, screen_width_, 0, screen_height_, Offset{}, Color(0.0f, 0.0f, 0.0f, 1.0f - opacity), 0.0f);
    }

    GlBackend& gl = *backend_;
    // A glyph rendered since the last flush may have made the band grow. The shader must know the
    // new limit before it draws, or it would read those glyph rows as image colours.
    if (font_region_dirty_) {
        gl.use_program(program_);
        gl.set_uniform(uniform_font_region_, static_cast<int32_t>(band_limit_));
        font_region_dirty_ = false;
    }
    gl.clear_screen();
    gl.begin_vertices(vertex_buffer_, attribute_coord_, attribute_color_, quads_.data(),
                      quads_.size() * sizeof(Quad));

    const size_t count = quads_.size();
    if (ranges_.empty() && !range_open_) {
        if (count > 0) {
            gl.draw_quads(0, count);
        }
    } else {
        // Works on a copy, so closing an open range for drawing leaves the frame's own state
        // untouched.
        draw_ranges_.assign(ranges_.begin(), ranges_.end());
        if (range_open_ && range_start_ < drawn) {
            draw_ranges_.push_back({range_start_, drawn});
        }
        // h is the first quad not yet drawn. With 20 quads and the range {5, 8}, this draws 0 to 4
        // normally, 5 to 7 additively and 8 to 19 normally, which keeps the painting order.
        size_t h = 0;
        for (const AdditiveRange& range : draw_ranges_) {
            if (h < range.first) {
                gl.draw_quads(h, range.first - h);
            }
            gl.set_blend(BlendMode::ADDITIVE);
            gl.draw_quads(range.first, range.last - range.first);
            gl.set_blend(BlendMode::NORMAL);
            h = range.last;
        }
        if (h < count) {
            gl.draw_quads(h, count - h);
        }
    }

    gl.end_vertices(attribute_coord_, attribute_color_);
    if (faded) {
        // Takes the fade quad off again; otherwise a locked list would gain one more at each flush
        // and grow darker.
        quads_.pop_back();
    }
}

}  // namespace pq
