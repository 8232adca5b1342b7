// The trade centre under X at 800 x 600, with the demo art and a UI.nx whose
// status bar takes its classic skin (no main bar, a plain strip and the
// trade button): the trade button opens the window on BROWSE, which asks for
// a search; the six rows of a page of eight show; a buy goes out after Yes;
// My Trades' pickup box is claimed whole; a potion stack is put up for sale
// with an amount and a price, and a successful result clears the pick.
#include "game_fixture.h"

#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "testserver/trade_centre_wire.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace pq {
namespace trade_centre_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
namespace ts = testserver;

constexpr int32_t TONIC = 2000000;
// The window's place from its position setting, and the demo art's colours.
constexpr int WINDOW_X = 150;
constexpr int WINDOW_Y = 60;
constexpr uint32_t ROW_COLOUR = 0xE8E0C8;
constexpr uint32_t CELL_COLOUR = 0xD0D8E4;
// The view is 1024 x 768: at 800 x 600 the classic bar's trade button lies
// under the chat log's reach, which takes the mouse first. The button stands
// 914 px left of the view's right edge (from the bar's place at x 512) and
// 36 px above its bottom.
constexpr int VIEW_WIDTH = 1024;
constexpr int VIEW_HEIGHT = 768;
constexpr int TRADE_BUTTON_X = VIEW_WIDTH - 914 + 512 + 15;
constexpr int TRADE_BUTTON_Y = VIEW_HEIGHT - 36 + 10;

Body trade_centre_le(std::initializer_list<std::pair<int64_t, int>> fields) {
    Body out;
    for (const auto& [value, width] : fields)
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    return out;
}

class TradeCentreEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void SetUp() override {
        GameEndToEndFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        write_classic_interface();
    }

    // The demo's UI.nx without the main status bar, with a classic strip and
    // its trade button in place.
    void write_classic_interface() {
        demo::DemoArchiveSet set;
        for (const demo::DemoContributor& contributor : demo::demo_contributors())
            if (contributor.add != &demo::add_hud_status_bar)
                contributor.add(set);
        demo::Canvas strip(64, 71, demo::rgb(0x304050));
        set.image("UI.nx", "StatusBar.img/base/backgrnd", strip, {0, 0});
        demo::add_button(set, "UI.nx", "StatusBar.img/BtTrade", {30, 20, "MTS", demo::rgb(0x8F5F3A), 1.0f});
        const std::filesystem::path fresh = dir.path() / "UI.nx.classic";
        set.archive("UI.nx").save(fresh.string());
        std::filesystem::rename(fresh, dir.path() / "UI.nx");
    }

    void enter() {
        ts::WireCharBlock block = character();
        block.tabs[0].push_back({1, ts::wire_stack(TONIC, 30)});
        ts::Scenario scenario = entering(block);
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        ASSERT_NO_FATAL_FAILURE(launch_wide(std::move(scenario)));
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        // The map's first frames: its sky across the top.
        ASSERT_TRUE(eventually([&] { return sky_share(window.capture()) >= 0.5; }, 60s)) << "no map";
    }

    // launch() at 1024 x 768, UI scale 1.
    void launch_wide(ts::Scenario scenario) {
        server.start(std::move(scenario));
        server_started = true;
        std::ofstream("Settings") << ts::client_settings(server) << "PosQUILLTRADE = (150,60)\n"
                                  << "# Display\nWidth = " << VIEW_WIDTH << "\nHeight = " << VIEW_HEIGHT
                                  << "\nFullscreen = false\nVSync = false\n";
        client = std::make_unique<xdriver::ClientProcess>(PQ_CLIENT_PATH);
        ASSERT_TRUE(client->started());
        ASSERT_TRUE(client->wait_for_output("[Init] Ready.", 180s)) << client->output();
        ASSERT_NE(client->output().find("UI scale 1, logical view 1024x768"), std::string::npos) << client->output();
        found_window = window.find(client->pid(), 20s);
        ASSERT_TRUE(found_window) << "no window of the client";
    }

    bool sent(const Body& body, size_t from = 0) {
        return line.wait_for(
            [&](const std::vector<Body>& bodies) {
                for (size_t i = from; i < bodies.size(); ++i)
                    if (bodies[i] == body)
                        return true;
                return false;
            },
            15s);
    }

    void click(int x, int y) {
        window.click(WINDOW_X + x, WINDOW_Y + y);
        std::this_thread::sleep_for(250ms);
    }

    // Row-coloured pixels in the right part of row r, where no text or
    // button lies on BROWSE.
    size_t row_pixels(const e2e::Picture& shot, int r) {
        return e2e::find_colour(shot, ROW_COLOUR, WINDOW_X + 340, WINDOW_Y + 94 + 48 * r + 36, 60, 6, 6).count;
    }

    size_t picked_cell_pixels() {
        return e2e::find_colour(window.capture(), CELL_COLOUR, WINDOW_X + 252, WINDOW_Y + 84, 36, 36, 6).count;
    }
};

TEST_F(TradeCentreEndToEnd, BrowseBuyClaimAndSell) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_FALSE(HasFailure());

    // The bar may take a moment to answer the mouse after the map shows.
    const Body search = trade_centre_le({{264, 2}, {1, 1}, {0, 2}, {0, 2}, {0, 1}});
    bool opened = false;
    for (int attempt = 0; attempt < 5 && !opened; ++attempt) {
        window.move(TRADE_BUTTON_X, TRADE_BUTTON_Y);
        std::this_thread::sleep_for(300ms);
        window.click(TRADE_BUTTON_X, TRADE_BUTTON_Y);
        opened = line.wait_for(
            [&](const std::vector<Body>& bodies) { return std::find(bodies.begin(), bodies.end(), search) != bodies.end(); },
            6s);
    }
    ASSERT_TRUE(opened) << "no search on opening";
    ASSERT_TRUE(sent(trade_centre_le({{264, 2}, {6, 1}}))) << "no own-data request";

    std::vector<ts::WireMarketListing> eight;
    for (int32_t id = 1; id <= 8; ++id) {
        ts::WireMarketListing listing;
        listing.id = id;
        listing.price = 60 * id;
        listing.item = ts::wire_stack(TONIC, static_cast<int16_t>(id));
        eight.push_back(listing);
    }
    line.post(ts::market_page(0, 2, 8, eight));
    line.post(ts::market_mine({}, {}, {{501, 250, "Won: Meadow Tonic", ts::WireMarketItem{2, ts::wire_stack(TONIC, 3)}}}));
    ASSERT_TRUE(eventually([&] { return row_pixels(window.capture(), 5) >= 200; }, 10s)) << "no sixth row";
    const e2e::Picture rows = window.capture();
    for (int r = 0; r < 6; ++r)
        EXPECT_GE(row_pixels(rows, r), 200u) << "row " << r;

    // The first row's Buy, then Yes.
    size_t before = line.received().size();
    click(412 + 36, 105 + 11);
    std::this_thread::sleep_for(300ms);
    window.press(XK_Return);
    EXPECT_TRUE(sent(trade_centre_le({{264, 2}, {2, 1}, {1, 4}, {60, 4}}), before)) << "no buy request";

    // My Trades, its pickup box, claim all.
    click(12 + 118 * 3 + 56, 28 + 12);
    click(12 + 114 * 2 + 55, 62 + 12);
    before = line.received().size();
    click(388 + 50, 62 + 12);
    EXPECT_TRUE(sent(trade_centre_le({{264, 2}, {10, 1}, {0, 4}}), before)) << "no claim of every entry";

    // Sell: the tonics of use slot 1, 3 of them for 1,500 gold.
    click(12 + 118 + 56, 28 + 12);
    click(12 + 18, 84 + 18);
    ASSERT_TRUE(eventually([&] { return picked_cell_pixels() >= 50; }, 15s)) << "nothing picked";
    click(257 + 60, 157 + 9);
    window.press(XK_End);
    window.press(XK_BackSpace);
    window.press(XK_BackSpace);
    window.type("3");
    click(257 + 60, 211 + 9);
    window.type("1500");
    std::this_thread::sleep_for(200ms);
    before = line.received().size();
    click(252 + 55, 300 + 13);
    EXPECT_TRUE(sent(trade_centre_le({{264, 2}, {4, 1}, {2, 1}, {1, 2}, {TONIC, 4}, {3, 2}, {1500, 4}, {0, 1}}), before))
        << "no listing request";

    line.post(ts::market_result(true, "Listed."));
    EXPECT_TRUE(eventually([&] { return picked_cell_pixels() < 10; }, 15s)) << "the pick stays after the result";
    end_and_check();
}

}  // namespace trade_centre_e2e
}  // namespace pq
