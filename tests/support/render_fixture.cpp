#include "render_fixture.h"

#include "app/core/constants.h"
#include "process_state.h"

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

void RenderTest::SetUp() {
    // The view geometry and the renderer as a fresh process has them.
    renew<Constants>();
    renew<GraphicsGL>();
    auto backend = std::make_unique<RecordingGlBackend>();
    backend_ = backend.get();
    GraphicsGL::get().set_backend(std::move(backend));
}

bool RenderTest::start(const GraphicsGL::FontPaths& fonts) {
    const InitError result = GraphicsGL::get().init(fonts);
    if (result.failed()) {
        return false;
    }
    GraphicsGL::get().reinit();
    return true;
}

}  // namespace pq::test
