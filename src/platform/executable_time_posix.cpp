#include "platform/executable_time.h"

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace pq::platform {

std::string executable_path() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

std::optional<std::tm> file_write_time_local(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    std::tm local{};
    const std::time_t t = info.st_mtime;
    if (!localtime_r(&t, &local))
        return std::nullopt;
    return local;
}

std::optional<std::tm> executable_write_time_local() {
    return file_write_time_local(executable_path());
}

}  // namespace pq::platform
