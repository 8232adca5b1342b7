#include "ui_frame_renderer.h"

#include "process_state.h"
#include "render/graphics_gl.h"
#include "render_fixture.h"
#include "render_recording_backend.h"

#include <memory>

namespace pq::test {

void start_recording_renderer() {
    // An empty atlas and no glyph of an earlier case.
    renew<GraphicsGL>();
    GraphicsGL& gl = GraphicsGL::get();
    gl.set_backend(std::make_unique<RecordingGlBackend>());
    gl.init(default_font_paths());
    gl.reinit();
}

}  // namespace pq::test
