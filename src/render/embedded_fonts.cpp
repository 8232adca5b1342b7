/*
 * Finds one of three fonts linked into the program by its key. The data is not copied: each table
 * entry points at the linked bytes and takes its size from the distance between two symbols.
 */
#include "render/embedded_fonts.h"

#include <array>

extern "C" {
// C linkage keeps these names unmangled, so they must match the symbols of the linked font data
// exactly. Each end symbol marks one past the last byte.
extern const uint8_t pq_font_roboto_regular_begin[];
extern const uint8_t pq_font_roboto_regular_end[];
extern const uint8_t pq_font_roboto_bold_begin[];
extern const uint8_t pq_font_roboto_bold_end[];
extern const uint8_t pq_font_noto_hebrew_begin[];
extern const uint8_t pq_font_noto_hebrew_end[];
}

namespace pq {

namespace {

size_t span(const uint8_t* begin, const uint8_t* end) {
    return static_cast<size_t>(end - begin);
}

}  // namespace

const EmbeddedFont* find_embedded_font(std::string_view name) {
    // Built on the first call and kept until the program exits, so returned pointers stay valid
    // and must not be freed.
    static const std::array<EmbeddedFont, 3> fonts = {{
        {"ROBOTO_REGULAR", pq_font_roboto_regular_begin, span(pq_font_roboto_regular_begin, pq_font_roboto_regular_end)},
        {"ROBOTO_BOLD", pq_font_roboto_bold_begin, span(pq_font_roboto_bold_begin, pq_font_roboto_bold_end)},
        {"NOTO_HEBREW", pq_font_noto_hebrew_begin, span(pq_font_noto_hebrew_begin, pq_font_noto_hebrew_end)},
    }};
    for (const EmbeddedFont& font : fonts) {
        if (name == font.name) {
            return &font;
        }
    }
    return nullptr;
}

}  // namespace pq
