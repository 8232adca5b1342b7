// The world map, channel and event windows under X at 800 x 600, opened by
// keys a key map (335) binds to their menu actions: W shows the world
// picture with the here marker on the demo map's spot; O, the third cell and
// Change ask for channel 2 (39); the server's answer (16) moves the client to
// the second port, where it logs in again (20) and enters the map, after
// which the reopened channel window takes the click on Cancel; V opens the
// event list, which asks for the events (241).
#include "game_fixture.h"

#include "testserver/packet.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::system_windows_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t PLAYER_ID = 101;
// Game keys W, O and V with the menu actions of the world map, the channel
// window and the event list.
const std::map<uint8_t, int32_t> MENU_KEYS = {{17, 5}, {24, 25}, {47, 32}};

// The demo art: the world picture (640 x 480) centred on the 800 x 600
// screen, the spot of the first demo map at (210, 260) of it and the red pin
// 30 pixels above the spot; the channel window at its default place
// (215, 100), its cells of 70 x 20 from (12, 56), Change and Cancel at
// (214, 142) and (290, 142), 70 x 20; the event list at (99, 100).
constexpr uint32_t PIN_RED = 0xE8384F;
constexpr int PIN_X = 80 + 210;
constexpr int PIN_Y = 60 + 260 - 30;
constexpr int CHANNEL_X = 215;
constexpr int CHANNEL_Y = 100;
constexpr uint32_t PARCHMENT = 0xF3E6C5;

Packet menu_keymap() {
    Packet packet(335);
    packet.i8(0);
    for (uint8_t code = 0; code < 90; ++code) {
        const auto found = MENU_KEYS.find(code);
        packet.i8(found == MENU_KEYS.end() ? 0 : 4).i32(found == MENU_KEYS.end() ? 0 : found->second);
    }
    return packet;
}

bool has_body(const std::vector<Body>& received, const Body& wanted) {
    for (const Body& body : received)
        if (body == wanted)
            return true;
    return false;
}

class SystemWindowsEndToEnd : public e2e::GameEndToEndFixture {
protected:
    size_t pin_pixels() { return e2e::find_colour(window.capture(), PIN_RED, PIN_X - 20, PIN_Y - 40, 40, 50, 30).count; }
    size_t channel_paper() {
        return e2e::find_colour(window.capture(), PARCHMENT, CHANNEL_X, CHANNEL_Y, 370, 168, 30).count;
    }
    void click_channel(int x, int y) { window.click(CHANNEL_X + x, CHANNEL_Y + y); }
};

TEST_F(SystemWindowsEndToEnd, WorldMapChannelChangeAndEventList) {
    testserver::Scenario scenario = entering();
    scenario.call(line.serve(milestones, "changing"));
    scenario.send(std::move(Packet(16).i8(0).i8(127).i8(0).i8(0).i8(1).i16(static_cast<int16_t>(server.redirect_port()))));
    scenario.accept(testserver::Port::REDIRECT);
    scenario.expect(testserver::Expect(20).i32(PLAYER_ID).end().within(30s));
    scenario.send(testserver::set_field_enter(character()));
    scenario.expect(testserver::Expect(207).end().within(60s));
    raise(scenario, "reentered");
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << "no map-ready answer\n" << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));

    const size_t pin_before = pin_pixels();
    line.post(menu_keymap());
    // The key map is read between frames: the first press may come before it.
    EXPECT_TRUE(press_until(XK_w, [&] { return pin_pixels() >= pin_before + 100; }))
        << "no here marker on the demo map's spot";
    window.press(XK_Escape);
    EXPECT_TRUE(eventually([&] { return pin_pixels() <= pin_before + 20; }, 15s)) << "the world map stays";

    const size_t paper_before = channel_paper();
    window.press(XK_o);
    ASSERT_TRUE(eventually([&] { return channel_paper() >= paper_before + 20000; }, 15s)) << "no channel window";
    click_channel(12 + 2 * 70 + 35, 56 + 10);
    std::this_thread::sleep_for(200ms);
    click_channel(214 + 35, 142 + 10);
    const Body change = {39, 0, 2, 0, 0, 0, 0};
    ASSERT_TRUE(line.wait_for([&](const std::vector<Body>& r) { return has_body(r, change); }, 10s))
        << "no request for channel 2\n" << client->output();

    milestones.raise("changing");
    ASSERT_TRUE(milestones.wait("reentered", 90s)) << "no log-in and map entry on the second port\n"
                                                   << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));

    // Clicks work again on the new channel: Cancel closes the window.
    const size_t paper_closed = channel_paper();
    window.press(XK_o);
    ASSERT_TRUE(eventually([&] { return channel_paper() >= paper_closed + 20000; }, 15s))
        << "no channel window after the change";
    click_channel(290 + 35, 142 + 10);
    EXPECT_TRUE(eventually([&] { return channel_paper() <= paper_closed + 2000; }, 15s))
        << "Cancel does not close the channel window";

    const size_t before_event = line.received().size();
    window.press(XK_v);
    EXPECT_TRUE(line.wait_for(
        [&](const std::vector<Body>& r) {
            for (size_t i = before_event; i < r.size(); ++i)
                if (r[i] == Body{241, 0})
                    return true;
            return false;
        },
        15s))
        << "the event key sent no request";
    EXPECT_TRUE(eventually(
        [&] { return e2e::find_colour(window.capture(), PARCHMENT, 99, 100, 326, 470, 30).count >= 40000; }, 15s))
        << "no event list";
    end_and_check();
}

}  // namespace pq::system_windows_e2e
