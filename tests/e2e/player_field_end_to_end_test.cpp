// The server's key map, field effects, weather and channel change under X at
// 800 x 600: a key map that moves jump from Alt to J makes J jump and Alt
// do nothing; the welcome effect (138 mode 0) shows in the middle of the
// screen; weather item 5120000 (142) lets snow fall and runs its message on
// the notice bar; and a channel change (16) to the server's second port ends
// in a new handshake and the character's log-in there (20).
#include "game_fixture.h"

#include "testserver/packet.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::player_field_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t PLAYER_ID = 101;
constexpr uint8_t GAME_KEY_J = 36;
constexpr int32_t WEATHER_ITEM = 5120000;
constexpr uint32_t WELCOME_GOLD = 0xF7D65A;
// The snow flakes are small and half transparent: they are counted as light
// pixels over the brown ground below the floor line.
constexpr int GROUND_TOP = 330;

size_t light_pixels(const e2e::Picture& shot, int left, int top, int width, int height) {
    size_t count = 0;
    for (int y = top; y < std::min(shot.height, top + height); ++y)
        for (int x = left; x < std::min(shot.width, left + width); ++x) {
            const uint32_t p = shot.at(x, y);
            if ((p >> 16 & 0xFF) >= 150 && (p >> 8 & 0xFF) >= 150 && (p & 0xFF) >= 150)
                ++count;
        }
    return count;
}

// A key map of the 90 game keys: the codes given bound as ACTION keys, the
// rest unbound.
Packet keymap(const std::map<uint8_t, int32_t>& actions) {
    Packet packet(335);
    packet.i8(0);
    for (uint8_t code = 0; code < 90; ++code) {
        const auto found = actions.find(code);
        packet.i8(found == actions.end() ? 0 : 5).i32(found == actions.end() ? 0 : found->second);
    }
    return packet;
}

// Whether a move from the index on shows the jump (falling) stance.
bool jumped_after(const std::vector<Body>& received, size_t from) {
    for (size_t i = from; i < received.size(); ++i)
        if (auto move = e2e::parse_move(received[i]))
            if (move->stance == 6 || move->stance == 7)
                return true;
    return false;
}

// Whether the newest move shows the player out of the jump: on the ground.
bool landed(const std::vector<Body>& received) {
    for (size_t i = received.size(); i-- > 0;)
        if (auto move = e2e::parse_move(received[i]))
            return move->stance != 6 && move->stance != 7;
    return false;
}

class PlayerFieldEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter(const std::string& extra_settings = "") {
        testserver::Scenario scenario = entering();
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario), extra_settings));
        ASSERT_TRUE(milestones.wait("entered", 120s)) << "no map-ready answer\n" << client->output();
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
    }

    // Presses the key again and again until the client reports a jump, or
    // the time is up.
    bool key_jumps(unsigned long keysym, std::chrono::seconds timeout) {
        const size_t from = line.received().size();
        return hold_until(keysym, [&] { return jumped_after(line.received(), from); }, timeout);
    }
};

TEST_F(PlayerFieldEndToEnd, AKeyMapMovesJumpFromAltToJ) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(key_jumps(XK_Alt_L, 15s)) << "Alt does not jump with the default keys";

    line.post(keymap({{29, 52}, {GAME_KEY_J, 53}, {44, 50}}));
    EXPECT_TRUE(key_jumps(XK_j, 20s)) << "J does not jump after the key map";
    // The player is back on the ground before Alt is tried: on a busy
    // machine the client's game time runs behind the clock, and the J jump's
    // last moves would count as Alt's.
    EXPECT_TRUE(line.wait_for(landed, 20s)) << "the player does not land";
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(key_jumps(XK_Alt_L, 4s)) << "Alt still jumps";
    end_and_check();
}

TEST_F(PlayerFieldEndToEnd, WelcomeEffectSnowAndItsNotice) {
    // Weather shows only above the middle graphics quality.
    ASSERT_NO_FATAL_FAILURE(enter("# Quality\nGraphicsQuality = 100\n"));

    // The welcome effect plays for under a second around (400, 250): sent
    // again and again, each time looked for while it may play.
    bool effect = false;
    for (int attempt = 0; attempt < 15 && !effect; ++attempt) {
        line.post(std::move(Packet(138).i8(0).str("demo/welcome")));
        effect = eventually(
            [&] { return e2e::find_colour(window.capture(), WELCOME_GOLD, 280, 200, 240, 100, 24).count >= 200; }, 2s);
    }
    EXPECT_TRUE(effect) << "no welcome effect in the middle of the screen";

    const e2e::Picture before = window.capture();
    const auto snow = [](const e2e::Picture& shot) { return light_pixels(shot, 0, GROUND_TOP, 800, 600 - GROUND_TOP); };
    const size_t light_before = snow(before);
    line.post(std::move(Packet(142).i8(1).i32(WEATHER_ITEM).str("Snow is falling on Heathfell.")));
    EXPECT_TRUE(eventually(
        [&] { return snow(window.capture()) >= light_before + 60; },
        20s))
        << "no snow over the map";
    EXPECT_TRUE(eventually([&] { return e2e::changed_share(before, window.capture(), 0, 0, 800, 24) > 0.02; }, 15s))
        << "no notice bar";

    // Weather off: the snow goes.
    line.post(std::move(Packet(142).i8(0).i32(WEATHER_ITEM)));
    EXPECT_TRUE(eventually(
        [&] { return snow(window.capture()) < light_before + 20; },
        20s))
        << "the snow stays";
    end_and_check();
}

TEST_F(PlayerFieldEndToEnd, ChannelChangeReconnectsAndLogsIn) {
    testserver::Scenario scenario = server.parse(
        "accept within=120000\n"
        "expect 35 end within=180000\n");
    scenario.send(testserver::set_field_enter(character()));
    scenario.expect(testserver::Expect(207).end().within(60s));
    raise(scenario, "entered");
    scenario.send(std::move(Packet(16).i8(0).i8(127).i8(0).i8(0).i8(1).i16(static_cast<int16_t>(server.redirect_port()))));
    scenario.accept(testserver::Port::REDIRECT);
    scenario.expect(testserver::Expect(20).i32(PLAYER_ID).end().within(30s));
    raise(scenario, "changed");
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << "no map-ready answer\n" << client->output();
    EXPECT_TRUE(milestones.wait("changed", 60s)) << "no log-in on the second port\n" << client->output();
    end_and_check();
}

}  // namespace pq::player_field_e2e
