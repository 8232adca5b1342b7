#include "platform/file_mapping.h"

#include "platform/wide_text_win32.h"

#include <stdexcept>

#include <windows.h>

namespace pq {

namespace {

HANDLE handle_of(intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Opens a file for reading; INVALID_HANDLE_VALUE when the path is not UTF-8
// or the file does not open. Other programs may have the file open for
// reading or writing meanwhile: an archive being patched or a font being
// installed is still read, and the mapping of it stays read-only.
HANDLE open_for_reading(const std::string& path, DWORD flags) {
    const std::optional<std::wstring> wide = platform::widen(path);
    if (!wide || wide->empty())
        return INVALID_HANDLE_VALUE;
    return CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       flags, nullptr);
}

}  // namespace

void FileMapping::open(const std::string& path) {
    close();

    // The archives are read at random places: announced to the cache manager.
    HANDLE file = open_for_reading(path, FILE_FLAG_RANDOM_ACCESS);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("Failed to open file " + path);

    LARGE_INTEGER file_size{};
    // A file of zero bytes cannot be mapped (CreateFileMappingW fails on it).
    HANDLE mapping = nullptr;
    if (GetFileSizeEx(file, &file_size) && file_size.QuadPart > 0 &&
        static_cast<unsigned long long>(file_size.QuadPart) <= SIZE_MAX)
        mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (mapping == nullptr) {
        CloseHandle(file);
        throw std::runtime_error("Failed to create file mapping of file " + path);
    }

    void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    // The view keeps the mapping object alive; its handle is not needed again.
    CloseHandle(mapping);
    if (view == nullptr) {
        CloseHandle(file);
        throw std::runtime_error("Failed to map view of file " + path);
    }

    data_ = static_cast<const uint8_t*>(view);
    size_ = static_cast<size_t>(file_size.QuadPart);
    handle_ = reinterpret_cast<intptr_t>(file);
}

void FileMapping::close() {
    if (data_ != nullptr) {
        UnmapViewOfFile(data_);
        data_ = nullptr;
        size_ = 0;
    }
    if (handle_ != -1) {
        CloseHandle(handle_of(handle_));
        handle_ = -1;
    }
}

bool file_is_readable(const std::string& path) {
    // FILE_FLAG_BACKUP_SEMANTICS lets a folder open too, so it can be told apart.
    HANDLE file = open_for_reading(path, FILE_FLAG_BACKUP_SEMANTICS);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool regular =
        GetFileInformationByHandle(file, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    CloseHandle(file);
    return regular;
}

}  // namespace pq
