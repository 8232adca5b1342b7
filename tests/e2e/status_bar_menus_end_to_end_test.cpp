// The status bar's menus under X at 800 x 600, with the demo art: the menu
// button 80 px right of and 80 px above the bar's place (512, 600), the
// settings button 48 px further right; the main menu's entries from (700,
// 240), 26 apart; the settings menu's at x 776; the options dialog centred
// at (258, 55) with its music track at (95, 150) and OK at (160, 460).
#include "game_fixture.h"

#include "../support/app_temp_dir.h"
#include "app/startup.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::status_bar_menus_e2e {

using namespace std::chrono_literals;
using e2e::eventually;

constexpr int MENU_BUTTON_X = 600;
constexpr int SYSTEM_BUTTON_X = 648;
constexpr int ROW_BUTTON_Y = 530;
// Entry 25, the fourth row.
constexpr int ITEM_ENTRY_X = 740;
constexpr int ITEM_ENTRY_Y = 240 + 3 * 26 + 10;
constexpr int SYSTEM_ENTRY_X = 785;
constexpr int OPTIONS_ENTRY_Y = 600 - 98 + 10;
constexpr int QUIT_ENTRY_Y = 600 - 73 + 10;
constexpr int OPTIONS_X = 258;
constexpr int OPTIONS_Y = 55;
// The item window's place, from its position setting.
constexpr int ITEMS_X = 40;
constexpr int ITEMS_Y = 160;
// The main menu's events entry, three below the items entry; the event list
// opens at its default place on the demo's parchment.
constexpr int EVENT_ENTRY_Y = 240 + 6 * 26 + 10;
constexpr uint32_t EVENT_PARCHMENT = 0xF3E6C5;

class StatusBarMenusEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::Scenario scenario = entering();
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        launch(std::move(scenario), "PosINV = (40,160)\nBGMVolume = 50\n");
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(scene_settled()) << "the map does not settle";
    }
    // A click on a row button, then the menu's eight-step fade: its entries
    // take clicks once the entry (a node under StatusBar2.img/mainBar) shows
    // at full strength near (x, y).
    bool open_menu(int button_x, const std::string& entry, int x, int y) {
        window.click(button_x, ROW_BUTTON_Y);
        return eventually([&] { return menu_entry_ready(entry, x, y); }, 20s);
    }
};

TEST_F(StatusBarMenusEndToEnd, TheItemEntryOpensTheItemWindow) {
    enter();
    ASSERT_FALSE(HasFailure());
    const e2e::Picture before = window.capture();
    ASSERT_TRUE(open_menu(MENU_BUTTON_X, "Menu/BtItem", ITEM_ENTRY_X, ITEM_ENTRY_Y)) << "no main menu";
    EXPECT_GT(e2e::changed_share(before, window.capture(), 700, 240, 100, 300), 0.5) << "no main menu";
    window.click(ITEM_ENTRY_X, ITEM_ENTRY_Y);
    EXPECT_TRUE(eventually(
        [&] { return e2e::changed_share(before, window.capture(), ITEMS_X + 10, ITEMS_Y + 10, 120, 60) > 0.5; }, 15s))
        << "no item window";
    // The menu closed behind it.
    EXPECT_TRUE(eventually([&] { return e2e::changed_share(before, window.capture(), 705, 400, 90, 100) < 0.1; }, 15s));
    end_and_check();
}

TEST_F(StatusBarMenusEndToEnd, TheEventEntryOpensTheEventListWhichAsksForTheEvents) {
    enter();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(open_menu(MENU_BUTTON_X, "Menu/BtEvent", ITEM_ENTRY_X, EVENT_ENTRY_Y)) << "no main menu";
    const size_t before = line.received().size();
    window.click(ITEM_ENTRY_X, EVENT_ENTRY_Y);
    EXPECT_TRUE(line.wait_for(
        [&](const std::vector<e2e::Body>& r) {
            for (size_t i = before; i < r.size(); ++i)
                if (r[i] == e2e::Body{241, 0})
                    return true;
            return false;
        },
        15s))
        << "the events entry sent no request";
    EXPECT_TRUE(eventually(
        [&] { return e2e::find_colour(window.capture(), EVENT_PARCHMENT, 99, 100, 326, 470, 30).count >= 40000; }, 15s))
        << "no event list";
    end_and_check();
}

TEST_F(StatusBarMenusEndToEnd, AMusicDragAndOkSaveTheVolumeAndQuitEndsTheClient) {
    enter();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(open_menu(SYSTEM_BUTTON_X, "System/BtOption", SYSTEM_ENTRY_X, OPTIONS_ENTRY_Y)) << "no system menu";
    const e2e::Picture before_options = window.capture();
    window.click(SYSTEM_ENTRY_X, OPTIONS_ENTRY_Y);
    ASSERT_TRUE(eventually(
        [&] {
            return e2e::changed_share(before_options, window.capture(), OPTIONS_X + 20, OPTIONS_Y + 20, 200, 100) > 0.5;
        },
        15s))
        << "no options window";
    // From the track's start to past its end: 100.
    window.drag(OPTIONS_X + 95 + 33, OPTIONS_Y + 150, OPTIONS_X + 95 + 90, OPTIONS_Y + 150);
    std::this_thread::sleep_for(300ms);
    window.click(OPTIONS_X + 160 + 25, OPTIONS_Y + 460 + 10);
    EXPECT_TRUE(eventually(
        [&] { return std::regex_search(test::read_file("Settings"), std::regex("BGMVolume = 100\\b")); }, 15s))
        << test::read_file("Settings");

    ASSERT_TRUE(open_menu(SYSTEM_BUTTON_X, "System/BtGameQuit", SYSTEM_ENTRY_X, QUIT_ENTRY_Y)) << "no system menu";
    window.click(SYSTEM_ENTRY_X, QUIT_ENTRY_Y);
    // The quit question, in the middle of the screen; Enter is its OK.
    const NxNode ok = ui.root().resolve("Basic.img/BtOK4/normal/0");
    ASSERT_TRUE(eventually(
        [&] { return e2e::find_art(window.capture(), ok, 300, 260, 200, 100, 0.9).match.ratio() >= 0.9; }, 15s))
        << "no quit question";
    window.press(XK_Return);
    // The player's quit is a normal end, whatever the server does after it.
    EXPECT_EQ(client->wait_exit(30s), exit_normal) << client->output();
    EXPECT_EQ(client->output().find(CONNECTION_LOST_LINE), std::string::npos) << client->output();
    end_and_check({}, exit_normal);
}

}  // namespace pq::status_bar_menus_e2e
