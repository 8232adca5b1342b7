#include "app/string_utils.h"

#include "render/text.h"
#include "ui/widgets/ellipsized_text.h"

namespace pq {

std::string zero_pad(int32_t value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

uint8_t string_to_int(std::string_view text, uint8_t fallback) {
    int32_t value = 0;
    if (!parse_leading_int(text, value)) {
        return fallback;
    }
    return static_cast<uint8_t>(value);
}

void add_thousands_separators(std::string& digits) {
    if (digits.size() <= 3) {
        return;
    }
    for (std::size_t pos = digits.size() - 3; pos > 0; pos = pos > 3 ? pos - 3 : 0) {
        digits.insert(pos, 1, ',');
    }
}

std::string format_thousands(int64_t value) {
    // The magnitude in unsigned arithmetic, so the lowest int64 has one too.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    add_thousands_separators(digits);
    return value < 0 ? "-" + digits : digits;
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
    // At least one character stays, so a cut name still says whose it is.
    set_text_cut(text, text.get_text(), max_width, CutStyle{"..", 1});
}

bool parse_leading_int(std::string_view text, int32_t& out) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size() || text[i] < '0' || text[i] > '9') {
        return false;
    }
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > int64_t{1} << 31) {
            return false;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT32_MAX || value < INT32_MIN) {
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

std::string utf8_cut(std::string_view text, std::size_t max_bytes) {
    if (text.size() <= max_bytes) return std::string(text);
    std::size_t end = max_bytes;
    // A continuation byte (10xxxxxx) at the cut means a character spans it.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

namespace {

bool starts_character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::size_t utf8_length(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text)
        count += starts_character(byte) ? 1 : 0;
    return count;
}

std::string utf8_head(std::string_view text, std::size_t max_chars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (starts_character(text[i]) && chars++ == max_chars)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

}  // namespace pq
