// Sign-up, recovery and the terms window: validation, requests, the answer
// time-out on a test clock, the server's results and the documents.
#include "creation_fixture.h"

#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/login/account_form.h"
#include "ui/windows/login/ui_login.h"
#include "ui/windows/login/ui_recovery.h"
#include "ui/windows/login/ui_sign_up.h"
#include "ui/windows/login/ui_terms_of_service.h"
#include "ui/windows/notice/ui_ok.h"

#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pq {
namespace {

// Drives the sign-up form, the recovery form and the terms window with clicks, typed text and key
// presses, then checks what they show, send and leave behind. Tests of a request run a scripted
// server and judge it at the end with finish_server; tests of an answer hand a packet straight to
// the client with deliver. Request 270 is answered by 429 and request 271 by 430.
// UI::get().update() has to run before a time-out shows or a closed window is gone, so the order
// of input, update and check matters.
constexpr int64_t FIVE_SECONDS = FORM_ANSWER_TIMEOUT_NS;

// Whether any file of the working directory holds the text.
bool any_file_holds(const std::string& text) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator("."))
        if (entry.is_regular_file()) {
            // Binary mode keeps the bytes as they are, and the whole file is held at once so that
            // a match cannot be split between two reads. A file that cannot be opened counts as
            // not holding the text.
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream content;
            content << in.rdbuf();
            if (content.str().find(text) != std::string::npos)
                return true;
        }
    return false;
}

// Fixture for the sign-up form, which it reaches the way a player does, through the login window's
// button.
class SignUp : public test::CreationTest {
protected:
    // The reference is good only while the form is open. After an update that removes a closed
    // form, look it up again with get<UISignUp>().
    UISignUp& open_form() {
        open_login_state();
        click(*get<UILogin>(), UILogin::BT_NEW);
        UISignUp* form = get<UISignUp>();
        EXPECT_NE(form, nullptr);
        return *form;
    }
    // Types each text into its field (empty ones are left), ticks the box
    // when asked, then gives the caret to a field.
    void fill(UISignUp& form, const std::array<std::string, 4>& texts, bool tick, size_t focus) {
        // Typed text goes to the field with the caret, so the focus has to move before each text.
        // The order is account, password, password again, email.
        for (size_t i = 0; i < texts.size(); ++i) {
            form.focus_field(i);
            type(texts[i]);
        }
        // The point is relative to the form's corner, so the click hits the box wherever the
        // window stands.
        if (tick)
            form.send_cursor(true, form.get_position() + Point<int16_t>(20, 250));
        // The focus comes last because the hint depends on it: the same unfinished text is INFO in
        // the field being edited and BAD once the caret is elsewhere. refresh() then updates the
        // shown hint without a UI update.
        form.focus_field(focus);
        form.refresh();
    }
};

// The first rule that fails decides the hint, in field order and with the box last. A wrong
// character in the account name is BAD even while that field has the caret. A second password is
// INFO only while it is the start of the first and has the caret: "pass" begins "password1", while
// "pasx" differs at its fourth character and is BAD at once.
TEST_F(SignUp, HintsFollowTheRules) {
    using K = HintKind;
    // Nine characters, above the minimum of 8; "seven77" in the table has 7 and falls one short.
    const std::string pw = "password1";
    const struct {
        std::array<std::string, 4> texts;
        bool tick;
        size_t focus;
        HintKind kind;
        std::string hint;
    } cases[] = {
        {{"", "", "", ""}, false, 0, K::INFO, "Choose an account name and a password."},
        {{"", "p", "", ""}, false, 1, K::INFO, "Type an account name."},
        {{"", "", "", ""}, true, 0, K::INFO, "Type an account name."},
        {{"ann lee", pw, pw, ""}, true, 0, K::BAD, "Use only letters (a-z) and digits in the account name."},
        {{"ann_lee", pw, pw, ""}, true, 0, K::BAD, "Use only letters (a-z) and digits in the account name."},
        {{"ann\xC3\xA9", pw, pw, ""}, true, 0, K::BAD, "Use only letters (a-z) and digits in the account name."},
        {{"Ann", "", "", ""}, false, 0, K::INFO, "Choose a password (8 to 30 characters)."},
        {{"Ann", "seven77", "", ""}, false, 1, K::INFO, "The password needs at least 8 characters."},
        {{"Ann", "seven77", "", ""}, false, 0, K::BAD, "The password needs at least 8 characters."},
        {{"Ann", pw, "", ""}, false, 2, K::INFO, "Type the password once more."},
        {{"Ann", pw, "pass", ""}, false, 2, K::INFO, "Type the password once more."},
        {{"Ann", pw, "pasx", ""}, false, 2, K::BAD, "The two passwords are not the same."},
        {{"Ann", pw, "pass", ""}, false, 0, K::BAD, "The two passwords are not the same."},
        {{"Ann", pw, pw, "ann@"}, false, 3, K::INFO, "An email looks like ann@example.org (or leave it empty)."},
        {{"Ann", pw, pw, "ann@"}, false, 0, K::BAD, "That email does not look right. Fix it or leave it empty."},
        {{"Ann", pw, pw, ""}, false, 0, K::INFO, "Tick the box to accept the Terms of Use and Privacy Policy."},
        {{"Ann", pw, pw, "ann@example.org"}, true, 0, K::OK, "All set. Press Create."},
    };
    for (const auto& c : cases) {
        UISignUp& form = open_form();
        fill(form, c.texts, c.tick, c.focus);
        const FormHint hint = form.validate();
        EXPECT_EQ(hint.kind, c.kind) << c.texts[0] << "/" << c.texts[2] << "/" << c.hint;
        EXPECT_EQ(hint.text, c.hint);
        // Only an OK hint makes the form ready, so a form that still shows INFO must not count as
        // complete.
        EXPECT_EQ(hint.ready, c.kind == K::OK);
        // The hint on screen has to be the one validate() returns, or the player would read a
        // different reason from the one that holds the form back.
        EXPECT_EQ(form.get_hint().text(), c.hint);
    }
}

// An address needs exactly one "@", something before it, and a dot in the domain that is neither
// its first nor its last character. The limit counts bytes: "@example.org" has 12, so 33 letters
// before it reach 45 and 34 go over.
TEST_F(SignUp, EmailCases) {
    const struct {
        std::string email;
        bool valid;
    } cases[] = {
        {"ann@example.org", true},
        {"a@b.c", true},
        {std::string(33, 'a') + "@example.org", true},   // 45 bytes
        {std::string(34, 'a') + "@example.org", false},  // 46 bytes
        {"annexample", false},  // no "@"
        {"ann@ex@ample.org", false},
        {"@example.org", false},
        {"ann@.org", false},
        {"ann@example.", false},
        {"ann @example.org", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_valid_email(c.email), c.valid) << c.email;
}

TEST_F(SignUp, SendsOnceThenGivesUpAfterFiveSeconds) {
    // The script expects a single request with the empty email sent as an empty string, then
    // silence, so a second request from the calls below would fail it.
    start_server("accept\nexpect 270 str:ann str:password1 str:\"\" i8:1 i8:1 end\nquiet 300\n");
    UISignUp& form = open_form();
    fill(form, {"ann", "password1", "password1", ""}, true, 2);
    // Enter submits from the second password field as well; the caret need not be in the last
    // field.
    press(GLFW_KEY_ENTER);
    EXPECT_TRUE(form.is_busy());
    EXPECT_EQ(form.get_hint().text(), "Creating your account...");
    // While busy nothing more is sent.
    form.submit();
    press(GLFW_KEY_ENTER);

    // The limit itself still counts as waiting: at exactly FIVE_SECONDS the form is busy, and one
    // nanosecond later it gives up. The test clock stands still between these steps, which makes
    // the boundary exact.
    now += FIVE_SECONDS;
    UI::get().update();
    EXPECT_TRUE(form.is_busy());
    now += 1;
    UI::get().update();
    EXPECT_FALSE(form.is_busy());
    EXPECT_EQ(form.get_hint().kind(), HintKind::BAD);
    EXPECT_EQ(form.get_hint().text(), "No answer from the server. Please try again in a moment.");

    // An edit brings back the form's own hint.
    type("x");
    // The time-out leaves the typed texts in place. The caret is in the second password field, so
    // the "x" makes it "password1x", which no longer matches.
    UI::get().update();
    EXPECT_EQ(form.get_hint().text(), "The two passwords are not the same.");
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(SignUp, RefusalsEmptyThePasswordsAndFocusTheirField) {
    // The code picks the field: 6 the email, 1 and 2 the account, 9 the password. The server's
    // message is shown when there is one, and the form's own sentence when it is empty.
    const struct {
        uint8_t code;
        std::string message;
        size_t focus;
        std::string hint;
    } cases[] = {
        {6, "Bad mail.", UISignUp::EMAIL, "Bad mail."},
        {2, "", UISignUp::ACCOUNT, "Could not make the account. Please try again."},
        {1, "Taken.", UISignUp::ACCOUNT, "Taken."},
        {9, "", UISignUp::PASSWORD, "Could not make the account. Please try again."},
    };
    for (const auto& c : cases) {
        UISignUp& form = open_form();
        fill(form, {"ann", "password1", "password1", "a@b.cd"}, true, 0);
        // The form has to be waiting for an answer before the packet arrives, so that the check of
        // is_busy() below shows the refusal ending the wait.
        form.submit();
        deliver(testserver::Packet(429).i8(static_cast<int8_t>(c.code)).str(c.message));
        EXPECT_FALSE(form.is_busy());
        EXPECT_TRUE(form.get_field(UISignUp::PASSWORD).empty());
        EXPECT_TRUE(form.get_field(UISignUp::PASSWORD_AGAIN).empty());
        // int{} makes a failure print the code as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(form.get_focus_index(), c.focus) << int{c.code};
        // The index and the field's own state are checked separately, since the caret shows only
        // if both agree.
        EXPECT_EQ(form.get_field(c.focus).get_state(), Textfield::FOCUSED);
        EXPECT_EQ(form.get_hint().kind(), HintKind::BAD);
        EXPECT_EQ(form.get_hint().text(), c.hint);
    }
}

TEST_F(SignUp, SuccessFillsTheLoginWindowAndConfirms) {
    UISignUp& form = open_form();
    fill(form, {"ann", "password1", "password1", ""}, true, 0);
    form.submit();
    // The server's text is not shown on success; the notice below has the client's own sentence.
    deliver(testserver::Packet(429).i8(0).str("server words"));
    // The answer closes the form, but it is gone from the UI only after this update.
    UI::get().update();
    EXPECT_EQ(get<UISignUp>(), nullptr);
    UILogin* login = get<UILogin>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->get_account_field().get_text(), "ann");
    const UIOk* ok = get<UIOk>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->get_message(), "Account created. You can log in now.");
    // Enter answers the notice, and the caret then goes to the password because the account name
    // is already filled in.
    press(GLFW_KEY_ENTER);
    EXPECT_EQ(login->get_password_field().get_state(), Textfield::FOCUSED);
    // The password went nowhere but the request.
    EXPECT_FALSE(any_file_holds("password1"));
}

TEST_F(SignUp, AnswerWithoutTheFormConfirmsOnlySuccess) {
    open_login_state();
    // A refusal with no form open is dropped, as there is no field left to correct.
    deliver(testserver::Packet(429).i8(3).str("no"));
    EXPECT_EQ(get<UIOk>(), nullptr);
    // A cut answer changes nothing.
    deliver(testserver::Packet(429).i8(0));
    EXPECT_EQ(get<UIOk>(), nullptr);
    deliver(testserver::Packet(429).i8(0).str(""));
    ASSERT_NE(get<UIOk>(), nullptr);
    EXPECT_EQ(get<UIOk>()->get_message(), "Account created. You can log in now.");
}

TEST_F(SignUp, TermsWindowTakesTheCaretAndGivesItBack) {
    UISignUp& form = open_form();
    // A field other than the first, so that getting the caret back cannot be mistaken for the
    // form's starting focus.
    form.focus_field(UISignUp::EMAIL);
    click(form, UISignUp::BT_PRIVACY);
    const UITermsOfService* terms = get<UITermsOfService>();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->get_document(), 1);
    UI::get().update();
    EXPECT_EQ(form.get_field(UISignUp::EMAIL).get_state(), Textfield::NORMAL);
    press(GLFW_KEY_ESCAPE);
    // The caret is back as soon as Escape is handled, before the update that removes the terms
    // window.
    EXPECT_EQ(form.get_field(UISignUp::EMAIL).get_state(), Textfield::FOCUSED);
    UI::get().update();
    EXPECT_EQ(get<UITermsOfService>(), nullptr);
}

// Fixture for the recovery form. Page 0 asks for a mail and page 1 takes the code from it with a
// new password.
class Recovery : public test::CreationTest {
protected:
    UIRecovery& open_form() {
        open_login_state();
        click(*get<UILogin>(), UILogin::BT_LOGINID_LOST);
        UIRecovery* form = get<UIRecovery>();
        EXPECT_NE(form, nullptr);
        return *form;
    }
    // Fills page 1 completely, leaving the caret in the last field. The page has to be set first,
    // and the four field indexes from ACCOUNT on have to stay consecutive and in this order.
    void fill_code_page(UIRecovery& form, const std::string& code) {
        form.set_page(1);
        const std::string texts[] = {"ann", code, "password1", "password1"};
        for (size_t i = 0; i < 4; ++i) {
            form.focus_field(UIRecovery::ACCOUNT + i);
            type(texts[i]);
        }
        UI::get().update();
    }
};

TEST_F(Recovery, CodeFieldKeepsSixDigits) {
    UIRecovery& form = open_form();
    form.set_page(1);
    form.focus_field(UIRecovery::CODE);
    type("12ab");
    UI::get().update();
    EXPECT_EQ(form.get_field(UIRecovery::CODE).get_text(), "12");
    // The field would hold "123x456789". The letter goes first and the rest is cut to six, giving
    // "123456"; cutting first would leave only "12345".
    type("3x456789");
    UI::get().update();
    EXPECT_EQ(form.get_field(UIRecovery::CODE).get_text(), "123456");
    EXPECT_EQ(form.get_hint().text(), "Type the account name from the mail.");
}

// Focus 1 to 4 stand for account, code, password and password again. An account of blanks counts
// as empty. The code "123" is INFO while its own field has the caret and BAD from the account
// field, the same rule as on the sign-up form.
TEST_F(Recovery, ValidationOfTheCodePage) {
    const struct {
        std::array<std::string, 4> texts;  // account, code, password, again
        size_t focus;
        HintKind kind;
        std::string hint;
    } cases[] = {
        {{"", "", "", ""}, 1, HintKind::INFO, "Type the account name and the reset code from the mail."},
        {{"  ", "1", "", ""}, 1, HintKind::INFO, "Type the account name from the mail."},
        {{"ann", "", "", ""}, 1, HintKind::INFO, "Type the 6-digit reset code from the mail."},
        {{"ann", "123", "", ""}, 2, HintKind::INFO, "The reset code has 6 digits."},
        {{"ann", "123", "", ""}, 1, HintKind::BAD, "The reset code has 6 digits."},
        {{"ann", "123456", "short", ""}, 4, HintKind::BAD, "The password needs at least 8 characters."},
        {{"ann", "123456", "password1", ""}, 4, HintKind::INFO, "Type the new password once more."},
        {{"ann", "123456", "password1", "pass"}, 4, HintKind::INFO, "Type the new password once more."},
        {{"ann", "123456", "password1", "passx"}, 4, HintKind::BAD, "The two passwords are not the same."},
        {{"ann", "123456", "password1", "password1"}, 4, HintKind::OK, "All set. Press Reset."},
    };
    for (const auto& c : cases) {
        UIRecovery& form = open_form();
        form.set_page(1);
        for (size_t i = 0; i < 4; ++i) {
            form.focus_field(UIRecovery::ACCOUNT + i);
            type(c.texts[i]);
        }
        form.focus_field(c.focus);
        // No UI update runs in this loop, so the hint has to be brought up to date by hand.
        form.refresh();
        EXPECT_EQ(form.get_hint().kind(), c.kind) << c.hint;
        EXPECT_EQ(form.get_hint().text(), c.hint);
    }
}

TEST_F(Recovery, BothStepsSendTheirRequests) {
    // Both steps use request 271, and the first byte tells them apart: 0 carries the mail, 1 the
    // account, code and new password.
    start_server("accept\nexpect 271 i8:0 str:a@b.cd end\nexpect 271 i8:1 str:ann str:123456 str:password1 end\n"
                 "quiet 200\n");
    UIRecovery& form = open_form();
    type("  a@b.cd\t");
    UI::get().update();
    EXPECT_EQ(form.get_hint().text(), "All set. Press Send.");
    press(GLFW_KEY_ENTER);
    EXPECT_EQ(form.get_hint().text(), "Sending...");

    // While busy neither the tab nor "BtHaveCode" changes the page.
    form.send_cursor(true, form.get_position() + Point<int16_t>(200, 40));
    click(form, UIRecovery::BT_HAVE_CODE);
    EXPECT_EQ(form.get_page(), 0);

    // The bytes are the step and the result. Success of step 0 moves the form to page 1, and the
    // empty text brings up the form's own sentence.
    deliver(testserver::Packet(430).i8(0).i8(0).str(""));
    EXPECT_EQ(form.get_page(), 1);
    EXPECT_EQ(form.get_hint().kind(), HintKind::INFO);
    EXPECT_EQ(form.get_hint().text(), "If this email has accounts, we sent you a mail.");

    fill_code_page(form, "123456");
    press(GLFW_KEY_ENTER);
    // The form keeps the account it sent, so that a later success can fill the login window with
    // it.
    EXPECT_EQ(form.get_sent_account(), "ann");
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
    // These are the ASCII bytes of "pass", the start of the password, in the hex form the report
    // uses.
    EXPECT_EQ(result.report().find("70 61 73 73"), std::string::npos) << "no password bytes in the log";
}

// Codes 1 and 3 empty the reset code and focus it, so that a new one can be typed, while the
// passwords stay. Code 2 does the reverse. Code 7 empties nothing, and the caret stays in the last
// field, where fill_code_page left it.
TEST_F(Recovery, ResultCodesByStep) {
    const struct {
        uint8_t step, code;
        int16_t page_after;
        bool code_emptied, passwords_emptied;
        size_t focus;
        HintKind kind;
        std::string hint;
    } cases[] = {
        {1, 1, 1, true, false, UIRecovery::CODE, HintKind::BAD, "Could not change the password. Please try again."},
        {1, 3, 1, true, false, UIRecovery::CODE, HintKind::BAD, "Could not change the password. Please try again."},
        {1, 2, 1, false, true, UIRecovery::PASSWORD, HintKind::BAD,
         "Could not change the password. Please try again."},
        {1, 7, 1, false, false, UIRecovery::PASSWORD_AGAIN, HintKind::BAD,
         "Could not change the password. Please try again."},
    };
    for (const auto& c : cases) {
        UIRecovery& form = open_form();
        fill_code_page(form, "123456");
        form.submit();
        deliver(testserver::Packet(430).i8(static_cast<int8_t>(c.step)).i8(static_cast<int8_t>(c.code)).str(""));
        EXPECT_FALSE(form.is_busy());
        EXPECT_EQ(form.get_page(), c.page_after);
        EXPECT_EQ(form.get_field(UIRecovery::CODE).empty(), c.code_emptied) << int{c.code};
        EXPECT_EQ(form.get_field(UIRecovery::PASSWORD).empty(), c.passwords_emptied) << int{c.code};
        EXPECT_EQ(form.get_focus_index(), c.focus) << int{c.code};
        EXPECT_EQ(form.get_hint().kind(), c.kind);
        EXPECT_EQ(form.get_hint().text(), c.hint);
    }

    // The mail step refused, with the server's words.
    UIRecovery& form = open_form();
    type("a@b.cd");
    form.submit();
    // A refusal of the mail step keeps page 0, because page 1 is of no use without a code.
    deliver(testserver::Packet(430).i8(0).i8(4).str("Slow down."));
    EXPECT_EQ(form.get_page(), 0);
    EXPECT_EQ(form.get_hint().kind(), HintKind::BAD);
    EXPECT_EQ(form.get_hint().text(), "Slow down.");
}

TEST_F(Recovery, SuccessConfirmsWithTheDefaultText) {
    UIRecovery& form = open_form();
    fill_code_page(form, "123456");
    form.submit();
    deliver(testserver::Packet(430).i8(1).i8(0).str(""));
    UI::get().update();
    EXPECT_EQ(get<UIRecovery>(), nullptr);
    ASSERT_NE(get<UIOk>(), nullptr);
    EXPECT_EQ(get<UIOk>()->get_message(), "Password changed. You can log in now.");
    // The name comes from the request that was sent, as the form that held the field is already
    // gone.
    EXPECT_EQ(get<UILogin>()->get_account_field().get_text(), "ann");
    // Escape answers the notice too; the login window is found when it runs.
    press(GLFW_KEY_ESCAPE);
    EXPECT_EQ(get<UILogin>()->get_password_field().get_state(), Textfield::FOCUSED);
}

// Fixture that opens the terms window directly, without a form behind it, and counts its close
// callbacks.
class TermsOfService : public test::CreationTest {
protected:
    UITermsOfService& open_terms(uint8_t document) {
        open_login_state();
        // The callback refers to this fixture, so the fixture has to outlive the window.
        UITermsOfService* terms = UI::get().emplace<UITermsOfService>(document, [this] { ++closes; });
        EXPECT_NE(terms, nullptr);
        return *terms;
    }
    // GoogleTest builds a new fixture for each test, so the count starts at 0 every time.
    int closes = 0;
};

TEST_F(TermsOfService, OpensAtTheFirstLineWithItsTabOn) {
    for (uint8_t document : {0, 1}) {
        UITermsOfService& terms = open_terms(document);
        EXPECT_EQ(terms.get_first_line(), 0);
        EXPECT_EQ(terms.get_document(), document);
        // These counts follow the wording of the documents: adding or removing an entry means
        // changing them here.
        EXPECT_EQ(terms.get_lines().size(), document == 0 ? 30u : 23u);
        const auto& lines = terms.get_lines();
        // Headings and paragraphs at the margin, bullets 14 further right.
        EXPECT_EQ(lines[0].indent, 0);
        EXPECT_EQ(lines[1].indent, 0);
        EXPECT_TRUE(lines[2].bullet);
        EXPECT_EQ(lines[2].indent, 14);
    }
}

TEST_F(TermsOfService, ScrollingStopsWhereTheLastLineShows) {
    UITermsOfService& terms = open_terms(0);
    // Without something to scroll, the checks below would pass and prove nothing.
    ASSERT_GT(terms.get_max_first_line(), 0);
    EXPECT_TRUE(terms.get_slider().is_enabled());
    // One step moves one line and the document has 30, so 100 steps run well past the end and show
    // that the position is held there.
    for (int i = 0; i < 100; ++i)
        terms.send_scroll(-1.0);
    EXPECT_EQ(terms.get_first_line(), terms.get_max_first_line());
    // From there on the remaining lines fit the text area.
    const auto& lines = terms.get_lines();
    int32_t height = 0;
    // The gap before the first visible line is left out, since that line sits at the very top of
    // the text area; each later line adds its gap and its height.
    for (size_t i = static_cast<size_t>(terms.get_max_first_line()); i < lines.size(); ++i)
        height += lines[i].text.height() + (i == static_cast<size_t>(terms.get_max_first_line()) ? 0 : lines[i].gap_before);
    EXPECT_LE(height, UITermsOfService::TEXT_HEIGHT);
    for (int i = 0; i < 100; ++i)
        terms.send_scroll(1.0);
    EXPECT_EQ(terms.get_first_line(), 0);
}

TEST_F(TermsOfService, NoSliderWhenTheTextFits) {
    UITermsOfService& terms = open_terms(0);
    terms.load_document(2);  // no such document: nothing to show
    EXPECT_EQ(terms.get_max_first_line(), 0);
    EXPECT_FALSE(terms.get_slider().is_enabled());
    // With a largest first line of 0, a scroll has to leave the position alone.
    terms.send_scroll(-1.0);
    EXPECT_EQ(terms.get_first_line(), 0);
}

TEST_F(TermsOfService, TabsSwitchTheDocument) {
    UITermsOfService& terms = open_terms(0);
    // Moving down one line first makes a reload visible: had the click on the shown tab loaded the
    // document again, the first line would be back at 0.
    terms.send_scroll(-1.0);
    const Point<int16_t> at = terms.get_position();
    // The shown document's tab does nothing.
    terms.send_cursor(true, at + Point<int16_t>(20, 40));
    EXPECT_EQ(terms.get_document(), 0);
    EXPECT_EQ(terms.get_first_line(), 1);
    // Pointing at the other tab only changes the cursor; it takes the press on the next line to
    // switch, which also starts the new document at its top.
    EXPECT_EQ(terms.send_cursor(false, at + Point<int16_t>(200, 40)), Cursor::CANCLICK);
    terms.send_cursor(true, at + Point<int16_t>(200, 40));
    EXPECT_EQ(terms.get_document(), 1);
    EXPECT_EQ(terms.get_first_line(), 0);
}

// Escape, the button and Return each ask to close before any update runs. The window still exists
// until then, so it has to remember that it is closing and run the callback just once.
TEST_F(TermsOfService, ClosesOnce) {
    UITermsOfService& terms = open_terms(1);
    press(GLFW_KEY_ESCAPE);
    click(terms, UITermsOfService::BT_CLOSE);
    terms.send_key(KeyAction::RETURN, true, false);
    EXPECT_EQ(closes, 1);
    UI::get().update();
    EXPECT_EQ(get<UITermsOfService>(), nullptr);
}

}  // namespace
}  // namespace pq
