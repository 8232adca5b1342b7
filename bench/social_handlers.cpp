// The social handlers' costs, dispatched as the session does:
//   - one guild record (65, operation 26) with 127 members: read, the guild
//     set and the 127 members added one by one, the player's guild line;
//   - one buddy list (63, operation 7) with 127 buddies.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "character/social/guild_state.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "support/demo_archives.h"
#include "testserver/packet.h"

namespace {

using pq::testserver::Packet;

// 127 is the largest count a signed byte holds, and both packets write their count through i8.
constexpr int32_t MEMBERS = 127;

// The copy owns its bytes, so a caller may pass a temporary Packet and keep dispatching the result
// after that packet is gone.
std::vector<int8_t> bytes_of(const Packet& packet) { return {packet.body().begin(), packet.body().end()}; }

std::string member_name(int32_t i) { return "Member" + std::to_string(i); }

Packet guild_record() {
    Packet packet(65);
    packet.i8(26).i8(1).i32(300).str("Bench Guild");
    for (const char* title : {"Master", "Jr. Master", "Member", "Member", "Member"}) packet.str(title);
    packet.i8(MEMBERS);
    // All 127 ids come first, as one block; the member records follow in the same order, so the
    // nth record belongs to the nth id.
    for (int32_t i = 1; i <= MEMBERS; ++i) packet.i32(1000 + i);
    for (int32_t i = 1; i <= MEMBERS; ++i)
        packet.padded(member_name(i), 13).i32(100).i32(i).i32(i == 1 ? 1 : 5).i32(i % 2).i32(0).i32(0);
    packet.i32(200).i16(1000).i8(2).i16(4).i8(3).str("Welcome to the guild").i32(0).i32(0);
    return packet;
}

Packet buddy_list() {
    Packet packet(63);
    packet.i8(7).i8(MEMBERS);
    // i % 3 - 1 cycles through 0, 1 and -1 for buddies 1, 2 and 3, so the list mixes negative,
    // zero and positive values.
    for (int32_t i = 1; i <= MEMBERS; ++i)
        packet.i32(2000 + i).padded(member_name(i), 13).i8(0).i32(i % 3 - 1).padded("Friends", 13).i32(0);
    for (int32_t i = 1; i <= MEMBERS; ++i) packet.i32(0);
    return packet;
}

// The renderer on its do-nothing layer (the guild line lays out its text)
// and a dispatcher with every handler.
struct Setup {
    pq::PacketDispatcher dispatcher;

    Setup() {
        pq::bench::start_null_renderer();
        pq::register_handlers(dispatcher);
    }
    void dispatch(const std::vector<int8_t>& bytes) { dispatcher.dispatch(bytes.data(), bytes.size()); }
};

// Built on the first call and shared by both benchmarks, so the renderer starts and the handlers
// register once, outside the timed loops.
Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_GuildRecord127Members(benchmark::State& state) {
    Setup& s = setup();
    const std::vector<int8_t> packet = bytes_of(guild_record());
    for (auto _ : state) {
        s.dispatch(packet);
        benchmark::DoNotOptimize(pq::guild_members().size());
    }
    // Every iteration applies the same record, so exactly 127 here also shows that repeated
    // records replace the members instead of piling up.
    if (pq::guild_members().size() != MEMBERS)
        state.SkipWithError("the guild record was not applied");
    // Makes the reported rate count members: 1,000 iterations give 127,000 items.
    state.SetItemsProcessed(state.iterations() * MEMBERS);
}
BENCHMARK(BM_GuildRecord127Members)->Unit(benchmark::kMicrosecond);

void BM_BuddyList127(benchmark::State& state) {
    Setup& s = setup();
    const std::vector<int8_t> packet = bytes_of(buddy_list());
    // Bound before the first dispatch and read after each one, so this relies on the handler
    // updating the player's list in place.
    const pq::BuddyList& buddies = pq::Stage::get().get_player().get_buddylist();
    for (auto _ : state) {
        s.dispatch(packet);
        benchmark::DoNotOptimize(buddies.get_entries().size());
    }
    if (buddies.get_entries().size() != MEMBERS)
        state.SkipWithError("the buddy list was not applied");
    state.SetItemsProcessed(state.iterations() * MEMBERS);
}
BENCHMARK(BM_BuddyList127)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
