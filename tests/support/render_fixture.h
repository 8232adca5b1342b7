#pragma once

#include "render/graphics_gl.h"
#include "render_recording_backend.h"

#include <gtest/gtest.h>

namespace pq::test {

// The font settings of a fresh Settings file, with the fallbacks pointing at
// the Debian font files.
GraphicsGL::FontPaths default_font_paths();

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
