// The quest log under X at 800 x 600, opened by the server (220 byte 9) at
// its stored place: the available tab of the demo quests, the in-progress
// tab with the character's started quests, a search typed with Enter, the
// level filter's button, and a second 220 that hides the log.
#include "game_fixture.h"

#include "testserver/packet.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::quest_log_e2e {

using namespace std::chrono_literals;
using e2e::eventually;
using testserver::Packet;

// The window's place (PosQUEST) and the demo art's layout in it: the tabs at
// (8 + 60 i, 26), 58 x 20; the search field from (39, 48); the level
// filter's button at (10, 352), 74 x 22; rows of 24 pixels from y 75, their
// names from x 32.
constexpr int LOG_X = 200;
constexpr int LOG_Y = 100;
constexpr int ROWS = 11;

Packet open_log() {
    return std::move(Packet(220).i8(9));
}

class QuestLogEndToEnd : public e2e::GameEndToEndFixture {
protected:
    NxNode list_art() { return ui.root()["UIWindow2.img"]["Quest"]["list"]; }
    double art_ratio(NxNode bitmap) { return e2e::match_art(window.capture(), bitmap, LOG_X, LOG_Y).ratio(); }
    // Which of the 11 rows show dark name text.
    std::vector<bool> inked_rows() {
        const e2e::Picture shot = window.capture();
        std::vector<bool> rows;
        for (int i = 0; i < ROWS; ++i)
            rows.push_back(e2e::find_colour(shot, 0x000000, LOG_X + 32, LOG_Y + 77 + 24 * i, 200, 18, 90).count >= 8);
        return rows;
    }
    static std::vector<bool> first(int count) {
        std::vector<bool> rows(ROWS, false);
        for (int i = 0; i < count; ++i)
            rows[static_cast<size_t>(i)] = true;
        return rows;
    }
    void click_tab(int tab) { window.click(LOG_X + 8 + 60 * tab + 29, LOG_Y + 36); }
    void search(const std::string& word) {
        window.click(LOG_X + 80, LOG_Y + 58);
        std::this_thread::sleep_for(200ms);
        for (int i = 0; i < 12; ++i)
            window.press(XK_BackSpace);
        window.type(word);
        window.press(XK_Return);
    }
};

TEST_F(QuestLogEndToEnd, OpensOnTheAvailableTabSearchesFiltersAndHides) {
    testserver::WireCharBlock block = character();
    // Started: 1000 (area 0) and 1025 (area 20), so the in-progress tab
    // shows two rows with a separator between them.
    block.quests = {{1000, "002"}, {1025, ""}};
    testserver::Scenario scenario = entering(block);
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    launch(std::move(scenario), "PosQUEST = (200,100)\n");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));

    const NxNode list = list_art();
    ASSERT_LT(art_ratio(list["backgrnd"]), 0.5) << "a quest log before the server opens it";
    line.post(open_log());
    ASSERT_TRUE(eventually([&] { return art_ratio(list["Tab"]["enabled"]["0"]) >= 0.9; }, 10s))
        << "no quest log on its available tab\n" << client->output();
    EXPECT_GE(art_ratio(list["Tab"]["disabled"]["1"]), 0.9);
    // The search button and the placeholder cover part of the search box.
    EXPECT_GE(art_ratio(list["searchArea"]), 0.6);
    EXPECT_TRUE(eventually([&] { return inked_rows() == first(ROWS); }, 15s)) << "the demo's offers fill the list";

    click_tab(1);
    EXPECT_TRUE(eventually([&] { return art_ratio(list["Tab"]["enabled"]["1"]) >= 0.9; }, 15s));
    // Row 0 is quest 1000, then an 8-pixel separator, then 1025 (24 pixels
    // lower than a row would put it, less 16).
    EXPECT_TRUE(eventually(
        [&] {
            const auto shot = window.capture();
            const bool first_row = e2e::find_colour(shot, 0x000000, LOG_X + 32, LOG_Y + 77, 200, 18, 90).count >= 8;
            const bool second_row =
                e2e::find_colour(shot, 0x000000, LOG_X + 32, LOG_Y + 77 + 32, 200, 18, 90).count >= 8;
            const bool below = e2e::find_colour(shot, 0x000000, LOG_X + 32, LOG_Y + 135, 200, 200, 90).count < 8;
            return first_row && second_row && below;
        },
        15s))
        << "the started quests are not listed";

    click_tab(0);
    std::this_thread::sleep_for(300ms);
    search("bandit");
    EXPECT_TRUE(eventually([&] { return inked_rows() == first(1); }, 15s)) << "the search leaves more than one row";

    // The level filter hides the level 30 trial; its button shows it.
    search("trial");
    EXPECT_TRUE(eventually([&] { return art_ratio(list["notice0"]) >= 0.8; }, 15s)) << "no empty-list notice";
    window.click(LOG_X + 10 + 37, LOG_Y + 352 + 11);
    EXPECT_TRUE(eventually([&] { return inked_rows() == first(1); }, 15s)) << "the level filter's button shows nothing";
    EXPECT_LT(art_ratio(list["notice0"]), 0.5);

    line.post(open_log());
    EXPECT_TRUE(eventually([&] { return art_ratio(list["backgrnd"]) < 0.5; }, 15s)) << "a second 220 leaves the log";
    end_and_check();
}

}  // namespace pq::quest_log_e2e
