// Child lookup and path resolution on a 200,000-node archive, each beside a
// std::unordered_map<std::string, ...> lookup of the same names in the same
// run (target: a warm child lookup within 2x the map's). The archive lookups
// must not allocate: each reports its heap allocations per lookup, and the
// bytes of the name keys the reader keeps for its lookups.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/nx/nx_file.h"
#include "data/nx/nx_name_keys.h"
#include "nx_bench_archive.h"
#include "support/heap_counter.h"

namespace {

using pq::NxNode;

// The lookups of one run: ITEMS random items below the first `images` image
// nodes (1: one node's children, warm in the cache; 200: spread over the
// whole archive).
struct Lookups {
    pq::NxFile file;
    // (parent, child name) pairs in a random order, and for each parent a
    // hash map of its children by name.
    std::vector<NxNode> parents;
    std::vector<std::string> names;
    std::vector<const std::unordered_map<std::string, NxNode>*> maps;
    std::vector<std::unordered_map<std::string, NxNode>> child_maps;
    // Full paths below the root, and one hash map of every such path.
    std::vector<std::string> paths;
    std::unordered_map<std::string, NxNode> path_map;

    explicit Lookups(int images) : file(pq::bench::bench_archive()) {
        NxNode root = file.root();
        child_maps.reserve(pq::bench::IMAGE_NODES + 1);
        std::mt19937 random(7);
        for (int image = 0; image < pq::bench::IMAGE_NODES; ++image) {
            NxNode img = root[pq::bench::image_name(image)];
            auto& map = child_maps.emplace_back();
            for (NxNode item : img) {
                map.emplace(item.name(), item);
                std::string path = img.name() + "/" + item.name() + "/info/price";
                path_map.emplace(path, root.resolve(path));
            }
        }
        for (int i = 0; i < 4096; ++i) {
            int image = static_cast<int>(random() % static_cast<unsigned>(images));
            int item = static_cast<int>(random() % pq::bench::ITEMS_PER_IMAGE);
            parents.push_back(root[pq::bench::image_name(image)]);
            names.push_back(pq::bench::item_name(image, item));
            maps.push_back(&child_maps[static_cast<size_t>(image)]);
            paths.push_back(pq::bench::image_name(image) + "/" + names.back() + "/info/price");
        }
    }
};

// Heap allocations per iteration since before, and the name keys' bytes.
void report_lookup_costs(benchmark::State& state, int64_t before) {
    state.counters["allocations_per_lookup"] = static_cast<double>(pq::bench::heap_allocations() - before) /
                                               static_cast<double>(state.iterations());
    state.counters["name_key_bytes"] = static_cast<double>(pq::NxNameKeys::bytes());
}

Lookups& lookups(int64_t images) {
    static Lookups one(1);
    static Lookups all(pq::bench::IMAGE_NODES);
    return images == 1 ? one : all;
}

void BM_NxChildLookup(benchmark::State& state) {
    Lookups& d = lookups(state.range(0));
    size_t i = 0;
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        NxNode found = d.parents[i].child_string(d.names[i]);
        benchmark::DoNotOptimize(found);
        i = (i + 1) & 4095;
    }
    report_lookup_costs(state, before);
    state.SetLabel("binary search among 100 children, in place");
}
BENCHMARK(BM_NxChildLookup)->ArgName("images")->Arg(1)->Arg(pq::bench::IMAGE_NODES);

void BM_UnorderedMapChildLookup(benchmark::State& state) {
    Lookups& d = lookups(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        auto found = d.maps[i]->find(d.names[i]);
        benchmark::DoNotOptimize(found);
        i = (i + 1) & 4095;
    }
    state.SetLabel("std::unordered_map<std::string, NxNode> of the same children");
}
BENCHMARK(BM_UnorderedMapChildLookup)->ArgName("images")->Arg(1)->Arg(pq::bench::IMAGE_NODES);

void BM_NxPathResolve(benchmark::State& state) {
    Lookups& d = lookups(state.range(0));
    NxNode root = d.file.root();
    size_t i = 0;
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        NxNode found = root.resolve(d.paths[i]);
        benchmark::DoNotOptimize(found);
        i = (i + 1) & 4095;
    }
    report_lookup_costs(state, before);
    state.SetLabel("four steps: image/item/info/price");
}
BENCHMARK(BM_NxPathResolve)->ArgName("images")->Arg(1)->Arg(pq::bench::IMAGE_NODES);

void BM_UnorderedMapPathLookup(benchmark::State& state) {
    Lookups& d = lookups(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        auto found = d.path_map.find(d.paths[i]);
        benchmark::DoNotOptimize(found);
        i = (i + 1) & 4095;
    }
    state.SetLabel("std::unordered_map<std::string, NxNode> of 20,000 full paths");
}
BENCHMARK(BM_UnorderedMapPathLookup)->ArgName("images")->Arg(1)->Arg(pq::bench::IMAGE_NODES);

void BM_NxLookupByNumber(benchmark::State& state) {
    Lookups& d = lookups(state.range(0));
    NxNode root = d.file.root();
    NxNode img = root[pq::bench::image_name(3)];
    NxNode item = img.begin();
    int32_t price = 0;
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        // The usual "frames by number" walk: 0, 1, 2... until a miss.
        NxNode n = item["info"][price & 7];
        benchmark::DoNotOptimize(n);
        ++price;
    }
    report_lookup_costs(state, before);
    state.SetLabel("integer-named lookup (text made on the stack)");
}
BENCHMARK(BM_NxLookupByNumber)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
