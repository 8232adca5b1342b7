// The whole login road under X at 800 x 600, where every window is drawn at
// scale 1 so the archives' pictures can be found on the screen as they are:
// the real client logs in against the scripted server, takes the worlds and
// the character list, and the pointer picks characters, presses the buttons
// and types the PIC on the on-screen keyboard. The server checks what each
// step sends. The characters' looks are probed by the creation test.
#include "login_fixture.h"
#include "testserver/login_wire.h"
#include "testserver/test_server.h"
#include "xdriver/client_process.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace pq {
namespace {

using namespace std::chrono_literals;
using e2e::ArtMatch;
using e2e::SLOT_Y;
using e2e::slot_x;
using e2e::eventually;
using e2e::ACCOUNT;
using e2e::PASSWORD;
using e2e::FIRST_ID;
using testserver::Expect;
using testserver::Packet;
using testserver::Scenario;

// Typed on the keyboard: three digits, then a, d and g from the small
// letters' first three keys.
constexpr const char* PIC = "246adg";
constexpr const char* OTHER_PIC = "135790";

std::vector<testserver::WireChar> three_characters() {
    std::vector<testserver::WireChar> characters;
    const char* names[] = {"Rowan", "Maren", "Tobin"};
    for (int i = 0; i < 3; ++i) {
        testserver::WireChar entry;
        entry.id = FIRST_ID + i;
        entry.stats.name = names[i];
        entry.stats.level = static_cast<uint16_t>(10 + i);
        entry.look.equips = {{5, 1040002}, {6, 1060002}, {7, 1072001}, {11, 1302000}};
        characters.push_back(entry);
    }
    return characters;
}

// The keyboard's point of a key, window (104, 140) at 800 x 600; keys in
// three columns from (8, 95), 44 by 37 apart, 40 x 33 each.
struct KeyPoint {
    int x;
    int y;
};
KeyPoint key_centre(int k) {
    return {104 + (k % 3) * 44 + 8 + 20, 140 + (k / 3) * 37 + 95 + 16};
}
KeyPoint tab_centre(int n) {
    return {104 + 12 + 40 * n + 19, 140 + 70 + 8};
}
constexpr KeyPoint OK_BUTTON = {104 + 75 + 32, 140 + 245 + 11};


class LoginRoadEndToEnd : public e2e::LoginEndToEndFixture {
protected:
    // The road up to the character list: the start packet, the login, the
    // world list with a world without channels before one with three, the
    // request of the second world's characters on the remembered channel,
    // and the list. The rest of the road is the test's.
    Scenario road_to_char_select(int8_t pic_mode, int channel) {
        Scenario scenario = server.parse("accept within=120000\nexpect 35 end within=120000\n");
        scenario.expect(Expect(1).str(ACCOUNT).str(PASSWORD).within(120s));
        scenario.send(testserver::login_success(ACCOUNT));
        scenario.expect(Expect(11).end().within(30s));
        testserver::WireWorld closed;
        closed.id = 0;
        closed.name = "Bramble";
        testserver::WireWorld open;
        open.id = 1;
        open.name = "Heathfell";
        open.loads = {120, 40, 300};
        scenario.send({testserver::world_list({closed}, false), testserver::world_list({open})});
        scenario.expect(Expect(5).i8(0).i8(1).i8(static_cast<int8_t>(channel)).end().within(30s));
        scenario.send(testserver::char_list(three_characters(), static_cast<uint8_t>(pic_mode), 6));
        return scenario;
    }

    // Starts the server and the client, logs in and waits for character select.
    void start(Scenario scenario, const std::string& extra_settings = "") {
        ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario), extra_settings));

        const auto login_button = [&] { return art("Title/BtLogin/normal/0", 485, 225); };
        ASSERT_TRUE(shows(login_button, 30s)) << login_button().text();
        window.type(ACCOUNT);
        window.press(XK_Tab);
        window.type(PASSWORD);
        window.press(XK_Return);

        // Character select: its select button (the pointer is elsewhere).
        const auto select_button = [&] { return art("CharSelect/BtSelect/normal/0", 521, 154); };
        ASSERT_TRUE(shows(select_button, 60s)) << select_button().text() << "\n" << client->output();
    }

    void end_and_check_secrets() { end_and_check({PASSWORD, PIC, OTHER_PIC}); }

    ArtMatch notice(int id) { return art("Notice/text/" + std::to_string(id), 275 + 17, 209 + 13, false); }
    // The keyboard's title band.
    ArtMatch keyboard() { return art("Common/SoftKey/backgrnd2", 104, 140); }
    ArtMatch free_slot(int k) { return art("CharSelect/character/1/0", slot_x(k), SLOT_Y); }

    // Types the PIC with the pointer: digits on the first tab, letters as
    // first taps on the small letters' tab; then OK.
    void click_pic(const std::string& pic) {
        int tab = 0;
        for (char c : pic) {
            if (c >= '0' && c <= '9') {
                if (tab != 0)
                    click(tab_centre(tab = 0));
                click(key_centre(c == '0' ? 9 : c - '1'));
            } else {
                if (tab != 1)
                    click(tab_centre(tab = 1));
                // The first letter of each key's group: a, d, g...
                click(key_centre((c - 'a') / 3));
            }
        }
        click(OK_BUTTON);
    }
    void click(KeyPoint point) {
        window.click(point.x, point.y);
        // The PICs here never press one letter key twice in a row, so the
        // keyboard's multi-tap never joins two clicks into one letter.
        std::this_thread::sleep_for(150ms);
    }

};

TEST_F(LoginRoadEndToEnd, WithoutAPicSelectingSendsNineteenAndTheRedirectEndsInTwenty) {
    Scenario scenario = road_to_char_select(2, 2);
    scenario.expect(Expect(19).i32(FIRST_ID + 1).any_str().any_str().end().within(60s));
    raise(scenario, "selected");
    scenario.send(testserver::server_ip({127, 0, 0, 1}, server.redirect_port(), FIRST_ID + 1));
    scenario.accept(testserver::Port::REDIRECT);
    scenario.expect(Expect(20).i32(FIRST_ID + 1).end().within(30s));
    raise(scenario, "logged in");
    finish(scenario);
    // The remembered channel is the one asked for; the remembered character is selected.
    ASSERT_NO_FATAL_FAILURE(start(std::move(scenario), "Channel = 2\nCharacter = 1\n"));

    // Three name tags, no free slot on the first page, no keyboard.
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(tag_shows(k)) << "slot " << k;
    EXPECT_LT(keyboard().ratio(), 0.5);
    for (int k = 0; k < 3; ++k)
        EXPECT_LT(free_slot(k).ratio(), 0.5) << "slot " << k;

    const NxNode button = login_img.resolve("CharSelect/BtSelect/normal/0");
    window.click(521 + button.get_bitmap().width() / 2, 154 + button.get_bitmap().height() / 2);
    ASSERT_TRUE(milestones.wait("selected", 30s)) << "no select request for the remembered character";
    EXPECT_TRUE(milestones.wait("logged in", 30s)) << "no log-in on the channel server";
    EXPECT_LT(keyboard().ratio(), 0.5);
    end_and_check_secrets();
}

TEST_F(LoginRoadEndToEnd, WithThePicAskedADoubleClickOpensTheKeyboardAndTheClickedPicIsSent) {
    Scenario scenario = road_to_char_select(1, 0);
    scenario.expect(Expect(30).str(PIC).i32(FIRST_ID).any_str().any_str().end().within(90s));
    raise(scenario, "selected");
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(start(std::move(scenario)));

    EXPECT_LT(keyboard().ratio(), 0.5);
    ASSERT_TRUE(double_click_until(slot_x(0), SLOT_Y - 30, [&] { return keyboard().ratio() >= 0.9; }))
        << keyboard().text();
    // Keys typed on the real keyboard are refused: only the pointer types.
    window.type("999");
    click_pic(PIC);
    ASSERT_TRUE(milestones.wait("selected", 30s)) << "no select request with the clicked PIC";
    EXPECT_TRUE(hides([&] { return keyboard(); }));
    end_and_check_secrets();
}

TEST_F(LoginRoadEndToEnd, WithoutARegisteredPicTheTwoEntriesMustMatchBeforeRegistering) {
    Scenario scenario = road_to_char_select(0, 0);
    scenario.expect(Expect(29).i8(0).i32(FIRST_ID).any_str().any_str().str(PIC).end().within(120s));
    raise(scenario, "registered");
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(start(std::move(scenario)));

    const NxNode button = login_img.resolve("CharSelect/BtSelect/normal/0");
    window.click(521 + button.get_bitmap().width() / 2, 154 + button.get_bitmap().height() / 2);
    // The notice asks for a PIC; yes opens the keyboard.
    ASSERT_TRUE(shows([&] { return notice(95); })) << notice(95).text();
    window.press(XK_Return);
    ASSERT_TRUE(shows([&] { return keyboard(); })) << keyboard().text();

    // A repeat that differs: the mismatch notice, and registration starts over.
    click_pic(PIC);
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(shows([&] { return keyboard(); })) << "no keyboard for the repeat";
    click_pic(OTHER_PIC);
    ASSERT_TRUE(shows([&] { return notice(41); })) << notice(41).text();
    window.press(XK_Return);
    ASSERT_TRUE(shows([&] { return keyboard(); }));

    click_pic(PIC);
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(shows([&] { return keyboard(); }));
    click_pic(PIC);
    ASSERT_TRUE(milestones.wait("registered", 30s)) << "no registration of the PIC typed twice";
    end_and_check_secrets();
}

TEST_F(LoginRoadEndToEnd, DeletingWithThePicSendsTwentyThreeAndTheAnswerRemovesTheCharacter) {
    Scenario scenario = road_to_char_select(1, 0);
    scenario.expect(Expect(23).str(PIC).i32(FIRST_ID).end().within(90s));
    raise(scenario, "deleting");
    scenario.call([this](testserver::Connection&) {
        milestones.wait("answer", 60s);
        return std::string();
    });
    scenario.send(testserver::delete_result(FIRST_ID, 0));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(start(std::move(scenario)));

    ASSERT_TRUE(tag_shows(2));
    EXPECT_LT(free_slot(2).ratio(), 0.5);
    const NxNode button = login_img.resolve("CharSelect/BtDelete/normal/0");
    window.click(521 + button.get_bitmap().width() / 2, 240 + button.get_bitmap().height() / 2);
    ASSERT_TRUE(shows([&] { return notice(13); })) << notice(13).text();
    window.press(XK_Return);
    ASSERT_TRUE(shows([&] { return keyboard(); })) << keyboard().text();
    click_pic(PIC);
    ASSERT_TRUE(milestones.wait("deleting", 30s)) << "no deletion request with the PIC";

    // Nothing changes before the server's answer; after it two characters
    // stand on the first page and the third place shows a free slot.
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(tag_shows(2));
    milestones.raise("answer");
    EXPECT_TRUE(shows([&] { return free_slot(2); })) << free_slot(2).text();
    EXPECT_LT(name_tag(2), 0.5);
    EXPECT_TRUE(tag_shows(0));
    EXPECT_TRUE(tag_shows(1));
    end_and_check_secrets();
}

}  // namespace
}  // namespace pq
