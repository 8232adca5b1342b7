#pragma once

#include <string>

namespace pq::platform {

// The platform's protected per-user store for the one saved login password.
// Returns false when the store is unavailable or holds no password.
bool read_saved_password(std::string& password);
// Saves the password (an empty one removes it). False when unavailable.
bool write_saved_password(const std::string& password);

}  // namespace pq::platform
