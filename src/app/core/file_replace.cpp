#include "app/core/file_replace.h"

#include "platform/file_replacement.h"
#include "platform/text_line_end.h"

#include <string>

namespace pq {

std::error_code replace_file(const std::filesystem::path& path, std::string_view contents, bool text_mode) {
    std::filesystem::path temp_name = path;
    temp_name += ".tmp";
    std::string text;
    const std::string_view eol = platform::text_line_end();
    if (text_mode && eol != "\n") {
        text.reserve(contents.size() + contents.size() / 16);
        for (const char c : contents) {
            if (c == '\n')
                text += eol;
            else
                text += c;
        }
        contents = text;
    }
    std::error_code ec = platform::write_replacement(path, temp_name, contents);
    if (!ec)
        ec = platform::rename_replacement(temp_name, path);
    if (ec) {
        // A folder standing where the temporary file goes is not ours to remove.
        std::error_code ignored;
        if (!std::filesystem::is_directory(temp_name, ignored))
            std::filesystem::remove(temp_name, ignored);
    }
    return ec;
}

}  // namespace pq
