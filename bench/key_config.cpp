// Key bindings at scale: the status bar's quick-slot rebuild over 90 bound
// keys (an unchanged rebuild, as every ninth step mostly is, walks the key
// map in place into a kept buffer: no heap allocation is the goal), the key
// configuration window built over 90 staged keys, and OK with 90 changed
// keys (the change packet and the keyboard updated).

#include <benchmark/benchmark.h>

#include "character/inventory/inventory.h"
#include "character/social/skill_book.h"
#include "data/nx/nx_files.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/widgets/keyboard.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/keys/quick_bar_layout.h"
#include "ui/windows/keys/ui_key_config.h"

#include <memory>
#include <span>

namespace {

constexpr int32_t BINDINGS = 90;
constexpr int32_t FIRST_POTION = 2000000;
constexpr int32_t FIRST_SKILL = 1001000;

class KeysHost : public pq::UIHost {
public:
    std::unique_ptr<pq::UIState> make_game_state() override {
        return std::make_unique<pq::UIStateGame>(std::span<const pq::UIStateGame::StartWindow>{});
    }
    void play_sound(pq::Sound::Name) override {}
    int32_t player_oid() override { return 101; }
    const pq::Inventory* player_inventory() override { return &inventory; }
    const pq::SkillBook* player_skills() override { return &skills; }
    int32_t skill_cooldown(int32_t) override { return 0; }
    void send_packet(pq::PacketWriter packet) override { sent += packet.bytes().size(); }

    pq::Inventory inventory;
    pq::SkillBook skills;
    size_t sent = 0;
};

// The demo UI and item archives, the renderer and a game state; the
// quick-bar choices of a folder without QuickBar.txt.
struct KeysWorld {
    pq::bench::DemoArchiveFolder archives{"bench_key_config"};
    KeysHost* host = nullptr;

    KeysWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_item, "Item.nx");
        archives.open(pq::nx_skill, "Skill.nx");
        archives.open(pq::nx_string, "String.nx");
        pq::bench::start_null_renderer();
        auto owned = std::make_unique<KeysHost>();
        host = owned.get();
        pq::UI::get().set_host(std::move(owned));
        pq::UI::get().change_state(1);
        pq::reset_quick_bar_layout();
    }
    ~KeysWorld() { pq::UI::get().change_state(0); }
};

KeysWorld& world() {
    static KeysWorld instance;
    return instance;
}

// 90 keys from code 1 on: potions on two of three, skills on the rest
// (offset shifts every action, so two maps differ on every key).
pq::Keyboard bound_keyboard(int32_t offset) {
    pq::Keyboard keyboard;
    keyboard.clear();
    int32_t code = 1;
    for (int32_t i = 0; i < BINDINGS; ++i, ++code) {
        if (code == 91)
            code = 93;
        if (i % 3 == 2)
            keyboard.assign(static_cast<uint8_t>(code), static_cast<uint8_t>(pq::KeyType::SKILL),
                            FIRST_SKILL + i + offset);
        else
            keyboard.assign(static_cast<uint8_t>(code), static_cast<uint8_t>(pq::KeyType::ITEM),
                            FIRST_POTION + i + offset);
    }
    return keyboard;
}

void report_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_QuickSlotRebuildNinetyBindings(benchmark::State& state) {
    world();
    pq::UI::get().get_keyboard() = bound_keyboard(0);
    pq::UIStatusBar bar;
    bar.refresh_quick_slots();
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        bar.refresh_quick_slots();
        benchmark::DoNotOptimize(bar.get_quick_slots().data());
    }
    report_allocations(state, before);
}
BENCHMARK(BM_QuickSlotRebuildNinetyBindings)->Unit(benchmark::kMicrosecond);

void BM_KeyConfigBuildNinetyKeys(benchmark::State& state) {
    KeysWorld& w = world();
    pq::UI::get().get_keyboard() = bound_keyboard(0);
    { pq::UIKeyConfig warm(w.host->inventory, w.host->skills); }
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        pq::UIKeyConfig window(w.host->inventory, w.host->skills);
        benchmark::DoNotOptimize(window.get_staged_keys().size());
    }
    report_allocations(state, before);
}
BENCHMARK(BM_KeyConfigBuildNinetyKeys)->Unit(benchmark::kMicrosecond);

void BM_KeyConfigSaveNinetyChanges(benchmark::State& state) {
    KeysWorld& w = world();
    pq::Keyboard& keyboard = pq::UI::get().get_keyboard();
    keyboard = bound_keyboard(0);
    pq::UIKeyConfig window(w.host->inventory, w.host->skills);
    const pq::Keyboard other = bound_keyboard(1);
    int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        keyboard = other;
        const int64_t before = pq::bench::heap_allocations();
        state.ResumeTiming();
        window.save();
        allocations += pq::bench::heap_allocations() - before;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_KeyConfigSaveNinetyChanges)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
