// The corners of the game screen under X at 800 x 600: a buff's icon in the
// top-right corner that a right-click cancels, the countdown at the top
// centre, the combo box on the right, and the demo map's mini map at the
// top left with the player's dot following a walk.
#include "game_fixture.h"

#include "art_probe.h"
#include "xdriver/held_key.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>

namespace pq {
// The test files of this program compile in batches: a namespace of its own
// keeps these names from meeting the other files' names.
namespace hud_maps_e2e {
namespace {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int SCREEN_W = 800;
constexpr int32_t STRIKE = 1001004;
// The first buff icon stands on the anchor (W - 35, 55); the demo icon is
// 32 px square above it.
constexpr int ICON_LEFT = SCREEN_W - 35;
constexpr int ICON_TOP = 55 - 32;
// The clock's panel hangs from (W / 2, 32), 140 x 40 around its middle.
constexpr int CLOCK_LEFT = SCREEN_W / 2 - 70;
constexpr int CLOCK_TOP = 32;
constexpr uint32_t CLOCK_DIGIT = 0xFFD34A;
// The combo box: 140 x 44 at (W - 160, 150).
constexpr int COMBO_LEFT = SCREEN_W - 160;
constexpr int COMBO_TOP = 150;
// The mini map opens at (6, 6); its map area lies under the 24 px strip.
constexpr int MINI_LEFT = 6;
constexpr int MINI_MAP_TOP = 6 + 24;
constexpr int MINI_WIDTH = 200;
constexpr int MINI_MAP_HEIGHT = 56;
constexpr uint32_t MINI_GROUND = 0xA8D27A;
constexpr uint32_t MINI_ME = 0xFFE14A;

class HudMapsEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::Scenario scenario = entering(character());
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        launch(std::move(scenario));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
    }
    bool sent(uint16_t opcode, const Body& fields) {
        return line.wait_for(
            [&](const std::vector<Body>& bodies) {
                for (const Body& body : bodies)
                    if (e2e::opcode_of(body) == opcode && Body(body.begin() + 2, body.end()) == fields)
                        return true;
                return false;
            },
            15s);
    }
    e2e::ColourSpot my_dot() {
        return e2e::find_colour(window.capture(), MINI_ME, MINI_LEFT, MINI_MAP_TOP, MINI_WIDTH, MINI_MAP_HEIGHT, 12);
    }
};

TEST_F(HudMapsEndToEnd, BuffClockComboAndTheMiniMap) {
    enter();
    ASSERT_FALSE(HasFailure());

    // The mini map's ground lines and the player's dot over them.
    ASSERT_TRUE(eventually(
        [&] {
            return e2e::find_colour(window.capture(), MINI_GROUND, MINI_LEFT, MINI_MAP_TOP, MINI_WIDTH,
                                    MINI_MAP_HEIGHT, 12)
                       .count >= 100;
        },
        10s))
        << "no mini map at (6, 6)";
    ASSERT_TRUE(eventually([&] { return my_dot().count >= 6; }, 10s)) << "no player dot";
    const e2e::ColourSpot standing = my_dot();
    {
        // Right stays down until the dot has moved: a client that runs behind
        // the clock walks less in a fixed time.
        xdriver::HeldKey right(window, XK_Right);
        EXPECT_TRUE(eventually(
            [&] {
                const auto moved = my_dot();
                return moved.count >= 6 && moved.x > standing.x + 3;
            },
            20s))
            << "the dot did not follow the walk";
    }

    // A ten-minute heavy strike shows its icon; a right-click cancels it.
    const e2e::Picture before_buff = window.capture();
    line.post(std::move(Packet(32).i64(0).i64(2).i16(10).i32(STRIKE).i32(600000)));
    ASSERT_TRUE(eventually(
        [&] { return e2e::changed_share(before_buff, window.capture(), ICON_LEFT + 2, ICON_TOP + 2, 28, 28) > 0.5; },
        15s))
        << "no buff icon";
    window.right_click(ICON_LEFT + 16, ICON_TOP + 16);
    Body cancel = Packet(92).i32(STRIKE).body();
    cancel.erase(cancel.begin(), cancel.begin() + 2);
    EXPECT_TRUE(sent(92, cancel)) << "no cancel request";

    // A countdown shows its digits at the top centre.
    line.post(std::move(Packet(147).i8(2).i32(125)));
    EXPECT_TRUE(eventually(
        [&] {
            return e2e::find_colour(window.capture(), CLOCK_DIGIT, CLOCK_LEFT, CLOCK_TOP, 140, 40, 20).count >= 60;
        },
        15s))
        << "no countdown digits";

    // A combo count darkens the combo box.
    const e2e::Picture before_combo = window.capture();
    line.post(std::move(Packet(225).i32(5)));
    EXPECT_TRUE(eventually(
        [&] {
            return e2e::changed_share(before_combo, window.capture(), COMBO_LEFT + 2, COMBO_TOP + 2, 136, 40) > 0.5;
        },
        15s))
        << "no combo box";
}

}  // namespace
}  // namespace hud_maps_e2e
}  // namespace pq
