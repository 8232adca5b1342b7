#pragma once

#include "nxwrite/utf8_path.h"

#include <filesystem>
#include <string>

namespace pq::test {

// A fresh temporary folder that becomes the working directory for the life
// of the object; the previous working directory is restored and the folder
// removed afterwards.
class NxTempDir {
public:
    NxTempDir();
    ~NxTempDir();
    NxTempDir(const NxTempDir&) = delete;
    NxTempDir& operator=(const NxTempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Absolute path of a file inside the folder, as UTF-8 text.
    std::string file(const std::string& name) const { return utf8_text(path_ / utf8_path(name)); }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Writes bytes to a file, replacing it.
void nx_write_file(const std::string& path, const void* data, size_t size);

}  // namespace pq::test
