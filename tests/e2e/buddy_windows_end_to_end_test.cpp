// The friends window under X at 800 x 600 (the window at (120, 120)): the
// server's buddy list (63 op 7) and its open-window request (220 byte 3)
// show Maren's row; ADD, a name and three Enters ask for Kim (130 mode 1),
// whose row follows the server's answer; choosing her row, REMOVE and Enter
// ask to remove her (130 mode 3), and her row goes with the answer.
#include "game_fixture.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::buddy_windows_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t MAREN_ID = 102;
constexpr int32_t KIM_ID = 104;
constexpr int LIST_X = 120;
constexpr int LIST_Y = 120;
// The demo art: row i's status icon at (13, 118 + 24 i), green online and
// grey offline; the ADD and REMOVE buttons 88 pixels down, 20 and 120 in.
constexpr uint32_t ONLINE_ICON = 0x3FAF3A;
constexpr uint32_t OFFLINE_ICON = 0x9A9A9A;
constexpr int ADD_X = LIST_X + 20 + 30;
constexpr int REMOVE_X = LIST_X + 120 + 30;
constexpr int BUTTONS_Y = LIST_Y + 88 + 9;

bool has_body(const std::vector<Body>& received, const Body& body) {
    return std::find(received.begin(), received.end(), body) != received.end();
}

// The buddy list as the server sends it: Maren online in Friends, and Kim
// offline in no group when asked for.
Packet buddy_list(bool with_kim) {
    Packet packet(63);
    packet.i8(7).i8(with_kim ? 2 : 1);
    packet.i32(MAREN_ID).padded("Maren", 13).i8(0).i32(0).padded("Friends", 13).i32(0);
    if (with_kim)
        packet.i32(KIM_ID).padded("Kim", 13).i8(0).i32(-1).zeros(13).i32(0);
    for (int i = 0; i < (with_kim ? 2 : 1); ++i)
        packet.i32(0);
    return packet;
}

class BuddyWindowsEndToEnd : public e2e::GameEndToEndFixture {
protected:
    // Icon pixels of that colour on row i of the list.
    size_t icon_pixels(uint32_t colour, int row) {
        return e2e::find_colour(window.capture(), colour, LIST_X + 12, LIST_Y + 117 + 24 * row, 14, 14, 20).count;
    }
};

TEST_F(BuddyWindowsEndToEnd, TheListShowsAddsAndRemovesBuddies) {
    testserver::Scenario scenario = entering();
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    launch(std::move(scenario));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));

    line.post(buddy_list(false));
    line.post(Packet(220).i8(3));
    ASSERT_TRUE(eventually([&] { return icon_pixels(ONLINE_ICON, 0) >= 40; }, 10s)) << "no row for Maren";
    EXPECT_LT(icon_pixels(OFFLINE_ICON, 1), 10u) << "a second row";

    window.click(ADD_X, BUTTONS_Y);
    window.type("Kim");
    window.press(XK_Return);
    window.press(XK_Return);
    window.press(XK_Return);
    EXPECT_TRUE(line.wait_for(
        [](const std::vector<Body>& r) {
            return has_body(r, Packet(130).i8(1).str("Kim").str("Default Group").body());
        },
        15s))
        << "no add request";
    line.post(buddy_list(true));
    EXPECT_TRUE(eventually([&] { return icon_pixels(OFFLINE_ICON, 1) >= 40; }, 10s)) << "no row for Kim";

    window.click(LIST_X + 60, LIST_Y + 115 + 24 + 12);
    window.click(REMOVE_X, BUTTONS_Y);
    window.press(XK_Return);
    EXPECT_TRUE(line.wait_for(
        [](const std::vector<Body>& r) { return has_body(r, Packet(130).i8(3).i32(KIM_ID).body()); }, 15s))
        << "no removal request";
    line.post(buddy_list(false));
    EXPECT_TRUE(eventually([&] { return icon_pixels(OFFLINE_ICON, 1) < 10; }, 10s)) << "Kim's row stayed";
    end_and_check();
}

}  // namespace pq::buddy_windows_e2e
