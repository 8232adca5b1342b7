/*
 * Gives each test its own working directory and mounts archives saved there by relative name.
 */
#include "records_archives.h"

#include <cstdlib>

#include "data/nx/nx_files.h"
#include "nxwrite/temp_folder.h"

namespace pq::test {

void RecordArchives::SetUp() {
    previous_ = std::filesystem::current_path();
    directory_ = make_temp_folder("pq_records");
    std::filesystem::current_path(directory_);
}

void RecordArchives::TearDown() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

void RecordArchives::mount(const NxWriter& writer, const std::string& file_name, NxNode& root) {
    writer.save(file_name);
    root = nx_add_file(file_name);
    // A failed ASSERT returns from mount only; the calling test runs on unless it checks for fatal
    // failures.
    ASSERT_TRUE(root.exists()) << file_name;
}

}  // namespace pq::test
