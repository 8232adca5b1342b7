// The party windows under X at 800 x 600: P, bound by the server's key map
// (335), opens the party window with its empty rows; a name typed into its
// field goes out as an invitation (124 mode 4); the server's join (62 op 15)
// adds Maren's row with her weapon icon, whose kick button asks and, on
// Enter, expels her (124 mode 5); the open-window message (220, byte 22)
// opens party search, whose Register sends the level range (222).
#include "game_fixture.h"

#include "testserver/packet.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::party_windows_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t PLAYER_ID = 101;
constexpr int32_t MAREN_ID = 102;
constexpr int32_t PARTY_ID = 70001;
// The party window's place (PosPARTYSETTINGS) and its three rows; party
// search at its default place.
constexpr int PARTY_X = 300;
constexpr int PARTY_Y = 100;
constexpr int ROW_TOP = PARTY_Y + 48;
constexpr int SEARCH_X = 200;
constexpr int SEARCH_Y = 100;
// The demo colours of a member row, an empty row and the "none" weapon icon.
constexpr uint32_t ROW_PAPER = 0xF7F0D2;
constexpr uint32_t EMPTY_ROW = 0xC8CDD4;
constexpr uint32_t NO_WEAPON = 0x8C8C8C;

bool has_body(const std::vector<Body>& received, const Body& wanted) {
    for (const Body& body : received)
        if (body == wanted)
            return true;
    return false;
}

class PartyWindowsEndToEnd : public e2e::GameEndToEndFixture {
protected:
    size_t pixels(uint32_t colour, int left, int top, int width, int height) {
        return e2e::find_colour(window.capture(), colour, left, top, width, height, 6).count;
    }
    size_t row_pixels(int row, uint32_t colour) { return pixels(colour, PARTY_X + 12, ROW_TOP + 44 * row, 212, 40); }
};

TEST_F(PartyWindowsEndToEnd, InviteJoinKickAndPartySearch) {
    testserver::Scenario scenario = entering();
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario), "PosPARTYSETTINGS = (300,100)\n"));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));

    // P (key 25) opens the party window (menu action 19).
    Packet keys(335);
    keys.i8(0);
    for (uint8_t code = 0; code < 90; ++code)
        keys.i8(code == 25 ? 4 : 0).i32(code == 25 ? 19 : 0);
    line.post(keys);
    ASSERT_TRUE(press_until(XK_p, [&] { return row_pixels(2, EMPTY_ROW) >= 4000; })) << "no party window";

    // The name field under the rows, then Enter.
    window.click(PARTY_X + 60, PARTY_Y + 44 * 3 + 64);
    std::this_thread::sleep_for(200ms);
    window.type("Maren");
    window.press(XK_Return);
    const Body invite = {124, 0, 4, 5, 0, 'M', 'a', 'r', 'e', 'n'};
    ASSERT_TRUE(line.wait_for([&](const std::vector<Body>& r) { return has_body(r, invite); }, 10s))
        << "no invitation\n" << client->output();

    // Maren joins: Rowan leads, both online, she on another map.
    Packet joined(62);
    joined.i8(15).i32(PARTY_ID).str("Maren").i32(PLAYER_ID).i32(MAREN_ID).zeros(16);
    joined.padded("Rowan", 13).padded("Maren", 13).zeros(4 * 13);
    joined.i32(100).i32(0).zeros(16).i32(10).i32(22).zeros(16).i32(0).i32(0).zeros(16);
    joined.i32(PLAYER_ID).i32(100000000).i32(100000001).zeros(16);
    line.post(joined);
    EXPECT_TRUE(eventually([&] { return row_pixels(1, ROW_PAPER) >= 2000; }, 15s)) << "no second member row";
    EXPECT_GE(pixels(NO_WEAPON, PARTY_X + 20, ROW_TOP + 44 + 8, 24, 24), 300u) << "no weapon icon";

    // Her kick button, then Enter on the question.
    window.click(PARTY_X + 182 + 20, PARTY_Y + 59 + 44 + 9);
    std::this_thread::sleep_for(300ms);
    window.press(XK_Return);
    const Body expel = {124, 0, 5, MAREN_ID, 0, 0, 0};
    ASSERT_TRUE(line.wait_for([&](const std::vector<Body>& r) { return has_body(r, expel); }, 10s))
        << "no expel request\n" << client->output();

    // P again hides the party window; the server opens party search, whose
    // Register asks for levels 1 to 20 around the level-10 player.
    window.press(XK_p);
    EXPECT_TRUE(eventually([&] { return row_pixels(2, EMPTY_ROW) < 100; }, 15s)) << "the party window stayed";
    line.post(std::move(Packet(220).i8(22)));
    // The click comes after the client opened party search.
    ASSERT_TRUE(handled_so_far()) << "no answer to the ping";
    window.click(SEARCH_X + 136 + 30, SEARCH_Y + 228 + 10);
    const Body search = {222, 0, 1, 0, 0, 0, 20, 0, 0, 0, 6, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x03};
    EXPECT_TRUE(line.wait_for([&](const std::vector<Body>& r) { return has_body(r, search); }, 10s))
        << "no party search registration\n" << client->output();
    end_and_check();
}

}  // namespace pq::party_windows_e2e
