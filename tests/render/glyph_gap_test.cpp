#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/window.h"
#include "render/graphics_gl.h"
#include "render/text.h"

#include "../support/render_atlas_readback.h"
#include "../support/app_temp_dir.h"
#include "../support/process_state.h"
#include "../support/render_fixture.h"
#include "../support/render_gl_driver.h"
#include "../support/render_recording_backend.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pq {
namespace glyph_gap {

// A channel above this is a lit pixel: the text is white on black, and
// nothing but text is drawn.
constexpr int LIT = 8;

// One glyph as the frame drew it: its box on the screen (UI units) and in
// the atlas, and the atlas texels of that box, read back from the driver.
struct DrawnGlyph {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    GraphicsGL::Offset atlas;
    bool colour = false;
    std::vector<uint8_t> bgra;

    // The glyph's own ink at an atlas texel of its box: coverage in the red
    // channel in the glyph band, alpha among the images.
    bool inked(int u, int v) const {
        const int w = atlas.right - atlas.left;
        const size_t i = (static_cast<size_t>(v - atlas.top) * w + (u - atlas.left)) * 4;
        return bgra[colour ? i + 3 : i + 2] > 0;
    }

    bool has_ink() const {
        for (int v = atlas.top; v < atlas.bottom; ++v) {
            for (int u = atlas.left; u < atlas.right; ++u) {
                if (inked(u, v)) {
                    return true;
                }
            }
        }
        return false;
    }
};

// The textured quads of the frame: every glyph the texts put in it.
std::vector<DrawnGlyph> drawn_glyphs() {
    std::vector<DrawnGlyph> glyphs;
    const int16_t band = GraphicsGL::get().font_region();
    for (const Quad& quad : GraphicsGL::get().quads()) {
        const Quad::Vertex& top_left = quad.vertices[0];
        const Quad::Vertex& bottom_right = quad.vertices[2];
        if (top_left.v == 0) {
            continue;
        }
        DrawnGlyph glyph;
        glyph.left = top_left.x;
        glyph.right = bottom_right.x;
        glyph.top = top_left.y;
        glyph.bottom = bottom_right.y;
        glyph.atlas = GraphicsGL::Offset{top_left.u, bottom_right.u, top_left.v, bottom_right.v};
        glyph.colour = glyph.atlas.top >= band;
        glyph.bgra = test::atlas_texels(glyph.atlas);
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

// Whether a lit frame-buffer pixel can come from the glyph: the pixel lies
// in the glyph's box scaled to the screen and grown by one pixel for the
// rounding of its edges, and the texels the linear filter reads at the
// pixel's centre, one texel further for the same rounding, hold ink of the
// glyph itself. A pixel that only a neighbour's ink explains is a stray
// stroke.
bool explains(const DrawnGlyph& glyph, int px, int py, float scale) {
    const float x = (static_cast<float>(px) + 0.5f) / scale;
    const float y = (static_cast<float>(py) + 0.5f) / scale;
    const float slack = 1.0f / scale;
    if (x < glyph.left - slack || x > glyph.right + slack || y < glyph.top - slack || y > glyph.bottom + slack) {
        return false;
    }
    const float width = static_cast<float>(glyph.right - glyph.left);
    const float height = static_cast<float>(glyph.bottom - glyph.top);
    const float u = glyph.atlas.left + (x - glyph.left) * (glyph.atlas.right - glyph.atlas.left) / width;
    const float v = glyph.atlas.top + (y - glyph.top) * (glyph.atlas.bottom - glyph.atlas.top) / height;
    // The filter reads the texels whose centres are less than one texel
    // away; a second texel of reach covers the edge's rounding.
    const int u0 = std::max<int>(glyph.atlas.left, static_cast<int>(std::floor(u - 0.5f)) - 1);
    const int u1 = std::min<int>(glyph.atlas.right - 1, static_cast<int>(std::floor(u - 0.5f)) + 2);
    const int v0 = std::max<int>(glyph.atlas.top, static_cast<int>(std::floor(v - 0.5f)) - 1);
    const int v1 = std::min<int>(glyph.atlas.bottom - 1, static_cast<int>(std::floor(v - 0.5f)) + 2);
    for (int tv = v0; tv <= v1; ++tv) {
        for (int tu = u0; tu <= u1; ++tu) {
            if (glyph.inked(tu, tv)) {
                return true;
            }
        }
    }
    return false;
}

// Each case starts the renderer as a fresh process has it: either in a real
// game window at the UI scale most players have (1600 x 900 on a 1920 x 1080
// desktop, a logical view of 1280 x 720 scaled by 1.25, drawn with linear
// filtering), or on the recording layer, which keeps every upload.
class GlyphGap : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<test::AppTempDir>();
        // The renderer may hold the recording layer of an earlier case.
        test::renew<Configuration>();
        test::renew<Constants>();
        test::renew<GraphicsGL>();
        test::renew<Window>();
    }

    void TearDown() override {
        Window::get().release();
        test::renew<GraphicsGL>();
        test::renew<Constants>();
        test::renew<Configuration>();
        dir_.reset();
    }

    // A skip here ends only this helper, so callers end the case too:
    // ASSERT_NO_FATAL_FAILURE(start_window()); if (IsSkipped()) return;
    void start_window() {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no X display";
        }
        Configuration::get().set_desktop_width(1920);
        Configuration::get().set_desktop_height(1080);
        const InitError result = Window::get().init();
        test::keep_gl_driver_loaded();
        ASSERT_EQ(result.code, 0) << result.detail;
        Constants& constants = Constants::get();
        if (constants.get_uiscale() != 1.25f) {
            // A monitor of another size: the same view, set directly.
            constants.set_viewwidth(1600);
            constants.set_viewheight(900);
            constants.set_uiscale(1.25f);
            Window::get().check_events();
        }
        ASSERT_EQ(constants.get_uiwidth(), 1280);
        ASSERT_TRUE(GraphicsGL::get().smooth) << "a scaled view is drawn with linear filtering";
        if (!GLEW_VERSION_4_5 && !GLEW_ARB_get_texture_sub_image) {
            GTEST_SKIP() << "the driver cannot read a texture rectangle back";
        }
    }

    // The renderer on a recording layer that keeps the uploaded texels.
    test::RecordingGlBackend& start_recording() {
        auto backend = std::make_unique<test::RecordingGlBackend>();
        backend->keep_pixels = true;
        test::RecordingGlBackend& recording = *backend;
        GraphicsGL::get().set_backend(std::move(backend));
        EXPECT_FALSE(GraphicsGL::get().init(test::default_font_paths()).failed());
        GraphicsGL::get().reinit();
        return recording;
    }

    // Draws the lines one below the other in white, one frame, and checks
    // the frame read back: every lit pixel comes from the glyph drawn there,
    // and every glyph with ink shows.
    void expect_only_own_ink(const std::vector<Text>& lines) {
        Window::get().begin();
        int16_t y = 40;
        for (const Text& line : lines) {
            line.draw(DrawParams(Point<int16_t>(40, y)));
            y = static_cast<int16_t>(y + 40);
        }
        const std::vector<DrawnGlyph> glyphs = drawn_glyphs();
        ASSERT_FALSE(glyphs.empty());
        GraphicsGL::get().flush(1.0f);

        int fw = 0;
        int fh = 0;
        glfwGetFramebufferSize(Window::get().game_window(), &fw, &fh);
        std::vector<uint8_t> rgba(static_cast<size_t>(fw) * fh * 4);
        GraphicsGL::get().backend().read_pixels(fw, fh, rgba.data());
        Window::get().end();
        const float scale = static_cast<float>(fw) / Constants::get().get_uiwidth();
        ASSERT_EQ(scale, 1.25f);

        std::vector<bool> shown(glyphs.size(), false);
        int stray = 0;
        std::string first_stray;
        for (int py = 0; py < fh; ++py) {
            for (int px = 0; px < fw; ++px) {
                const uint8_t* p = rgba.data() + (static_cast<size_t>(fh - 1 - py) * fw + px) * 4;
                if (std::max({p[0], p[1], p[2]}) <= LIT) {
                    continue;
                }
                bool explained = false;
                for (size_t i = 0; i < glyphs.size(); ++i) {
                    if (explains(glyphs[i], px, py, scale)) {
                        explained = true;
                        shown[i] = true;
                    }
                }
                if (!explained && stray++ == 0) {
                    first_stray = std::to_string(px) + "," + std::to_string(py);
                }
            }
        }
        EXPECT_EQ(stray, 0) << "lit pixels no glyph's own ink explains, the first at frame pixel " << first_stray;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            if (glyphs[i].has_ink()) {
                EXPECT_TRUE(shown[i]) << "glyph at " << glyphs[i].left << "," << glyphs[i].top << " is not drawn";
            }
        }
    }

    std::unique_ptr<test::AppTempDir> dir_;
};

// The pre-packed strips of printable ASCII, in every slot.
TEST_F(GlyphGap, AsciiStripsShowNoStrokesOfTheirNeighbours) {
    ASSERT_NO_FATAL_FAILURE(start_window());
    if (IsSkipped()) {
        return;
    }
    std::vector<Text> lines;
    for (int slot = Text::REGULAR_11; slot <= Text::REGULAR_10; ++slot) {
        lines.emplace_back(static_cast<Text::Font>(slot), Text::LEFT, Text::WHITE,
                           "|Adventurer 34| {Wolf} @Bb ~Mm_ `Qq$ #Zz[ ]Ee%");
    }
    expect_only_own_ink(lines);
}

// Glyphs the cache renders at their first use, next to each other: from the
// slot's own face, the Hebrew and CJK fallbacks, and colour pictographs
// among the images.
TEST_F(GlyphGap, CachedGlyphsShowNoStrokesOfTheirNeighbours) {
    ASSERT_NO_FATAL_FAILURE(start_window());
    if (IsSkipped()) {
        return;
    }
    std::vector<Text> lines;
    for (Text::Font slot : {Text::REGULAR_12, Text::BOLD_15, Text::REGULAR_18}) {
        lines.emplace_back(slot, Text::LEFT, Text::WHITE,
                           "\xC3\xA9\xC3\xBC\xC3\xB1\xC3\x86\xC3\x98\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE5\x9B\xBD");
        lines.emplace_back(slot, Text::LEFT, Text::WHITE, "\xD7\x90\xD7\x91\xD7\x92\xD7\x93\xD7\xA9");
        lines.emplace_back(slot, Text::LEFT, Text::WHITE,
                           "\xF0\x9F\x98\x80\xF0\x9F\x8C\xB2\xE2\x9A\x94\xF0\x9F\x8D\x8E");
    }
    expect_only_own_ink(lines);
}

// The atlas as the uploads left it: the last value written to each texel
// (any channel of an image texel), and no entry where nothing was written.
class AtlasReplay {
public:
    explicit AtlasReplay(const std::vector<test::RecordingGlBackend::Upload>& uploads) {
        for (const auto& upload : uploads) {
            const size_t texel = upload.format == PixelFormat::BGRA ? 4 : 1;
            for (int32_t y = 0; y < upload.h; ++y) {
                for (int32_t x = 0; x < upload.w; ++x) {
                    const uint8_t* p = upload.pixels.data() + (static_cast<size_t>(y) * upload.w + x) * texel;
                    uint8_t value = 0;
                    for (size_t c = 0; c < texel; ++c) {
                        value = static_cast<uint8_t>(value | p[c]);
                    }
                    texels_[key(upload.x + x, upload.y + y)] = value;
                }
            }
        }
    }

    // True when the texel was written and written transparent.
    bool clear(int32_t x, int32_t y) const {
        auto it = texels_.find(key(x, y));
        return it != texels_.end() && it->second == 0;
    }

private:
    static int64_t key(int32_t x, int32_t y) { return int64_t{y} * GraphicsGL::ATLAS_SIZE + x; }

    std::unordered_map<int64_t, uint8_t> texels_;
};

// Every glyph in the atlas, however it came there, has a ring of transparent
// texels around its box inside the atlas: the texels the linear filter reads
// beside the box at any scale. A slot of large glyphs fills band rows past
// their end, so the cells that go to the next row are checked too.
TEST_F(GlyphGap, EveryGlyphHasATransparentRingInTheAtlas) {
    test::RecordingGlBackend& recording = start_recording();
    GraphicsGL& gl = GraphicsGL::get();
    ASSERT_TRUE(gl.load_font("ROBOTO_REGULAR", Text::REGULAR_10, 0, 90));
    std::vector<uint32_t> cached;
    for (uint32_t cp = 0x4E00; cp < 0x4E00 + 120; ++cp) {
        cached.push_back(cp);
    }
    // Images beside the pictographs, with opaque edges; the pictographs come
    // last, after the band has grown, which drops them.
    const std::vector<uint8_t> opaque(24 * 24 * 4, 0xFF);
    gl.exclude_from_upscale(1);
    gl.upload_pixels(1, 24, 24, opaque.data());
    cached.insert(cached.end(), {0x00E9, 0x00C6, 0x05D0, 0x05D1, 0x1F600, 0x1F332, 0x2694});
    for (uint32_t cp : cached) {
        gl.get_glyph(Text::REGULAR_12, cp);
        gl.get_glyph(Text::REGULAR_10, cp);
    }
    gl.exclude_from_upscale(2);
    gl.upload_pixels(2, 24, 24, opaque.data());

    const AtlasReplay atlas(recording.uploads);
    for (int slot = 0; slot < static_cast<int>(GraphicsGL::FONT_SLOTS); ++slot) {
        for (const auto& [cp, glyph] : gl.font_slot(slot).glyphs) {
            const GraphicsGL::Offset& box = glyph.atlas;
            if (box.right <= box.left || box.bottom <= box.top) {
                continue;
            }
            ASSERT_GE(box.left, 1) << slot << " U+" << std::hex << cp;
            ASSERT_GE(box.top, 1) << slot << " U+" << std::hex << cp;
            ASSERT_LE(box.right, GraphicsGL::ATLAS_SIZE - 1) << slot << " U+" << std::hex << cp;
            ASSERT_LE(box.bottom, GraphicsGL::ATLAS_SIZE - 1) << slot << " U+" << std::hex << cp;
            int open = 0;
            for (int32_t x = box.left - 1; x <= box.right; ++x) {
                for (int32_t y = box.top - 1; y <= box.bottom; ++y) {
                    const bool ring = x < box.left || x >= box.right || y < box.top || y >= box.bottom;
                    open += ring && !atlas.clear(x, y) ? 1 : 0;
                }
            }
            EXPECT_EQ(open, 0) << "ring texels not written transparent around slot " << slot << " U+" << std::hex
                               << cp << (glyph.color != 0 ? " (colour)" : "");
        }
    }
    // The colour path was among the glyphs checked.
    if (gl.has_emoji_face()) {
        const auto& glyphs = gl.font_slot(Text::REGULAR_12).glyphs;
        const auto grinning = glyphs.find(0x1F600);
        ASSERT_NE(grinning, glyphs.end());
        EXPECT_EQ(grinning->second.color, 1);
    }
}

}  // namespace glyph_gap
}  // namespace pq
