#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pq {

// A TrueType face carried in the program, found by its key.
struct EmbeddedFont {
    const char* name;
    const uint8_t* data;
    size_t size;
};

// The face whose key equals name exactly ("ROBOTO_REGULAR", "ROBOTO_BOLD",
// "NOTO_HEBREW"), or null.
const EmbeddedFont* find_embedded_font(std::string_view name);

}  // namespace pq
