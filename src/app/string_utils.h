#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pq {

class Text;

// Decimal text of value, with '0' characters inserted at the very front (in
// front of a minus sign too) until it is width characters long. Longer texts
// are returned unchanged: zero_pad(5, 3) = "005", zero_pad(-5, 4) = "00-5".
std::string zero_pad(int32_t value, std::size_t width);

// The number at the start of text, read like strtol (white space, an optional
// sign, the longest run of digits, the rest ignored) and reduced to its low 8
// bits: "300" gives 44, "-1" gives 255. The fallback when there is no digit or
// the number does not fit in 32 bits (checked here: long is wider than that).
uint8_t string_to_int(std::string_view text, uint8_t fallback);

// Inserts ',' in front of every group of three characters counted from the
// end: "1234567" becomes "1,234,567". For the decimal text of a non-negative amount.
void add_thousands_separators(std::string& digits);

// Digits of |value| grouped by three with commas, with a leading minus sign
// for a negative value: -1234567 gives "-1,234,567".
std::string format_thousands(int64_t value);

// Copy with 'A' to 'Z' lower-cased; every other byte is kept as it is.
std::string to_lower(std::string text);

// When the laid-out text is wider than max_width, replaces it with the
// longest start of its string that fits followed by "..", keeping at least
// one character ("A.."). A text that fits, or of one character, is left
// untouched. The cut never falls inside a UTF-8 character.
void shorten_with_dots(Text& text, int16_t max_width);

// The decimal number at the start of text, after white space and an optional
// sign; what follows is ignored ("3a" gives 3). False, with out unchanged,
// when there is no digit or the number does not fit in 32 bits.
bool parse_leading_int(std::string_view text, int32_t& out);

// The longest start of text that is at most max_bytes long and ends at a
// UTF-8 character boundary, so a cut never leaves half a character behind.
std::string utf8_cut(std::string_view text, std::size_t max_bytes);

// The number of UTF-8 characters of text (bytes that start one).
std::size_t utf8_length(std::string_view text);
// The first max_chars characters of text, whole.
std::string utf8_head(std::string_view text, std::size_t max_chars);

}  // namespace pq
