// The statistics window under X at 800 x 600: the S key, bound by the
// server's key map (335) to the window's menu action, opens it at its stored
// place with the character's name written in its first row, and each label
// of the demo art on the line of the value beside it.
#include "game_fixture.h"

#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "render/text.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::stats_e2e {

using namespace std::chrono_literals;
using e2e::eventually;
using testserver::Packet;

// The window's place (PosSTATS) and the demo panel's paper colour.
constexpr int STATS_X = 72;
constexpr int STATS_Y = 72;
constexpr uint32_t PARCHMENT = 0xF3E6C5;  // between the panel's top and bottom shades
// The game key code of S and the menu action of the statistics window.
constexpr int KEY_S = 31;
constexpr int32_t MENU_STATS = 2;
// The name row: right of the "NAME" label, 26 px below the window's top.
constexpr int NAME_LEFT = STATS_X + 70;
constexpr int NAME_TOP = STATS_Y + 24;
// The labels of the main panel (name, job, damage, HP, MP): their colour,
// the rows the window writes the values at, and where labels and values lie.
constexpr uint32_t LABEL = 0x6B4A2A;
constexpr int ROWS_Y[] = {26, 44, 63, 81, 99};
constexpr int LABEL_LEFT = STATS_X + 10;
constexpr int VALUE_LEFT = STATS_X + 72;

bool stats_client_handles(uint16_t opcode) {
    PacketDispatcher dispatcher;
    register_handlers(dispatcher);
    return dispatcher.has_handler(opcode);
}

uint32_t rgb_of(Text::Color color) {
    const Text::Rgb& rgb = Text::rgb(color);
    const auto byte = [](float channel) { return static_cast<uint32_t>(channel * 255.0f + 0.5f) & 0xFF; };
    return (byte(rgb.r) << 16) | (byte(rgb.g) << 8) | byte(rgb.b);
}

class StatsEndToEnd : public e2e::GameEndToEndFixture {};

TEST_F(StatsEndToEnd, StatsKeyOpensTheWindowWithTheCharactersName) {
    if (!stats_client_handles(335))
        GTEST_SKIP() << "the client does not read the key map (335) yet";
    testserver::Scenario scenario = entering();
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    launch(std::move(scenario), "PosSTATS = (72,72)\n");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));

    Packet keys(335);
    keys.i8(0);
    for (int key = 0; key < 90; ++key)
        keys.i8(key == KEY_S ? 4 : 0).i32(key == KEY_S ? MENU_STATS : 0);
    line.post(std::move(keys));
    const auto name_pixels = [&] {
        return e2e::find_colour(window.capture(), rgb_of(Text::DIM_GREY), NAME_LEFT, NAME_TOP, 120, 16, 40).count;
    };
    const auto paper_pixels = [&] {
        return e2e::find_colour(window.capture(), PARCHMENT, STATS_X, STATS_Y, 212, 318, 30).count;
    };
    const size_t paper_before = paper_pixels();
    const size_t name_before = name_pixels();

    // The key map is read between frames: the first press may come before it.
    EXPECT_TRUE(press_until(XK_s, [&] { return paper_pixels() >= paper_before + 20000; }))
        << "no statistics window";
    EXPECT_TRUE(eventually([&] { return name_pixels() >= name_before + 10; }, 15s)) << "no name in the first row";

    // Each label's ink lies at the height of its value's ink, in the 18-pixel
    // band of its row.
    const xdriver::Picture shot = window.capture();
    for (const int row : ROWS_Y) {
        const e2e::ColourSpot label = e2e::find_colour(shot, LABEL, LABEL_LEFT, STATS_Y + row, 58, 18, 10);
        const e2e::ColourSpot value =
            e2e::find_colour(shot, rgb_of(Text::DIM_GREY), VALUE_LEFT, STATS_Y + row, 130, 18, 40);
        ASSERT_GT(label.count, 0u) << "no label in row " << row;
        ASSERT_GT(value.count, 0u) << "no value in row " << row;
        EXPECT_NEAR(label.y, value.y, 2.5) << "row " << row;
    }
    end_and_check();
}

}  // namespace pq::stats_e2e
