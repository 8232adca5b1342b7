// The notice family, with the demo art:
//   - 200 notices, each opened by the previous one's answer (Enter on a
//     question whose callback opens the next): the time per open and answer,
//     and how many notices are still held after the next update (one);
//   - an invitation card's step (update and draw) while it is shown;
//   - the notification list's draw with ten pending notifications;
// the last two with their heap allocations per step.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/notifications.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/notice/ui_alarm_invite.h"
#include "ui/windows/notice/ui_notification_list.h"
#include "ui/windows/notice/ui_yes_no.h"

namespace {

constexpr int32_t CHAIN_LENGTH = 200;

// A game state with no start windows; no sound, no connection.
class NoticeBenchHost : public pq::UIHost {
public:
    std::unique_ptr<pq::UIState> make_game_state() override {
        return std::make_unique<pq::UIStateGame>(std::span<const pq::UIStateGame::StartWindow>{});
    }
    void play_sound(pq::Sound::Name) override {}
    void send_packet(pq::PacketWriter) override {}
};

// A question that counts how many of its kind are alive.
class CountedQuestion : public pq::UIYesNo {
public:
    CountedQuestion(std::string message, std::function<void(bool)> callback)
        : UIYesNo(std::move(message), std::move(callback)) {
        ++alive;
    }
    ~CountedQuestion() override { --alive; }
    static inline int32_t alive = 0;
};

struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_notices_bench"};

    Setup() {
        folder.open(pq::nx_ui, "UI.nx");
        pq::bench::start_null_renderer();
        pq::UI::get().set_host(std::make_unique<NoticeBenchHost>());
        pq::UI::get().change_state(1);
    }
    ~Setup() {
        pq::UI::get().change_state(0);
        pq::UI::get().set_host(nullptr);
    }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

// Opens the next question of the chain while any are left.
struct Chain {
    int32_t left = 0;
    CountedQuestion* current = nullptr;

    void open_next() {
        if (left-- <= 0)
            return;
        current = pq::UI::get().emplace<CountedQuestion>("Shall we go on?", [this](bool) { open_next(); });
    }
};

void BM_NoticeChain(benchmark::State& state) {
    setup();
    Chain chain;
    for (auto _ : state) {
        chain.left = CHAIN_LENGTH;
        chain.open_next();
        for (int32_t i = 0; i < CHAIN_LENGTH; ++i)
            chain.current->send_key(pq::KeyAction::RETURN, true, false);
        pq::UI::get().update();
    }
    state.counters["notices held"] = static_cast<double>(CountedQuestion::alive);
    state.counters["per notice"] = benchmark::Counter(static_cast<double>(state.iterations()) * CHAIN_LENGTH,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    pq::UI::get().remove(pq::UIElement::NOTICE);
    pq::UI::get().update();
}
BENCHMARK(BM_NoticeChain)->Unit(benchmark::kMicrosecond);

void BM_InviteCardStep(benchmark::State& state) {
    setup();
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    const auto open = [] {
        return pq::UI::get().emplace<pq::UIAlarmInvite>("Tobin has invited you to their party.", [](bool) {}, 0, "");
    };
    pq::UIAlarmInvite* card = open();
    int64_t allocations = 0;
    for (auto _ : state) {
        // A fresh card before the old one would hand its invitation over.
        if (card->get_elapsed() >= pq::UIAlarmInvite::SHOWN_MS - 100) {
            state.PauseTiming();
            card->button_pressed(pq::UIAlarmInvite::BT_NO);
            card = open();
            pq::UI::get().update();
            state.ResumeTiming();
        }
        gl.begin_frame();
        const int64_t before = pq::bench::heap_allocations();
        card->update();
        card->draw(1.0f);
        allocations += pq::bench::heap_allocations() - before;
    }
    state.counters["allocs/step"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    card->button_pressed(pq::UIAlarmInvite::BT_NO);
}
BENCHMARK(BM_InviteCardStep)->Unit(benchmark::kMicrosecond);

void BM_NotificationListDraw(benchmark::State& state) {
    setup();
    pq::Notifications& list = pq::Notifications::get();
    for (int32_t i = 0; i < 10; ++i)
        list.add("Invite", "Player" + std::to_string(i) + " has invited you to their party.", [](bool) {});
    pq::UINotificationList window({1200, 680});
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    gl.begin_frame();
    window.draw(1.0f);
    const int64_t at_start = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        window.draw(1.0f);
    }
    state.counters["allocs/frame"] = static_cast<double>(pq::bench::heap_allocations() - at_start) /
                                     static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    while (!list.empty())
        list.remove(list.get_entries().front().id, false);
}
BENCHMARK(BM_NotificationListDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
