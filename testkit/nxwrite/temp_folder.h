#pragma once

#include <filesystem>
#include <string>

namespace pq {

// Creates a new folder under the system's temporary folder, named prefix_
// and random letters, and returns its path; throws std::runtime_error when
// no folder can be made. For the archives of tests and benchmarks.
std::filesystem::path make_temp_folder(const std::string& prefix);

}  // namespace pq
