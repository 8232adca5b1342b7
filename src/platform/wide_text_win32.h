#pragma once

// UTF-8 and UTF-16 conversion for the Windows interfaces, which take wide
// text for paths and names. Only the Windows files of the platform layer use it.

#include <optional>
#include <string>

namespace pq::platform {

// The UTF-16 form of UTF-8 text; nothing when the text is not valid UTF-8.
std::optional<std::wstring> widen(const std::string& utf8);

// The UTF-8 form of UTF-16 text (unpaired surrogates become U+FFFD).
std::string narrow(const std::wstring& wide);

}  // namespace pq::platform
