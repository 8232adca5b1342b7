#include "platform/executable_time.h"

#include "platform/wide_text_win32.h"

#include <windows.h>

namespace pq::platform {

std::string executable_path() {
    // The path can be longer than MAX_PATH: grow the buffer until it fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::string();
        if (length < path.size()) {
            path.resize(length);
            return narrow(path);
        }
        if (path.size() >= 32768)
            return std::string();
        path.resize(path.size() * 2);
    }
}

std::optional<std::tm> file_write_time_local(const std::string& path) {
    const std::optional<std::wstring> wide = widen(path);
    if (!wide || wide->empty())
        return std::nullopt;
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (!GetFileAttributesExW(wide->c_str(), GetFileExInfoStandard, &attributes))
        return std::nullopt;
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    // The time zone rules of that date apply, daylight saving time included.
    if (!FileTimeToSystemTime(&attributes.ftLastWriteTime, &utc) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        return std::nullopt;
    std::tm out{};
    out.tm_year = local.wYear - 1900;
    out.tm_mon = local.wMonth - 1;
    out.tm_mday = local.wDay;
    out.tm_hour = local.wHour;
    out.tm_min = local.wMinute;
    out.tm_sec = local.wSecond;
    out.tm_wday = local.wDayOfWeek;
    out.tm_isdst = -1;
    return out;
}

std::optional<std::tm> executable_write_time_local() {
    return file_write_time_local(executable_path());
}

}  // namespace pq::platform
