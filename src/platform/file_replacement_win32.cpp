#include "platform/file_replacement.h"

#include <windows.h>

namespace pq::platform {
namespace {

std::error_code last_error() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

}  // namespace

// Who may read a file here is decided by its access list, which a new file
// inherits from its folder, as the files this program wrote there did: there
// is no mode to carry over. The file is opened for nobody else while it is
// written.
std::error_code write_replacement(const std::filesystem::path&, const std::filesystem::path& replacement,
                                  std::string_view bytes) {
    if (!DeleteFileW(replacement.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND &&
        GetLastError() != ERROR_PATH_NOT_FOUND && GetLastError() != ERROR_ACCESS_DENIED)
        return last_error();
    HANDLE file = CreateFileW(replacement.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return last_error();
    std::error_code ec;
    while (!ec && !bytes.empty()) {
        const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr))
            ec = last_error();
        else
            bytes.remove_prefix(written);
    }
    if (!ec && !FlushFileBuffers(file))
        ec = last_error();
    if (!CloseHandle(file) && !ec)
        ec = last_error();
    return ec;
}

std::error_code rename_replacement(const std::filesystem::path& replacement, const std::filesystem::path& replaced) {
    // Write-through: the call returns once the new entry is on the disk.
    if (!MoveFileExW(replacement.c_str(), replaced.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return last_error();
    return {};
}

}  // namespace pq::platform
