#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pq {

// The longest start of text that is at most max_bytes long and ends at a
// UTF-8 character boundary, so a cut never leaves half a character behind.
inline std::string utf8_cut(std::string_view text, std::size_t max_bytes) {
    if (text.size() <= max_bytes) return std::string(text);
    std::size_t end = max_bytes;
    // A continuation byte (10xxxxxx) at the cut means a character spans it.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

}  // namespace pq
