/*
 * Moves the process into a fresh temporary folder and back again, and writes raw files for tests.
 */
#include "nx_temp_dir.h"

#include "nxwrite/temp_folder.h"
#include "nxwrite/utf8_path.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace pq::test {

NxTempDir::NxTempDir() : path_(make_temp_folder("pq_nx")), previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(path_);
}

NxTempDir::~NxTempDir() {
    std::error_code ignored;
    // The process leaves the folder before it is removed, since Windows does not delete a current
    // directory; the error codes keep the destructor from throwing.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void nx_write_file(const std::string& path, const void* data, size_t size) {
    std::ofstream out(utf8_path(path), std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace pq::test
