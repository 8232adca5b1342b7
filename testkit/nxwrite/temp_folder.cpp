/*
 * Makes a uniquely named folder by trying random names until the system creates one, giving up
 * after 100 attempts.
 */
#include "nxwrite/temp_folder.h"

#include <cstdio>
#include <random>
#include <stdexcept>
#include <system_error>

namespace pq {

std::filesystem::path make_temp_folder(const std::string& prefix) {
    // A new name each time: creating a folder fails when it exists already.
    static std::mt19937_64 names{std::random_device{}()};
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        // The shift leaves 48 bits, which is exactly 12 hex digits; with the underscore and
        // terminator that takes 14 of the 16 characters.
        std::snprintf(suffix, sizeof suffix, "_%012llx", static_cast<unsigned long long>(names() >> 16));
        const std::filesystem::path folder = base / (prefix + suffix);
        std::error_code ec;
        // The error_code overload returns false for a taken name or a failure instead of throwing,
        // so both lead to another attempt.
        if (std::filesystem::create_directory(folder, ec))
            return folder;
    }
    throw std::runtime_error("cannot create a temporary folder under " + base.string());
}

}  // namespace pq
