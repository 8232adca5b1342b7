// The shop rooms under X at 800 x 600. A click on a hired merchant the
// server posted asks to visit its room; the room the server opens shows the
// employee, the visiting player and a sold-out row; a row bought, the new
// list marks it sold out; a chat line typed goes out and Exit leaves. Then
// the player's own personal shop: the tonics dragged from the item window
// are put up through the two prompts, Start opens the shop, a visitor comes
// in and a sale marks the row.
#include "game_fixture.h"
#include "map_view.h"

#include "testserver/room_wire.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace pq::shop_rooms_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t TONIC = 2000000;
constexpr int32_t MERCHANT_ROOM = 6001;
// Both rooms and the item window where the test puts them.
constexpr int ROOM_X = 10;
constexpr int ROOM_Y = 30;
constexpr int ITEMS_X = 580;
constexpr int ITEMS_Y = 160;
constexpr int KEY_I = 23;
// The demo art's colours: the room's frame, the employee's shirt, the sold-out stamp.
constexpr uint32_t ROOM_FRAME = 0x54486E;
constexpr uint32_t EMPLOYEE_SHIRT = 0x5A6FC2;
constexpr uint32_t SOLD_OUT = 0xD02828;

Body room_body(std::initializer_list<std::pair<int32_t, int>> fields) {
    Body out = {123, 0};
    for (const auto& [value, width] : fields)
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    return out;
}

testserver::WireRoomRow shop_row(int16_t bundles, int32_t price, int32_t item) {
    return {bundles, price, testserver::wire_stack(item, 1)};
}

class ShopRoomsEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::WireCharBlock block = character();
        block.tabs[0].push_back({1, testserver::wire_stack(TONIC, 30)});
        testserver::Scenario scenario = entering(block);
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        launch(std::move(scenario), "PosHIREDMERCHANT = (10, 30)\nPosPERSONALSHOP = (10, 30)\nPosINV = (580, 160)\n");
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
        // I opens the item window.
        Packet keys(335);
        keys.i8(0);
        for (int key = 0; key < 90; ++key)
            keys.i8(key == KEY_I ? 4 : 0).i32(key == KEY_I ? 1 : 0);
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

    size_t room_frame_pixels() {
        return e2e::find_colour(window.capture(), ROOM_FRAME, ROOM_X, ROOM_Y + 171, 520, 8, 8).count;
    }
    size_t sold_out_pixels(const e2e::Picture& shot, int row) {
        return e2e::find_colour(shot, SOLD_OUT, ROOM_X + 10, ROOM_Y + 186 + 42 * row, 34, 14, 12).count;
    }
    void click_room(int x, int y) {
        window.click(ROOM_X + x, ROOM_Y + y);
        std::this_thread::sleep_for(150ms);
    }
    // Typed over a count prompt's 1, then Enter.
    void answer_prompt(const std::string& text) {
        std::this_thread::sleep_for(300ms);
        window.press(XK_BackSpace);
        window.type(text);
        window.press(XK_Return);
    }
};

TEST_F(ShopRoomsEndToEnd, VisitAMerchantAndRunAPersonalShop) {
    enter();
    ASSERT_FALSE(HasFailure());

    // Maren's merchant 160 pixels right of the player.
    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    const Point<int16_t> at(static_cast<int16_t>(feet.x() + 160), feet.y());
    const Point<int16_t> shown = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, at);
    line.post(std::move(Packet(265).i32(5001).i32(5030000).point(at.x(), at.y()).i16(0).str("Maren").i8(0)
                            .i32(MERCHANT_ROOM).str("Tonics and pelts").i8(0).i8(0).i8(0)));
    const Body visit = room_body({{4, 1}, {MERCHANT_ROOM, 4}});
    bool visited = false;
    for (int attempt = 0; attempt < 10 && !visited; ++attempt) {
        window.click(shown.x(), shown.y() - 30);
        visited = line.wait_for(
            [&](const std::vector<Body>& bodies) {
                for (const Body& b : bodies)
                    if (b == visit)
                        return true;
                return false;
            },
            2s);
    }
    ASSERT_TRUE(visited) << "no visit request for the clicked merchant";

    testserver::WireMerchantRoom room;
    room.owner = "Maren";
    room.title = "Tonics and pelts";
    testserver::WireRoomVisitor rowan;
    rowan.slot = 1;
    rowan.name = "Tester";
    rowan.look.equips = {{5, 1040002}, {6, 1060002}, {7, 1072001}};
    room.visitors = {rowan};
    room.chat = {{"Maren : Fresh tonics today!", 1}};
    room.rows = {shop_row(10, 60, TONIC), shop_row(0, 90, 2000001), shop_row(3, 25, 4000000)};
    line.post(testserver::merchant_room(room));
    ASSERT_TRUE(eventually([&] { return room_frame_pixels() >= 2000; }, 15s)) << "no merchant room";

    const e2e::Picture open = window.capture();
    EXPECT_GE(e2e::find_colour(open, EMPLOYEE_SHIRT, ROOM_X + 40, ROOM_Y + 85, 25, 25, 12).count, 50u)
        << "no employee";
    EXPECT_GE(player_skin(open, ROOM_X + 236, ROOM_Y + 50, 60, 80).count, 20u) << "no visitor in slot 1";
    EXPECT_GE(sold_out_pixels(open, 1), 150u) << "the sold-out row is not marked";
    EXPECT_LT(sold_out_pixels(open, 0), 20u);

    // The first row, Buy: its ten bundles; the new list sells it out.
    click_room(60, 200);
    click_room(8 + 47, 408 + 10);
    ASSERT_TRUE(sent(room_body({{23, 1}, {0, 1}, {10, 2}}))) << "no buy request";
    line.post(testserver::room_items(600, {shop_row(0, 60, TONIC), shop_row(0, 90, 2000001),
                                           shop_row(3, 25, 4000000)}));
    EXPECT_TRUE(eventually([&] { return sold_out_pixels(window.capture(), 0) >= 150; }, 15s))
        << "the bought row is not sold out";

    // A chat line through the field and Enter.
    click_room(300, 525);
    window.type("hello");
    window.press(XK_Return);
    EXPECT_TRUE(sent(room_body({{6, 1}, {5, 2}, {'h', 1}, {'e', 1}, {'l', 1}, {'l', 1}, {'o', 1}})))
        << "no chat request";

    click_room(8 + 47, 456 + 10);
    EXPECT_TRUE(sent(room_body({{10, 1}}))) << "no leave request";
    EXPECT_TRUE(eventually([&] { return room_frame_pixels() < 100; }, 15s)) << "the room stays";

    // The player's own personal shop, not open yet.
    testserver::WirePersonalShop shop;
    shop.owner = true;
    shop.owner_name = "Tester";
    shop.title = "Tonics";
    line.post(testserver::personal_shop_room(shop));
    ASSERT_TRUE(eventually([&] { return room_frame_pixels() >= 2000; }, 15s)) << "no personal shop";

    // The tonics from the item window's use tab, dropped on the room.
    ASSERT_TRUE(open_with_key(XK_i, ITEMS_X, ITEMS_Y)) << "no item window";
    window.click(ITEMS_X + 10 + 31 + 15, ITEMS_Y + 37);
    std::this_thread::sleep_for(300ms);
    window.drag(ITEMS_X + 10 + 16, ITEMS_Y + 51 + 16, ROOM_X + 300, ROOM_Y + 100);
    std::this_thread::sleep_for(700ms);
    window.click(ROOM_X + 300, ROOM_Y + 100);
    answer_prompt("5");
    answer_prompt("300");
    ASSERT_TRUE(sent(room_body({{22, 1}, {2, 1}, {1, 2}, {1, 2}, {5, 2}, {300, 4}}))) << "no put request";

    click_room(108 + 47, 408 + 10);
    EXPECT_TRUE(sent(room_body({{11, 1}, {1, 1}}))) << "no start request";
    EXPECT_GE(room_frame_pixels(), 2000u) << "the shop stays open after Start";

    // The list with the tonics, a visitor and the sale.
    line.post(testserver::room_items(std::nullopt, {shop_row(5, 300, TONIC)}));
    const e2e::Picture before = window.capture();
    testserver::WireLook maren;
    maren.female = true;
    maren.face = 21000;
    maren.hair = 31042;
    maren.equips = {{5, 1040002}, {6, 1060002}, {7, 1072001}};
    line.post(testserver::room_visitor(1, maren, "Maren"));
    EXPECT_TRUE(eventually(
        [&] { return e2e::changed_share(before, window.capture(), ROOM_X + 236, ROOM_Y + 50, 60, 80) > 0.05; }, 15s))
        << "the visitor is not drawn";
    line.post(testserver::room_item_sold(0, "Maren"));
    EXPECT_TRUE(eventually([&] { return sold_out_pixels(window.capture(), 0) >= 150; }, 15s))
        << "the sold row is not marked";
    end_and_check();
}

}  // namespace pq::shop_rooms_e2e
