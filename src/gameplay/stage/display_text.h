#pragma once

#include "app/string_utils.h"

#include <cstdint>
#include <string>

namespace pq {

// Short texts of numbers for the map's status panels (format_thousands, for
// amounts, comes with string_utils).

// "m:ss"; negative counts as 0. 75 gives "1:15".
std::string format_minutes_seconds(int32_t seconds);
// "m:ss" under an hour, else "h:mm:ss"; negative counts as 0.
std::string format_clock(int32_t seconds);
// A value in tenths with one decimal; negative counts as 0. 123 gives "12.3".
std::string format_tenths(int32_t value);
// "[tag] text", or text alone when the tag is empty or the text itself.
std::string prefix_tag(const std::string& text, const std::string& tag);

}  // namespace pq
