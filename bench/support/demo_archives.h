#pragma once

// Set-up shared by the benchmarks that run over the demo archives: the
// archives written into a fresh temporary folder, and the renderer started
// on its do-nothing layer.

#include "data/nx/nx_files.h"
#include "demodata/demo_contributors.h"
#include "render/gl_backend.h"
#include "render/graphics_gl.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pq::bench {

// The demo archives in a temporary folder named after prefix; the folder is
// removed again with the object. Any failure aborts the benchmark program.
class DemoArchiveFolder {
public:
    explicit DemoArchiveFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
        demo::demo_write_archives(folder_);
    }
    ~DemoArchiveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    DemoArchiveFolder(const DemoArchiveFolder&) = delete;
    DemoArchiveFolder& operator=(const DemoArchiveFolder&) = delete;

    // Opens the archive of that name into root, when the demo set has it.
    void open(NxNode& root, const char* name) const {
        const std::filesystem::path file = folder_ / name;
        if (std::filesystem::exists(file)) root = nx_add_file(file.string());
    }
    // Character.nx and String.nx, which every look needs.
    void open_character_archives() const {
        open(nx_character, "Character.nx");
        open(nx_string, "String.nx");
    }

private:
    std::filesystem::path folder_;
};

// The renderer on its do-nothing layer (quads are built and batched, nothing
// reaches a GPU) with a 1920 x 1080 view.
inline void start_null_renderer() {
    GraphicsGL& gl = GraphicsGL::get();
    gl.set_backend(make_null_backend());
    const GraphicsGL::FontPaths fonts{"ROBOTO_REGULAR", "ROBOTO_BOLD", "NOTO_HEBREW", "", ""};
    if (gl.init(fonts).failed()) std::abort();
    gl.backend().set_viewport(1920, 1080);
    gl.reinit();
}

}  // namespace pq::bench
