// The trade room and the stone upgrade under X at 800 x 600. With the item
// window open, Maren's trade
// invitation shows its card and Yes accepts; the room the server opens
// shows her; tonics dragged onto the player's first cell go out through the
// count prompt, gold through the coin prompt, a chat line on Enter; Trade
// and Yes confirm, the partner's confirmation and the result close the room.
// Then a stone dragged onto the worn helmet opens the upgrade window, and
// Until +4 sends stones until the server has raised the helmet to +4.
#include "game_fixture.h"

#include "testserver/room_wire.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace pq::trade_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t TONIC = 2000000;
constexpr int32_t STONE = 2040001;
constexpr int32_t HELMET = 1002002;
// Where the test puts the windows.
constexpr int TRADE_X = 10;
constexpr int TRADE_Y = 30;
constexpr int ITEMS_X = 580;
constexpr int ITEMS_Y = 160;
constexpr int EQUIPS_X = 40;
constexpr int EQUIPS_Y = 160;
// Game key codes of E and I.
constexpr int KEY_E = 18;
constexpr int KEY_I = 23;
// The demo art: the trade room's title band, the invitation card's body and
// its Yes button, the upgrade window's title band.
constexpr uint32_t TRADE_BAND = 0x7A8CA8;
constexpr uint32_t INVITE_BODY = 0xF6EEDA;
constexpr int INVITE_LEFT = 510;
constexpr int INVITE_TOP = 600 - 96 - 80;
constexpr int INVITE_YES_X = INVITE_LEFT + 280 - 132 + 28;
constexpr int INVITE_YES_Y = INVITE_TOP + 96 - 28 + 10;
constexpr uint32_t UPGRADE_BAND = 0x8A7AB0;

Body trade_body(std::initializer_list<std::pair<int32_t, int>> fields) {
    Body out = {123, 0};
    for (const auto& [value, width] : fields)
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    return out;
}

class TradeEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::WireCharBlock block = character();
        block.gold = 12500;
        block.tabs[0].push_back({1, testserver::wire_stack(TONIC, 5)});
        block.tabs[0].push_back({2, testserver::wire_stack(STONE, 6)});
        helmet_ = testserver::wire_equip(HELMET);
        helmet_.level = 2;
        block.equipped.push_back({1, helmet_});
        testserver::Scenario scenario = entering(block);
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        launch(std::move(scenario), "PosTRADE = (10, 30)\nPosINV = (580, 160)\nPosEQINV = (40, 160)\n");
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
        Packet keys(335);
        keys.i8(0);
        for (int key = 0; key < 90; ++key) {
            const bool bound = key == KEY_I || key == KEY_E;
            keys.i8(bound ? 4 : 0).i32(key == KEY_I ? 1 : 0);
        }
        line.post(std::move(keys));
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
    // The trade requests received, as hex, for the failure messages.
    std::string trade_requests() {
        std::string out;
        for (const Body& body : line.received()) {
            if (e2e::opcode_of(body) != 123)
                continue;
            out += "\n ";
            for (uint8_t byte : body)
                out += " " + std::to_string(byte);
        }
        return out;
    }
    size_t count_of(uint16_t opcode) {
        size_t n = 0;
        for (const Body& body : line.received())
            n += e2e::opcode_of(body) == opcode ? 1 : 0;
        return n;
    }
    size_t band_pixels(uint32_t colour, int x, int y, int width) {
        return e2e::find_colour(window.capture(), colour, x, y, width, 18, 8).count;
    }
    void click_trade(int x, int y) {
        window.click(TRADE_X + x, TRADE_Y + y);
        std::this_thread::sleep_for(200ms);
    }
    // Typed over a count prompt's 1, then Enter.
    void answer_prompt(const std::string& text) {
        std::this_thread::sleep_for(300ms);
        window.press(XK_BackSpace);
        window.type(text);
        window.press(XK_Return);
    }
    // OK of the question notice, found where the message's height put it,
    // once it shows.
    void click_notice_ok() {
        const NxNode ok = ui.root().resolve("Basic.img/BtOK4/normal/0");
        int best_y = 0;
        double best = 0;
        ASSERT_TRUE(eventually(
            [&] {
                const e2e::Picture shot = window.capture();
                best = 0;
                for (int y = 240; y < 420; ++y) {
                    const double ratio = e2e::match_art(shot, ok, 266 + 156, y, true, 12).ratio();
                    if (ratio > best) {
                        best = ratio;
                        best_y = y;
                    }
                }
                return best > 0.8;
            },
            15s))
            << "no question";
        window.click(266 + 156 + 20, best_y + 9);
    }

    testserver::WireItem helmet_;
};

TEST_F(TradeEndToEnd, TradeWithMarenThenUpgradeTheHelmet) {
    enter();
    ASSERT_FALSE(HasFailure());

    // The item window first: the trade's chat entry takes the keys.
    ASSERT_TRUE(open_with_key(XK_i, ITEMS_X, ITEMS_Y)) << "no item window";
    window.click(ITEMS_X + 10 + 31 + 15, ITEMS_Y + 37);
    std::this_thread::sleep_for(300ms);

    line.post(testserver::trade_invitation(3, "Maren"));
    ASSERT_TRUE(eventually(
        [&] { return e2e::find_colour(window.capture(), INVITE_BODY, INVITE_LEFT, INVITE_TOP + 22, 280, 50, 12).count > 4000; },
        15s))
        << "no card";
    window.click(INVITE_YES_X, INVITE_YES_Y);
    ASSERT_TRUE(sent(trade_body({{4, 1}, {0, 4}}))) << "no acceptance";

    testserver::WireRoomVisitor own;
    own.slot = 1;
    own.name = "Rowan";
    testserver::WireRoomVisitor maren;
    maren.slot = 0;
    maren.name = "Maren";
    maren.look.female = true;
    maren.look.face = 21000;
    maren.look.hair = 31042;
    maren.look.equips = {{5, 1040002}, {6, 1060002}, {7, 1072001}};
    line.post(testserver::trade_room(1, own, maren));
    ASSERT_TRUE(eventually([&] { return band_pixels(TRADE_BAND, TRADE_X, TRADE_Y, 400) >= 4000; }, 15s))
        << "no trade room";
    EXPECT_GE(player_skin(window.capture(), TRADE_X + 20, TRADE_Y + 40, 80, 80).count, 20u) << "Maren not shown";

    // Five tonics from the use tab onto the first own cell; 3 of them.
    window.drag(ITEMS_X + 10 + 16, ITEMS_Y + 51 + 16, TRADE_X + 166, TRADE_Y + 168);
    std::this_thread::sleep_for(700ms);
    window.click(TRADE_X + 166, TRADE_Y + 168);
    answer_prompt("3");
    ASSERT_TRUE(sent(trade_body({{15, 1}, {2, 1}, {1, 2}, {3, 2}, {1, 1}}))) << "no offer" << trade_requests();

    click_trade(148 + 14, 254 + 10);
    answer_prompt("500");
    ASSERT_TRUE(sent(trade_body({{16, 1}, {500, 4}}))) << "no gold" << trade_requests();

    click_trade(330, 120);
    window.type("hi");
    window.press(XK_Return);
    ASSERT_TRUE(sent(trade_body({{6, 1}, {2, 2}, {'h', 1}, {'i', 1}}))) << "no chat" << trade_requests();

    click_trade(150 + 35, 306 + 10);
    ASSERT_NO_FATAL_FAILURE(click_notice_ok());
    ASSERT_TRUE(sent(trade_body({{17, 1}}))) << "no confirmation" << trade_requests();
    line.post(testserver::trade_confirmed());
    line.post(testserver::trade_result(7));
    EXPECT_TRUE(eventually([&] { return band_pixels(TRADE_BAND, TRADE_X, TRADE_Y, 400) < 100; }, 15s))
        << "the room stays";

    // A stone onto the worn helmet: the upgrade window. Each stone raises
    // the helmet one step: the inventory change first, then the result.
    ASSERT_TRUE(open_with_key(XK_e, EQUIPS_X, EQUIPS_Y)) << "no equipment window";
    window.drag(ITEMS_X + 10 + 36 + 16, ITEMS_Y + 51 + 16, EQUIPS_X + 58 + 12, EQUIPS_Y + 27 + 16);
    std::this_thread::sleep_for(700ms);
    window.click(EQUIPS_X + 58 + 12, EQUIPS_Y + 27 + 16);
    int upgrade_x = -1;
    ASSERT_TRUE(eventually(
        [&] {
            const e2e::ColourSpot band = e2e::find_colour(window.capture(), UPGRADE_BAND, 0, 0, 800, 600, 8);
            if (band.count < 3000)
                return false;
            upgrade_x = static_cast<int>(band.x) - 150;
            return true;
        },
        15s))
        << "no upgrade window";
    const e2e::ColourSpot band = e2e::find_colour(window.capture(), UPGRADE_BAND, 0, 0, 800, 600, 8);
    const int upgrade_y = static_cast<int>(band.y) - 11;
    // Target +3 at opening; Up once, then Until +4.
    window.click(upgrade_x + 262 + 10, upgrade_y + 132 + 10);
    std::this_thread::sleep_for(200ms);
    window.click(upgrade_x + 154 + 67, upgrade_y + 196 + 12);
    for (int level = 3; level <= 4; ++level) {
        const size_t want = static_cast<size_t>(level - 2);
        ASSERT_TRUE(line.wait_for(
            [&](const std::vector<Body>& bodies) {
                size_t stones = 0;
                for (const Body& body : bodies)
                    stones += e2e::opcode_of(body) == 86 ? 1 : 0;
                return stones >= want;
            },
            15s))
            << "no stone for +" << level;
        helmet_.level = static_cast<uint8_t>(level);
        line.post(testserver::modify_inventory({testserver::inventory_op(1, 2, 2, static_cast<int16_t>(8 - level)),
                                                testserver::inventory_add(1, -1, helmet_)}));
        line.post(std::move(Packet(167).i32(101).boolean(true).boolean(false).i16(0)));
    }
    // Once the client has read the last result, no third stone follows.
    ASSERT_TRUE(handled_so_far()) << "no answer to the ping";
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(count_of(86), 2u) << "the run goes on past +4";
}

}  // namespace pq::trade_e2e
