// The game interface's per-step and per-frame work over its window registry:
// one update, one draw and one cursor-move hit test, with all 96 slots filled
// by small windows and with the nine windows of the start of play.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <span>

#include "ui/framework/ui_state_game.h"

namespace {

// A small window of any type, placed on a grid.
class SmallWindow : public pq::UIElement {
public:
    SmallWindow(Type type, pq::Point<int16_t> position) : UIElement(position, {40, 30}), type_(type) {}
    Type get_type() const override { return type_; }

private:
    Type type_;
};

std::unique_ptr<pq::UIStateGame> make_state(int32_t count) {
    auto state = std::make_unique<pq::UIStateGame>(std::span<const pq::UIStateGame::StartWindow>{});
    for (int32_t i = 0; i < count; ++i) {
        // Spread over the whole registry when fewer than 96 are asked for.
        const auto type = static_cast<pq::UIElement::Type>(count >= pq::UIElement::NUM_TYPES ? i : 16 + i * 9);
        const pq::UIState::Slot slot = state->pre_add(type, false, false);
        const pq::Point<int16_t> position(static_cast<int16_t>((i % 12) * 50), static_cast<int16_t>((i / 12) * 40));
        (*slot.elements)[slot.index] = std::make_unique<SmallWindow>(type, position);
    }
    return state;
}

void BM_GameStateUpdate(benchmark::State& bench) {
    auto state = make_state(static_cast<int32_t>(bench.range(0)));
    for (auto _ : bench)
        state->update();
}
BENCHMARK(BM_GameStateUpdate)->Arg(9)->Arg(96)->Unit(benchmark::kMicrosecond);

void BM_GameStateDraw(benchmark::State& bench) {
    auto state = make_state(static_cast<int32_t>(bench.range(0)));
    for (auto _ : bench)
        state->draw(1.0f, {300, 200});
}
BENCHMARK(BM_GameStateDraw)->Arg(9)->Arg(96)->Unit(benchmark::kMicrosecond);

// A move over the first window drawn: the whole order is walked from the front.
void BM_GameStateCursorMove(benchmark::State& bench) {
    auto state = make_state(static_cast<int32_t>(bench.range(0)));
    for (auto _ : bench)
        benchmark::DoNotOptimize(state->send_cursor(pq::Cursor::IDLE, {5, 5}));
}
BENCHMARK(BM_GameStateCursorMove)->Arg(9)->Arg(96)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
