#include "platform/file_mode.h"

#include <cerrno>

#include <sys/stat.h>

namespace pq::platform {

bool keep_file_mode(const std::filesystem::path& replaced, const std::filesystem::path& replacement) {
    struct stat info {};
    if (stat(replaced.c_str(), &info) != 0)
        return errno == ENOENT;
    // The read, write and execute bits only: a data file has no use for
    // set-user-id, set-group-id or sticky.
    return chmod(replacement.c_str(), info.st_mode & 0777) == 0;
}

}  // namespace pq::platform
