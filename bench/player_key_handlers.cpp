// The costs of the two largest player packets, dispatched as the session
// does:
//   - a skill pool (402) of 512 rows with its balance byte: parsed, then
//     replacing the pool and rebuilding its lookup;
//   - a key map (335) of the 90 game keys and 15 extra bindings: parsed,
//     then replacing every binding of the keyboard.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "character/player/skill_pool.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "testserver/packet.h"
#include "ui/framework/ui.h"

namespace {

using pq::testserver::Packet;

std::vector<int8_t> bytes_of(const Packet& packet) { return {packet.body().begin(), packet.body().end()}; }

// A dispatcher with every handler.
struct Handlers {
    pq::PacketDispatcher dispatcher;
    Handlers() { pq::register_handlers(dispatcher); }
};

pq::PacketDispatcher& dispatcher() {
    static Handlers handlers;
    return handlers.dispatcher;
}

void BM_SkillPool512Rows(benchmark::State& state) {
    Packet pool(402);
    pool.i16(512);
    for (int32_t i = 0; i < 512; ++i)
        pool.i32(10000 + i).i8(static_cast<int8_t>(i % 5)).i32(i).i8(static_cast<int8_t>(i % 2)).i16(static_cast<int16_t>(i % 200));
    pool.i8(1);
    const std::vector<int8_t> bytes = bytes_of(pool);
    for (auto _ : state) {
        dispatcher().dispatch(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(pq::get_skill_pool().data());
    }
    state.SetItemsProcessed(state.iterations() * 512);
    pq::replace_skill_pool(pq::builtin_skill_pool());
}
BENCHMARK(BM_SkillPool512Rows)->Unit(benchmark::kMicrosecond);

void BM_Keymap90Plus15(benchmark::State& state) {
    Packet keymap(335);
    keymap.i8(0);
    for (int32_t key = 0; key < 90; ++key)
        keymap.i8(static_cast<int8_t>(key % 3 == 0 ? 0 : 5)).i32(key % 60);
    keymap.i8(15);
    for (int32_t key = 93; key <= 107; ++key)
        keymap.i8(static_cast<int8_t>(key)).i8(5).i32(key - 93);
    const std::vector<int8_t> bytes = bytes_of(keymap);
    for (auto _ : state) {
        dispatcher().dispatch(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(pq::UI::get().get_keyboard().get_game_mapping(107));
    }
    state.SetItemsProcessed(state.iterations() * 105);
}
BENCHMARK(BM_Keymap90Plus15)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
