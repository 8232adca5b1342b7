#pragma once

#include <filesystem>
#include <string>

namespace pq {

// Paths from and to UTF-8 text, the program's own encoding of file names:
// a plain std::string path would be read in the system's code page on Windows.
inline std::filesystem::path utf8_path(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8_text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace pq
