#pragma once

// Set-up shared by the benchmarks that run over the demo archives: the
// archives written into a fresh temporary folder, and the renderer started
// on its do-nothing layer. Compiled once in the support library, so the
// programs read neither the demo set's nor the renderer's headers for it.

#include <filesystem>
#include <string>

namespace pq {
class NxNode;
}

namespace pq::bench {

// The demo archives in a temporary folder named after prefix; the folder is
// removed again with the object. Any failure aborts the benchmark program.
class DemoArchiveFolder {
public:
    explicit DemoArchiveFolder(const std::string& prefix);
    ~DemoArchiveFolder();
    DemoArchiveFolder(const DemoArchiveFolder&) = delete;
    DemoArchiveFolder& operator=(const DemoArchiveFolder&) = delete;

    // Opens the archive of that name into root, when the demo set has it.
    void open(NxNode& root, const char* name) const;
    // Character.nx and String.nx, which every look needs.
    void open_character_archives() const;

private:
    std::filesystem::path folder_;
};

// The renderer on its do-nothing layer (quads are built and batched, nothing
// reaches a GPU) with a 1920 x 1080 view.
void start_null_renderer();

}  // namespace pq::bench
