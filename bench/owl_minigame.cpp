// The owl search's heavy moments over a generated String.nx of 50,000 items:
//   - the name index built from the whole archive (once a run: it is built
//     on first use and kept);
//   - the suggestions for a two-character text (at most 65 kept);
//   - an update step whose text did not change (target: no rebuild and no
//     allocation).

#include <benchmark/benchmark.h>

#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "support/demo_archives.h"
#include "support/generated_archives.h"
#include "support/heap_counter.h"
#include "ui/windows/commerce/owl_item_names.h"
#include "ui/framework/ui.h"
#include "ui/windows/commerce/ui_owl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr int ITEMS_PER_FOLDER = 5000;

// The window's opening request goes nowhere.
class OwlBenchHost : public pq::UIHost {
public:
    void send_packet(pq::PacketWriter) override {}
};

// Ten folders of 5,000 items each, every name of two words.
struct OwlWorld {
    pq::bench::GeneratedArchives archives{"bench_owl_minigame"};

    OwlWorld() {
        pq::NxWriter writer;
        const char* folders[] = {"Consume.img", "Ins.img", "Cash.img", "Pet.img", "Etc.img/Etc",
                                 "Eqp.img/Eqp/Cap", "Eqp.img/Eqp/Coat", "Eqp.img/Eqp/Shoes",
                                 "Eqp.img/Eqp/Weapon", "Eqp.img/Eqp/Ring"};
        const char* words[] = {"amber", "brook", "cinder", "dusk", "ember", "frost", "glade", "heath"};
        int32_t id = 1000000;
        for (const char* folder : folders) {
            pq::NxWriter::Node* node = &writer.root();
            std::string path(folder);
            size_t start = 0;
            while (start <= path.size()) {
                const size_t end = path.find('/', start);
                node = &(*node)[path.substr(start, end - start)];
                if (end == std::string::npos)
                    break;
                start = end + 1;
            }
            for (int n = 0; n < ITEMS_PER_FOLDER; ++n, ++id)
                (*node)[std::to_string(id)]["name"] =
                    std::string(words[n % 8]) + " " + words[(n / 8) % 8] + " " + std::to_string(n);
        }
        pq::nx_string = archives.add(writer, "String.nx");
        pq::bench::start_null_renderer();
        pq::UI::get().set_host(std::make_unique<OwlBenchHost>());
    }
    ~OwlWorld() { pq::UI::get().set_host(nullptr); }
};

OwlWorld& owl_world() {
    static OwlWorld instance;
    return instance;
}

void report_owl_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_OwlNameIndex50000Items(benchmark::State& state) {
    owl_world();
    for (auto _ : state) {
        pq::reset_owl_names();
        benchmark::DoNotOptimize(pq::owl_name_index().size());
    }
    state.counters["names"] = static_cast<double>(pq::owl_name_index().size());
}
BENCHMARK(BM_OwlNameIndex50000Items)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OwlSuggestionsForTwoCharacters(benchmark::State& state) {
    owl_world();
    pq::owl_name_index();
    pq::UIOwl owl(1, 5230000);
    // Alternating texts, so every step rebuilds.
    const std::string texts[] = {"er", "ro"};
    size_t turn = 0;
    for (auto _ : state) {
        owl.get_field().change_text(texts[turn++ % 2]);
        owl.update();
        benchmark::DoNotOptimize(owl.get_suggestions().size());
    }
    state.counters["kept"] = static_cast<double>(owl.get_suggestions().size());
}
BENCHMARK(BM_OwlSuggestionsForTwoCharacters)->Unit(benchmark::kMicrosecond);

void BM_OwlUpdateWithUnchangedText(benchmark::State& state) {
    owl_world();
    pq::owl_name_index();
    pq::UIOwl owl(1, 5230000);
    owl.get_field().change_text("er");
    owl.update();
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        owl.update();
        benchmark::DoNotOptimize(owl.get_suggestions().size());
    }
    report_owl_allocations(state, before);
}
BENCHMARK(BM_OwlUpdateWithUnchangedText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
