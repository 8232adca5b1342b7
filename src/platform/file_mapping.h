#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pq {

// A whole file mapped read-only into memory. The view is opened for random
// access: pages are read only when something touches them.
class FileMapping {
public:
    FileMapping() = default;
    ~FileMapping();

    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;
    FileMapping(FileMapping&& other) noexcept;
    FileMapping& operator=(FileMapping&& other) noexcept;

    // Maps the file at path (UTF-8), releasing any earlier mapping first.
    // Throws std::runtime_error with one of these messages, path as passed in:
    //   "Failed to open file <path>"                    (missing, unreadable, a folder)
    //   "Failed to create file mapping of file <path>"  (an empty file cannot be mapped)
    //   "Failed to map view of file <path>"
    void open(const std::string& path);
    // Unmaps and closes; does nothing when nothing is mapped.
    void close();

    bool is_open() const { return data_ != nullptr; }
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }

private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    // The open file: a descriptor on POSIX, a handle on Windows; -1 when none.
    intptr_t handle_ = -1;
};

// True when the file opens for reading (a folder does not count).
bool file_is_readable(const std::string& path);

}  // namespace pq
