#include "ui/widgets/ellipsized_text.h"

namespace pq {

void set_text_ellipsized(Text& text, const std::string& s, int16_t max_width) {
    text.change_text(s);
    std::size_t length = s.size();
    while (length > 0 && text.width() > max_width) {
        --length;
        // The rest of a character whose last byte just went.
        while (length > 0 && (static_cast<uint8_t>(s[length - 1]) & 0xC0) == 0x80)
            --length;
        if (length > 0 && static_cast<uint8_t>(s[length - 1]) >= 0xC0)
            --length;
        text.change_text(s.substr(0, length) + "...");
    }
}

}  // namespace pq
