#include "app/core/file_replace.h"

#include "platform/file_mode.h"

#include <fstream>

namespace pq {

std::error_code replace_file(const std::filesystem::path& path, std::string_view contents, bool text_mode) {
    std::filesystem::path temp_name = path;
    temp_name += ".tmp";
    std::error_code ec;
    {
        std::ofstream out(temp_name, text_mode ? std::ios::trunc : std::ios::binary | std::ios::trunc);
        if (out && !platform::keep_file_mode(path, temp_name))
            out.setstate(std::ios::failbit);
        if (out) {
            out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
            out.flush();
        }
        if (!out)
            ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec)
        std::filesystem::rename(temp_name, path, ec);
    if (ec) {
        // A folder standing where the temporary file goes is not ours to remove.
        std::error_code ignored;
        if (!std::filesystem::is_directory(temp_name, ignored))
            std::filesystem::remove(temp_name, ignored);
    }
    return ec;
}

}  // namespace pq
