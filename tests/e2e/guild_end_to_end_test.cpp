// The guild window under X at 800 x 600: G, bound by the server's key map
// (335), opens the members page of the player's guild (65 op 26); a name
// typed into its invite field goes out as an invitation (126 mode 5) and the
// server's join (65 op 39) fills the next row; the town-owner list (428 mode
// 3) then names Heathguard the owner of the map's area, which the chat log
// announces, and the citizen ids (428 mode 9) give Maren's name tag the
// owner's emblem.
#include "game_fixture.h"
#include "map_view.h"

#include "testserver/field_wire.h"
#include "testserver/packet.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::guild_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t PLAYER_ID = 101;
constexpr int32_t MAREN_ID = 102;
constexpr int32_t KIM_ID = 104;
constexpr int32_t GUILD_ID = 900;
// The guild window's place (PosGUILD) and its member rows.
constexpr int GUILD_X = 200;
constexpr int GUILD_Y = 60;
constexpr int ROW_TOP = GUILD_Y + 80;
// The demo colours of a member row and a free place.
constexpr uint32_t MEMBER_ROW = 0xFBF7EA;
constexpr uint32_t FREE_ROW = 0xCFCBD8;
// The open chat log's rows, and the yellow of notices in it.
constexpr int LOG_TOP = 600 - 4 * 16 - 65;
constexpr int LOG_HEIGHT = 4 * 16;
constexpr uint32_t NOTICE_YELLOW = 0xFFFF00;
// The green disc (colour 3) of Heathguard's emblem.
constexpr uint32_t EMBLEM_GREEN = 0x78E378;

bool has_body(const std::vector<Body>& received, const Body& wanted) {
    for (const Body& body : received)
        if (body == wanted)
            return true;
    return false;
}

class GuildEndToEnd : public e2e::GameEndToEndFixture {
protected:
    size_t pixels(uint32_t colour, int left, int top, int width, int height, int tolerance = 6) {
        return e2e::find_colour(window.capture(), colour, left, top, width, height, tolerance).count;
    }
    size_t row_pixels(int row, uint32_t colour) { return pixels(colour, GUILD_X + 12, ROW_TOP + 26 * row, 282, 24); }
};

TEST_F(GuildEndToEnd, MembersPageInviteAndTheAreaOwner) {
    testserver::Scenario scenario = entering();
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario), "PosGUILD = (200,60)\n"));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));

    // G (key 34) opens the guild window (menu action 17); Rowan masters
    // Heathguard with Maren.
    Packet keys(335);
    keys.i8(0);
    for (uint8_t code = 0; code < 90; ++code)
        keys.i8(code == 34 ? 4 : 0).i32(code == 34 ? 17 : 0);
    line.post(keys);
    Packet guild(65);
    guild.i8(26).i8(1).i32(GUILD_ID).str("Heathguard");
    for (const char* title : {"Master", "Warden", "Member", "Member", "Member"})
        guild.str(title);
    guild.i8(2).i32(PLAYER_ID).i32(MAREN_ID);
    guild.padded("Rowan", 13).i32(100).i32(10).i32(1).i32(1).i32(0).i32(0);
    guild.padded("Maren", 13).i32(0).i32(22).i32(3).i32(1).i32(0).i32(0);
    guild.i32(30).i16(0).i8(0).i16(6).i8(3).str("Welcome.").i32(0).i32(0);
    line.post(guild);
    ASSERT_TRUE(press_until(XK_g, [&] { return row_pixels(2, FREE_ROW) >= 4000; })) << "no members page";
    EXPECT_GE(row_pixels(0, MEMBER_ROW), 3000u) << "no row for Rowan";
    EXPECT_GE(row_pixels(1, MEMBER_ROW), 3000u) << "no row for Maren";

    // The invite field under the rows, then Enter.
    window.click(GUILD_X + 60, GUILD_Y + 362);
    std::this_thread::sleep_for(200ms);
    window.type("Kim");
    window.press(XK_Return);
    const Body invite = {126, 0, 5, 3, 0, 'K', 'i', 'm'};
    ASSERT_TRUE(line.wait_for([&](const std::vector<Body>& r) { return has_body(r, invite); }, 10s))
        << "no invitation\n" << client->output();
    Packet joined(65);
    joined.i8(39).i32(GUILD_ID).i32(KIM_ID).padded("Kim", 13).i32(0).i32(15).i32(5).i32(1).i32(0).i32(0);
    line.post(joined);
    EXPECT_TRUE(eventually([&] { return row_pixels(2, MEMBER_ROW) >= 3000; }, 15s)) << "no row for Kim";
    // The close button (the invite field keeps the keys, so not G).
    window.click(GUILD_X + 298 + 8, GUILD_Y + 6 + 8);
    EXPECT_TRUE(eventually([&] { return row_pixels(2, MEMBER_ROW) < 100; }, 15s)) << "the window stayed";

    // Maren comes by, in no guild: her name tag has no emblem yet.
    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    testserver::WireCharSpawn spawn;
    spawn.oid = MAREN_ID;
    spawn.level = 22;
    spawn.name = "Maren";
    spawn.look.female = true;
    spawn.look.face = 21000;
    spawn.look.hair = 31042;
    spawn.x = static_cast<int16_t>(feet.x() + 150);
    spawn.y = feet.y();
    const e2e::Picture empty = window.capture();
    line.post(testserver::spawn_char(spawn));
    const Point<int16_t> maren = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, Point<int16_t>(spawn.x, spawn.y));
    ASSERT_TRUE(eventually(
        [&] { return e2e::changed_share(empty, window.capture(), maren.x() - 25, maren.y() - 70, 50, 68) > 0.1; }, 20s))
        << "no Maren";
    const auto tag_green = [&] { return pixels(EMBLEM_GREEN, maren.x() - 60, maren.y() + 14, 120, 40, 40); };
    const size_t green_before = tag_green();

    // The chat log open, then the area's owner and Maren a citizen.
    window.click(512 - 60 + 8, 600 - 58 + 8);
    std::this_thread::sleep_for(500ms);
    const size_t yellow_before = pixels(NOTICE_YELLOW, 0, LOG_TOP, 500, LOG_HEIGHT, 40);
    line.post(std::move(Packet(428).i8(3).i8(1).i8(0).i32(FIRST_MAP).i32(GUILD_ID).str("Heathguard").i8(6).i8(3)));
    line.post(std::move(Packet(428).i8(9).i16(1).i32(MAREN_ID)));
    EXPECT_TRUE(eventually([&] { return pixels(NOTICE_YELLOW, 0, LOG_TOP, 500, LOG_HEIGHT, 40) >= yellow_before + 40; },
                           10s))
        << "no area line in the chat log";
    EXPECT_TRUE(eventually([&] { return tag_green() >= green_before + 20; }, 10s)) << "no emblem on Maren's name tag";
    end_and_check();
}

}  // namespace pq::guild_e2e
