// The demo's art of the login window, the account forms and the add-friend
// window against the real windows drawn from the generated archives in a
// program window at UI scale 1.25, as the player met them: a click on any
// corner or the middle of a drawn field box focuses that box's field and
// the typed text lies inside the box; the tick boxes and links do what they
// show, and the links can be read.

#include "../../support/demo_field_art.h"
#include "../../support/demo_window_fixture.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "data/nx/nx_files.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/ui_login.h"
#include "ui/windows/login/ui_recovery.h"
#include "ui/windows/login/ui_sign_up.h"
#include "ui/windows/login/ui_terms_of_service.h"
#include "ui/windows/social/ui_add_buddy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A namespace of its own: the program's files compile in batches.
namespace pq::login_fields_test {
namespace {

using P = Point<int16_t>;
using Box = Rectangle<int16_t>;

// A contrast that text needs to be read.
constexpr double READABLE = 4.5;

class DemoLoginFields : public test::DemoWindowTest {
protected:
    DemoLoginFields() {
        window_width = 1600;
        window_height = 900;
    }

    // Where a window draws a picture of the archives whose origin it places
    // at a point of the window (the buttons placed by their art at (0, 0)).
    static Box drawn_at(const UIElement& window, NxNode picture, P at) {
        const NxBitmap bitmap = picture.get_bitmap();
        const auto left = static_cast<int16_t>(window.get_position().x() + at.x() - picture["origin"].x());
        const auto top = static_cast<int16_t>(window.get_position().y() + at.y() - picture["origin"].y());
        return Box(left, static_cast<int16_t>(left + bitmap.width() - 1), top,
                   static_cast<int16_t>(top + bitmap.height() - 1));
    }
    static P middle(const Box& box) {
        return P(static_cast<int16_t>((box.left() + box.right()) / 2),
                 static_cast<int16_t>((box.top() + box.bottom()) / 2));
    }

    // A frame without the pointer over anything.
    test::UiShot still_frame() {
        UI::get().send_cursor(P(-100, -100));
        return capture();
    }

    UILogin& login() { return *UI::get().get_element<UILogin>(); }

    UISignUp& open_sign_up() {
        UISignUp* form = UI::get().emplace<UISignUp>();
        step();
        return *form;
    }

    UIRecovery& open_recovery() {
        UIRecovery* form = UI::get().emplace<UIRecovery>();
        step();
        return *form;
    }
};

TEST_F(DemoLoginFields, BothLoginFieldsTakeEveryClickOnTheirBoxesAndHoldTheirText) {
    EXPECT_EQ(test::ui_field_faults({{"account", &login().get_account_field()}, {"password", &login().get_password_field()}}),
              "");
}

TEST_F(DemoLoginFields, APasswordTypedAfterAClickHighOnItsBoxStaysInThePasswordField) {
    const auto results = test::walk_field_art([] { return test::capture_ui_frame(); },
                                              {{"password", &login().get_password_field()}});
    ASSERT_TRUE(results[0].box.has_value()) << test::field_art_faults(results);
    const Box box = *results[0].box;
    // The upper rows of the box, where the account field's area reaches.
    test::ui_click(P(static_cast<int16_t>(box.left() + 20), static_cast<int16_t>(box.top() + 2)));
    test::ui_type("secret12");
    EXPECT_EQ(login().get_password_field().get_text(), "secret12");
    EXPECT_EQ(login().get_account_field().get_text(), "");
}

TEST_F(DemoLoginFields, TheRememberSquareAndItsWordsEachToggleTheRememberedAccount) {
    const NxNode title = nx_ui["Login.img"]["Title"];
    const Box square = drawn_at(login(), title["check"]["0"], P(280, 305));
    const Box button = drawn_at(login(), title["BtLoginIDSave"]["normal"]["0"], P(300, 305));
    ASSERT_FALSE(login().get_save_login());
    const test::UiShot unticked = still_frame();

    test::ui_click(middle(square));
    EXPECT_TRUE(login().get_save_login()) << "the square at " << test::describe(square);
    EXPECT_EQ(Configuration::get<SaveLogin>().get_string(), "true");
    // The square shows the tick at once.
    EXPECT_TRUE(test::changed_area(unticked, still_frame(), square).has_value());

    // The words, right of the square.
    test::ui_click(P(static_cast<int16_t>(square.right() + 40), middle(button).y()));
    EXPECT_FALSE(login().get_save_login());
    EXPECT_EQ(Configuration::get<SaveLogin>().get_string(), "false");
}

TEST_F(DemoLoginFields, EverySignUpFieldTakesEveryClickOnItsBoxAndHoldsItsText) {
    UISignUp& form = open_sign_up();
    EXPECT_EQ(test::ui_field_faults({{"account name", &form.get_field(UISignUp::ACCOUNT)},
                            {"password", &form.get_field(UISignUp::PASSWORD)},
                            {"password again", &form.get_field(UISignUp::PASSWORD_AGAIN)},
                            {"email", &form.get_field(UISignUp::EMAIL)}}),
              "");
}

TEST_F(DemoLoginFields, TheSignUpTickBoxTicksAndEachLinkOpensItsReadableDocument) {
    UISignUp& form = open_sign_up();
    const NxNode art = nx_ui["Login.img"]["SignUp"];
    const Box square = drawn_at(form, art["check"]["off"], P(16, 247));
    test::ui_click(middle(square));
    EXPECT_TRUE(form.is_ticked()) << "the square at " << test::describe(square);
    // The words beside the square belong to it too.
    test::ui_click(P(static_cast<int16_t>(square.right() + 30), middle(square).y()));
    EXPECT_FALSE(form.is_ticked());

    const struct {
        const char* node;
        uint8_t document;
    } links[] = {{"BtTerms", 0}, {"BtPrivacy", 1}};
    for (const auto& link : links) {
        SCOPED_TRACE(link.node);
        const Box drawn = drawn_at(form, art[link.node]["normal"]["0"], P(0, 0));
        EXPECT_GE(test::text_contrast(still_frame(), drawn), READABLE) << "at " << test::describe(drawn);
        test::ui_click(middle(drawn));
        EXPECT_FALSE(form.is_ticked()) << "a click on the link ticks the box";
        const UITermsOfService* terms = UI::get().get_element<UITermsOfService>();
        ASSERT_NE(terms, nullptr) << "nothing opened from " << test::describe(drawn);
        EXPECT_EQ(terms->get_document(), link.document);
        UI::get().remove(UITermsOfService::TYPE);
        step();
    }
}

TEST_F(DemoLoginFields, EveryRecoveryFieldOnBothPagesTakesEveryClickOnItsBoxAndHoldsItsText) {
    UIRecovery& form = open_recovery();
    ASSERT_EQ(form.get_page(), 0);
    EXPECT_EQ(test::ui_field_faults({{"email", &form.get_field(UIRecovery::EMAIL)}}), "");
    form.set_page(1);
    step();
    EXPECT_EQ(test::ui_field_faults({{"account name", &form.get_field(UIRecovery::ACCOUNT)},
                            {"reset code", &form.get_field(UIRecovery::CODE), "123456"},
                            {"new password", &form.get_field(UIRecovery::PASSWORD)},
                            {"new password again", &form.get_field(UIRecovery::PASSWORD_AGAIN)}}),
              "");
}

TEST_F(DemoLoginFields, TheHaveACodeLinkCanBeReadAndOpensTheCodePage) {
    UIRecovery& form = open_recovery();
    const Box drawn = drawn_at(form, nx_ui["Login.img"]["Recovery"]["BtHaveCode"]["normal"]["0"], P(0, 0));
    EXPECT_GE(test::text_contrast(still_frame(), drawn), READABLE) << "at " << test::describe(drawn);
    test::ui_click(middle(drawn));
    EXPECT_EQ(form.get_page(), 1);
}

TEST_F(DemoLoginFields, EveryAddFriendFieldTakesEveryClickOnItsBoxAndHoldsItsText) {
    enter_game();
    UIAddBuddy* window = UI::get().emplace<UIAddBuddy>();
    ASSERT_NE(window, nullptr);
    step();
    // Its first draw places the group line, whose area is asked first.
    still_frame();
    EXPECT_EQ(test::ui_field_faults({{"name", &window->get_name_field()},
                            {"nickname", &window->get_nickname_field()},
                            {"memo", &window->get_memo_field()}}),
              "");
}

}  // namespace
}  // namespace pq::login_fields_test
