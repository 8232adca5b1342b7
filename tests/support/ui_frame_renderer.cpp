#include "ui_frame_renderer.h"

#include "render/graphics_gl.h"
#include "render_fixture.h"
#include "render_recording_backend.h"

#include <memory>

namespace pq::test {

void start_recording_renderer() {
    static bool started = false;
    if (started)
        return;
    started = true;
    GraphicsGL& gl = GraphicsGL::get();
    gl.set_backend(std::make_unique<RecordingGlBackend>());
    gl.init(default_font_paths());
    gl.reinit();
}

}  // namespace pq::test
