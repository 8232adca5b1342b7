#include "demo_archive_copy.h"

#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"

namespace pq::test {

namespace fs = std::filesystem;

void put_demo_archives(const fs::path& folder) {
#ifdef PQ_TEST_DEMO_DIR
    const fs::path built = PQ_TEST_DEMO_DIR;
    // The marker is written after the last archive: without it the set may be
    // half written.
    if (fs::is_regular_file(built / ".complete")) {
        fs::create_directories(folder);
        for (const char* file : demo::demo_archive_files)
            fs::copy_file(built / file, folder / file, fs::copy_options::overwrite_existing);
        return;
    }
#endif
    demo::demo_write_archives(folder);
}

}  // namespace pq::test
