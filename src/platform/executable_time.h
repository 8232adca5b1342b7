#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace pq::platform {

// Path of the running program's own file; empty when unknown.
std::string executable_path();

// Last-write time of the given file in local time; nothing when the file or
// the time conversion is not available.
std::optional<std::tm> file_write_time_local(const std::string& path);

// Last-write time of the running program's file in local time.
std::optional<std::tm> executable_write_time_local();

}  // namespace pq::platform
