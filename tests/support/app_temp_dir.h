#pragma once

#include <filesystem>
#include <string>

namespace pq::test {

// A fresh temporary directory that becomes the working directory for the
// lifetime of the object; the previous working directory and the removal of
// the directory follow on destruction.
class AppTempDir {
public:
    AppTempDir();
    ~AppTempDir();
    AppTempDir(const AppTempDir&) = delete;
    AppTempDir& operator=(const AppTempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Whole-file helpers for tests.
std::string read_file(const std::filesystem::path& path);
// A text file the program wrote, as a text-mode read sees it: on Windows its
// "\r\n" line ends read as "\n".
std::string read_text_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& content);

}  // namespace pq::test
