// The whisper window and the avatar banner: receiving a whisper into a full
// conversation (50 lines), drawing the window with 50 lines, and the
// banner's update step and draw with the sender's look. Time and heap
// allocations per frame (goal for the draws: 0, drawing lays out nothing).

#include <benchmark/benchmark.h>

#include "data/nx/nx_files.h"
#include "net/handlers/login/look_entry.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/chat/ui_avatar_banner.h"
#include "ui/windows/chat/ui_whisper.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>

namespace {

// UI host for a game state with no windows of its own: it is given an empty list of start windows,
// and sounds are dropped. The benchmarks build the window they measure as a local object instead.
class QuietHost : public pq::UIHost {
public:
    std::unique_ptr<pq::UIState> make_game_state() override {
        return std::make_unique<pq::UIStateGame>(std::span<const pq::UIStateGame::StartWindow>{});
    }
    void play_sound(pq::Sound::Name) override {}
};

struct MessagingWorld {
    pq::bench::DemoArchiveFolder archives{"bench_messaging_windows"};

    MessagingWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_map, "Map.nx");
        archives.open_character_archives();
        pq::bench::start_null_renderer();
        // The host has to be in place before the change to state 1, because the game state comes
        // from its make_game_state.
        pq::UI::get().set_host(std::make_unique<QuietHost>());
        pq::UI::get().change_state(1);
    }
    // This body runs before the archives member is destroyed, so the game state is left while the
    // archive folder still exists.
    ~MessagingWorld() { pq::UI::get().change_state(0); }
};

MessagingWorld& world() {
    // Built on the first call and kept until the program exits. The library may run a benchmark
    // function several times to settle its iteration count, and those runs share this one setup.
    static MessagingWorld instance;
    return instance;
}

void report_allocations(benchmark::State& state, int64_t before) {
    // Read before the counter is added below, since that insertion may itself allocate. The result
    // is an average: 3 allocations over 1,000 iterations show as 0.003, so a rare growth appears
    // as a small fraction.
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void fill(pq::UIWhisper& window) {
    // The last argument alternates, giving 25 lines of each kind.
    for (int i = 0; i < 50; ++i)
        window.receive_whisper("Maren", "line " + std::to_string(i) + " of a long talk about pelts", i % 2 == 0);
}

void BM_WhisperReceiveIntoFullConversation(benchmark::State& state) {
    world();
    pq::UIWhisper window("Maren");
    fill(window);
    // Both strings are built once out here, so the timing leaves out their construction.
    const std::string sender = "Maren";
    const std::string text = "one more line about the fox pelts by the well";
    for (auto _ : state)
        window.receive_whisper(sender, text, false);
}
BENCHMARK(BM_WhisperReceiveIntoFullConversation)->Unit(benchmark::kMicrosecond);

void BM_WhisperDrawFiftyLines(benchmark::State& state) {
    world();
    pq::UIWhisper window("Maren");
    fill(window);
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    // One update and draw before the count starts keeps first-use allocations out of the result.
    window.update();
    window.draw(1.0f);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        // The time and the allocations cover begin_frame and update as well as the draw.
        gl.begin_frame();
        window.update();
        window.draw(1.0f);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_WhisperDrawFiftyLines)->Unit(benchmark::kMicrosecond);

void BM_AvatarBannerUpdateAndDraw(benchmark::State& state) {
    world();
    pq::UIAvatarBanner banner;
    pq::LookEntry look;
    look.face = 20000;
    look.hair = 30000;
    // The longest time the banner takes: it keeps showing for the whole run.
    banner.set_message("Maren", {"Party up at the fountain!", "Pelts wanted, fair prices.", "", ""}, 5390002,
                       std::numeric_limits<int32_t>::max(), look);
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    banner.update();
    banner.draw(1.0f);
    // Taken after set_message and a first update and draw, so the cost of setting up the look and
    // text is not counted.
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        banner.update();
        banner.draw(1.0f);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_AvatarBannerUpdateAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
