/*
 * Prepares a fresh renderer with a recording backend for each test, and reads the embedded fonts
 * without the renderer to give expected values.
 */
#include "render_fixture.h"

#include "app/core/constants.h"
#include "process_state.h"
#include "render/embedded_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>

namespace pq::test {

GraphicsGL::FontPaths default_font_paths() {
    GraphicsGL::FontPaths fonts;
    fonts.normal = "ROBOTO_REGULAR";
    fonts.bold = "ROBOTO_BOLD";
    fonts.hebrew = "NOTO_HEBREW";
    fonts.cjk = PQ_HOST_ROOT "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    fonts.emoji = PQ_HOST_ROOT "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    return fonts;
}

std::string embedded_bytes(const char* key, size_t count) {
    // The result is used unchecked, so key must name an embedded font.
    const EmbeddedFont* font = find_embedded_font(key);
    return std::string(reinterpret_cast<const char*>(font->data), std::min(count, font->size));
}

int embedded_advance(const char* key, uint32_t cp, int pixels) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    const EmbeddedFont* font = find_embedded_font(key);
    FT_Face face = nullptr;
    FT_New_Memory_Face(library, font->data, static_cast<FT_Long>(font->size), 0, &face);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    FT_Load_Char(face, cp, FT_LOAD_RENDER);
    // FreeType gives the advance in 64ths of a pixel: 704 >> 6 is 11 pixels.
    const int advance = static_cast<int>(face->glyph->advance.x >> 6);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return advance;
}

void RenderTest::SetUp() {
    // The view geometry and the renderer as a fresh process has them.
    renew<Constants>();
    renew<GraphicsGL>();
    auto backend = std::make_unique<RecordingGlBackend>();
    // The plain pointer is taken before the move hands ownership to the renderer; it is valid only
    // while the renderer keeps this backend.
    backend_ = backend.get();
    GraphicsGL::get().set_backend(std::move(backend));
}

bool RenderTest::start(const GraphicsGL::FontPaths& fonts) {
    const InitError result = GraphicsGL::get().init(fonts);
    if (result.failed()) {
        return false;
    }
    // Runs only after init has succeeded, so a false result means that reinit was not called.
    GraphicsGL::get().reinit();
    return true;
}

}  // namespace pq::test
