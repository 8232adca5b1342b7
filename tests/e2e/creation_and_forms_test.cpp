// Character creation, sign-up and recovery under X at 800 x 600 with the
// demo archives: the real client against the scripted server, driven with
// the pointer and the keyboard. The server checks every request; the screen
// is probed for the windows' art and for the characters' clothes.
#include "login_fixture.h"
#include "../support/app_temp_dir.h"
#include "art_probe.h"
#include "data/nx/nx_file.h"
#include "demodata/demo_contributors.h"
#include "net/packet_reader.h"
#include "testserver/login_wire.h"
#include "testserver/test_server.h"
#include "xdriver/client_process.h"
#include "xdriver/x_client_window.h"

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

constexpr const char* NEW_ACCOUNT = "heathwalker";
constexpr const char* NEW_PASSWORD = "Fernhill42x";
constexpr const char* RESET_CODE = "731945";
constexpr const char* EMAIL = "walker@example.org";
constexpr const char* NEW_NAME = "Wrenfield";
constexpr int32_t NEW_ID = 201;

// The demo clothes of the listed characters; the blue tunic's colour is the
// one probed for at the pedestals.
constexpr int32_t BLUE_TUNIC = 1040002;
constexpr uint32_t BLUE_TUNIC_COLOUR = 0x3A62B8;
// The female lists of the demo's MakeCharInfo.img.
const std::vector<int32_t> FEMALE_FACES = {21000, 21001};
const std::vector<int32_t> FEMALE_HAIRS = {31000, 31040};
constexpr int32_t FEMALE_TOP = 1041900;
constexpr int32_t FEMALE_FIRST_BOTTOM = 1061900;
constexpr int32_t FEMALE_SHOES = 1071900;
constexpr int32_t FEMALE_WEAPON = 1302900;

testserver::WireChar dressed(int32_t id, const std::string& name, int32_t top) {
    testserver::WireChar entry;
    entry.id = id;
    entry.stats.name = name;
    entry.stats.level = 10;
    entry.look.equips = {{5, top}, {6, 1060002}, {7, 1072001}, {11, 1302000}};
    return entry;
}

std::vector<testserver::WireChar> three_dressed_characters() {
    std::vector<testserver::WireChar> characters;
    const char* names[] = {"Rowan", "Maren", "Tobin"};
    for (int i = 0; i < 3; ++i)
        characters.push_back(dressed(FIRST_ID + i, names[i], BLUE_TUNIC));
    return characters;
}

// An int32 field of the create request that must be one of the values.
Expect::Check one_of(const char* what, std::vector<int32_t> values) {
    return [what, values](PacketReader& reader) -> std::string {
        const int32_t value = reader.read_int();
        if (std::find(values.begin(), values.end(), value) != values.end())
            return "";
        return std::string(what) + " " + std::to_string(value) + " is not in the demo lists";
    };
}

std::vector<int32_t> range(int32_t first, int32_t last) {
    std::vector<int32_t> values;
    for (int32_t v = first; v <= last; ++v)
        values.push_back(v);
    return values;
}


// Creation at 800 x 600: scale 1, every design point moved by (3, 3).
constexpr int BOARD_X = 455;
constexpr int BOARD_Y = 110;

class CreationAndFormsEndToEnd : public e2e::LoginEndToEndFixture {
protected:
    // The handshake and the login window's start packet.
    Scenario connected() { return server.parse("accept within=120000\nexpect 35 end within=120000\n"); }

    // The log-in and the world list up to the character list.
    void road_to_char_select(Scenario& scenario) {
        scenario.expect(Expect(1).str(ACCOUNT).str(PASSWORD).within(120s));
        scenario.send(testserver::login_success(ACCOUNT));
        scenario.expect(Expect(11).end().within(30s));
        testserver::WireWorld open;
        open.id = 1;
        open.name = "Heathfell";
        open.loads = {120, 40, 300};
        scenario.send(testserver::world_list({open}));
        scenario.expect(Expect(5).i8(0).i8(1).any_i8().end().within(30s));
        scenario.send(testserver::char_list(three_dressed_characters(), 2, 6));
    }

    // Starts the server and the client and waits for the login window.
    void start(Scenario scenario) {
        ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
        ASSERT_TRUE(shows([&] { return art("Title/BtLogin/normal/0", 485, 225); }, 30s));
    }

    // Types text with the mail's "@" and "." too (US key map).
    void type(const std::string& text) {
        for (const char c : text) {
            if (c == '@')
                window.press(XK_2, true);
            else if (c == '.')
                window.press(XK_period);
            else
                window.type(std::string(1, c));
        }
    }

    // The confirmation's OK button: the notice sits at its saved place
    // (266, 240) and its button row follows the message's height.
    double confirmation() {
        const xdriver::Picture shot = window.capture();
        const NxNode ok = ui.root().resolve("Basic.img/BtOK4/normal/0");
        double best = 0;
        for (int y = 240; y < 420; ++y)
            best = std::max(best, e2e::match_art(shot, ok, 266 + 197, y).ratio());
        return best;
    }
    bool confirmation_shows() {
        return eventually([&] { return confirmation() >= 0.9; }, 30s);
    }

    void log_in(const std::string& account, const std::string& password) {
        window.type(account);
        window.press(XK_Tab);
        window.type(password);
        window.press(XK_Return);
    }

    void end_and_check_secrets() { end_and_check({PASSWORD, NEW_PASSWORD, RESET_CODE}); }

    bool shows(const std::function<ArtMatch()>& probe, std::chrono::milliseconds timeout = 15s,
               double share = 0.9) {
        return eventually([&] { return probe().ratio() >= share; }, timeout);
    }

    // Clicks the middle of a button of Login.img placed at (x, y).
    void click_button(const std::string& path, int x, int y) {
        const NxNode picture = login_img.resolve(path + "/normal/0");
        const NxNode::Vector origin = picture["origin"].get_vector();
        window.click(x - origin.first + picture.get_bitmap().width() / 2,
                     y - origin.second + picture.get_bitmap().height() / 2);
        std::this_thread::sleep_for(200ms);
    }

    ArtMatch notice(int id) { return art("Notice/text/" + std::to_string(id), 275 + 17, 209 + 13, false); }
    ArtMatch free_slot(int k) { return art("CharSelect/character/1/0", slot_x(k), SLOT_Y); }
    ArtMatch creation_board(const char* node) {
        return art(std::string("Common/CustomizeChar/000/") + node, BOARD_X, BOARD_Y);
    }

    // Pixels of the colour in the box where a character stands on slot k.
    int colour_at_slot(int k, uint32_t colour) {
        const xdriver::Picture shot = window.capture();
        int count = 0;
        for (int y = SLOT_Y - 90; y < SLOT_Y; ++y)
            for (int x = slot_x(k) - 30; x < slot_x(k) + 30; ++x)
                if (x >= 0 && y >= 0 && x < shot.width && y < shot.height &&
                    xdriver::color_distance(shot.at(x, y), colour) <= 36)
                    ++count;
        return count;
    }
    bool dressed_at(int k) {
        return eventually([&] { return colour_at_slot(k, BLUE_TUNIC_COLOUR) >= 40; }, 10s);
    }


};

TEST_F(CreationAndFormsEndToEnd, ANewCharacterIsMadeFromTheDemoListsAndJoinsTheDressedOnes) {
    Scenario scenario = connected();
    road_to_char_select(scenario);
    // The short name never leaves; the valid one is checked, then created
    // with the female lists' ids and the first bottom.
    scenario.expect(Expect(21).str(NEW_NAME).end().within(120s));
    scenario.send(Packet(13).str(NEW_NAME).boolean(false));
    scenario.expect(Expect(22)
                        .str(NEW_NAME)
                        .i32(1)
                        .check(one_of("face", FEMALE_FACES))
                        .check(one_of("hair", FEMALE_HAIRS))
                        .check(one_of("hair colour", range(0, 7)))
                        .check(one_of("skin", range(0, 3)))
                        .i32(FEMALE_TOP)
                        .i32(FEMALE_FIRST_BOTTOM)
                        .i32(FEMALE_SHOES)
                        .i32(FEMALE_WEAPON)
                        .i8(1)
                        .end()
                        .within(30s));
    testserver::WireChar made = dressed(NEW_ID, NEW_NAME, BLUE_TUNIC);
    made.stats.female = true;
    made.look.female = true;
    Packet created(14);
    created.i8(0);
    testserver::put_char(created, made);
    scenario.send(created);
    raise(scenario, "created");
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(start(std::move(scenario)));
    log_in(ACCOUNT, PASSWORD);
    ASSERT_TRUE(shows([&] { return art("CharSelect/BtSelect/normal/0", 521, 154); }, 60s)) << client->output();

    // The listed characters stand dressed on their pedestals.
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(tag_shows(k)) << "slot " << k;
        EXPECT_TRUE(dressed_at(k)) << "slot " << k << ": " << colour_at_slot(k, BLUE_TUNIC_COLOUR)
                                   << " pixels of the tunic";
    }

    // New character: the gender board, then the female look.
    click_button("CharSelect/BtNew", 521, 192);
    // The gender buttons lie on the board: most of it shows.
    ASSERT_TRUE(shows([&] { return creation_board("board/genderTop"); }, 15s, 0.6))
        << creation_board("board/genderTop").text();
    click_button("Common/CustomizeChar/000/genderSelect/female", 454, 124);
    click_button("Common/CustomizeChar/000/BtYes", 513, 282);
    // The look panel carries the arrows, marks and swatches: most of it shows.
    ASSERT_TRUE(shows([&] { return creation_board("charSet"); }, 15s, 0.6)) << creation_board("charSet").text();
    click_button("Common/CustomizeChar/000/BtRandom", 532, 339);
    click_button("Common/CustomizeChar/000/BtYes", 513, 385);
    ASSERT_TRUE(shows([&] { return creation_board("charName"); })) << creation_board("charName").text();

    // A two-letter name is refused on the spot; closing the notice gives the
    // field back.
    window.type("Ab");
    window.press(XK_Return);
    ASSERT_TRUE(shows([&] { return notice(10); })) << notice(10).text();
    window.press(XK_Return);
    std::this_thread::sleep_for(300ms);
    window.press(XK_BackSpace);
    window.press(XK_BackSpace);
    window.type(NEW_NAME);
    window.press(XK_Return);
    ASSERT_TRUE(milestones.wait("created", 60s)) << "no name check and create request";

    // The new character opens the second page alone; the first still holds three.
    EXPECT_TRUE(tag_shows(0));
    EXPECT_TRUE(dressed_at(0));
    EXPECT_TRUE(shows([&] { return free_slot(1); })) << free_slot(1).text();
    // The tunic's colour comes from the looks: a free slot has none of it.
    EXPECT_LT(colour_at_slot(1, BLUE_TUNIC_COLOUR), 10);
    click_button("CharSelect/pageL/0/0", 188, 337);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(tag_shows(k)) << "slot " << k;
    end_and_check_secrets();
}

TEST_F(CreationAndFormsEndToEnd, SignUpSendsTheFormAndTheConfirmationFillsTheLogin) {
    Scenario scenario = connected();
    scenario.expect(Expect(270).str(NEW_ACCOUNT).str(NEW_PASSWORD).str(EMAIL).i8(1).i8(1).end().within(120s));
    scenario.send(Packet(429).i8(0).str(""));
    // After the confirmation only the password is typed: the account is there.
    scenario.expect(Expect(1).str(NEW_ACCOUNT).str(NEW_PASSWORD).within(60s));
    raise(scenario, "logged in");
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(start(std::move(scenario)));

    click_button("Title/BtNew", 280, 350);
    ASSERT_TRUE(shows([&] { return art("SignUp/backgrnd", 200, 113); })) << art("SignUp/backgrnd", 200, 113).text();
    window.type(NEW_ACCOUNT);
    window.press(XK_Tab);
    window.type(NEW_PASSWORD);
    window.press(XK_Tab);
    window.type(NEW_PASSWORD);
    window.press(XK_Tab);
    type(EMAIL);
    window.click(200 + 24, 113 + 254);  // the tick
    std::this_thread::sleep_for(200ms);
    window.press(XK_Return);

    ASSERT_TRUE(confirmation_shows()) << confirmation();
    window.press(XK_Return);
    std::this_thread::sleep_for(300ms);
    window.type(NEW_PASSWORD);
    window.press(XK_Return);
    EXPECT_TRUE(milestones.wait("logged in", 60s)) << "no log-in with the new account";
    end_and_check_secrets();
}

TEST_F(CreationAndFormsEndToEnd, RecoveryMailsACodeThenResetsThePassword) {
    Scenario scenario = connected();
    scenario.expect(Expect(271).i8(0).str(EMAIL).end().within(120s));
    scenario.send(Packet(430).i8(0).i8(0).str(""));
    scenario.expect(Expect(271).i8(1).str(NEW_ACCOUNT).str(RESET_CODE).str(NEW_PASSWORD).end().within(60s));
    scenario.send(Packet(430).i8(1).i8(0).str(""));
    scenario.expect(Expect(1).str(NEW_ACCOUNT).str(NEW_PASSWORD).within(60s));
    raise(scenario, "logged in");
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(start(std::move(scenario)));

    click_button("Title/BtLoginIDLost", 414, 350);
    ASSERT_TRUE(shows([&] { return art("Recovery/page/0", 200, 113); })) << art("Recovery/page/0", 200, 113).text();
    // Blanks around the mail are trimmed before it is sent.
    type(std::string(" ") + EMAIL + " ");
    window.press(XK_Return);
    ASSERT_TRUE(shows([&] { return art("Recovery/page/1", 200, 113); })) << art("Recovery/page/1", 200, 113).text();
    window.type(NEW_ACCOUNT);
    window.press(XK_Tab);
    window.type(RESET_CODE);
    window.press(XK_Tab);
    window.type(NEW_PASSWORD);
    window.press(XK_Tab);
    window.type(NEW_PASSWORD);
    window.press(XK_Return);

    ASSERT_TRUE(confirmation_shows()) << confirmation();
    window.press(XK_Return);
    std::this_thread::sleep_for(300ms);
    window.type(NEW_PASSWORD);
    window.press(XK_Return);
    EXPECT_TRUE(milestones.wait("logged in", 60s)) << "no log-in with the new password";
    end_and_check_secrets();
}

}  // namespace
}  // namespace pq
