// The owl search under X at 800 x 600: on the item window's cash tab a
// double-click on the shop owl opens the search window, which tells the
// server (66); the server's item list shows in the side panel on Go; a typed
// name, Search and Return on the prompt use the owl (79); the server's 17
// shops fill the result page with the visit link on the rows of the
// player's channel, and a link asks for the visit (67).
#include "game_fixture.h"

#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::owl_search_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int ITEMS_X = 300;
constexpr int ITEMS_Y = 160;
constexpr int OWL_X = 250;
constexpr int OWL_Y = 120;
constexpr int KEY_I = 23;
constexpr int32_t OWL = 5230000;
constexpr int32_t TONIC = 2389080;
// The demo art: the side panel's title strip and the visit link.
constexpr uint32_t PANEL_STRIP = 0x8F6A2F;
constexpr uint32_t LINK_GREEN = 0x20B050;
constexpr Point<int16_t> CASH_TAB{ITEMS_X + 10 + 31 * 4 + 15, ITEMS_Y + 37};
constexpr Point<int16_t> FIRST_CASH_SLOT{ITEMS_X + 10 + 16, ITEMS_Y + 51 + 16};

bool owl_client_handles(uint16_t opcode) {
    PacketDispatcher dispatcher;
    register_handlers(dispatcher);
    return dispatcher.has_handler(opcode);
}

int32_t owl_int_at(const Body& body, size_t at) {
    return static_cast<int32_t>(body[at] | body[at + 1] << 8 | body[at + 2] << 16 |
                                static_cast<uint32_t>(body[at + 3]) << 24);
}

class OwlSearchEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::WireCharBlock block = character();
        block.tabs[3].push_back({1, testserver::wire_stack(OWL, 1)});
        testserver::Scenario scenario = entering(block);
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        launch(std::move(scenario));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));

        Packet keys(335);
        keys.i8(0);
        for (int key = 0; key < 90; ++key)
            keys.i8(key == KEY_I ? 4 : 0).i32(key == KEY_I ? 1 : 0);
        line.post(std::move(keys));
    }

    // The first request of that opcode, once it came.
    std::optional<Body> request(uint16_t opcode) {
        std::optional<Body> found;
        line.wait_for(
            [&](const std::vector<Body>& bodies) {
                for (const Body& body : bodies)
                    if (e2e::opcode_of(body) == opcode) {
                        found = body;
                        return true;
                    }
                return false;
            },
            15s);
        return found;
    }

    size_t panel_pixels() {
        return e2e::find_colour(window.capture(), PANEL_STRIP, OWL_X + 248, OWL_Y, 205, 22, 12).count;
    }
    // The link's pixels on result row k of the first page.
    size_t link_pixels(const e2e::Picture& shot, int k) {
        return e2e::find_colour(shot, LINK_GREEN, OWL_X + 366, OWL_Y + 171 + 23 * k, 60, 20, 12).count;
    }
};

TEST_F(OwlSearchEndToEnd, TheOwlSearchesAndVisitsAShop) {
    if (!owl_client_handles(335))
        GTEST_SKIP() << "the client does not read the key map (335) yet";
    enter();
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(open_with_key(XK_i, ITEMS_X, ITEMS_Y)) << "no item window";
    window.click(CASH_TAB.x(), CASH_TAB.y());
    std::this_thread::sleep_for(300ms);
    // The owl window tells the server that it opened.
    const auto told = [&] {
        const std::vector<Body> bodies = line.received();
        return std::any_of(bodies.begin(), bodies.end(), [](const Body& body) { return e2e::opcode_of(body) == 66; });
    };
    ASSERT_TRUE(double_click_until(FIRST_CASH_SLOT.x(), FIRST_CASH_SLOT.y(), told))
        << "the owl window did not tell the server";

    // The server's list, shown by the first Go: not before it.
    line.post(std::move(Packet(70).i8(7).i8(3).i32(2000000).i32(4999998).i32(TONIC)));
    ASSERT_TRUE(handled_so_far()) << "no answer to the ping";
    EXPECT_EQ(panel_pixels(), 0u);
    window.click(OWL_X + 196 + 20, OWL_Y + 218 + 9);
    EXPECT_TRUE(eventually([&] { return panel_pixels() >= 2000; }, 15s)) << "no side panel with the server's list";

    // A name typed into the field, Search, then OK on the prompt.
    window.click(OWL_X + 90, OWL_Y + 81);
    std::this_thread::sleep_for(200ms);
    window.type("red");
    std::this_thread::sleep_for(300ms);
    window.click(OWL_X + 178 + 30, OWL_Y + 77 + 9);
    std::this_thread::sleep_for(500ms);
    window.press(XK_Return);
    const std::optional<Body> use = request(79);
    ASSERT_TRUE(use) << "no use of the owl";
    ASSERT_GE(use->size(), 12u);
    EXPECT_EQ((*use)[2] | (*use)[3] << 8, 1);
    EXPECT_EQ(owl_int_at(*use, 4), OWL);
    EXPECT_NE(owl_int_at(*use, 8), 0);

    // 17 shops, those at even rows on the player's channel (0).
    Packet results(70);
    results.i8(6).i32(0).i32(TONIC).i32(17);
    for (int n = 0; n < 17; ++n)
        results.str("Shop " + std::to_string(n)).i32(900 + n).str("Owner").i32(2).i32(1).i32(50 + n).i32(700 + n)
            .i8(static_cast<int8_t>(n % 2));
    line.post(std::move(results));
    EXPECT_TRUE(eventually([&] { return link_pixels(window.capture(), 0) >= 300; }, 15s)) << "no visit link";
    const e2e::Picture shot = window.capture();
    for (int k = 0; k < 8; ++k) {
        if (k % 2 == 0)
            EXPECT_GE(link_pixels(shot, k), 300u) << "row " << k;
        else
            EXPECT_LT(link_pixels(shot, k), 30u) << "row " << k;
    }

    window.click(OWL_X + 380, OWL_Y + 176 + 23 * 2);
    const std::optional<Body> visit = request(67);
    ASSERT_TRUE(visit) << "no visit request";
    ASSERT_EQ(visit->size(), 10u);
    EXPECT_EQ(owl_int_at(*visit, 2), 702);
    EXPECT_EQ(owl_int_at(*visit, 6), 902);
    end_and_check();
}

}  // namespace pq::owl_search_e2e
