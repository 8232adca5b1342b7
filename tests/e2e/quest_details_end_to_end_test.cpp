// The quest log's details panel and the quest helper under X at 800 x 600:
// the log opened by the server (220 byte 9), the demo quest 1040 found by a
// search and opened, accepted, followed by the helper, counted by a kill,
// dragged onto the helper, and forfeited.
#include "game_fixture.h"

#include "testserver/packet.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::quest_details_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

// The log at (200, 100), 280 wide: the panel opens at x 477 (the log's
// right edge less 3), the accept and give-up buttons 10 right of and 370
// below its corner (70 x 20). The helper stands left of the log at
// (0, 330), 200 wide: its first entry's title 22 below the corner, the
// progress lines 18 and then 15 further down each.
constexpr int LOG_X = 200;
constexpr int LOG_Y = 100;
constexpr int PANEL_X = LOG_X + 277;
constexpr int HELPER_X = 0;
constexpr int HELPER_Y = 330;
constexpr int16_t QUEST = 1040;
constexpr int32_t WREN = 1002010;

Body quest_action(int8_t mode, bool with_npc) {
    Body body = {107, 0, static_cast<uint8_t>(mode), QUEST & 0xFF, QUEST >> 8};
    if (with_npc)
        for (int shift = 0; shift < 32; shift += 8)
            body.push_back(static_cast<uint8_t>((WREN >> shift) & 0xFF));
    return body;
}

Packet record(const char* progress) {
    return std::move(Packet(39).i8(1).i16(QUEST).i8(1).str(progress));
}

class QuestDetailsEndToEnd : public e2e::GameEndToEndFixture {
protected:
    NxNode quest_art() { return ui.root()["UIWindow2.img"]["Quest"]; }
    double art_ratio(NxNode bitmap, int x, int y) { return e2e::match_art(window.capture(), bitmap, x, y).ratio(); }
    bool sent(const Body& body) {
        const auto holds = [&](const std::vector<Body>& bodies) {
            return std::find(bodies.begin(), bodies.end(), body) != bodies.end();
        };
        return line.wait_for(holds, 10s);
    }
    // The pixels of one progress line of the helper's first entry.
    std::vector<uint32_t> helper_line(int index) {
        const e2e::Picture shot = window.capture();
        std::vector<uint32_t> out;
        const int top = HELPER_Y + 22 + 18 + 15 * index;
        for (int y = top; y < top + 14; ++y)
            for (int x = HELPER_X + 12; x < HELPER_X + 190; ++x)
                out.push_back(shot.at(x, y));
        return out;
    }
    // OK of the question notice, found where the message's height put it.
    void click_notice_ok() {
        const e2e::Picture shot = window.capture();
        const NxNode ok = ui.root().resolve("Basic.img/BtOK4/normal/0");
        int best_y = 0;
        double best = 0;
        for (int y = 240; y < 420; ++y) {
            const double ratio = e2e::match_art(shot, ok, 266 + 156, y, true, 12).ratio();
            if (ratio > best) {
                best = ratio;
                best_y = y;
            }
        }
        ASSERT_GT(best, 0.8) << "no question";
        window.click(266 + 156 + 20, best_y + 9);
    }
    void click_tab_in_progress() { window.click(LOG_X + 8 + 60 + 29, LOG_Y + 36); }
    size_t light_pixels(const std::vector<uint32_t>& pixels) {
        size_t count = 0;
        for (uint32_t p : pixels)
            if (((p >> 16) & 0xFF) > 170 && ((p >> 8) & 0xFF) > 170 && (p & 0xFF) > 170)
                ++count;
        return count;
    }
    std::string tracked_setting() {
        std::ifstream file("Settings");
        std::string text;
        for (std::string row; std::getline(file, row);)
            if (row.rfind("TrackedQuests", 0) == 0)
                text = row;
        return text;
    }
};

TEST_F(QuestDetailsEndToEnd, AcceptTrackCountDragAndForfeit) {
    testserver::Scenario scenario = entering(character());
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    launch(std::move(scenario), "PosQUEST = (200,100)\nPosQUESTHELPER = (0,330)\n");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));

    const NxNode list = quest_art()["list"];
    const NxNode info = quest_art()["quest_info"];
    line.post(std::move(Packet(220).i8(9)));
    ASSERT_TRUE(eventually([&] { return art_ratio(list["Tab"]["enabled"]["0"], LOG_X, LOG_Y) >= 0.9; }, 10s))
        << "no quest log\n" << client->output();

    // The search leaves the demo quest alone in the first row; a click
    // slides the panel out.
    window.click(LOG_X + 80, LOG_Y + 58);
    std::this_thread::sleep_for(200ms);
    window.type("wisp");
    window.press(XK_Return);
    ASSERT_LT(art_ratio(info["backgrnd"], PANEL_X, LOG_Y), 0.5) << "a panel before a click";
    ASSERT_TRUE(eventually(
        [&] { return e2e::find_colour(window.capture(), 0x000000, LOG_X + 32, LOG_Y + 77, 200, 18, 90).count >= 8; },
        15s))
        << "the search found no row";
    window.click(LOG_X + 60, LOG_Y + 75 + 12);
    ASSERT_TRUE(eventually([&] { return art_ratio(info["backgrnd"], PANEL_X, LOG_Y) >= 0.8; }, 15s))
        << "the panel did not slide out";
    ASSERT_TRUE(eventually([&] { return art_ratio(info["BtAccept"]["normal"]["0"], PANEL_X + 10, LOG_Y + 370) >= 0.8; },
                           15s));

    window.click(PANEL_X + 45, LOG_Y + 380);
    ASSERT_TRUE(sent(quest_action(1, true))) << "no start request";

    // The server starts the quest: the helper follows it at once.
    line.post(record("000000"));
    click_tab_in_progress();
    ASSERT_TRUE(eventually(
        [&] { return e2e::find_colour(window.capture(), 0x000000, LOG_X + 32, LOG_Y + 77, 200, 18, 90).count >= 8; },
        15s))
        << "the in-progress tab does not list the quest";
    ASSERT_TRUE(eventually([&] { return light_pixels(helper_line(1)) >= 10; }, 15s)) << "the helper shows no lines";

    // A kill: the slime line changes, the pelt line does not.
    const std::vector<uint32_t> pelts = helper_line(0);
    const std::vector<uint32_t> slimes = helper_line(1);
    line.post(record("001000"));
    EXPECT_TRUE(eventually([&] { return helper_line(1) != slimes; }, 15s)) << "the kill count did not change";
    EXPECT_EQ(helper_line(0), pelts);

    // The delete icon beside the title lets the quest go; the row dragged
    // onto the helper brings it back, and a second drop adds no second entry.
    EXPECT_EQ(tracked_setting(), "TrackedQuests = 1040");
    const NxNode cross = ui.root()["UIWindow2.img"]["QuestAlarm"]["BtDelete"]["normal"]["0"];
    const e2e::ArtSpot spot = e2e::find_art(window.capture(), cross, HELPER_X, HELPER_Y + 15, 200, 30, 0.8, 1);
    ASSERT_GE(spot.match.ratio(), 0.8) << "no delete icon beside the helper's entry";
    window.click(spot.x + 6, spot.y + 6);
    EXPECT_TRUE(eventually([&] { return tracked_setting() == "TrackedQuests = "; }, 15s)) << tracked_setting();
    window.drag(LOG_X + 60, LOG_Y + 75 + 12, HELPER_X + 100, HELPER_Y + 30);
    EXPECT_TRUE(eventually([&] { return tracked_setting() == "TrackedQuests = 1040"; }, 15s)) << tracked_setting();
    window.drag(LOG_X + 60, LOG_Y + 75 + 12, HELPER_X + 100, HELPER_Y + 30);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(tracked_setting(), "TrackedQuests = 1040");

    // Give up, answered with OK.
    window.click(LOG_X + 60, LOG_Y + 75 + 12);
    ASSERT_TRUE(eventually([&] { return art_ratio(info["BtGiveup"]["normal"]["0"], PANEL_X + 10, LOG_Y + 370) >= 0.8; },
                           15s))
        << "no give-up button";
    window.click(PANEL_X + 45, LOG_Y + 380);
    ASSERT_TRUE(eventually([&] { return notice(window.capture()).ratio() >= 0.8; }, 15s)) << "no forfeit question";
    click_notice_ok();
    EXPECT_TRUE(sent(quest_action(3, false))) << "no forfeit request";
    end_and_check();
}

}  // namespace pq::quest_details_e2e
