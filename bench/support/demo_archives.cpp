/*
 * Fills a temporary folder with the demo archives, copied from the build's finished set or else
 * written anew, and opens them by name into the caller's root nodes. The folder lives as long as
 * its object. Starting the renderer is a separate step that shares no state with it.
 */
#include "support/demo_archives.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "nxwrite/temp_folder.h"
#include "render/gl_backend.h"
#include "render/graphics_gl.h"

namespace pq::bench {

DemoArchiveFolder::DemoArchiveFolder(const std::string& prefix) {
    folder_ = make_temp_folder(prefix);
#ifdef PQ_BENCH_DEMO_DIR
    // The build's set, when it is whole: its marker is written after the
    // last archive.
    const std::filesystem::path built = PQ_BENCH_DEMO_DIR;
    if (std::filesystem::is_regular_file(built / ".complete")) {
        for (const char* file : demo::demo_archive_files)
            std::filesystem::copy_file(built / file, folder_ / file,
                                       std::filesystem::copy_options::overwrite_existing);
        return;
    }
#endif
    demo::demo_write_archives(folder_);
}

DemoArchiveFolder::~DemoArchiveFolder() {
    // With an error code a failed removal is dropped instead of thrown, since an exception leaving
    // a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void DemoArchiveFolder::open(NxNode& root, const char* name) const {
    const std::filesystem::path file = folder_ / name;
    // A missing archive leaves root as it was, and the caller gets no sign of it.
    if (std::filesystem::exists(file)) root = nx_add_file(file.string());
}

void DemoArchiveFolder::open_character_archives() const {
    open(nx_character, "Character.nx");
    open(nx_string, "String.nx");
}

void start_null_renderer() {
    GraphicsGL& gl = GraphicsGL::get();
    gl.set_backend(make_null_backend());
    const GraphicsGL::FontPaths fonts{"ROBOTO_REGULAR", "ROBOTO_BOLD", "NOTO_HEBREW", "", ""};
    if (gl.init(fonts).failed()) std::abort();
    gl.backend().set_viewport(1920, 1080);
    gl.reinit();
}

}  // namespace pq::bench
