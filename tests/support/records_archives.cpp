#include "records_archives.h"

#include <cstdlib>

#include "data/nx/nx_files.h"

namespace pq::test {

void RecordArchives::SetUp() {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "pq_records_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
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
    ASSERT_TRUE(root.exists()) << file_name;
}

}  // namespace pq::test
