#pragma once

#include "render/text.h"

#include <cstdint>
#include <string>

namespace pq {

// Sets the text to s or, while that is wider than max_width, to its longest
// prefix that fits followed by "..."; the cut never falls inside a UTF-8
// character. When nothing fits, the text is "..." alone.
void set_text_ellipsized(Text& text, const std::string& s, int16_t max_width);

}  // namespace pq
