#include "app/core/constants.h"
#include "platform/wide_text_win32.h"
#include "render/graphics_gl.h"

#include "../support/app_temp_dir.h"
#include "../support/process_state.h"
#include "../support/render_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace pq {
namespace {

using Glyph = GraphicsGL::Glyph;
using test::embedded_advance;
using test::embedded_bytes;

constexpr uint32_t E_ACUTE = 0x00E9;
constexpr uint32_t ALEF = 0x05D0;
constexpr uint32_t GRINNING = 0x1F600;

// Font files named as a user's font folder may name them: in ASCII, in the
// ANSI code page of a Western system, and outside every ANSI code page.
const char* const FONT_NAMES[] = {"plain.ttf", "Schrift \xc3\xa9.ttf", "\xe5\xad\x97\xe4\xbd\x93 \xe2\x9c\x93.ttf"};

std::filesystem::path path_of(const std::string& utf8) {
    return std::filesystem::path(platform::widen(utf8).value());
}

std::string text_of(const std::filesystem::path& path) {
    return platform::narrow(path.wstring());
}

// The renderer on a recording backend, started with font files in a
// temporary folder, as the client starts it from the font settings.
class FontPathWide : public ::testing::Test {
protected:
    void TearDown() override {
        // The kept emoji face holds its file open; a fresh renderer lets
        // the folder go.
        test::renew<GraphicsGL>();
    }

    bool start(const GraphicsGL::FontPaths& fonts) {
        test::renew<Constants>();
        test::renew<GraphicsGL>();
        auto backend = std::make_unique<test::RecordingGlBackend>();
        backend_ = backend.get();
        gl().set_backend(std::move(backend));
        if (gl().init(fonts).failed()) {
            return false;
        }
        gl().reinit();
        return true;
    }

    // Writes bytes to a file of the folder under a UTF-8 name; its UTF-8 path.
    std::string put_file(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = dir.path() / path_of(name);
        test::write_file(path, bytes);
        return text_of(path);
    }

    GraphicsGL& gl() { return GraphicsGL::get(); }

    test::AppTempDir dir;
    test::RecordingGlBackend* backend_ = nullptr;
};

TEST_F(FontPathWide, FontFilesOpenUnderEveryName) {
    for (const char* name : FONT_NAMES) {
        SCOPED_TRACE(name);
        // In a folder of the same name, as a user's folder may be named.
        const std::string folder = std::string(name).substr(0, std::strlen(name) - 4);
        std::filesystem::create_directory(dir.path() / path_of(folder));
        auto fonts = test::default_font_paths();
        fonts.normal = put_file(folder + "/" + name, embedded_bytes("ROBOTO_REGULAR"));
        fonts.bold = put_file(folder + "/bold " + name, embedded_bytes("ROBOTO_BOLD"));
        fonts.hebrew = put_file(folder + "/hebrew " + name, embedded_bytes("NOTO_HEBREW"));
        ASSERT_TRUE(start(fonts));

        // The ASCII strips come from the files, at the embedded faces' metrics.
        EXPECT_EQ(gl().font_slot(0).face, fonts.normal);
        EXPECT_EQ(gl().font_slot(1).face, fonts.bold);
        for (int slot = 0; slot < 10; ++slot) {
            EXPECT_GT(gl().font_slot(slot).height, 0) << slot;
        }
        EXPECT_EQ(gl().get_glyph(0, 'W').advance_x, embedded_advance("ROBOTO_REGULAR", 'W', 11));
        EXPECT_EQ(gl().get_glyph(1, 'W').advance_x, embedded_advance("ROBOTO_BOLD", 'W', 11));
        EXPECT_FALSE(backend_->uploads.empty());

        // Characters outside the strip open the slot's file again, and the
        // fallback file, when they are first drawn.
        const size_t before = backend_->uploads.size();
        const Glyph e_acute = gl().get_glyph(0, E_ACUTE);
        EXPECT_EQ(e_acute.advance_x, embedded_advance("ROBOTO_REGULAR", E_ACUTE, 11));
        EXPECT_GT(e_acute.width, 0);
        const Glyph alef = gl().get_glyph(0, ALEF);
        EXPECT_EQ(alef.advance_x, embedded_advance("NOTO_HEBREW", ALEF, 11));
        EXPECT_GT(alef.width, 0);
        EXPECT_EQ(backend_->uploads.size(), before + 2);
    }
}

// The emoji face stays open for the renderer's life: its bytes must too.
TEST_F(FontPathWide, EmojiFaceFromAWideNameDrawsColourGlyphs) {
    const std::filesystem::path system_emoji = path_of(test::default_font_paths().emoji);
    if (!std::filesystem::exists(system_emoji)) {
        GTEST_SKIP() << "no colour emoji font on this system";
    }
    auto fonts = test::default_font_paths();
    fonts.emoji = put_file(FONT_NAMES[2], test::read_file(system_emoji));
    ASSERT_TRUE(start(fonts));
    if (!gl().has_emoji_face()) {
        GTEST_SKIP() << "this FreeType cannot draw the colour emoji font";
    }
    const size_t before = backend_->uploads.size();
    const Glyph small = gl().get_glyph(0, GRINNING);
    const Glyph large = gl().get_glyph(8, GRINNING);
    EXPECT_EQ(small.color, 1);
    EXPECT_EQ(large.color, 1);
    ASSERT_EQ(backend_->uploads.size(), before + 2);
    EXPECT_EQ(backend_->uploads.back().format, PixelFormat::BGRA);
}

}  // namespace
}  // namespace pq
