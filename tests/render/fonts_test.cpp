/*
 * Checks how fonts reach the renderer: faces are found by embedded key or file path and rendered
 * into slots, with their glyphs in a band of the atlas above the images. Characters outside the
 * initial set are rendered when first asked for, from the slot's own face or a fallback, and then
 * cached. Colour pictographs are stored among the images instead, so an atlas reset drops them.
 * The last test makes steps of init() fail one at a time and reads the error.
 */
#include "render/embedded_fonts.h"
#include "render/graphics_gl.h"

#include "../support/app_temp_dir.h"
#include "../support/render_fixture.h"
#include "nxwrite/utf8_path.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace pq {
namespace {

using test::embedded_advance;
using test::embedded_bytes;
using test::RenderTest;
using Glyph = GraphicsGL::Glyph;

constexpr uint32_t ALEF = 0x05D0;
// Lies above 0xFFFF, so character codes need more than 16 bits.
constexpr uint32_t GRINNING = 0x1F600;

TEST(EmbeddedFontTest, KeysAreExactAndCaseSensitive) {
    for (const char* key : {"ROBOTO_REGULAR", "ROBOTO_BOLD", "NOTO_HEBREW"}) {
        const EmbeddedFont* font = find_embedded_font(key);
        ASSERT_NE(font, nullptr) << key;
        EXPECT_GT(font->size, 10000u) << key;
        // A TrueType file starts with the version 1.0 tag.
        EXPECT_EQ(font->data[0], 0x00) << key;
        EXPECT_EQ(font->data[1], 0x01) << key;
    }
    // The lookup neither folds case nor trims, so a lower-case key or a trailing space finds
    // nothing.
    EXPECT_EQ(find_embedded_font("roboto_bold"), nullptr);
    EXPECT_EQ(find_embedded_font("ROBOTO_BOLD "), nullptr);
    EXPECT_EQ(find_embedded_font(""), nullptr);
}

TEST_F(RenderTest, SlotsLoadTheirAsciiIntoTheBand) {
    ASSERT_TRUE(start(test::default_font_paths()));
    const int16_t band = gl().font_region();
    for (int slot = 0; slot < 10; ++slot) {
        const auto& font = gl().font_slot(slot);
        EXPECT_GT(font.height, 0) << slot;
        // The result is cut to a whole number: a height of 10 gives 14.5 and so 14.
        EXPECT_EQ(font.line_height(), static_cast<int16_t>(font.height * 1.35 + 1));
        const Glyph a = gl().get_glyph(slot, 'A');
        EXPECT_GT(a.advance_x, 0);
        EXPECT_EQ(a.color, 0);
        // Row 0 of the atlas stays free of glyphs; the band starts at row 1.
        EXPECT_GE(a.atlas.top, 1);
        EXPECT_LE(a.atlas.bottom, band);
    }
    // Larger pixel heights give taller slots.
    EXPECT_GT(gl().font_slot(8).height, gl().font_slot(0).height);
    EXPECT_EQ(gl().get_glyph(1, 'W').advance_x, embedded_advance("ROBOTO_BOLD", 'W', 11));
    EXPECT_EQ(gl().get_glyph(0, 'W').advance_x, embedded_advance("ROBOTO_REGULAR", 'W', 11));
    // Every band upload is one byte per pixel above the first shelf.
    for (const auto& upload : backend().uploads) {
        EXPECT_EQ(upload.format, PixelFormat::RED);
        EXPECT_LE(upload.y + upload.h, band);
        EXPECT_GE(upload.y, 1);
    }
    // The first image shelf begins where the band ends.
    EXPECT_EQ(gl().shelf().y, band);
}

TEST_F(RenderTest, EmptyRegularOrBoldFaceFailsWithFontError) {
    auto fonts = test::default_font_paths();
    // A face left out stops init() with an error, while a name that is not found only leaves its
    // slots empty, as the next test shows.
    fonts.bold.clear();
    const InitError result = gl().init(fonts);
    EXPECT_EQ(result.code, init_code::INVALID_FONTS);
}

TEST_F(RenderTest, UnknownFaceLeavesItsSlotsEmpty) {
    auto fonts = test::default_font_paths();
    fonts.bold = "roboto_bold";
    ASSERT_TRUE(start(fonts));
    EXPECT_EQ(gl().font_slot(1).height, 0);
    EXPECT_TRUE(gl().font_slot(1).face.empty());
    // Height 0 still gives 0 * 1.35 + 1 = 1.
    EXPECT_EQ(gl().font_slot(1).line_height(), 1);
    EXPECT_TRUE(gl().get_glyph(1, 'A').empty());
    EXPECT_GT(gl().font_slot(0).height, 0);
}

TEST_F(RenderTest, FontFilesOpenByTheirUtf8Path) {
    test::AppTempDir dir;
    const std::filesystem::path regular = dir.path() / utf8_path("Schrift \xc3\xa9.ttf");
    const std::filesystem::path hebrew = dir.path() / utf8_path("\xe5\xad\x97\xe4\xbd\x93 \xe2\x9c\x93.ttf");
    test::write_file(regular, embedded_bytes("ROBOTO_REGULAR"));
    test::write_file(hebrew, embedded_bytes("NOTO_HEBREW"));
    auto fonts = test::default_font_paths();
    // Paths are handed over as UTF-8 text, whereas path::string() would give an encoding that
    // depends on the platform.
    fonts.normal = utf8_text(regular);
    fonts.hebrew = utf8_text(hebrew);
    ASSERT_TRUE(start(fonts));

    EXPECT_EQ(gl().font_slot(0).face, fonts.normal);
    // The files are copies of the embedded faces, so an equal advance shows that the file was read
    // and scaled alike.
    EXPECT_EQ(gl().get_glyph(0, 'W').advance_x, embedded_advance("ROBOTO_REGULAR", 'W', 11));
    // Characters outside the strip are rendered later, from the slot's own
    // file and from a fallback file.
    const Glyph e_acute = gl().get_glyph(0, 0x00E9);
    EXPECT_EQ(e_acute.advance_x, embedded_advance("ROBOTO_REGULAR", 0x00E9, 11));
    EXPECT_GT(e_acute.width, 0);
    const Glyph alef = gl().get_glyph(0, ALEF);
    EXPECT_EQ(alef.advance_x, embedded_advance("NOTO_HEBREW", ALEF, 11));
    EXPECT_GT(alef.width, 0);
}

TEST_F(RenderTest, UnreadableFontFilesLeaveTheirSlotEmpty) {
    test::AppTempDir dir;
    test::write_file("empty.ttf", "");
    test::write_file("text.ttf", "not a font, only some text");
    // The table directory promises tables whose entries are cut off.
    test::write_file("cut.ttf", embedded_bytes("ROBOTO_REGULAR", 20));
    // A path that exists but is not a regular file.
    std::filesystem::create_directory("folder.ttf");
    ASSERT_TRUE(start(test::default_font_paths()));
    for (const char* name : {"missing.ttf", "empty.ttf", "text.ttf", "cut.ttf", "folder.ttf"}) {
        // start() gives slot 9 a usable font, so height 0 afterwards means that a failed load
        // empties the slot and does not keep the former face.
        EXPECT_FALSE(gl().load_font(name, 9, 0, 11)) << name;
        EXPECT_EQ(gl().font_slot(9).height, 0) << name;
        EXPECT_TRUE(gl().font_slot(9).face.empty()) << name;
        EXPECT_TRUE(gl().get_glyph(9, 'A').empty()) << name;
    }
    // The same files as fallbacks are passed over.
    auto fonts = test::default_font_paths();
    fonts.hebrew = "text.ttf";
    fonts.cjk = "cut.ttf";
    fonts.emoji = "empty.ttf";
    ASSERT_TRUE(start(fonts));
    EXPECT_FALSE(gl().has_emoji_face());
    const Glyph alef = gl().get_glyph(0, ALEF);
    const Glyph missing = gl().get_glyph(0, 0x05D1);
    // Two different letters with the same advance point to the shared missing glyph, as none of
    // the fallback files is a usable font.
    EXPECT_EQ(alef.advance_x, missing.advance_x);
}

TEST_F(RenderTest, HebrewComesFromTheFallbackFace) {
    ASSERT_TRUE(start(test::default_font_paths()));
    const Glyph alef = gl().get_glyph(0, ALEF);
    EXPECT_EQ(alef.advance_x, embedded_advance("NOTO_HEBREW", ALEF, 11));
    EXPECT_GT(alef.width, 0);
    EXPECT_EQ(alef.color, 0);
    EXPECT_LE(alef.atlas.bottom, gl().font_region());

    // Cached: asking again uploads nothing.
    const size_t uploads = backend().uploads.size();
    gl().get_glyph(0, ALEF);
    EXPECT_EQ(backend().uploads.size(), uploads);
}

TEST_F(RenderTest, MissingCharacterUsesTheMissingGlyphShape) {
    auto fonts = test::default_font_paths();
    fonts.hebrew.clear();
    fonts.cjk.clear();
    ASSERT_TRUE(start(fonts));
    const Glyph alef = gl().get_glyph(0, ALEF);
    // The missing glyph has an advance of its own, so an unknown character still moves the text
    // on.
    EXPECT_GT(alef.advance_x, 0);
    const Glyph other = gl().get_glyph(0, 0x05D1);
    EXPECT_EQ(other.advance_x, alef.advance_x);
}

TEST_F(RenderTest, PictographIsPlacedOncePerSlotInItsOwnBox) {
    ASSERT_TRUE(start(test::default_font_paths()));
    if (!gl().has_emoji_face()) {
        GTEST_SKIP() << "no colour emoji face on this system";
    }
    const size_t before = backend().uploads.size();
    const Glyph small = gl().get_glyph(0, GRINNING);
    const Glyph large = gl().get_glyph(8, GRINNING);
    gl().get_glyph(8, GRINNING);
    // Three requests make two uploads: one box for each slot, while the repeat comes from the
    // cache.
    ASSERT_EQ(backend().uploads.size(), before + 2);
    EXPECT_EQ(backend().uploads.back().format, PixelFormat::BGRA);
    EXPECT_EQ(small.color, 1);
    EXPECT_EQ(small.advance_x, gl().font_slot(0).height + 2);
    EXPECT_EQ(large.advance_x, gl().font_slot(8).height + 2);
    // Colour glyphs are BGRA like the images and lie below the band, which holds one byte per
    // pixel.
    EXPECT_GE(small.atlas.top, gl().font_region());
    EXPECT_NE(small.atlas, large.atlas);
}

TEST_F(RenderTest, AtlasResetDropsColourGlyphsOnly) {
    ASSERT_TRUE(start(test::default_font_paths()));
    gl().get_glyph(0, ALEF);
    gl().get_glyph(0, GRINNING);
    gl().clear_atlas();
    const size_t before = backend().uploads.size();
    gl().get_glyph(0, ALEF);
    EXPECT_EQ(backend().uploads.size(), before);
    gl().get_glyph(0, GRINNING);
    // Without a colour face the character was rendered into the band, which the reset leaves
    // alone, so nothing is uploaded again.
    EXPECT_EQ(backend().uploads.size(), before + (gl().has_emoji_face() ? 1u : 0u));
}

TEST_F(RenderTest, PictographWithoutEmojiFaceFallsBackToMonochrome) {
    auto fonts = test::default_font_paths();
    fonts.emoji.clear();
    ASSERT_TRUE(start(fonts));
    const Glyph glyph = gl().get_glyph(0, GRINNING);
    EXPECT_EQ(glyph.color, 0);
}

TEST_F(RenderTest, GlyphsAddedLaterNeverReachTheImages) {
    ASSERT_TRUE(start(test::default_font_paths()));
    const int16_t band_before = gl().font_region();
    std::vector<uint8_t> pixels(16 * 16 * 4, 0xFF);
    gl().upload_pixels(1, 16, 16, pixels.data());
    ASSERT_NE(gl().find_offset(1), nullptr);

    // A large slot loaded late, then many run-time glyphs in it.
    ASSERT_TRUE(gl().load_font("ROBOTO_REGULAR", 9, 0, 90));
    // So many glyphs at pixel height 90 need more rows than the band has left, which makes it grow
    // into the image area.
    for (uint32_t cp = 0x4E00; cp < 0x4E00 + 120; ++cp) {
        gl().get_glyph(9, cp);
    }
    const int16_t band_after = gl().font_region();
    EXPECT_GT(band_after, band_before);
    // The image placed before the band grew is placed again below it.
    EXPECT_EQ(gl().find_offset(1), nullptr);
    const auto offset = gl().upload_pixels(1, 16, 16, pixels.data());
    // Greater and not equal, because the image's border row comes first.
    EXPECT_GT(offset.top, band_after);
    for (const auto& upload : backend().uploads) {
        if (upload.format == PixelFormat::RED) {
            EXPECT_LE(upload.y + upload.h, band_after);
        }
    }
    // The shader learns the new band bottom at the next flush.
    gl().begin_frame();
    gl().flush(1.0f);
    EXPECT_EQ(backend().font_region, band_after);
}

TEST_F(RenderTest, InitErrorsCarryTheirCodeAndDetail) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas capture nothing.
        void (*arrange)(test::RecordingGlBackend&);
        int32_t code;
        const char* detail;
    };
    // Each row breaks one thing and names the code that init() must return for it. A missing
    // yoffset is an error, while a missing fontregion still ends in success.
    const Case cases[] = {
        {"GLEW", [](test::RecordingGlBackend& b) { b.fail_functions = true; }, init_code::GLEW, "Missing GL version"},
        {"vertex", [](test::RecordingGlBackend& b) { b.fail_vertex = true; }, init_code::VERTEX_SHADER, "vertex log"},
        {"fragment", [](test::RecordingGlBackend& b) { b.fail_fragment = true; }, init_code::FRAGMENT_SHADER,
         "fragment log"},
        {"link", [](test::RecordingGlBackend& b) { b.fail_link = true; }, init_code::SHADER_PROGRAM_LINK, "link log"},
        {"validate", [](test::RecordingGlBackend& b) { b.fail_validate = true; }, init_code::SHADER_PROGRAM_VALID,
         "validate log"},
        {"variable", [](test::RecordingGlBackend& b) { b.missing_name = "yoffset"; }, init_code::SHADER_VARS, ""},
        {"font region may be missing", [](test::RecordingGlBackend& b) { b.missing_name = "fontregion"; },
         init_code::SUCCESS, ""},
    };
    for (const Case& c : cases) {
        auto backend = std::make_unique<test::RecordingGlBackend>();
        // The backend is prepared before the renderer takes it over, since init() then runs
        // against it.
        c.arrange(*backend);
        gl().set_backend(std::move(backend));
        const InitError result = gl().init(test::default_font_paths());
        EXPECT_EQ(result.code, c.code) << c.name;
        EXPECT_STREQ(result.detail, c.detail) << c.name;
    }
}

}  // namespace
}  // namespace pq
