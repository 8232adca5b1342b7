#include "app/string_utils.h"

#include "render/text.h"

namespace pq {

std::string zero_pad(int32_t value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

void add_thousands_separators(std::string& digits) {
    if (digits.size() <= 3) {
        return;
    }
    for (std::size_t pos = digits.size() - 3; pos > 0; pos = pos > 3 ? pos - 3 : 0) {
        digits.insert(pos, 1, ',');
    }
}

std::string to_lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

void shorten_with_dots(Text& text, int16_t max_width) {
    std::string kept = text.get_text();
    if (text.width() <= max_width) {
        return;
    }
    while (!kept.empty()) {
        // Drop one whole UTF-8 character: its continuation bytes, then its lead byte.
        while (kept.size() > 1 && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0x80) {
            kept.pop_back();
        }
        kept.pop_back();
        text.change_text(kept + "..");
        if (text.width() <= max_width) {
            break;
        }
    }
}

}  // namespace pq
