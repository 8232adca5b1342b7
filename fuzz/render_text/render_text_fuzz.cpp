/*
 * Turns the input into text plus layout options, lays it out and draws it, and traps when a result
 * breaks an invariant. The layout and the drawing both work on the reordered text, while caret
 * lookups start from the original, so the checks compare against the reordered size.
 */
#include "render/graphics_gl.h"
#include "render/text.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The renderer on its do-nothing OpenGL layer with the built-in fonts.
bool started() {
    // Runs once per process; a failed start is remembered, and later inputs return at once.
    static const bool ok = [] {
        pq::GraphicsGL::FontPaths fonts{"ROBOTO_REGULAR", "ROBOTO_BOLD", "NOTO_HEBREW", "", ""};
        pq::GraphicsGL::get().set_backend(pq::make_null_backend());
        if (pq::GraphicsGL::get().init(fonts).failed()) {
            return false;
        }
        pq::GraphicsGL::get().reinit();
        return true;
    }();
    return ok;
}

}  // namespace

// Bytes 0 to 3 choose the options, the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4 || !started()) {
        return 0;
    }
    const int slot = data[0] % 10;
    const int alignment = (data[1] >> 4) % 3;
    const bool formatted = (data[1] & 1) != 0;
    // An odd byte is the width itself, 0x51 giving 81; an even one gives 0.
    const auto max_width = static_cast<int16_t>(data[2] % 2 == 0 ? 0 : data[2]);
    const auto line_adjust = static_cast<int16_t>(data[3] % 16);
    const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);

    const bool rtl = pq::Text::has_rtl(text);
    const std::string display = pq::Text::reorder_rtl(text);
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    const pq::TextLayout layout = gl.create_layout(display, slot, alignment, max_width, formatted, line_adjust, rtl);
    // One advance per byte plus one: 5 bytes need 6.
    if (!display.empty() && layout.advances().size() != display.size() + 1) {
        __builtin_trap();
    }
    for (const auto& line : layout) {
        for (const auto& run : line.words) {
            if (run.first > run.last || run.last > display.size()) {
                __builtin_trap();
            }
        }
    }
    gl.begin_frame();
    gl.draw_text(pq::DrawParams(pq::Point<int16_t>(10, 10)), pq::Range(0, 0), display, layout, slot,
                 pq::Text::WHITE, data[3] & 1);
    // The step grows with the text, so at most 16 positions are tried.
    for (size_t i = 0; i <= text.size(); i += 1 + text.size() / 16) {
        if (pq::Text::visual_caret_index(text, i) > display.size()) {
            __builtin_trap();
        }
    }
    return 0;
}
