/*
 * Moves the process into a new folder for as long as an AppTempDir lives, and reads or writes
 * whole files in one call.
 */
#include "app_temp_dir.h"

#include "nxwrite/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace pq::test {

AppTempDir::AppTempDir() : previous_(std::filesystem::current_path()), path_(make_temp_folder("pq_app")) {
    std::filesystem::current_path(path_);
}

AppTempDir::~AppTempDir() {
    // The error_code overloads keep the destructor from throwing. The folder is left before it is
    // removed, since some platforms refuse to delete a working directory.
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string read_text_file(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_file(const std::filesystem::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

}  // namespace pq::test
