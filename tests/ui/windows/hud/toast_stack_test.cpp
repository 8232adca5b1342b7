// The toast cards: fades, queue, answers, time-outs, placement, the limit
// of waiting cards, and their tie to the notification list.
#include "status_bar_fixture.h"

#include "ui/framework/notifications.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/hud/ui_toast_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

// Drives the stack directly: raise() puts a notification in the list and a card on the stack,
// steps() ages the shown card, and frame() draws it for the checks to read. Time is counted in
// updates, so no test waits on a clock. Whatever answers the cards give ends up in answers, in
// order.
class ToastStack : public test::HudTest {
protected:
    // The lookup result is dereferenced unchecked, so a stack must exist by then; the tests here
    // raise a notification before their first call.
    UIToastStack& stack() { return *UI::get().get_element<UIToastStack>(); }
    // Raises a notification as the handlers do; its answers are logged.
    void raise(const std::string& title) {
        Notifications::notify(title, "text of " + title,
                              [this, title](bool accepted) { answers.push_back(title + (accepted ? " 1" : " 0")); });
    }
    // Updates the stack alone, not the whole UI, so one step is exactly one update of the card's
    // age.
    void steps(int count) {
        for (int i = 0; i < count; ++i)
            stack().update();
    }
    // Draws nothing but the stack into a new frame, which is why an empty drawn() can stand for an
    // empty stack.
    void frame() {
        new_frame();
        stack().draw(1.0f);
    }
    // The drawn opacity of one named picture; 0 when it was not drawn (the
    // renderer leaves out what is fully transparent).
    float opacity_of(const std::string& label) const {
        const auto quads = drawn_named(label);
        return quads.empty() ? 0.0f : quads.front().color.a();
    }
    // Gives an empty title for an empty stack, as front() on an empty container is undefined.
    std::string front_title() { return stack().get_toasts().empty() ? "" : stack().get_toasts().front().title; }
    // Clicks a card button through the window's cursor handling.
    void click_button(uint16_t id) {
        // Aims 6 px inside the button's corner, measured from the card's right edge: on the 200 x
        // 60 card OK is pressed at (190, 12) and Cancel at (190, 26). The position is read at each
        // call because the card can move. The button answers on the press, so no release is sent.
        const Point<int16_t> size = stack().get_dimension();
        const Point<int16_t> at = stack().get_position() +
                                  Point<int16_t>(static_cast<int16_t>(size.x() - 16 + 6),
                                                 static_cast<int16_t>(id == UIToastStack::BT_OK ? 6 + 6 : 20 + 6));
        stack().send_cursor(false, at);
        stack().send_cursor(true, at);
    }

    std::vector<std::string> answers;
};

// Follows one card through its 600 updates: opacity rises over the first 12, holds until 570 and
// falls over the last 30.
TEST_F(ToastStack, TheCardFadesInStaysAndLeavesWithItsNotificationPending) {
    raise("Buddy Invite");
    frame();
    EXPECT_FLOAT_EQ(opacity_of("card"), 0.0f);
    EXPECT_FLOAT_EQ(opacity_of("card icon"), 0.0f);
    // Texts and buttons show at once.
    EXPECT_FALSE(drawn_named("glyph").empty());
    // Card and icon are subtracted by their own counts, so the sum holds whether or not fully
    // transparent pictures are drawn.
    EXPECT_EQ(drawn_pictures().size() - drawn_named("card").size() - drawn_named("card icon").size(), 2u)
        << "the two buttons";
    steps(6);
    frame();
    EXPECT_FLOAT_EQ(opacity_of("card"), 0.5f);
    steps(6);
    frame();
    EXPECT_FLOAT_EQ(opacity_of("card"), 1.0f);
    // Takes off the 12 steps already made, which brings the age to 570, where the card is still
    // fully opaque.
    steps(570 - 12);
    frame();
    EXPECT_FLOAT_EQ(opacity_of("card"), 1.0f);
    // Age 585 leaves 15 of the 30 fading updates, hence 0.5.
    steps(15);
    frame();
    EXPECT_FLOAT_EQ(opacity_of("card"), 0.5f);
    // At age 599 the card is still queued; the 600th update removes it.
    steps(14);
    EXPECT_EQ(stack().get_toasts().size(), 1u);
    steps(1);
    EXPECT_TRUE(stack().get_toasts().empty());
    frame();
    EXPECT_TRUE(drawn().empty());
    // A time-out gives no answer, so the notification has to stay in the list for the player to
    // answer later.
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(Notifications::get().get_entries().size(), 1u);
    EXPECT_EQ(Notifications::get().get_entries().front().title, "Buddy Invite");
}

TEST_F(ToastStack, CardsRaisedTogetherShowOneAfterAnother) {
    raise("first");
    raise("second");
    raise("third");
    ASSERT_EQ(stack().get_toasts().size(), 3u);
    steps(UIToastStack::LIFETIME - 1);
    EXPECT_EQ(front_title(), "first");
    // Waiting cards do not age, so each gets its full lifetime once it reaches the front.
    EXPECT_EQ(stack().get_toasts()[1].age, 0);
    steps(1);
    EXPECT_EQ(front_title(), "second");
    EXPECT_EQ(stack().get_toasts().front().age, 0);
    frame();
    EXPECT_FLOAT_EQ(opacity_of("card"), 0.0f);

    // Answered at age 300: the next card follows at once, from age 0.
    steps(300);
    stack().answer_front(true);
    EXPECT_EQ(front_title(), "third");
    EXPECT_EQ(stack().get_toasts().front().age, 0);
    EXPECT_EQ(answers, std::vector<std::string>{"second 1"});
}

TEST_F(ToastStack, OkAndCancelAnswerOnceATimeOutNothing) {
    raise("ok");
    raise("cancel");
    raise("ignored");
    steps(1);
    click_button(UIToastStack::BT_OK);
    EXPECT_EQ(front_title(), "cancel");
    click_button(UIToastStack::BT_CANCEL);
    EXPECT_EQ(front_title(), "ignored");
    steps(UIToastStack::LIFETIME);
    EXPECT_TRUE(stack().get_toasts().empty());
    // With no card left this must do nothing, or the log below would hold a third answer.
    stack().answer_front(true);
    EXPECT_EQ(answers, (std::vector<std::string>{"ok 1", "cancel 0"}));
    // The two answered notifications have left the list; the timed-out one is still pending.
    ASSERT_EQ(Notifications::get().get_entries().size(), 1u);
    EXPECT_EQ(Notifications::get().get_entries().front().title, "ignored");
    EXPECT_EQ(stack().button_pressed(7), Button::DISABLED);
}

TEST_F(ToastStack, TheCardStandsOnTheAnchor) {
    raise("placed");
    const Point<int16_t> screen = ui_screen_size();
    const Point<int16_t> size = stack().get_dimension();
    ASSERT_EQ(size, Point<int16_t>(200, 60));
    // Without the bar: bottom at H - 36, right edge at W + 12.
    steps(1);
    // The card's corner is then at (W - 188, H - 96), with its last 12 px beyond the right edge of
    // the screen.
    EXPECT_EQ(stack().get_position().y() + size.y(), screen.y() - 36);
    EXPECT_EQ(stack().get_position().x() + size.x(), screen.x() + 12);
    frame();
    EXPECT_EQ(drawn_named("card").front().left_top(), stack().get_position());

    auto* bar = ui->state().put<UIStatusBar>(stats);
    // The card takes up its new place during an update, so one step has to pass after the bar
    // appears.
    steps(1);
    EXPECT_EQ(stack().get_position().y() + size.y(), bar->get_notice_anchor().y());
    EXPECT_EQ(stack().get_position().x() + size.x(), bar->get_notice_anchor().x() + 20);
}

TEST_F(ToastStack, AnEmptyStackIsOutOfRangeAndIgnoresAClick) {
    raise("gone");
    stack().answer_front(false);
    ASSERT_TRUE(stack().get_toasts().empty());
    // The position outlives the card, so this point is within the rectangle where the card stood.
    // An empty stack must refuse it all the same.
    const Point<int16_t> inside = stack().get_position() + Point<int16_t>(5, 5);
    EXPECT_FALSE(stack().is_in_range(inside));
    EXPECT_EQ(stack().send_cursor(true, inside), Cursor::IDLE);
    click_button(UIToastStack::BT_OK);
    EXPECT_EQ(answers, std::vector<std::string>{"gone 0"});
    frame();
    EXPECT_TRUE(drawn().empty());
    // The buttons wake with the next card.
    raise("next");
    // No update runs between raise and click: the buttons have to work from age 0, while the card
    // itself is still transparent.
    click_button(UIToastStack::BT_OK);
    EXPECT_EQ(answers, (std::vector<std::string>{"gone 0", "next 1"}));
}

TEST_F(ToastStack, TheEleventhWaitingCardPushesOutTheOldestWaiting) {
    raise("front");
    // Adds the list entry and the card separately, tied by the id in the card's callback. Had
    // dropping the card called that callback, "kept 0" or "kept 1" would be logged.
    const int32_t kept = Notifications::get().add("kept", "still pending", [this](bool accepted) {
        answers.push_back(accepted ? "kept 1" : "kept 0");
    });
    stack().push("kept", "still pending", [kept](bool accepted) { Notifications::get().remove(kept, accepted); });
    for (int i = 1; i <= 9; ++i)
        stack().push("w" + std::to_string(i), "", nullptr);
    // One shown card, "kept" and nine more make 11, so the waiting places are now full.
    ASSERT_EQ(stack().get_toasts().size(), 1 + UIToastStack::MAX_WAITING);
    EXPECT_EQ(stack().get_toasts()[1].title, "kept");

    // The shown card does not count as waiting and is spared; the oldest behind it, "kept", goes
    // instead.
    stack().push("w10", "", nullptr);
    const auto& toasts = stack().get_toasts();
    ASSERT_EQ(toasts.size(), 1 + UIToastStack::MAX_WAITING);
    EXPECT_EQ(toasts.front().title, "front");
    EXPECT_EQ(toasts[1].title, "w1");
    EXPECT_EQ(toasts.back().title, "w10");
    // It left silently: its notification waits in the list.
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(Notifications::get().get_entries().size(), 2u);
    EXPECT_EQ(Notifications::get().get_entries().back().title, "kept");
}

TEST_F(ToastStack, ManyNotificationsKeepBothQueuesBounded) {
    for (int i = 0; i < 1000; ++i)
        raise("n" + std::to_string(i));
    // The stack holds on to the shown n0 and the ten newest, while the list keeps ten entries and
    // answers the other 1000 - 10 = 990, n0 among them.
    EXPECT_EQ(stack().get_toasts().size(), 1 + UIToastStack::MAX_WAITING);
    EXPECT_EQ(stack().get_toasts().front().title, "n0");
    EXPECT_EQ(stack().get_toasts().back().title, "n999");
    EXPECT_EQ(Notifications::get().get_entries().size(), Notifications::max_entries);
    // The list answered the 990 it pushed out; the shown card still answers
    // nothing for its entry, which is gone.
    EXPECT_EQ(answers.size(), 990u);
    stack().answer_front(true);
    EXPECT_EQ(answers.size(), 990u);
}

}  // namespace
}  // namespace pq
