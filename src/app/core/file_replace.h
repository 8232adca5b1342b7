#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace pq {

// Writes contents to path through a temporary file beside it (path + ".tmp")
// that is then renamed over it: afterwards either the old or the new file is
// there, never a half-written one, even after a power cut. The new file is
// never more open than the one it replaces, and keeps its access mode. In
// text mode the lines end as the platform's text files do. On failure the
// old file stays, the temporary file is removed, and the error is returned.
std::error_code replace_file(const std::filesystem::path& path, std::string_view contents, bool text_mode = false);

}  // namespace pq
