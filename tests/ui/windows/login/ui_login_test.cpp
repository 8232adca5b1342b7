// The login window: its fields and their checks, the packets it sends, the
// remembered account name, its buttons and its drawing.
#include "login_window_fixture.h"

#include "../../../support/app_temp_dir.h"
#include "../../../support/audio_archive.h"
#include "../../../support/audio_wav.h"
#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/ui_login.h"
#include "ui/windows/login/ui_login_notice.h"
#include "ui/windows/login/ui_login_wait.h"
#include "ui/windows/login/ui_quit_confirm.h"
#include "ui/windows/login/ui_recovery.h"
#include "ui/windows/login/ui_sign_up.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace pq {
namespace {

using test::DrawnQuad;
using test::scenario_string;

// The same four bytes are written twice: here as eight hex digits, and in SERIAL_FIELDS from the
// last pair to the first (D4, C3, B2, A1). SetUp() configures this form and expect_request()
// compares the other, so both have to change together.
constexpr const char* SERIAL = "A1B2C3D4";
// The serial's bytes, least significant first.
constexpr const char* SERIAL_FIELDS = "i8:0xD4 i8:0xC3 i8:0xB2 i8:0xA1";

// The tests work on the real login window through typed text, key presses and direct button calls,
// then read back what the UI, the settings and the test server hold. A test that checks packets
// starts the server before open_login_state(), because opening the window already sends one, and
// calls finish_server() after its input. The accessors below look the window up on each call, so
// they follow a window that has been replaced.
class UILoginTest : public test::LoginWindowTest {
protected:
    void SetUp() override {
        // The base set-up comes first, and the ids are in place before a test opens a window. With
        // fixed ids the login request carries the same serial bytes on every machine, which
        // expect_request() relies on.
        LoginWindowTest::SetUp();
        Configuration::get().set_machine_ids("0123456789AB", SERIAL);
    }

    // Needs a login window in the current state, so open_login_state() has to run first. Don't
    // keep the reference across another open_login_state() or a removal of the window; call this
    // again instead.
    UILogin& login() {
        UILogin* window = get<UILogin>();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Null until a check has been refused. A closed notice can still be found here, so tests look
    // at is_active() as well as at the pointer.
    const UILoginNotice* notice() { return get<UILoginNotice>(); }
    // A wait window that doesn't exist and one that exists but is inactive both count as not
    // waiting.
    bool waiting() {
        const UIElement* wait = window(UIElement::LOGINWAIT);
        return wait && wait->is_active();
    }
    // The path is relative, so this looks in the working directory. A Settings file left there
    // before the test would make it true without any save.
    bool settings_written() { return std::filesystem::exists("Settings"); }
    std::string settings() { return test::read_text_file("Settings"); }

    // The login request the server must get, as a scenario line.
    static std::string expect_request(const std::string& account, const std::string& password) {
        // For account and password "guest" the line begins "expect 1 str:guest str:guest", and the
        // serial's four bytes come last before "end". Both texts pass through scenario_string(),
        // which keeps their blanks.
        return "expect 1 " + scenario_string(account) + " " + scenario_string(password) + " hex:000000000000 " +
               SERIAL_FIELDS + " end\n";
    }
};

TEST_F(UILoginTest, EachLoginWindowAnnouncesTheClient) {
    // The script expects packet 35 twice, once for each open_login_state() call below. No key is
    // pressed, so building the window is what sends it, and the server must be connected before
    // the first one.
    start_server("accept\nexpect 35 end\nexpect 35 end\nquiet 300\n");
    open_login_state();
    // Back to the login screen: a new window, a new announcement.
    open_login_state();
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(UILoginTest, StartsTheLoginMusicLooping) {
    // Chosen before Sound::init(), so the test needs no real audio device.
    test::use_dummy_audio_driver();
    test::write_sound_archive(dir.file("Sound.nx"));
    // The archive object goes into files to keep it open while nx_sound refers to its root. Both
    // must be ready before Sound and Music start.
    files.push_back(std::make_unique<NxFile>(dir.file("Sound.nx")));
    nx_sound = files.back()->root();
    ASSERT_EQ(Sound::init().code, 0);
    ASSERT_EQ(Music::init().code, 0);

    // The test itself never asks for music; opening the login state is what starts it.
    open_login_state();
    EXPECT_TRUE(Music::playing());
    EXPECT_TRUE(Music::looping());
    EXPECT_EQ(Music::current_path(), "BgmUI.img/Title");
    // Sound is closed while its archive is still there, and then the global node is cleared so
    // that later code doesn't reach into this test's archive.
    Sound::close();
    nx_sound = NxNode();
}

TEST_F(UILoginTest, WithoutARememberedAccountTheCaretStartsInTheAccountField) {
    // An account name is stored but SaveLogin is not set. The empty field below shows that the
    // name alone doesn't count as remembered.
    Configuration::get<DefaultAccount>().set_string("someone");
    open_login_state();
    EXPECT_EQ(login().get_account_field().get_state(), Textfield::FOCUSED);
    EXPECT_EQ(login().get_account_field().get_text(), "");
    EXPECT_EQ(login().get_password_field().get_state(), Textfield::NORMAL);
    EXPECT_FALSE(login().get_save_login());
}

TEST_F(UILoginTest, ARememberedAccountIsFilledInAndTheCaretGoesToThePassword) {
    // Both settings are made before the window is opened, because the window fills its field and
    // places the caret while it is being built.
    Configuration::get<SaveLogin>().set_bool(true);
    Configuration::get<DefaultAccount>().set_string("someone");
    open_login_state();
    EXPECT_EQ(login().get_account_field().get_text(), "someone");
    EXPECT_EQ(login().get_account_field().get_state(), Textfield::NORMAL);
    EXPECT_EQ(login().get_password_field().get_state(), Textfield::FOCUSED);
    EXPECT_TRUE(login().get_save_login());
}

// One pair of texts and its expected outcome. The name becomes part of the test's name, so it has
// to be unique and made of letters and digits. The notice number also decides whether the server
// script contains a login request.
struct CheckCase {
    const char* name;
    std::string account;
    std::string password;
    uint16_t notice;  // 0: the request goes out
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

// Adds the case to the full login set-up. GoogleTest builds a new fixture for each case, so no
// text or notice carries over from one to the next.
class LoginChecks : public UILoginTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(LoginChecks, RefuseEmptyAccountsAndShortPasswordsAndSendTheRest) {
    const CheckCase& c = GetParam();
    // A refused case leaves the request line out, so its script goes from the announcement
    // straight to the quiet line. An accepted case expects exactly the typed account and password
    // in between.
    start_server("accept\nexpect 35 end\n" + (c.notice == 0 ? expect_request(c.account, c.password) : "") +
                 "quiet 300\n");
    open_login_state();
    // Nothing is remembered here, so typing starts in the account field, Tab leads to the password
    // field and Enter is pressed there.
    type(c.account);
    press(GLFW_KEY_TAB);
    type(c.password);
    press(GLFW_KEY_ENTER);

    // Both outcomes open a window over the login window, a notice or the wait, and the fields are
    // disabled under either.
    EXPECT_EQ(login().get_account_field().get_state(), Textfield::DISABLED);
    EXPECT_EQ(login().get_password_field().get_state(), Textfield::DISABLED);
    if (c.notice == 0) {
        EXPECT_TRUE(waiting());
        EXPECT_EQ(notice(), nullptr);
    } else {
        // This must stop the test when there is no notice, because the next lines read through the
        // pointer.
        ASSERT_NE(notice(), nullptr);
        EXPECT_EQ(notice()->get_id(), c.notice);
        EXPECT_TRUE(notice()->is_active());
        EXPECT_FALSE(waiting());
    }
    // The window's state is checked first; the server's verdict on the packets comes from running
    // the script to its end here.
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

// The account is checked before the password: with both empty the notice is 20, not 3. The
// password limit counts bytes, with four refused and five accepted. Two letters of two bytes make
// 4 and are refused, while three make 6 and go out. The blanks case shows that neither text is
// trimmed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginChecks,
    ::testing::Values(CheckCase{"BothEmpty", "", "", 20}, CheckCase{"AccountEmpty", "", "longenough", 20},
                      CheckCase{"FourBytes", "player", "abcd", 3},
                      // Two characters of two bytes each are four bytes.
                      CheckCase{"TwoWideCharacters", "player", "\xC3\xA9\xC3\xA9", 3},
                      CheckCase{"FiveBytes", "player", "abcde", 0},
                      CheckCase{"BlanksKept", " pl ay ", "  pass  ", 0},
                      CheckCase{"ThreeWideCharacters", "player", "\xC3\xA9\xC3\xA9\xC3\xA9", 0}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(UILoginTest, FieldsStopAtTheirByteLimits) {
    open_login_state();
    // Seventeen letters are typed and the first 12 stay; of the 40 in the password field 30 stay.
    // Input beyond the limit is dropped and the text already there is kept.
    type("abcdefghijklmnopq");
    press(GLFW_KEY_TAB);
    type(std::string(40, 'x'));
    EXPECT_EQ(login().get_account_field().get_text(), "abcdefghijkl");
    EXPECT_EQ(login().get_password_field().get_text(), std::string(30, 'x'));
}

TEST_F(UILoginTest, TabMovesTheCaretBetweenTheFieldsAndEscapeDoesNothing) {
    open_login_state();
    press(GLFW_KEY_TAB);
    EXPECT_EQ(login().get_password_field().get_state(), Textfield::FOCUSED);
    EXPECT_EQ(login().get_account_field().get_state(), Textfield::NORMAL);
    // With two fields the second Tab wraps round to the first.
    press(GLFW_KEY_TAB);
    EXPECT_EQ(login().get_account_field().get_state(), Textfield::FOCUSED);
    EXPECT_EQ(login().get_password_field().get_state(), Textfield::NORMAL);
    press(GLFW_KEY_ESCAPE);
    EXPECT_EQ(login().get_account_field().get_state(), Textfield::FOCUSED);
    EXPECT_EQ(notice(), nullptr);
    EXPECT_FALSE(waiting());
}

TEST_F(UILoginTest, EnterInThePasswordFieldLogsInToo) {
    open_login_state();
    // The account is still empty, so the notice for it proves that Enter in this field reached the
    // login checks.
    press(GLFW_KEY_TAB);
    press(GLFW_KEY_ENTER);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->get_id(), UILogin::NOTICE_EMPTY_ACCOUNT);
}

TEST_F(UILoginTest, ConfirmingANoticeGivesTheCaretBack) {
    open_login_state();
    press(GLFW_KEY_ENTER);
    ASSERT_NE(notice(), nullptr);
    // This Enter goes to the open notice and not to the login window, whose fields are disabled.
    // It closes the notice; the object stays and reads as inactive.
    press(GLFW_KEY_ENTER);
    EXPECT_FALSE(notice()->is_active());
    // No password yet: back to the account field.
    EXPECT_EQ(login().get_account_field().get_state(), Textfield::FOCUSED);
    EXPECT_EQ(login().get_password_field().get_state(), Textfield::NORMAL);

    type("player");
    press(GLFW_KEY_TAB);
    type("abc");
    press(GLFW_KEY_ENTER);
    // "abc" has three bytes, so the second attempt gets past the account check and fails on the
    // password. Escape then closes this notice just as Enter closed the first.
    ASSERT_EQ(notice()->get_id(), UILogin::NOTICE_SHORT_PASSWORD);
    press(GLFW_KEY_ESCAPE);
    // The password field holds text: the caret goes there, the text stays.
    EXPECT_EQ(login().get_password_field().get_state(), Textfield::FOCUSED);
    EXPECT_EQ(login().get_account_field().get_state(), Textfield::NORMAL);
    // The new letters are added after the "abc" already there, so the caret came back at the end
    // of the text.
    type("de");
    EXPECT_EQ(login().get_password_field().get_text(), "abcde");
}

TEST_F(UILoginTest, CancellingTheWaitGivesTheFieldsBack) {
    open_login_state();
    type("player");
    press(GLFW_KEY_TAB);
    type("secret");
    press(GLFW_KEY_ENTER);
    // The cast gives null both when there is no wait window and when it is of another type, so the
    // assertion covers both.
    auto* wait = dynamic_cast<UILoginWait*>(window(UIElement::LOGINWAIT));
    ASSERT_NE(wait, nullptr);
    wait->button_pressed(UILoginWait::BT_CANCEL);
    // The same rule as after a notice: the password field holds text, so the caret returns there.
    EXPECT_EQ(login().get_password_field().get_state(), Textfield::FOCUSED);
    EXPECT_EQ(login().get_account_field().get_state(), Textfield::NORMAL);
}

TEST_F(UILoginTest, TheCloseActionOutlivesAReplacedLoginWindow) {
    open_login_state();
    press(GLFW_KEY_ENTER);
    ASSERT_NE(notice(), nullptr);
    // The login window goes away while its notice is still open.
    UI::get().remove(UIElement::LOGIN);
    // One step of the UI runs without the login window before the notice is confirmed.
    UI::get().update();
    // Closing the notice runs the action that the removed login window gave it. That action must
    // cope with the window being gone and must not bring it back.
    press(GLFW_KEY_ENTER);
    EXPECT_EQ(window(UIElement::LOGIN), nullptr);
}

TEST_F(UILoginTest, RefusedChecksStoreNothing) {
    Configuration::get<SaveLogin>().set_bool(true);
    open_login_state();
    // With SaveLogin on, the caret starts in the password field, so Tab leads to the account.
    // "secret" is therefore an account name, the password stays empty and the login is refused
    // before the name is saved.
    press(GLFW_KEY_TAB);
    type("secret");
    press(GLFW_KEY_ENTER);
    EXPECT_FALSE(settings_written());
}

TEST_F(UILoginTest, ARememberedLoginStoresTheAccountNameOnly) {
    Configuration::get<SaveLogin>().set_bool(true);
    open_login_state();
    // Remembering starts in the password field.
    type("pw secret");
    press(GLFW_KEY_TAB);
    type("player9");
    press(GLFW_KEY_ENTER);
    // Stops here if there is no file, since the checks below search its contents.
    ASSERT_TRUE(settings_written());
    const std::string text = settings();
    // The line breaks on both sides make the search match a whole line. The password's line must
    // exist and be empty, and the typed password must not turn up anywhere else in the file.
    EXPECT_NE(text.find("\nAccount = player9\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nPassword = \n"), std::string::npos) << text;
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    // The setting in memory must stay empty too, or a later save would write it.
    EXPECT_EQ(Configuration::get<DefaultPassword>().get_string(), "");
}

TEST_F(UILoginTest, WithoutRememberingNothingIsStored) {
    open_login_state();
    type("player");
    press(GLFW_KEY_TAB);
    type("pw secret");
    press(GLFW_KEY_ENTER);
    // Shows that the login passed its checks, so the missing file is due to SaveLogin being off
    // and not to a refusal.
    EXPECT_TRUE(waiting());
    EXPECT_FALSE(settings_written());
    EXPECT_EQ(Configuration::get<DefaultAccount>().get_string(), "");
}

TEST_F(UILoginTest, TheRememberButtonTogglesAndSavesAtOnce) {
    open_login_state();
    // The call returns the state the button takes next: it stays highlighted. Each press writes
    // the file at once, with no login needed, so both values are read back from it.
    EXPECT_EQ(login().button_pressed(UILogin::BT_LOGINID_SAVE), Button::MOUSEOVER);
    EXPECT_TRUE(login().get_save_login());
    EXPECT_NE(settings().find("\nSaveLogin = true\n"), std::string::npos);
    EXPECT_EQ(login().button_pressed(UILogin::BT_LOGINID_SAVE), Button::MOUSEOVER);
    EXPECT_FALSE(login().get_save_login());
    EXPECT_NE(settings().find("\nSaveLogin = false\n"), std::string::npos);
}

TEST_F(UILoginTest, TheGuestButtonLogsInWithTheGuestSettingAsBothTexts) {
    Configuration::get<GuestLogin>().set_string("guest");
    // The one setting is expected as account and as password. Its five bytes would also meet the
    // length rule for typed passwords.
    start_server("accept\nexpect 35 end\n" + expect_request("guest", "guest"));
    open_login_state();
    EXPECT_EQ(login().button_pressed(UILogin::BT_GUEST_LOGIN), Button::NORMAL);
    EXPECT_TRUE(waiting());
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(UILoginTest, WithoutAGuestSettingTheGuestButtonMeetsTheEmptyAccountNotice) {
    open_login_state();
    // The typed text is replaced by the empty guest setting, which is why the field ends up empty
    // and the account check refuses it.
    type("typed");
    login().button_pressed(UILogin::BT_GUEST_LOGIN);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->get_id(), UILogin::NOTICE_EMPTY_ACCOUNT);
    EXPECT_EQ(login().get_account_field().get_text(), "");
}

TEST_F(UILoginTest, TheQuitButtonEndsTheProgram) {
    open_login_state();
    EXPECT_EQ(login().button_pressed(UILogin::BT_QUIT), Button::PRESSED);
    EXPECT_FALSE(UI::get().not_quitted());
}

TEST_F(UILoginTest, ClosingTheProgramWindowQuitsFromTheLoginWindowAndAsksElsewhere) {
    open_login_state();
    // Away from the login screen, as on the character list.
    UI::get().remove(UIElement::LOGIN);
    // Without a login window the close request opens a question, and the program goes on running
    // until it is answered.
    UI::get().send_close();
    UIQuitConfirm* question = get<UIQuitConfirm>();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(UI::get().not_quitted());
    // The question has the keys.
    press(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(question->is_active());
    EXPECT_TRUE(UI::get().not_quitted());

    open_login_state();
    // The same request with a login window open ends the program without a question.
    UI::get().send_close();
    EXPECT_FALSE(UI::get().not_quitted());
}

TEST_F(UILoginTest, AccountButtonsOpenTheirFormsAndTheHomePageButtonDoesNothing) {
    open_login_state();
    // This button must leave everything alone: no form opens and the caret keeps its place.
    EXPECT_EQ(login().button_pressed(UILogin::BT_HOMEPAGE), Button::NORMAL);
    EXPECT_EQ(UI::get().get_element<UISignUp>(), nullptr);
    EXPECT_EQ(UI::get().get_element<UIRecovery>(), nullptr);
    EXPECT_EQ(login().get_account_field().get_state(), Textfield::FOCUSED);

    EXPECT_EQ(login().button_pressed(UILogin::BT_NEW), Button::NORMAL);
    EXPECT_NE(UI::get().get_element<UISignUp>(), nullptr);
    // Both buttons for lost data lead to the same type of window.
    for (uint16_t id : {UILogin::BT_PASSWD_LOST, UILogin::BT_LOGINID_LOST}) {
        EXPECT_EQ(login().button_pressed(id), Button::NORMAL);
        EXPECT_NE(UI::get().get_element<UIRecovery>(), nullptr);
    }
    EXPECT_TRUE(UI::get().not_quitted());
}

TEST_F(UILoginTest, FillAccountEmptiesThePasswordAndPlacesTheCaret) {
    open_login_state();
    type("old");
    press(GLFW_KEY_TAB);
    type("oldpass");
    // With false neither field has the caret afterwards; with true it goes to the password field.
    // The old password is emptied because it belonged to the old name.
    login().fill_account("newname", false);
    EXPECT_EQ(login().get_account_field().get_text(), "newname");
    EXPECT_EQ(login().get_password_field().get_text(), "");
    EXPECT_EQ(login().get_account_field().get_state(), Textfield::NORMAL);
    EXPECT_EQ(login().get_password_field().get_state(), Textfield::NORMAL);
    login().fill_account("newname", true);
    EXPECT_EQ(login().get_password_field().get_state(), Textfield::FOCUSED);
}

TEST_F(UILoginTest, AClickInTheFieldsOverlapFocusesThePasswordField) {
    open_login_state();
    // The fields learn where their window is from its update.
    UI::get().update();
    ASSERT_EQ(login().get_account_field().get_state(), Textfield::FOCUSED);
    // The password's stars are drawn on the line where the two boxes overlap.
    const Point<int16_t> overlap(LAYOUT_X + 400, LAYOUT_Y + 270);
    // The point is (640, 330) on the screen and lies in both boxes. The password field must win
    // although the account field held the caret.
    login().send_cursor(true, overlap);
    EXPECT_EQ(login().get_password_field().get_state(), Textfield::FOCUSED);
    EXPECT_EQ(login().get_account_field().get_state(), Textfield::NORMAL);
    login().send_cursor(false, overlap);
    // Above the password field, in the account field.
    login().send_cursor(true, Point<int16_t>(LAYOUT_X + 400, LAYOUT_Y + 250));
    EXPECT_EQ(login().get_account_field().get_state(), Textfield::FOCUSED);
    EXPECT_EQ(login().get_password_field().get_state(), Textfield::NORMAL);
    login().send_cursor(false, Point<int16_t>(LAYOUT_X + 400, LAYOUT_Y + 250));
    // Right of the password field the account field reaches down to y 280.
    login().send_cursor(true, Point<int16_t>(LAYOUT_X + 485, LAYOUT_Y + 270));
    // This point has the same height as the overlap but lies at x 725 instead of 640, to the right
    // of the password field, so the account field gets the click.
    EXPECT_EQ(login().get_account_field().get_state(), Textfield::FOCUSED);
}

// Gives the window's art readable names, so that a frame can be compared as a list of words. It
// leaves the window with the tick off and the caret in the account field, where each drawing test
// begins.
class UILoginDrawTest : public UILoginTest {
protected:
    void SetUp() override {
        UILoginTest::SetUp();
        open_login_state();
        // A first frame is drawn before naming, so that the art in it has been through the
        // renderer.
        draw_frame();
        const NxNode title = nx_ui["Login.img"]["Title"];
        const NxNode objects = nx_map["Obj"]["login.img"]["Title"];
        name(nx_map["Back"]["login.img"]["back"]["11"], "back");
        name(objects["logo"]["0"], "logo");
        name(objects["signboard"]["0"]["0"], "signboard");
        for (int i = 0; i < 6; ++i)
            name(title["effect"][std::to_string(i)]["0"], "effect");
        // All eight buttons get a name, including two that expected_frame() leaves out, "homepage"
        // and "lost". If one of those were painted, its name would show up in the comparison.
        const std::vector<std::pair<const char*, const char*>> buttons = {
            {"BtLogin", "login"},     {"BtNew", "new"},       {"BtHomePage", "homepage"},
            {"BtPasswdLost", "lost"}, {"BtLoginIDLost", "idlost"}, {"BtLoginIDSave", "save"},
            {"BtQuit", "quit"},       {"BtGuestLogin", "guest"}};
        for (const auto& [node, label] : buttons)
            name(title[node]["normal"]["0"], label);
        name(title["check"]["0"], "check_off");
        // The ticked box has not been drawn yet; tick it once to name it.
        login().button_pressed(UILogin::BT_LOGINID_SAVE);
        draw_frame();
        name(title["check"]["1"], "check_on");
        // The second press takes the tick off again, so the tests start from "check_off".
        login().button_pressed(UILogin::BT_LOGINID_SAVE);
    }

    // The second "box" is the caret of the focused account field.
    static std::vector<std::string> expected_frame(const char* check) {
        // The order is the order of painting, back to front. Indexes 3 to 8 are the six effects,
        // 10 to 15 the buttons, 16 the caret and 17 the tick, and the placement test relies on
        // these positions.
        return {"box",   "back", "logo", "effect", "effect", "effect", "effect", "effect", "effect", "signboard",
                "login", "new",  "idlost", "save", "quit",   "guest",  "box",    check};
    }
};

TEST_F(UILoginDrawTest, PaintsTheScreenBoxTheArtTheControlsAndTheTick) {
    EXPECT_EQ(frame_names(), expected_frame("check_off"));
    login().button_pressed(UILogin::BT_LOGINID_SAVE);
    EXPECT_EQ(frame_names(), expected_frame("check_on"));
}

TEST_F(UILoginDrawTest, PlacesItsPartsOnTheLoginLayout) {
    // Letters are left out so that the indexes match expected_frame().
    std::vector<DrawnQuad> quads;
    for (const DrawnQuad& quad : draw_frame())
        if (quad.name != "glyph")
            quads.push_back(quad);
    // The checks below index up to 17, so a wrong count must stop the test here.
    ASSERT_EQ(quads.size(), 18u);
    // The black box covers the whole UI space.
    EXPECT_EQ(quads[0].left_top(), Point<int16_t>(0, 0));
    EXPECT_EQ(quads[0].right, 1280);
    EXPECT_EQ(quads[0].bottom, 720);
    // The backdrop is scaled about the frame's centre to cover the screen:
    // max(720 / 600, 1280 / 800) = 1.6 times its 200 x 150 pixels.
    EXPECT_EQ(quads[1].width(), 320);
    EXPECT_EQ(quads[1].height(), 240);
    // Half of 320 x 240 is taken off the layout's centre at (640, 360), which puts the corner at
    // (480, 240).
    EXPECT_EQ(quads[1].left_top(), Point<int16_t>(LAYOUT_X + 400 - 160, LAYOUT_Y + 300 - 120));
    EXPECT_EQ(quads[2].left_top(), Point<int16_t>(LAYOUT_X + 400 - 60, LAYOUT_Y + 144 - 20));
    // This comes to (975, 50), ten pixels above the top of the layout: parts are not clipped to
    // it.
    EXPECT_EQ(quads[3].left_top(), Point<int16_t>(LAYOUT_X + 735, LAYOUT_Y - 10));
    EXPECT_EQ(quads[9].left_top(), Point<int16_t>(LAYOUT_X + 400 - 150, LAYOUT_Y + 330 - 100));
    // Offsets inside the layout in painting order: login, new, idlost, save, quit, guest. The
    // first lands at (725, 285) on the screen.
    const std::vector<Point<int16_t>> buttons = {{485, 225}, {280, 350}, {414, 350},
                                                 {300, 305}, {480, 300}, {485, 268}};
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(quads[10 + i].left_top(), buttons[i] + Point<int16_t>(LAYOUT_X, LAYOUT_Y)) << quads[10 + i].name;
    // Index 16, the caret, is passed over; the tick follows it.
    EXPECT_EQ(quads[17].left_top(), Point<int16_t>(LAYOUT_X + 280, LAYOUT_Y + 305));
}

TEST_F(UILoginDrawTest, WhileWaitingOnlyTheArtIsDrawnUnderTheBox) {
    type("player");
    press(GLFW_KEY_TAB);
    type("secret");
    press(GLFW_KEY_ENTER);
    const std::vector<std::string> names = frame_names();
    const std::vector<std::string> art = {"box",    "back",   "logo",   "effect", "effect",
                                          "effect", "effect", "effect", "effect"};
    ASSERT_GE(names.size(), art.size());
    // Just the start of the frame is compared, because the wait window paints its own parts after
    // the art. The size check above keeps the range inside the list.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(art.size())), art);
    for (const char* hidden : {"signboard", "login", "check_off"})
        EXPECT_EQ(std::count(names.begin(), names.end(), hidden), 0) << hidden;
}

TEST_F(UILoginDrawTest, ThePasswordIsShownMasked) {
    press(GLFW_KEY_TAB);
    type("secret");
    // Six letters give six stars. Other tests read the real password from the same field with
    // get_text(), so the mask affects what is shown and not what is stored.
    EXPECT_EQ(login().get_password_field().get_shown_text().get_text(), "******");
}

}  // namespace
}  // namespace pq
