#include "platform/file_replacement.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pq::platform {
namespace {

std::error_code last_error() {
    return {errno, std::generic_category()};
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    std::error_code close() {
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0 ? std::error_code{} : last_error();
    }
};

// Gives the new file the replaced file's read, write and execute bits (a
// data file has no use for set-user-id, set-group-id or sticky).
std::error_code give_mode(int fd, mode_t bits) {
    if (::fchmod(fd, bits) == 0)
        return {};
    const std::error_code failed = last_error();
    // A file system without modes (FAT, SMB) may refuse the change while
    // already showing the very bits asked for.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && (info.st_mode & 0777) == bits)
        return {};
    return failed;
}

std::error_code write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return last_error();
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

}  // namespace

std::error_code write_replacement(const std::filesystem::path& replaced, const std::filesystem::path& replacement,
                                  std::string_view bytes) {
    struct stat info {};
    const bool replacing = ::stat(replaced.c_str(), &info) == 0;
    if (!replacing && errno != ENOENT)
        return last_error();
    // A name in place (a left-over file, a link) is removed rather than
    // opened: a new file is the only one nobody else can already hold.
    if (::unlink(replacement.c_str()) != 0 && errno != ENOENT && errno != EISDIR)
        return last_error();
    Descriptor file;
    file.fd = ::open(replacement.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
    if (file.fd < 0)
        return last_error();
    std::error_code ec;
    if (replacing)
        ec = give_mode(file.fd, info.st_mode & 0777);
    if (!ec)
        ec = write_all(file.fd, bytes);
    if (!ec && ::fsync(file.fd) != 0)
        ec = last_error();
    const std::error_code closed = file.close();
    return ec ? ec : closed;
}

std::error_code rename_replacement(const std::filesystem::path& replacement, const std::filesystem::path& replaced) {
    if (::rename(replacement.c_str(), replaced.c_str()) != 0)
        return last_error();
    // The rename is done; a folder that cannot be flushed (some network file
    // systems refuse) leaves it to the system's own write-back.
    std::filesystem::path folder = replaced.parent_path();
    if (folder.empty())
        folder = ".";
    Descriptor dir;
    dir.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir.fd >= 0)
        ::fsync(dir.fd);
    return {};
}

}  // namespace pq::platform
