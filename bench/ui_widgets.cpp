// The per-frame work of the small widgets: a bitmap-font number (the item
// counts and damage numbers drawn many times a frame) and the key lookup of
// every key event.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/nx/nx_file.h"
#include "nxwrite/nx_writer.h"
#include "render/graphics_gl.h"
#include "ui/widgets/charset.h"
#include "ui/widgets/keyboard.h"

namespace {

// A digit font in a temporary archive, kept open for the whole run.
struct DigitFont {
    std::filesystem::path path;
    std::unique_ptr<pq::NxFile> file;
    pq::Charset left;
    pq::Charset right;

    DigitFont() {
        // The process id keeps two runs at the same time from writing one file.
        path = std::filesystem::temp_directory_path() / ("bench_ui_widgets_" + std::to_string(::getpid()) + ".nx");
        pq::NxWriter w;
        for (int i = 0; i <= 9; ++i) {
            // Widths cycle 7, 8, 9 (digit 3 is 7 again), so a number cannot be laid out with one
            // fixed advance.
            w.root()["digits"][std::to_string(i)] = pq::NxPixels::pattern(static_cast<uint16_t>(7 + i % 3), 10, i);
        }
        w.save(path.string());
        file = std::make_unique<pq::NxFile>(path.string());
        left = pq::Charset(file->root()["digits"], pq::Charset::LEFT);
        right = pq::Charset(file->root()["digits"], pq::Charset::RIGHT);
    }
    // The order matters: the charsets built from the archive are emptied first, then the file is
    // closed, and only then is it removed from disk.
    ~DigitFont() {
        left = pq::Charset();
        right = pq::Charset();
        file.reset();
        std::filesystem::remove(path);
    }
};

DigitFont& font() {
    static DigitFont instance;
    return instance;
}

void BM_CharsetDrawNumber(benchmark::State& state) {
    // Argument 0 measures the left-aligned font, 1 the right-aligned one.
    const pq::Charset& charset = state.range(0) == 0 ? font().left : font().right;
    const std::string text = "12345678";
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    int frame = 0;
    for (auto _ : state) {
        // Starts a new frame every 1,000 passes, so one frame never takes more than 1,000 numbers,
        // or 8,000 digits, however long the run.
        if (++frame == 1000) {
            gl.begin_frame();
            frame = 0;
        }
        benchmark::DoNotOptimize(charset.draw(text, pq::DrawParams(pq::Point<int16_t>(200, 200))));
    }
    // Counts digits, not calls: eight items per pass.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CharsetDrawNumber)->Arg(0)->Arg(1);

void BM_KeyboardMapping(benchmark::State& state) {
    pq::Keyboard keyboard;
    for (uint8_t code = 0; code < 90; ++code) {
        // Gives each of the 90 codes its own action, 1000000 to 1000089.
        keyboard.assign(code, 1, 1000000 + code);
    }
    int32_t key = 32;
    for (auto _ : state) {
        benchmark::DoNotOptimize(keyboard.get_mapping(key));
        // Walks 32 to 348 and wraps, so 317 different keys are looked up in turn instead of one
        // repeated.
        key = key == 348 ? 32 : key + 1;
    }
}
BENCHMARK(BM_KeyboardMapping);

}  // namespace

BENCHMARK_MAIN();
