// The open boss under X at 800 x 600 (425 posted on the live line): the
// altar clock counts down over the altar and the status pill shows at the
// top right; in the fight the panel takes the pill's place with the quest
// tracker below it; the result window closes itself 10 seconds after the
// result. A picture of the fight panel is kept.
#include "game_fixture.h"
#include "map_view.h"

#include "testserver/open_boss_wire.h"
#include "testserver/packet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::open_boss_e2e {

using namespace std::chrono_literals;
using e2e::eventually;
using testserver::Packet;

// The demo art's plain colours (testkit/demodata/content/quill_open_boss.cpp).
constexpr uint32_t BOSS_PILL = 0x1F5E5B;
constexpr uint32_t BOSS_BOARD = 0x2B1E3F;
constexpr uint32_t BOSS_HP_FILL = 0xE53935;
constexpr uint32_t BOSS_RESULT = 0xF2E8D0;
constexpr uint32_t BOSS_WHITE_TEXT = 0xFFFFFF;
// The altar, 180 px right of the spawn point on the floor.
constexpr int16_t BOSS_ALTAR_DX = 180;
// The quest tracker's rows: at the right edge, 28 px below its top.
constexpr int BOSS_TRACKER_X = 800 - 226;

class OpenBossEndToEnd : public e2e::GameEndToEndFixture {
protected:
    size_t pixels(const e2e::Picture& shot, uint32_t colour, int left, int top, int width, int height,
                  int tolerance = 6) {
        return e2e::find_colour(shot, colour, left, top, width, height, tolerance).count;
    }
    size_t pixels(uint32_t colour, int left, int top, int width, int height, int tolerance = 6) {
        return pixels(window.capture(), colour, left, top, width, height, tolerance);
    }
    // The window's pixels in a box, to see whether it changed.
    static std::vector<uint32_t> crop(const e2e::Picture& shot, int left, int top, int width, int height) {
        std::vector<uint32_t> out;
        for (int y = std::max(top, 0); y < std::min(top + height, shot.height); ++y)
            for (int x = std::max(left, 0); x < std::min(left + width, shot.width); ++x)
                out.push_back(shot.at(x, y));
        return out;
    }
};

TEST_F(OpenBossEndToEnd, AltarClockPillFightPanelAndResult) {
    testserver::Scenario scenario = entering();
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
    // The pointer away from every window: a hovered result window would
    // hold its countdown.
    window.move(10, 590);

    // Quest goals, so the tracker has rows to show.
    line.post(std::move(Packet(426).i8(2).i32(1000).i32(4000000).i16(10).i32(1001).i32(2000000).i16(5)));

    // Resting for 90 seconds on the player's channel.
    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    testserver::WireBossClock clock;
    clock.boss_name = "Grimmaw";
    clock.altar_x = static_cast<int16_t>(feet.x() + BOSS_ALTAR_DX);
    clock.altar_y = feet.y();
    clock.channel = 1;
    clock.on_channel = true;
    clock.phase = 1;
    clock.phase_seconds = 90;
    line.post(testserver::open_boss_clock(clock));

    // The pill at the top right, from y 62, ending at the right edge.
    EXPECT_TRUE(eventually([&] { return pixels(BOSS_PILL, 560, 60, 240, 26) >= 300; }, 10s))
        << "no status pill";

    // The clock plate 144 px above the altar counts down: its pixels change
    // from one second to the next.
    const Point<int16_t> altar = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet,
                                                    Point<int16_t>(clock.altar_x, clock.altar_y));
    const int plate_top = altar.y() - 144 - 10;
    const auto plate = [&] { return crop(window.capture(), altar.x() - 60, plate_top, 120, 30); };
    const auto white_over_altar = [&] { return pixels(BOSS_WHITE_TEXT, altar.x() - 60, plate_top, 120, 30, 40); };
    EXPECT_TRUE(eventually([&] { return white_over_altar() >= 20; }, 10s)) << "no altar clock";
    const std::vector<uint32_t> first = plate();
    // A second of the game's own steps, which a busy machine draws out.
    EXPECT_TRUE(eventually([&] { return plate() != first && white_over_altar() >= 20; }, 30s))
        << "the altar clock does not count down";

    // The tracker's rows sit right under the pill (top 90).
    const auto tracker_rows = [&](int top) {
        return pixels(BOSS_WHITE_TEXT, BOSS_TRACKER_X + 40, top + 28, 186, 40, 30);
    };
    EXPECT_TRUE(eventually([&] { return tracker_rows(90) >= 20; }, 10s)) << "no tracker rows below the pill";

    // The fight: five leading fighters and the player seventh (b = 100).
    clock.phase = 3;
    clock.phase_seconds = 0;
    clock.woken_by = "Maren";
    clock.has_fight = true;
    clock.fight.hp_percent = 72;
    clock.fight.fight_seconds = 45;
    clock.fight.leave_seconds = 300;
    clock.fight.score_tenths = 215;
    clock.fight.rank = 7;
    clock.fight.fighters = 9;
    clock.fight.clock_on = true;
    clock.fight.clock_window = 8;
    clock.fight.share_tenths = 31;
    clock.fight.top = {{"Maren", 1840}, {"Tobin", 1325}, {"Kim", 990}, {"Ash", 620}, {"Wren", 410}};
    clock.fight.prize_points = {10, 30, 0, 100};
    line.post(testserver::open_boss_clock(clock));
    EXPECT_TRUE(eventually([&] { return pixels(BOSS_BOARD, 560, 62, 230, 260) >= 20000; }, 10s))
        << "no fight panel";
    EXPECT_TRUE(eventually([&] { return pixels(BOSS_PILL, 560, 60, 240, 26) < 30; }, 15s)) << "the pill stayed";
    // The HP bar filled to 72 %: 151 of 210 px, 6 high.
    EXPECT_GE(pixels(BOSS_HP_FILL, 570, 91, 212, 6), 151u * 6u - 40u);
    // The board reaches 327; the tracker starts at 333.
    EXPECT_TRUE(eventually([&] { return tracker_rows(333) >= 20; }, 10s)) << "no tracker rows below the panel";
    EXPECT_LT(pixels(BOSS_BOARD, 560, 330, 230, 40), 10u);
    const std::filesystem::path shots = std::filesystem::path(PQ_BINARY_DIR) / "tests" / "e2e-shots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(window.capture().save_png((shots / "open_boss_fight_panel.png").string()));

    // The result: the window shows, then closes itself after 10 seconds.
    testserver::WireBossResult result;
    result.fight_seconds = 212;
    result.score_tenths = 388;
    result.rank = 7;
    result.fighters = 9;
    result.prizes = {{4032101, 1, 0}, {4032102, 1, 1}};
    result.rows = {{"Maren", 2410, 4, true}, {"Tobin", 1790, 3, false}, {"Kim", 1220, 3, false},
                   {"Ash", 800, 2, false},   {"Wren", 560, 2, false},   {"Bram", 420, 1, false}};
    line.post(testserver::open_boss_result(result));
    const auto result_window = [&] { return pixels(BOSS_RESULT, 230, 120, 340, 200); };
    ASSERT_TRUE(eventually([&] { return result_window() >= 20000; }, 10s)) << "no result window";
    const auto shown = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(5s);
    EXPECT_GE(result_window(), 20000u) << "the result window closed early";
    // Ten seconds of the game's own steps, which a busy machine draws out.
    EXPECT_TRUE(eventually([&] { return result_window() < 100; }, 120s)) << "the result window stayed";
    EXPECT_GE(std::chrono::steady_clock::now() - shown, 8s);
    end_and_check();
}

}  // namespace pq::open_boss_e2e
