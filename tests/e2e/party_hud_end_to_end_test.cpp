// The party panel under X at 800 x 600: the server's party snapshot (62)
// with a second character on the map (160) and her hit points (201) gives the
// panel one row with an HP bar and hangs the party HP bar over her; a lower
// value shortens both.
#include "game_fixture.h"
#include "map_view.h"

#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"

#include <gtest/gtest.h>

#include <chrono>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::party_hud_e2e {

using namespace std::chrono_literals;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t PLAYER_ID = 101;
constexpr int32_t MAREN_ID = 102;
constexpr int32_t PARTY_ID = 70001;
// The panel opens at (6, 190); its first row's bar lies 27, 44 into it.
constexpr int HUD_BAR_X = 6 + 27;
constexpr int HUD_BAR_Y = 190 + 44;
// The demo's hpFill of the panel and the fill of the bar over a character.
constexpr uint32_t HUD_FILL = 0xE0403A;
constexpr uint32_t OVERHEAD_FILL = 0x00FF00;

bool party_client_handles(uint16_t opcode) {
    PacketDispatcher dispatcher;
    register_handlers(dispatcher);
    return dispatcher.has_handler(opcode);
}

class PartyHudEndToEnd : public e2e::GameEndToEndFixture {};

TEST_F(PartyHudEndToEnd, SnapshotShowsTheOtherMemberAndHerHpBars) {
    if (!party_client_handles(160) || !party_client_handles(201))
        GTEST_SKIP() << "the client does not spawn other characters (160) or take party HP (201) yet";
    testserver::Scenario scenario = entering();
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    launch(std::move(scenario));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    const Point<int16_t> at(static_cast<int16_t>(feet.x() + 120), feet.y());
    const Point<int16_t> maren = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, at);
    const auto hud_bar = [&] {
        return e2e::find_colour(window.capture(), HUD_FILL, HUD_BAR_X - 2, HUD_BAR_Y - 2, 124, 9, 20).count;
    };
    const auto overhead_bar = [&] {
        return e2e::find_colour(window.capture(), OVERHEAD_FILL, maren.x() - 40, maren.y() - 110, 80, 50, 20).count;
    };

    // Maren in the demo clothes, without guild, pets, mount or room.
    Packet spawn(160);
    spawn.i32(MAREN_ID).i16(22).str("Maren").str("").i16(0).i8(0).i16(0).i8(0).zeros(8).i32(0).i32(0).i32(0);
    spawn.zeros(43).i32(0).zeros(61).i16(0);
    spawn.boolean(true).i8(1).i32(21000).i8(0).i32(31042);
    spawn.i8(5).i32(1040002).i8(6).i32(1060002).i8(7).i32(1072001).i8(-1).i8(-1).i32(0).i32(0).i32(0).i32(0);
    spawn.i32(0).i32(0).i32(0).point(at.x(), at.y()).i8(2).zeros(3).i8(0).i32(0).i32(0).i32(0).i8(0).boolean(false);
    spawn.zeros(3).i8(0);
    line.post(spawn);
    // Rowan and Maren, both online on channel 0 of the first map, Rowan leading.
    Packet party(62);
    party.i8(7).i32(PARTY_ID).i32(PLAYER_ID).i32(MAREN_ID).zeros(16);
    party.padded("Rowan", 13).padded("Maren", 13).zeros(4 * 13);
    party.i32(100).i32(0).zeros(16).i32(10).i32(22).zeros(16).i32(0).i32(0).zeros(16);
    party.i32(PLAYER_ID).i32(100000000).i32(100000000).zeros(16);
    line.post(party);

    line.post(Packet(201).i32(MAREN_ID).i32(400).i32(420));
    size_t hud_full = 0;
    size_t overhead_full = 0;
    EXPECT_TRUE(eventually(
        [&] {
            hud_full = hud_bar();
            overhead_full = overhead_bar();
            return hud_full >= 300 && overhead_full >= 40;
        },
        10s))
        << "no bars: panel " << hud_full << ", over Maren " << overhead_full;

    line.post(Packet(201).i32(MAREN_ID).i32(100).i32(420));
    EXPECT_TRUE(eventually([&] { return hud_bar() * 2 < hud_full && overhead_bar() < overhead_full; }, 10s))
        << "the bars did not shorten";
    end_and_check();
}

}  // namespace pq::party_hud_e2e
