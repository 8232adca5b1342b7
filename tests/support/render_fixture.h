#pragma once

#include "render/graphics_gl.h"
#include "render_recording_backend.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace pq::test {

// The font settings of a fresh Settings file, with the fallbacks pointing at
// the Debian font files.
GraphicsGL::FontPaths default_font_paths();

// The first bytes of an embedded face (all of it when count is larger), as
// a font file written from it holds them.
std::string embedded_bytes(const char* key, size_t count = SIZE_MAX);

// Advance in whole pixels of a code point in an embedded face at a pixel
// height, read by FreeType directly: what the renderer's glyph must match.
int embedded_advance(const char* key, uint32_t cp, int pixels);

// Installs a recording backend into a fresh renderer singleton (with the
// default view geometry) and starts it as the window would: init, then reinit.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Starts the renderer with the given font settings; false when init failed.
    bool start(const GraphicsGL::FontPaths& fonts);

    GraphicsGL& gl() { return GraphicsGL::get(); }
    RecordingGlBackend& backend() { return *backend_; }

    RecordingGlBackend* backend_ = nullptr;
};

}  // namespace pq::test
