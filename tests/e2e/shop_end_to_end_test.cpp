// The NPC shop under X at 800 x 600: a click on a shopkeeper the server
// placed asks to talk (58); the shop the server then opens (305) shows at
// its default place with the NPC mirrored and the player; a good is bought
// through the count prompt, the answer (306, 29) brings tonics that the use
// tab lists, one is sold and Escape leaves the shop.
#include "game_fixture.h"
#include "map_view.h"

#include "data/nx/nx_file.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace pq {
namespace {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t SHOPKEEPER = 1002001;
constexpr int32_t SHOPKEEPER_OID = 4343;
constexpr int SHOPKEEPER_HEIGHT = 68;
constexpr int32_t TONIC = 2000000;
// The shop's default place and the demo art's colours.
constexpr int SHOP_X = 146;
constexpr int SHOP_Y = 48;
constexpr uint32_t SHOP_FRAME = 0x3A4A6A;
constexpr uint32_t SKIN = 0xF1C9A0;

Body le(std::initializer_list<std::pair<int32_t, int>> fields) {
    Body out;
    for (const auto& [value, width] : fields)
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    return out;
}

class ShopEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void SetUp() override {
        GameEndToEndFixture::SetUp();
        if (IsSkipped())
            return;
        npc_nx.open((dir.path() / "Npc.nx").string());
    }

    std::optional<Point<int16_t>> find_shopkeeper(const e2e::Picture& shot, int floor) const {
        const e2e::ArtSpot spot =
            e2e::find_art(shot, npc_nx.root().resolve("1002001.img/stand/0"), 0, floor - 30, shot.width, 60, 0.8);
        if (spot.match.ratio() < 0.8)
            return std::nullopt;
        return Point<int16_t>(static_cast<int16_t>(spot.x), static_cast<int16_t>(spot.y));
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

    size_t shop_frame_pixels() {
        return e2e::find_colour(window.capture(), SHOP_FRAME, SHOP_X + 60, SHOP_Y + 2, 200, 16, 8).count;
    }

    void click_shop(int x, int y) { window.click(SHOP_X + x, SHOP_Y + y); }

    NxFile npc_nx;
};

TEST_F(ShopEndToEnd, OpenBuySellAndLeave) {
    testserver::WireCharBlock block = character();
    block.tabs[0].push_back({1, testserver::wire_stack(TONIC, 30)});
    testserver::Scenario scenario = entering(block);
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();

    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    const Point<int16_t> at(static_cast<int16_t>(feet.x() + 160), feet.y());
    const int floor = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, at).y();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 30s));
    line.post(Packet(257).i32(SHOPKEEPER_OID).i32(SHOPKEEPER).point(at.x(), at.y()).boolean(true).i16(0).i16(0)
                  .i16(0).i8(1));

    const Body talk = le({{58, 2}, {SHOPKEEPER_OID, 4}});
    bool talked = false;
    for (int attempt = 0; attempt < 10 && !talked; ++attempt) {
        if (const auto now = find_shopkeeper(window.capture(), floor))
            window.click(now->x(), now->y() - SHOPKEEPER_HEIGHT / 2);
        talked = line.wait_for(
            [&](const std::vector<Body>& bodies) {
                for (const Body& b : bodies)
                    if (b == talk)
                        return true;
                return false;
            },
            2s);
    }
    ASSERT_TRUE(talked) << "no talk request for the clicked shopkeeper";

    // Two goods: the tonic (up to 100 a purchase) and a pelt.
    Packet shop(305);
    shop.i32(SHOPKEEPER).i16(2);
    shop.i32(TONIC).i32(50).i32(0).i32(0).zeros(2).i16(0).zeros(4).i16(0).i16(0);
    shop.i32(4000000).i32(20).i32(0).i32(0).zeros(2).i16(0).zeros(4).i16(0).i16(0);
    shop.i32(0);
    line.post(std::move(shop));
    ASSERT_TRUE(eventually([&] { return shop_frame_pixels() >= 1000; }, 15s)) << "no shop window";

    // The NPC mirrored at (58, 85): its raised hand shows left of its middle;
    // the player at (338, 85).
    const e2e::Picture open = window.capture();
    EXPECT_GE(e2e::find_colour(open, SKIN, SHOP_X + 38, SHOP_Y + 36, 10, 12, 12).count, 4u) << "no mirrored hand";
    EXPECT_LT(e2e::find_colour(open, SKIN, SHOP_X + 69, SHOP_Y + 36, 10, 12, 12).count, 4u) << "the NPC is not mirrored";
    EXPECT_GE(player_skin(open, SHOP_X + 300, SHOP_Y + 10, 80, 80).count, 20u) << "no player";

    // The tonic: its row, Buy, 3 over the prompt's 1, Enter.
    click_shop(100, 140);
    click_shop(225, 74);
    std::this_thread::sleep_for(300ms);
    window.press(XK_BackSpace);
    window.type("3");
    window.press(XK_Return);
    ASSERT_TRUE(sent(le({{61, 2}, {0, 1}, {0, 2}, {TONIC, 4}, {3, 2}}))) << "no buy request";

    // The answer: three more tonics; the use tab lists the stack.
    line.post(std::move(Packet(306).i8(0)));
    line.post(testserver::modify_inventory({testserver::inventory_op(1, 2, 1, 33)}, 0));
    click_shop(284 + 40 + 19, 109);
    std::this_thread::sleep_for(300ms);
    click_shop(380, 140);
    click_shop(450, 74);
    std::this_thread::sleep_for(300ms);
    window.press(XK_Return);
    EXPECT_TRUE(sent(le({{61, 2}, {1, 1}, {1, 2}, {TONIC, 4}, {1, 2}}))) << "no sell request";

    window.press(XK_Escape);
    EXPECT_TRUE(sent(le({{61, 2}, {3, 1}}))) << "no leave request";
    EXPECT_TRUE(eventually([&] { return shop_frame_pixels() < 100; }, 15s)) << "the shop stays";
    end_and_check();
}

}  // namespace
}  // namespace pq
