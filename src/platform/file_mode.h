#pragma once

#include <filesystem>

namespace pq::platform {

// Gives a file that is about to replace another by a rename the access mode
// of the file it replaces, so that a private file (the Settings file holds
// the server's key and the account) stays private after a rewrite. Called
// before anything is written into the replacement. When there is no file to
// replace yet, the replacement keeps the mode it was created with. False
// when the mode could not be read or set.
bool keep_file_mode(const std::filesystem::path& replaced, const std::filesystem::path& replacement);

}  // namespace pq::platform
