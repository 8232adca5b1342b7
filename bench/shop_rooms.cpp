// The shop rooms' heavy moments, with heap allocations per call:
//   - a frame of a hired merchant's room with five rows, three visitors and
//     16 chat lines (target: no allocation, a frame lays out nothing);
//   - 60 chat lines of about 258 pixels, each wrapped (the 60-line limit
//     drops one per line once full);
//   - the item list (314 mode 25) of 16 rows read and shown by the handler.

#include <benchmark/benchmark.h>

#include "data/nx/nx_files.h"
#include "net/handlers/handler_registry.h"
#include "net/handlers/login/look_entry.h"
#include "net/packet_dispatcher.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "testserver/room_wire.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/commerce/ui_hired_merchant.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

// Measures time and heap allocations for one hired merchant's room, driven directly or through a
// packet. world() prepares the state all three benchmarks share: demo archives, the do-nothing
// renderer, a UI whose host drops sounds and packets, and the registered handlers. Each benchmark
// then does its setup, reads the heap counter, runs its loop and hands the earlier reading to
// report_allocations, so only what follows that reading is counted.
class RoomBenchHost : public pq::UIHost {
public:
    std::unique_ptr<pq::UIState> make_game_state() override {
        return std::make_unique<pq::UIStateGame>(std::span<const pq::UIStateGame::StartWindow>{});
    }
    void play_sound(pq::Sound::Name) override {}
    void send_packet(pq::PacketWriter) override {}
};

// The destructor body runs before the members are destroyed, so the UI leaves its game state while
// the dispatcher and the archive folder still exist.
struct RoomWorld {
    pq::bench::DemoArchiveFolder archives{"bench_shop_rooms"};
    pq::PacketDispatcher dispatcher;

    RoomWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_item, "Item.nx");
        archives.open_character_archives();
        pq::bench::start_null_renderer();
        // The host has to be in place before the state change, since it is what supplies the game
        // state.
        pq::UI::get().set_host(std::make_unique<RoomBenchHost>());
        pq::UI::get().change_state(1);
        pq::register_handlers(dispatcher);
    }
    ~RoomWorld() { pq::UI::get().change_state(0); }
};

// Built on the first call and kept until the program exits, so the archives are opened once
// however often the library reruns a benchmark.
RoomWorld& world() {
    static RoomWorld instance;
    return instance;
}

// Call it after the loop, when iterations() is the full count: 3000 allocations over 1000
// iterations report 3.
void report_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

pq::LookEntry room_look(int32_t hair) {
    pq::LookEntry look;
    look.face = 20000;
    look.hair = hair;
    look.equips = {{5, 1040002}, {6, 1060002}, {7, 1072001}};
    return look;
}

const std::string ROOM_LONG_LINE =
    "Maren : fresh meadow tonics and fox pelts by the old well, fair prices for every traveller";

void BM_MerchantRoomFrame(benchmark::State& state) {
    world();
    pq::UIHiredMerchant room;
    room.set_owner_name("Maren : Tonics and pelts");
    room.set_mode(false, false);
    room.set_employee(5030000);
    room.set_visitor(0, pq::LookEntry{}, "Maren");
    room.set_gold(12500);
    room.set_visitor(1, room_look(30000), "Rowan");
    room.set_visitor(2, room_look(30033), "Tobin");
    room.set_visitor(3, room_look(31042), "Kim");
    // The sender index i % 4 runs over places 0 to 3, all filled above, so each of the four speaks
    // four lines.
    for (int i = 0; i < 16; ++i)
        room.add_chat("line " + std::to_string(i) + " about pelts", static_cast<uint8_t>(i % 4));
    room.clear_items();
    for (uint8_t row = 0; row < 5; ++row)
        room.set_item(row, row % 2 == 0 ? 2000000 : 4000000, static_cast<int16_t>(row), 50 + row);
    // Comes after the loop because row 1 must be filled before it can be marked.
    room.mark_sold_out(1);
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    room.update();
    room.draw(1.0f);  // the first draw uploads the pictures
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        room.update();
        room.draw(1.0f);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_MerchantRoomFrame)->Unit(benchmark::kMicrosecond);

// One iteration is 60 lines, so "allocs" is per 60 lines: 600 would mean 10 a line. The room is
// not emptied between iterations, so only the first starts without lines.
void BM_MerchantRoomSixtyWrappedLines(benchmark::State& state) {
    world();
    pq::UIHiredMerchant room;
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i)
            room.add_chat(ROOM_LONG_LINE, 1);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_MerchantRoomSixtyWrappedLines)->Unit(benchmark::kMicrosecond);

void BM_MerchantRoomItemListSixteenRows(benchmark::State& state) {
    RoomWorld& w = world();
    // The library may run this function several times, so a window left by an earlier run is
    // removed first. The new one lives in the UI, not in a local variable, because the dispatcher
    // is given bytes alone.
    pq::UI::get().remove(pq::UIElement::HIREDMERCHANT);
    pq::UI::get().emplace<pq::UIHiredMerchant>();
    std::vector<pq::testserver::WireRoomRow> rows;
    for (int i = 0; i < 16; ++i)
        rows.push_back({static_cast<int16_t>(i), 10 + i, pq::testserver::wire_stack(i % 2 == 0 ? 2000000 : 4000000, 1)});
    const pq::testserver::Packet packet = pq::testserver::room_items(900, rows);
    // The opcode stays in front, as the dispatcher needs it to choose the handler. Copying to
    // int8_t happens before the count starts.
    const std::vector<int8_t> bytes(packet.body().begin(), packet.body().end());
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state)
        w.dispatcher.dispatch(bytes.data(), bytes.size());
    report_allocations(state, before);
}
BENCHMARK(BM_MerchantRoomItemListSixteenRows)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
