#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pq {

// Decimal text of value, with '0' characters inserted at the very front (in
// front of a minus sign too) until it is width characters long. Longer texts
// are returned unchanged: zero_pad(5, 3) = "005", zero_pad(-5, 4) = "00-5".
std::string zero_pad(int32_t value, std::size_t width);

// Inserts ',' in front of every group of three characters counted from the
// end: "1234567" becomes "1,234,567". For the decimal text of a non-negative amount.
void add_thousands_separators(std::string& digits);

// Copy with 'A' to 'Z' lower-cased; every other byte is kept as it is.
std::string to_lower(std::string text);

}  // namespace pq
