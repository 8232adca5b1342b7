// Which presses the toast stack takes in the game: a shown card covers
// what lies under it, an empty stack nothing, and a question dialog keeps
// its own buttons while a card is drawn over them.
#include "status_bar_fixture.h"

#include "ui/framework/notifications.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/hud/ui_toast_stack.h"
#include "ui/windows/notice/ui_alarm_invite.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace pq {
namespace {

using B = UIStatusBar::Buttons;

// A row button of the test bar: its picture's corner relative to the bar's
// position (the bar sets Menu and System 53 px further right).
struct RowButtonPlace {
    const char* path;  // under StatusBar2.img/mainBar
    int16_t x;
    int16_t y;
};

// The card (200 x 60) stands with its right edge 20 px right of the notice
// button's corner and its bottom on it: from the bar's position, x 128 to
// 328 and y -120 to -60. These row buttons lie under it, and so do the Yes
// and No of an invitation card near the bottom of the screen.
constexpr RowButtonPlace COVERED_ROW[] = {
    {"BtMenu", 100, -80},
    {"BtSystem", 140, -80},
    {"BtStat", 240, -80},
};
constexpr RowButtonPlace NOTICE_PLACE = {"BtNotice", 308, -60};

void put_row_button(NxWriter::Node& node, const RowButtonPlace& place, uint16_t width, uint16_t height) {
    for (const char* state : {"normal", "mouseOver", "pressed", "disabled"})
        test::put_picture(node[state]["0"], width, height, -place.x, -place.y);
}

class ToastStackRange : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(start_game_with_bar());
    }

    void write_art(NxWriter::Node& root) override {
        NxWriter::Node& main = root["StatusBar2.img"]["mainBar"];
        for (const RowButtonPlace& place : COVERED_ROW)
            put_row_button(main[place.path], place, 30, 16);
        put_row_button(main[NOTICE_PLACE.path], NOTICE_PLACE, 12, 12);
        test::put_button_states(root["UIWindow.img"]["FadeYesNo"]["BtYes"], 40, 16);
        test::put_button_states(root["UIWindow.img"]["FadeYesNo"]["BtNo"], 40, 16);
    }

    UIStatusBar& bar() { return *bar_; }
    UIStateGame& game() { return *game_; }
    UIToastStack* stack() { return UI::get().get_element<UIToastStack>(); }

    void steps(int count) {
        for (int i = 0; i < count; ++i)
            UI::get().update();
    }
    // A move there, then a press and its release, as the mouse gives them.
    void click(Point<int16_t> at) {
        UI::get().send_cursor(at);
        UI::get().send_cursor(true);
        UI::get().send_cursor(false);
    }
    // A point inside a button of the bar.
    Point<int16_t> on_bar(uint16_t id) const {
        const Button* button = bar_->get_button(id);
        EXPECT_NE(button, nullptr) << id;
        if (button == nullptr)
            return {};
        return button->bounds(bar_->get_position()).get_left_top() + Point<int16_t>(2, 2);
    }
    // A point inside the shown card's OK button, placed as the card places it.
    Point<int16_t> on_card_ok() {
        const auto x = static_cast<int16_t>(stack()->get_dimension().x() - 16 + 2);
        return stack()->get_position() + Point<int16_t>(x, 6 + 2);
    }
    // A point inside an invitation's Yes or No, placed as the card places them.
    static Point<int16_t> on_invite(const UIAlarmInvite& invite, uint16_t id) {
        const Point<int16_t> size = invite.get_dimension();
        const int16_t from_right = id == UIAlarmInvite::BT_YES ? 132 : 68;
        return invite.get_position() + Point<int16_t>(static_cast<int16_t>(size.x() - from_right + 2),
                                                      static_cast<int16_t>(size.y() - 28 + 2));
    }
    // The stats window open, so that its button can toggle it shut.
    void open_stats() {
        game_->remove(UIElement::STATSINFO);
        game_->emplace<test::TypedWindow<UIElement::STATSINFO, true>>(&ui->events);
        ASSERT_TRUE(game_->get(UIElement::STATSINFO)->is_active());
    }
    // Whether the stack's rectangle (the card's place) holds a point.
    bool under_card(Point<int16_t> at) {
        const Point<int16_t> corner = stack()->get_position();
        return Rectangle<int16_t>(corner, corner + stack()->get_dimension()).contains(at);
    }
    // A notification as the handlers raise it; its answers are logged.
    void raise(const std::string& title) {
        Notifications::notify(title, "text of " + title,
                              [this, title](bool accepted) { answers.push_back(title + (accepted ? " 1" : " 0")); });
    }

    std::vector<std::string> answers;
};

struct CardLeaving {
    const char* how;
    std::function<void()> leave;
};

struct CoveredPress {
    uint16_t id;
    // Whether the press reached the bar.
    std::function<bool(UIStatusBar&, UIStateGame&)> reached;
};

TEST_F(ToastStackRange, AfterTheCardIsGoneTheBarsButtonsUnderItAnswerAgain) {
    const CoveredPress presses[] = {
        {B::BT_MENU, [](UIStatusBar& bar, UIStateGame&) { return bar.is_main_menu_open(); }},
        {B::BT_SYSTEM, [](UIStatusBar& bar, UIStateGame&) { return bar.is_system_menu_open(); }},
        // The stats window was open; the button toggles it shut.
        {B::BT_STATS,
         [](UIStatusBar&, UIStateGame& game) {
             const UIElement* window = game.get(UIElement::STATSINFO);
             return window != nullptr && !window->is_active();
         }},
    };
    const CardLeaving leavings[] = {
        {"timed out", [this] { steps(UIToastStack::LIFETIME); }},
        {"answered by OK", [this] { click(on_card_ok()); }},
    };
    for (const CardLeaving& leaving : leavings) {
        SCOPED_TRACE(leaving.how);
        raise("Buddy Invite");
        ASSERT_NE(stack(), nullptr);
        steps(1);
        for (const CoveredPress& press : presses) {
            SCOPED_TRACE(press.id);
            ASSERT_TRUE(under_card(on_bar(press.id)));
            open_stats();
            bar().close_menus();
            // While the card shows it takes the press.
            click(on_bar(press.id));
            EXPECT_FALSE(press.reached(bar(), game()));
        }

        leaving.leave();
        ASSERT_TRUE(stack()->get_toasts().empty());
        ASSERT_TRUE(stack()->is_active());
        for (const CoveredPress& press : presses) {
            SCOPED_TRACE(press.id);
            open_stats();
            bar().close_menus();
            click(on_bar(press.id));
            EXPECT_TRUE(press.reached(bar(), game()));
            // A hover there, coming from the map, lights the bar's button.
            UI::get().send_cursor(Point<int16_t>(5, 5));
            UI::get().send_cursor(on_bar(press.id));
            EXPECT_EQ(bar().get_button(press.id)->get_state(), Button::MOUSEOVER);
        }
        bar().close_menus();
    }
    EXPECT_EQ(answers, std::vector<std::string>{"Buddy Invite 1"});
}

TEST_F(ToastStackRange, AQuestionDialogUnderAShownCardKeepsItsYesAndNo) {
    struct Answer {
        uint16_t button;
        const char* logged;
    };
    const Answer cases[] = {{UIAlarmInvite::BT_YES, "invite 1"}, {UIAlarmInvite::BT_NO, "invite 0"}};
    std::vector<std::string> invite_answers;
    for (const Answer& c : cases) {
        SCOPED_TRACE(c.logged);
        invite_answers.clear();
        // A buddy request opens its question and raises its notification.
        auto* invite = game().emplace<UIAlarmInvite>(
            "Rowan wants to be your buddy.",
            [&invite_answers](bool accepted) { invite_answers.push_back(accepted ? "invite 1" : "invite 0"); }, 0,
            "");
        ASSERT_NE(invite, nullptr);
        raise("Buddy Invite");
        steps(1);
        const Point<int16_t> at = on_invite(*invite, c.button);
        ASSERT_TRUE(under_card(at));
        ASSERT_FALSE(stack()->get_toasts().empty());

        click(at);
        EXPECT_EQ(invite_answers, std::vector<std::string>{c.logged});
        EXPECT_FALSE(invite->is_active());
        // The card was left alone: it still shows and answers nothing.
        EXPECT_EQ(stack()->get_toasts().size(), 1u);
        stack()->answer_front(false);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"Buddy Invite 0", "Buddy Invite 0"}));
}

}  // namespace
}  // namespace pq
