// The party, the guild and invitations on the server's word, under X at
// 800 x 600: the guild record puts "[name]" and the emblem under the
// player; a party invitation while the player turned them off gets no answer
// and shows nothing; the party's hit points hang over the second character
// once the client spawns other characters (160) and takes party HP (201).
#include "game_fixture.h"
#include "map_view.h"

#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::social_e2e {

using namespace std::chrono_literals;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t PLAYER_ID = 101;
constexpr int32_t MAREN_ID = 102;
constexpr int32_t PARTY_ID = 70001;
// The guild line's text and the demo's disc of emblem colour 3.
constexpr uint32_t GUILD_ORANGE = 0xFF8000;
constexpr uint32_t EMBLEM_GREEN = 0x78E378;
// The filled share of the party HP bar.
constexpr uint32_t HP_GREEN = 0x00FF00;

// The party HUD copies the members' hit points onto their characters; the
// bar hangs over Maren only once it is there.
#if __has_include("ui/windows/party/ui_party_hud.h")
constexpr bool PARTY_HUD_BUILT = true;
#else
constexpr bool PARTY_HUD_BUILT = false;
#endif

bool client_handles(uint16_t opcode) {
    PacketDispatcher dispatcher;
    register_handlers(dispatcher);
    return dispatcher.has_handler(opcode);
}

// Rowan and Maren, both online on channel 0 of the first map, Rowan leading.
Packet party_of_two() {
    Packet p(62);
    p.i8(7).i32(PARTY_ID).i32(PLAYER_ID).i32(MAREN_ID).zeros(16);
    p.padded("Rowan", 13).padded("Maren", 13).zeros(4 * 13);
    p.i32(100).i32(0).zeros(16).i32(10).i32(22).zeros(16).i32(0).i32(0).zeros(16);
    p.i32(PLAYER_ID).i32(100000000).i32(100000000).zeros(16);
    return p;
}

class SocialEndToEnd : public e2e::GameEndToEndFixture {
protected:
    // Enters the demo map with the extra settings and waits for its first
    // frames; the player's feet in the window.
    Point<int16_t> enter(const std::string& extra_settings = "") {
        testserver::Scenario scenario = entering();
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        launch(std::move(scenario), extra_settings);
        if (HasFatalFailure())
            return {};
        EXPECT_TRUE(milestones.wait("entered", 120s)) << client->output();
        EXPECT_TRUE(scene_settled()) << "the map does not settle";
        feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
        return e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, feet);
    }

    Point<int16_t> feet;
};

TEST_F(SocialEndToEnd, GuildRecordDrawsTheGuildLineAndEmblemUnderThePlayer) {
    const Point<int16_t> player = enter();
    ASSERT_FALSE(HasFailure());
    // The band under the name tag where the guild line goes.
    const auto count = [&](uint32_t colour, int tolerance) {
        return e2e::find_colour(window.capture(), colour, player.x() - 90, player.y() + 8, 180, 40, tolerance).count;
    };
    const size_t orange_before = count(GUILD_ORANGE, 60);
    const size_t green_before = count(EMBLEM_GREEN, 40);

    Packet guild(65);
    guild.i8(26).i8(1).i32(900).str("Heathguard");
    for (const char* title : {"Master", "Warden", "Member", "Member", "Member"}) guild.str(title);
    guild.i8(1).i32(PLAYER_ID).padded("Rowan", 13).i32(100).i32(10).i32(1).i32(1).i32(0).i32(0);
    guild.i32(30).i16(0).i8(0).i16(6).i8(3).str("Welcome").i32(0).i32(0);
    line.post(guild);
    EXPECT_TRUE(eventually([&] { return count(GUILD_ORANGE, 60) >= orange_before + 15; }, 10s))
        << "no guild name under the player";
    EXPECT_TRUE(eventually([&] { return count(EMBLEM_GREEN, 40) >= green_before + 8; }, 10s))
        << "no emblem beside the guild name";

    // Without a guild the line goes again.
    line.post(Packet(65).i8(26).i8(0));
    EXPECT_TRUE(eventually([&] { return count(GUILD_ORANGE, 60) <= orange_before + 3; }, 10s))
        << "the guild line stayed";
    end_and_check();
}

TEST_F(SocialEndToEnd, PartyInvitationsTurnedOffGetNoAnswer) {
    enter("# Permissions\nAllowPartyInvite = false\n");
    ASSERT_FALSE(HasFailure());
    // The status lines above the status bar, where any text of the party would show.
    const auto status_white = [&] {
        return e2e::find_colour(window.capture(), 0xFFFFFF, 500, 460, 300, 56, 48).count;
    };
    const size_t white_before = status_white();
    const size_t from = line.received().size();
    line.post(Packet(62).i8(4).i32(PARTY_ID).str("PS: Maren"));
    // A marker the server sends after it: the client has read the invitation
    // once its answer to the ping arrives.
    line.post(Packet(17));
    ASSERT_TRUE(line.wait_for(
        [&](const std::vector<e2e::Body>& received) {
            for (size_t i = from; i < received.size(); ++i)
                if (e2e::opcode_of(received[i]) == 24)
                    return true;
            return false;
        },
        10s))
        << "no answer to the ping";
    std::this_thread::sleep_for(2s);
    const std::vector<e2e::Body> received = line.received();
    for (size_t i = from; i < received.size(); ++i) {
        const uint16_t opcode = e2e::opcode_of(received[i]);
        EXPECT_NE(opcode, 124);
        EXPECT_NE(opcode, 125);
    }
    EXPECT_LE(status_white(), white_before + 10) << "a status line appeared";
    end_and_check();
}

TEST_F(SocialEndToEnd, PartySnapshotHangsTheHpBarOverTheSecondCharacter) {
    if (!client_handles(160) || !client_handles(201) || !PARTY_HUD_BUILT)
        GTEST_SKIP() << "the client does not spawn other characters (160), take party HP (201) or have its party HUD yet";
    enter();
    ASSERT_FALSE(HasFailure());
    const Point<int16_t> at(static_cast<int16_t>(feet.x() + 120), feet.y());
    const Point<int16_t> maren = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, at);
    const auto bar = [&] {
        return e2e::find_colour(window.capture(), HP_GREEN, maren.x() - 40, maren.y() - 110, 80, 50, 20).count;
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
    line.post(party_of_two());
    EXPECT_EQ(bar(), 0u);
    line.post(Packet(201).i32(MAREN_ID).i32(300).i32(420));
    EXPECT_TRUE(eventually([&] { return bar() >= 40; }, 10s)) << "no party HP bar over Maren";
    end_and_check();
}

}  // namespace pq::social_e2e
