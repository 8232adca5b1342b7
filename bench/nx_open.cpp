// Opening the 19-archive set: mapping and header checks only, no parsing.
// One archive is the 200,000-node benchmark archive, the rest are small.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/nx/nx_file.h"
#include "nx_bench_archive.h"

namespace {

// The lambda writes the whole set on the first call, and later calls only return the kept paths.
// Callers must therefore fetch the list before their timed loop, or the first pass would also
// measure the writing.
const std::vector<std::string>& archive_set() {
    static const std::vector<std::string> paths = [] {
        const char* names[] = {"Base.nx",   "Character.nx", "Effect.nx",  "Etc.nx",       "Item.nx",
                               "Map.nx",    "MapPretty.nx", "MapLatest.nx", "Map001.nx",  "Mob.nx",
                               "Morph.nx",  "Npc.nx",       "Quest.nx",   "Reactor.nx",   "Skill.nx",
                               "Sound.nx",  "String.nx",    "TamingMob.nx", "UI.nx"};
        std::vector<std::string> out;
        for (const char* name : names) {
            std::string path = pq::bench::bench_folder().file(name);
            if (std::string(name) == "Item.nx") {
                // Without overwrite_existing, copy_file throws when an Item.nx is already at that
                // path.
                std::filesystem::copy_file(pq::bench::bench_archive(), path,
                                           std::filesystem::copy_options::overwrite_existing);
            } else {
                pq::NxWriter w;
                w.root()["file"] = name;
                w.root()["icon"] = pq::bench::bench_pixels(64, 64, 1);
                w.save(path);
            }
            out.push_back(path);
        }
        return out;
    }();
    return paths;
}

void BM_NxOpenArchiveSet(benchmark::State& state) {
    const std::vector<std::string>& paths = archive_set();
    for (auto _ : state) {
        // Declared inside the loop so that the vector is destroyed at the end of each pass:
        // closing the files is part of the measured time, and no pass starts with a file still
        // open from the one before.
        std::vector<std::unique_ptr<pq::NxFile>> files;
        files.reserve(paths.size());
        for (const std::string& path : paths) {
            files.push_back(std::make_unique<pq::NxFile>(path));
        }
        // back() needs a non-empty vector, which the fixed name list guarantees; the last entry is
        // UI.nx.
        benchmark::DoNotOptimize(files.back()->root());
    }
    state.SetLabel("19 archives opened and closed");
}
BENCHMARK(BM_NxOpenArchiveSet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
