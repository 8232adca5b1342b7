// The auto-play bar, its pet panel, the pet loot menu and the flask filling
// window under X at 800 x 600: a pet (168) brings the panel beside the bar
// in the lower-right corner; a right-click on the panel opens the menu,
// whose row "Lv 30 and up" asks the server for it; a right-click on the HP
// flask in the item window (opened with I, bound by 335) opens its filling
// window, and a tonic dropped on the flask and Fill ask the server to fill.
#include "game_fixture.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::flasks_pets_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int SCREEN_W = 800;
constexpr int SCREEN_H = 600;
// The bar's place and the pet panel's, from the lower-right corner.
constexpr int BAR_X = SCREEN_W - 336;
constexpr int BAR_Y = SCREEN_H - 33;
constexpr int PET_X = SCREEN_W - 387;
constexpr int PET_Y = SCREEN_H - 66;
// The preference segments' navy over the bar's dark slate, and the demo's
// paused pet panel.
constexpr uint32_t SEGMENT_FILL = 0x053A86;
constexpr uint32_t PET_PANEL_OFF = 0x4A4F5C;
// The demo's flask window panel.
constexpr uint32_t FLASK_PANEL = 0xEFE6D2;
// The item window at its default place; I is game key 23.
constexpr int ITEMS_X = 300;
constexpr int ITEMS_Y = 160;
constexpr int KEY_I = 23;
constexpr int32_t PLAYER_ID = 101;

Point<int16_t> item_slot(int s) {
    const int d = s - 1;
    return {static_cast<int16_t>(ITEMS_X + 10 + (d % 4) * 36 + 16),
            static_cast<int16_t>(ITEMS_Y + 51 + (d / 4) * 35 + 16)};
}
Point<int16_t> use_tab() {
    return {static_cast<int16_t>(ITEMS_X + 10 + 31 + 15), static_cast<int16_t>(ITEMS_Y + 37)};
}

Body packet_body(uint16_t opcode, const Body& fields) {
    Body out = {static_cast<uint8_t>(opcode & 0xFF), static_cast<uint8_t>(opcode >> 8)};
    out.insert(out.end(), fields.begin(), fields.end());
    return out;
}

Body command_body(const std::string& text) {
    Body fields = {static_cast<uint8_t>(text.size()), 0};
    fields.insert(fields.end(), text.begin(), text.end());
    fields.push_back(0);
    return packet_body(49, fields);
}

class FlasksPetsEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::WireCharBlock block = character();
        block.tabs[0].push_back({1, testserver::wire_stack(2009000, 1)});
        block.tabs[0].push_back({2, testserver::wire_stack(2000000, 30)});
        testserver::Scenario scenario = entering(block);
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        launch(std::move(scenario));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
    }
    bool sent(const Body& body) {
        return line.wait_for(
            [&](const std::vector<Body>& bodies) {
                for (const Body& b : bodies)
                    if (b == body)
                        return true;
                return false;
            },
            15s);
    }
    size_t colour_in(uint32_t colour, int x, int y, int w, int h) {
        return e2e::find_colour(window.capture(), colour, x, y, w, h, 12).count;
    }
};

TEST_F(FlasksPetsEndToEnd, ThePetPanelOpensTheMenuAndTheFlaskWindowFills) {
    enter();
    ASSERT_FALSE(HasFailure());

    // The bar from the start; the pet panel only with a pet.
    EXPECT_TRUE(eventually([&] { return colour_in(SEGMENT_FILL, BAR_X, BAR_Y, 330, 30) >= 800; }, 15s))
        << "no auto-play bar";
    line.post(std::move(Packet(423).i32(120000).i32(0).i32(500000).i8(1)));
    line.post(std::move(Packet(422).i32(3725).boolean(false)));
    line.post(std::move(Packet(405).i16(0).i8(4).i16(0).i16(30).i16(50).i16(70)));
    ASSERT_TRUE(handled_so_far()) << "no answer to the ping";
    EXPECT_LT(colour_in(PET_PANEL_OFF, PET_X, PET_Y, 104, 20), 100u) << "a pet panel without a pet";
    line.post(std::move(Packet(168).i32(PLAYER_ID).i8(0).i8(1).i8(0).i32(5000000).str("Fennec").i32(2).zeros(4)
                            .point(200, 0).i8(2).i32(0)));
    EXPECT_TRUE(eventually([&] { return colour_in(PET_PANEL_OFF, PET_X, PET_Y, 104, 20) >= 600; }, 15s))
        << "no pet panel";

    // The menu 210 pixels above the panel; its second row is level 30.
    window.right_click(PET_X + 20, PET_Y + 10);
    std::this_thread::sleep_for(500ms);
    window.click(PET_X + 100, PET_Y - 210 + 50 + 26 + 11);
    EXPECT_TRUE(sent(command_body("@petloot 30"))) << "no pet loot request";

    // The item window and its use tab.
    Packet keys(335);
    keys.i8(0);
    for (int key = 0; key < 90; ++key)
        keys.i8(key == KEY_I ? 4 : 0).i32(key == KEY_I ? 1 : 0);
    line.post(std::move(keys));
    ASSERT_TRUE(open_with_key(XK_i, ITEMS_X, ITEMS_Y)) << "no item window";
    window.click(use_tab().x(), use_tab().y());

    // Right of the item window (176 wide) with a gap of 6.
    const int flask_x = ITEMS_X + 176 + 6;
    window.right_click(item_slot(1).x(), item_slot(1).y());
    EXPECT_TRUE(eventually([&] { return colour_in(FLASK_PANEL, flask_x, ITEMS_Y, 300, 222) >= 5000; }, 15s))
        << "no flask window";

    // The tonic dropped on the flask chooses it; Fill asks for one.
    const Point<int16_t> tonic = item_slot(2);
    const Point<int16_t> flask = item_slot(1);
    window.drag(tonic.x(), tonic.y(), flask.x(), flask.y());
    std::this_thread::sleep_for(700ms);
    window.click(flask.x(), flask.y());
    std::this_thread::sleep_for(500ms);
    window.click(flask_x + 12 + 44, ITEMS_Y + 184 + 13);
    EXPECT_TRUE(sent(packet_body(266, {0, 2, 0, 1, 0}))) << "no fill request";
    end_and_check();
}

}  // namespace pq::flasks_pets_e2e
