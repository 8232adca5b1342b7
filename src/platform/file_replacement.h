#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace pq::platform {

// The two steps of replacing a file whole: write the new contents to a file
// beside it, then rename that over it.

// Writes bytes into a new file at `replacement`, which is about to replace
// `replaced`. From the moment it exists the new file is no more open than
// the one it replaces (the Settings file holds the server's key and the
// account): it is created for its owner alone and then given the replaced
// file's permission bits, or the folder's default mode when there is nothing
// to replace. A file left at `replacement` by an earlier run is removed
// first, so that whoever holds it open never sees the new contents. Where
// the file system keeps no modes, a replacement whose mode already matches
// is fine. The bytes reach the disk before this returns.
std::error_code write_replacement(const std::filesystem::path& replaced, const std::filesystem::path& replacement,
                                  std::string_view bytes);

// Renames `replacement` over `replaced`, and puts the folder's new entry on
// the disk: after a power cut there is the old file or the new one, never
// an empty one.
std::error_code rename_replacement(const std::filesystem::path& replacement, const std::filesystem::path& replaced);

}  // namespace pq::platform
