// The channel change and the server's custom player settings.
#include "../../../support/player_field_fixture.h"
#include "../../../support/process_state.h"

#include "net/session.h"
#include "testserver/test_server.h"
#include "character/stats/equip_stat.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/character/ui_stats_info.h"
#include "ui/windows/hud/auto_play_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

namespace pq {
namespace {

using testserver::Packet;

// Two tests here open a connection through the shared Session, so it is renewed on both sides of a
// test. Without that, a later test could start on a connection left behind by an earlier one.
class PlayerSettingHandlers : public test::PlayerFieldHandlerTest {
protected:
    PlayerSettingHandlers() { test::renew<Session>(); }
    ~PlayerSettingHandlers() override { test::renew<Session>(); }
};

TEST_F(PlayerSettingHandlers, ChannelChangeReconnectsAndLogsIn) {
    testserver::TestServer server;
    // The script wants a second connection on the redirect port, where opcode 20 has to carry the
    // player's oid and nothing after it.
    server.start("accept\naccept redirect\nexpect 20 i32:" + std::to_string(player().get_oid()) + " end\n");
    testserver::configure_client(server);
    ASSERT_EQ(Session::get().init().code, 0);
    Packet change(16);
    change.i8(0).i8(127).i8(0).i8(0).i8(1).i16(static_cast<int16_t>(server.redirect_port()));
    EXPECT_EQ(dispatch(change), "");
    const testserver::Result result = server.pump([] { Session::get().read(); });
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(PlayerSettingHandlers, CutChannelChangeMovesNothing) {
    expect_cuts_change_nothing(std::move(Packet(16).i8(0).i8(127).i8(0).i8(0).i8(1).i16(8484)));
}

TEST_F(PlayerSettingHandlers, TheChannelChangeAnswerEndsTheWait) {
    auto& host = dynamic_cast<test::RecordingHost&>(UI::get().host());
    // The factory has to be set before change_state asks for a game state. The empty span opens no
    // start windows.
    host.game_state = [] { return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>()); };
    UI::get().change_state(1);
    // A reference cast throws if the host made another kind of state, so the test cannot go on
    // with the wrong one.
    auto& game = dynamic_cast<UIStateGame&>(UI::get().get_state());
    game.begin_channel_change(1);

    testserver::TestServer server;
    server.start("accept\naccept redirect\nexpect 20 i32:" + std::to_string(player().get_oid()) + " end\n");
    testserver::configure_client(server);
    ASSERT_EQ(Session::get().init().code, 0);
    Packet change(16);
    change.i8(0).i8(127).i8(0).i8(0).i8(1).i16(static_cast<int16_t>(server.redirect_port()));
    // A cut answer leaves the wait running.
    dispatch(change, change.body().size() - 3);
    // body() also counts the two opcode bytes: 9 - 3 keeps six of the seven bytes after the
    // opcode, so the port loses its last byte.
    EXPECT_TRUE(game.is_channel_change_pending());
    EXPECT_EQ(dispatch(change), "");
    EXPECT_FALSE(game.is_channel_change_pending());
    const testserver::Result result = server.pump([] { Session::get().read(); });
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(PlayerSettingHandlers, DeadPlayerIsNotPulled) {
    player().get_stats().set_stat(BasicStat::HP, 0);
    // Taken after the HP is set to 0, so the comparison covers the packet alone.
    const std::string before = state();
    EXPECT_EQ(dispatch(std::move(Packet(403).i16(300).i16(-40))), "");
    EXPECT_EQ(state(), before);
    expect_cuts_change_nothing(std::move(Packet(403).i16(300).i16(-40)));
}

TEST_F(PlayerSettingHandlers, WeaponSpeedBonusIsHeldInRange) {
    // The bonus is held to 0..2: -5 is raised to 0 and 9 lowered to 2.
    for (const auto& [sent, stored] : {std::pair{-5, 0}, std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2},
                                       std::pair{9, 2}}) {
        EXPECT_EQ(dispatch(std::move(Packet(404).i8(static_cast<int8_t>(sent)))), "");
        EXPECT_EQ(player().get_weapon_speed_bonus(), stored) << sent;
    }
    // The loop leaves the bonus at 2 and this packet carries 1, so a cut body that was applied
    // would alter it.
    expect_cuts_change_nothing(std::move(Packet(404).i8(1)));
}

TEST_F(PlayerSettingHandlers, PetLootFilterTakesTheLevelsThatArrived) {
    // The body is the minimum, a count and the levels. The count is an upper limit: reading stops
    // at the last whole int16, and bytes past the announced levels are ignored, as the 99 in the
    // last row. That row also shows that an empty list replaces the three levels before it.
    const struct {
        const char* name;
        Packet packet;
        int16_t minimum;
        std::vector<int16_t> levels;
    } cases[] = {
        {"three announced, two sent", std::move(Packet(405).i16(30).i8(3).i16(10).i16(20)), 30, {10, 20}},
        {"an odd byte after the first", std::move(Packet(405).i16(50).i8(3).i16(40).i8(1)), 50, {40}},
        {"all three", std::move(Packet(405).i16(0).i8(3).i16(10).i16(20).i16(30)), 0, {10, 20, 30}},
        {"none", std::move(Packet(405).i16(70).i8(0).i16(99)), 70, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dispatch(c.packet), "") << c.name;
        EXPECT_EQ(player().loot_filter_mode, c.minimum) << c.name;
        EXPECT_EQ(player().loot_filter_items, c.levels) << c.name;
    }
    // Only the minimum level and the count are required.
    Packet head(405);
    // One level is announced and none sent, which is still a full packet, so the cuts fall inside
    // these three bytes.
    head.i16(30).i8(1);
    expect_cuts_change_nothing(head);
}

TEST_F(PlayerSettingHandlers, AutoPlaySettingsAreClamped) {
    // A flag is true for any nonzero byte, as the 2 shows, and the two values are held to 10..90.
    // They are read signed: 0xF6 is -10 and becomes 10, where an unsigned 246 would have become
    // 90.
    const struct {
        std::vector<uint8_t> bytes;
        AutoPlaySettings settings;
    } cases[] = {
        {{2, 0, 95, 5}, {true, false, 90, 10}},
        {{0, 1, 50, 30}, {false, true, 50, 30}},
        {{0, 0, 0xF6, 90}, {false, false, 10, 90}},
    };
    for (const auto& c : cases) {
        Packet packet(406);
        packet.bytes(c.bytes);
        EXPECT_EQ(dispatch(packet), "");
        // Widened to an int so that the failure message prints a number and not a character.
        EXPECT_EQ(auto_play_settings, c.settings) << int32_t{c.bytes[2]};
    }
    Packet packet(406);
    packet.bytes({1, 1, 40, 40});
    expect_cuts_change_nothing(packet);
}

TEST_F(PlayerSettingHandlers, PvpRecordIsStored) {
    EXPECT_EQ(dispatch(std::move(Packet(407).i32(12).i32(-3))), "");
    EXPECT_EQ(player().get_stats().get_pvp_kills(), 12);
    EXPECT_EQ(player().get_stats().get_pvp_deaths(), -3);
    expect_cuts_change_nothing(std::move(Packet(407).i32(40).i32(2)));
}

TEST_F(PlayerSettingHandlers, PvpRecordRefreshesAnOpenStatsWindow) {
    CharStats& stats = player().get_stats();
    UIStatsInfo* window = ui.state().put<UIStatsInfo>(stats);
    // Changed after the window was built, so its row keeps the old text until the packet refreshes
    // it. The ASSERT below rules out a window that follows the stats by itself.
    stats.set_total(EquipStat::ACCURACY, 64);
    ASSERT_NE(window->get_row(20).get_text(), "64");
    EXPECT_EQ(dispatch(std::move(Packet(407).i32(5).i32(6))), "");
    EXPECT_EQ(window->get_row(20).get_text(), "64");
}

}  // namespace
}  // namespace pq
