/*
 * Converts through two Windows calls each way, the first measuring and the second filling a string
 * of that size. Lengths are passed as int, hence the INT_MAX checks.
 */
#include "platform/wide_text_win32.h"

#include <climits>

#include <windows.h>

namespace pq::platform {

std::optional<std::wstring> widen(const std::string& utf8) {
    if (utf8.empty())
        return std::wstring();
    if (utf8.size() > static_cast<size_t>(INT_MAX))
        return std::nullopt;
    const int length = static_cast<int>(utf8.size());
    // The flag makes malformed UTF-8 fail with 0 instead of being replaced, so widen returns
    // nothing.
    const int wide_length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (wide_length <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<size_t>(wide_length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), wide_length);
    return wide;
}

std::string narrow(const std::wstring& wide) {
    if (wide.empty() || wide.size() > static_cast<size_t>(INT_MAX))
        return std::string();
    const int length = static_cast<int>(wide.size());
    // Without flags unpaired surrogates are replaced, not refused. An empty result also stands for
    // failure.
    const int utf8_length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (utf8_length <= 0)
        return std::string();
    std::string utf8(static_cast<size_t>(utf8_length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), utf8_length, nullptr, nullptr);
    return utf8;
}

}  // namespace pq::platform
