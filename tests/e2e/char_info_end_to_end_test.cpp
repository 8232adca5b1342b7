// The character information window under X at 800 x 600: a click on Maren
// asks the server about her (97); its answer (61) opens her window with her
// name and the names of what she wears; a bot's inventory (373) turns the
// window to its bot page, and an item dragged from there onto the map is
// asked for (360 mode 0).
#include "game_fixture.h"
#include "map_view.h"

#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "render/text.h"
#include "testserver/field_wire.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::char_info_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t MAREN_ID = 102;
constexpr int8_t BOT = 4;
constexpr int16_t BOT_SWORD_SLOT = 3;
// The window's place (PosCHARINFO).
constexpr int INFO_X = 100;
constexpr int INFO_Y = 100;
// Where the bot's item is dropped: on the map, clear of every window.
constexpr int DROP_X = 700;
constexpr int DROP_Y = 200;

bool char_info_client_handles(uint16_t opcode) {
    PacketDispatcher dispatcher;
    register_handlers(dispatcher);
    return dispatcher.has_handler(opcode);
}

uint32_t char_info_rgb(Text::Color color) {
    const Text::Rgb& rgb = Text::rgb(color);
    const auto byte = [](float channel) { return static_cast<uint32_t>(channel * 255.0f + 0.5f) & 0xFF; };
    return (byte(rgb.r) << 16) | (byte(rgb.g) << 8) | byte(rgb.b);
}

int32_t int_at(const Body& body, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(body.at(at + i)) << (8 * i);
    return static_cast<int32_t>(value);
}

class CharInfoEndToEnd : public e2e::GameEndToEndFixture {
protected:
    // Grey text pixels in a box of the window.
    size_t text_pixels(int dx, int dy, int width, int height) {
        return e2e::find_colour(window.capture(), char_info_rgb(Text::DIM_GREY), INFO_X + dx, INFO_Y + dy, width,
                                height, 40)
            .count;
    }
};

TEST_F(CharInfoEndToEnd, AClickOnAnotherPlayerOpensHerWindowAndItsBotPage) {
    if (!char_info_client_handles(61) || !char_info_client_handles(373))
        GTEST_SKIP() << "the client does not read the character information answers yet";
    testserver::Scenario scenario = entering();
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario), "PosCHARINFO = (100,100)\n"));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    ASSERT_TRUE(scene_settled()) << "the map does not settle";

    // Maren comes in beside the player, dressed and armed.
    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    const Point<int16_t> maren =
        e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, Point<int16_t>(static_cast<int16_t>(feet.x() + 150), feet.y()));
    testserver::WireCharSpawn spawn;
    spawn.oid = MAREN_ID;
    spawn.name = "Maren";
    spawn.look.female = true;
    spawn.look.face = 21000;
    spawn.look.hair = 31042;
    spawn.look.equips = {{5, 1040002}, {6, 1060002}, {7, 1072001}, {11, 1302000}};
    spawn.x = static_cast<int16_t>(feet.x() + 150);
    spawn.y = feet.y();
    const e2e::Picture empty = window.capture();
    line.post(testserver::spawn_char(spawn));
    ASSERT_TRUE(eventually(
        [&] { return e2e::changed_share(empty, window.capture(), maren.x() - 25, maren.y() - 70, 50, 68) > 0.1; },
        10s))
        << "no Maren";

    // A click on her body asks about her.
    window.click(maren.x(), maren.y() - 30);
    ASSERT_TRUE(line.wait_for(
        [](const std::vector<Body>& bodies) {
            for (const Body& body : bodies)
                if (e2e::opcode_of(body) == 97 && body.size() == 10 && int_at(body, 6) == MAREN_ID)
                    return true;
            return false;
        },
        15s))
        << "no character information request";

    // The answer opens her window: her name in the first row, the names of
    // her weapon (slot 0) and top (slot 2) beside their boxes.
    const size_t name_before = text_pixels(86, 118, 110, 16);
    const size_t weapon_before = text_pixels(260, 31, 100, 16);
    const size_t top_before = text_pixels(260, 31 + 72, 100, 16);
    testserver::WireCharInfo info;
    info.id = MAREN_ID;
    line.post(testserver::char_info(info));
    EXPECT_TRUE(eventually([&] { return text_pixels(86, 118, 110, 16) >= name_before + 15; }, 15s)) << "no name";
    EXPECT_TRUE(eventually([&] { return text_pixels(260, 31, 100, 16) >= weapon_before + 15; }, 15s))
        << "no weapon label";
    EXPECT_TRUE(eventually([&] { return text_pixels(260, 31 + 72, 100, 16) >= top_before + 15; }, 15s))
        << "no top label";

    // A bot's inventory turns the window to its bot page: the main view's
    // right half is gone.
    const e2e::Picture main_view = window.capture();
    testserver::WireBotInventory bot;
    bot.bot = BOT;
    bot.first = {{-5, testserver::wire_equip(1040002)}};
    bot.tabs = std::vector<testserver::WireBotTab>{{1, {{BOT_SWORD_SLOT, testserver::wire_equip(1302000)}}}};
    bot.gold = 5000;
    line.post(testserver::bot_inventory(bot));
    EXPECT_TRUE(eventually(
        [&] { return e2e::changed_share(main_view, window.capture(), INFO_X + 220, INFO_Y + 30, 300, 200) > 0.3; },
        15s))
        << "no bot page";

    // Its first tab, then the sword dragged onto the map: the next press there
    // drops it, asking the server for it.
    window.click(INFO_X + 25, INFO_Y + 37);
    std::this_thread::sleep_for(300ms);
    window.drag(INFO_X + 26, INFO_Y + 67, DROP_X, DROP_Y);
    // Later than a double-click would be.
    std::this_thread::sleep_for(700ms);
    window.click(DROP_X, DROP_Y);
    EXPECT_TRUE(line.wait_for(
        [](const std::vector<Body>& bodies) {
            const Body wanted = {0, BOT, 0, 0, 0, 1, BOT_SWORD_SLOT, 0};
            for (const Body& body : bodies)
                if (e2e::opcode_of(body) == 360 && Body(body.begin() + 2, body.end()) == wanted)
                    return true;
            return false;
        },
        15s))
        << "no take request";
    end_and_check();
}

}  // namespace pq::char_info_e2e
