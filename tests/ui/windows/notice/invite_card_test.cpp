// The invitation card: its time on screen and fades, its place on screens
// of every width, its tall form, its answers, and how an unanswered card
// reaches the notification list; and the notification list window that
// answers what is pending there.
#include "notice_fixture.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "render/draw_params.h"
#include "render/text.h"
#include "ui/framework/notifications.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/notice/ui_alarm_invite.h"
#include "ui/windows/notice/ui_notification_list.h"
#include "ui/windows/notice/ui_ok.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using test::DrawnQuad;

class InviteCard : public test::NoticeTest {
protected:
    void SetUp() override {
        NoticeTest::SetUp();
        bar = game().emplace<UIStatusBar>();
        ASSERT_NE(bar, nullptr);
    }

    // Opens a card whose answers are recorded under its name.
    UIAlarmInvite* invite(const std::string& who, const std::string& detail = "") {
        return UI::get().emplace<UIAlarmInvite>(
            who + " has invited you to their party.",
            [this, who](bool accepted) { answers.push_back(who + (accepted ? " yes" : " no")); }, 0, detail);
    }
    // The titles and texts of the pending notifications.
    static std::vector<std::string> listed() {
        std::vector<std::string> out;
        for (const Notification& entry : Notifications::get().get_entries())
            out.push_back(entry.title + ": " + entry.text);
        return out;
    }

    UIStatusBar* bar = nullptr;
    std::vector<std::string> answers;
};

TEST_F(InviteCard, UnansweredItGoesToTheListAfterThirtySeconds) {
    struct Case {
        const char* detail;
        const char* listed;
    };
    const Case cases[] = {
        {"", "Invite: Ann has invited you to their party."},
        {"Ann: join Oak? Ends your citizenships.", "Invite: Ann: join Oak? Ends your citizenships."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        bar->clear_notice();
        UIAlarmInvite* card = invite("Ann", c.detail);
        ASSERT_NE(card, nullptr);
        for (int step = 1; step < 3750; ++step)
            card->update();
        EXPECT_TRUE(card->is_active());
        EXPECT_TRUE(Notifications::get().empty());
        card->update();
        EXPECT_FALSE(card->is_active());
        EXPECT_FALSE(card->is_pending());
        EXPECT_EQ(listed(), std::vector<std::string>{c.listed});
        EXPECT_TRUE(bar->has_notice_mark());
        EXPECT_TRUE(answers.empty());
        // The list answers with the card's own callback.
        Notifications::get().remove(Notifications::get().get_entries().front().id, true);
        EXPECT_EQ(answers, std::vector<std::string>{"Ann yes"});
        answers.clear();
    }
}

TEST_F(InviteCard, FadesInAndOut) {
    EXPECT_FLOAT_EQ(UIAlarmInvite::opacity_at(0), 0.0f);
    EXPECT_FLOAT_EQ(UIAlarmInvite::opacity_at(150), 0.5f);
    EXPECT_FLOAT_EQ(UIAlarmInvite::opacity_at(300), 1.0f);
    EXPECT_FLOAT_EQ(UIAlarmInvite::opacity_at(29400), 1.0f);
    EXPECT_FLOAT_EQ(UIAlarmInvite::opacity_at(29700), 0.5f);
    EXPECT_FLOAT_EQ(UIAlarmInvite::opacity_at(30000), 0.0f);

    // The card and its text fade; the buttons stay opaque.
    UIAlarmInvite* card = invite("Bo");
    for (int step = 0; step < 18; ++step)
        card->update();
    const std::vector<DrawnQuad> drawn_card = frame_named("card");
    ASSERT_EQ(drawn_card.size(), 1u);
    EXPECT_FLOAT_EQ(drawn_card.front().color.a(), 144.0f / 300.0f);
    const std::vector<DrawnQuad> yes = drawn_named("yes");
    ASSERT_EQ(yes.size(), 1u);
    EXPECT_FLOAT_EQ(yes.front().color.a(), 1.0f);
    // The buttons answer while the card fades in.
    click(inside(yes.front()));
    EXPECT_EQ(answers, std::vector<std::string>{"Bo yes"});
    EXPECT_FALSE(card->is_active());
}

TEST_F(InviteCard, StandsNearTheBottomOfEveryScreen) {
    struct Case {
        int16_t width;
        int16_t height;
        int16_t x;
    };
    const Case cases[] = {{800, 600, 510}, {1920, 1080, (1920 - CARD_W) / 2}, {700, 500, 700 - CARD_W - 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        set_screen(c.width, c.height);
        UIAlarmInvite* card = invite("Cy");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->get_position(), Point<int16_t>(c.x, static_cast<int16_t>(c.height - CARD_H - 80)));
        EXPECT_EQ(card->get_dimension(), Point<int16_t>(CARD_W, CARD_H));
    }
    // Its buttons, on the renderer's own screen.
    set_screen(1280, 720);
    UIAlarmInvite* card = invite("Cy");
    const std::vector<DrawnQuad> yes = frame_named("yes");
    const std::vector<DrawnQuad> no = drawn_named("no");
    ASSERT_EQ(yes.size(), 1u);
    ASSERT_EQ(no.size(), 1u);
    EXPECT_EQ(yes.front().left_top(), card->get_position() + Point<int16_t>(CARD_W - 132, CARD_H - 28));
    EXPECT_EQ(no.front().left_top(), card->get_position() + Point<int16_t>(CARD_W - 68, CARD_H - 28));
    // The saved notice place is not the card's.
    EXPECT_EQ(Configuration::get<PosNOTICE>().get_point(), Point<int16_t>(266, 240));
}

TEST_F(InviteCard, ALongTextTakesTheTallCardOnlyOfTheSameWidth) {
    const std::string long_text =
        "Dunstan Fairweather-Oakhollow has invited you to their party. They are hunting in the old quarry and "
        "ask you to bring tonics, pelts and a good deal of patience for the walk there.";
    UIAlarmInvite* short_card = UI::get().emplace<UIAlarmInvite>("Ann has invited you.", [](bool) {}, 0, "");
    EXPECT_FALSE(short_card->is_tall());
    UIAlarmInvite* tall = UI::get().emplace<UIAlarmInvite>(long_text, [](bool) {}, 0, "");
    EXPECT_TRUE(tall->is_tall());
    EXPECT_EQ(tall->get_dimension(), Point<int16_t>(CARD_W, TALL_H));
    // Past the fade-in, which starts at opacity 0.
    for (int step = 0; step < 40; ++step)
        tall->update();
    EXPECT_EQ(frame_named("card tall").size(), 1u);
    EXPECT_TRUE(drawn_named("card").empty());

    write_ui(CARD_W + 20);
    UIAlarmInvite* wide = UI::get().emplace<UIAlarmInvite>(long_text, [](bool) {}, 0, "");
    EXPECT_FALSE(wide->is_tall());
    EXPECT_EQ(wide->get_dimension(), Point<int16_t>(CARD_W, CARD_H));
}

TEST_F(InviteCard, EscapeDeclinesAndEnterDoesNothing) {
    UIAlarmInvite* card = invite("Di");
    key(GLFW_KEY_ENTER);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(card->is_active());
    UI::get().send_key(GLFW_KEY_ESCAPE, false);
    EXPECT_TRUE(answers.empty());
    key(GLFW_KEY_ESCAPE);
    EXPECT_EQ(answers, std::vector<std::string>{"Di no"});
    EXPECT_FALSE(card->is_active());
    // Answered, it never reaches the list, not even when replaced.
    UI::get().emplace<UIOk>("Next.", [](bool) {});
    EXPECT_TRUE(Notifications::get().empty());
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(InviteCard, ANoticeOverAnUnansweredCardMovesItToTheList) {
    invite("Ed");
    UI::get().emplace<UIOk>("Server notice.", [](bool) {});
    EXPECT_EQ(listed(), std::vector<std::string>{"Invite: Ed has invited you to their party."});
    EXPECT_TRUE(bar->has_notice_mark());
    // A second card takes the place of the first, which moves as well.
    invite("Flo");
    invite("Gus");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Invite: Ed has invited you to their party.",
                                                  "Invite: Flo has invited you to their party."}));
    EXPECT_TRUE(answers.empty());
    // A card whose answer opens the next notice is answered, not listed.
    UIAlarmInvite* answering = UI::get().emplace<UIAlarmInvite>(
        "Hal wants to be your buddy.",
        [this](bool) {
            answers.push_back("Hal");
            UI::get().emplace<UIOk>("Added.", [](bool) {});
        },
        0, "");
    click(inside(frame_named("yes").front()));
    EXPECT_EQ(answers, std::vector<std::string>{"Hal"});
    EXPECT_FALSE(answering->is_active());
    EXPECT_EQ(Notifications::get().get_entries().size(), 3u);
    // The card moved by hand does not move a second time.
    UIAlarmInvite* moved = invite("Ivy");
    moved->move_to_notifications();
    moved->move_to_notifications();
    UI::get().emplace<UIOk>("Again.", [](bool) {});
    EXPECT_EQ(Notifications::get().get_entries().size(), 4u);
}

TEST_F(InviteCard, DraggingTheCardMovesTheNextNoticeNotTheNextCard) {
    UIAlarmInvite* card = invite("Jo");
    const Point<int16_t> corner = card->get_position();
    move(corner + Point<int16_t>(40, 5));
    UI::get().send_cursor(true);
    move(corner + Point<int16_t>(-60, -95));
    UI::get().send_cursor(false);
    const Point<int16_t> dropped = corner + Point<int16_t>(-100, -100);
    EXPECT_EQ(card->get_position(), dropped);
    EXPECT_EQ(Configuration::get<PosNOTICE>().get_point(), dropped);
    EXPECT_EQ(UI::get().emplace<UIOk>("Here.", [](bool) {})->get_position(), dropped);
    EXPECT_EQ(invite("Kit")->get_position(), corner);
}

class NotificationList : public InviteCard {
protected:
    // Opens the list as the status bar's notification button does.
    UINotificationList* press_notice_button() {
        UIStateGame::launcher_entry(UIStatusBar::BT_NOTICE).open(game());
        return UI::get().get_element<UINotificationList>();
    }
    void add(const std::string& name) {
        Notifications::get().add("Invite", name + " invites you.",
                                 [this, name](bool accepted) { answers.push_back(name + (accepted ? " yes" : " no")); });
        bar->notify();
    }
};

TEST_F(NotificationList, EmptyItSaysSoAndItsButtonsAreInactive) {
    UINotificationList* list = press_notice_button();
    ASSERT_NE(list, nullptr);
    const Point<int16_t> anchor = bar->get_notice_anchor();
    EXPECT_EQ(list->get_anchor(), anchor);
    EXPECT_EQ(list->get_position(), anchor + Point<int16_t>(20 - LIST_W, -LIST_H));
    ASSERT_EQ(frame_named("list card").size(), 1u);
    EXPECT_TRUE(drawn_named("list ok").empty());
    EXPECT_TRUE(drawn_named("list cancel").empty());
    new_frame();
    list->draw(1.0f);
    const std::vector<DrawnQuad> glyphs = drawn_named("glyph");

    // The same text drawn by hand where it belongs: the card's middle, 6 above.
    new_frame();
    Text expected(Text::REGULAR_11, Text::CENTER, Text::MEDIUM_GREY, "No new notifications.", 0);
    expected.draw(DrawParams(list->get_position() + Point<int16_t>(LIST_W / 2, LIST_H / 2 - 6)));
    const std::vector<DrawnQuad> wanted = drawn_named("glyph");
    ASSERT_FALSE(wanted.empty());
    ASSERT_EQ(glyphs.size(), wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i)
        EXPECT_EQ(glyphs[i].left_top(), wanted[i].left_top()) << i;

    // A click inside the card, off the buttons, keeps it open.
    click(list->get_position() + Point<int16_t>(30, 30));
    EXPECT_TRUE(list->is_active());
}

TEST_F(NotificationList, AnswersTheOldestFirstAndClosesWithTheLast) {
    add("Lea");
    add("Max");
    UINotificationList* list = press_notice_button();
    ASSERT_NE(list, nullptr);
    const std::vector<DrawnQuad> ok = frame_named("list ok");
    const std::vector<DrawnQuad> cancel = drawn_named("list cancel");
    ASSERT_EQ(ok.size(), 1u);
    ASSERT_EQ(cancel.size(), 1u);
    EXPECT_EQ(ok.front().left_top(), list->get_position() + Point<int16_t>(LIST_W - 16, 6));
    EXPECT_EQ(cancel.front().left_top(), list->get_position() + Point<int16_t>(LIST_W - 16, 20));

    // Cancel declines the oldest; the next shows and the window stays.
    click(inside(cancel.front()));
    EXPECT_EQ(answers, std::vector<std::string>{"Lea no"});
    EXPECT_TRUE(list->is_active());
    EXPECT_TRUE(bar->has_notice_mark());
    // OK accepts the last: the mark goes down and the window closes.
    click(inside(ok.front()));
    EXPECT_EQ(answers, (std::vector<std::string>{"Lea no", "Max yes"}));
    EXPECT_FALSE(list->is_active());
    EXPECT_FALSE(bar->has_notice_mark());
    EXPECT_TRUE(Notifications::get().empty());
}

TEST_F(NotificationList, TheButtonMovesAShownCardAndTogglingKeepsTheFirstAnchor) {
    invite("Ned");
    UINotificationList* list = press_notice_button();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(UI::get().get_element<UIAlarmInvite>()->is_active());
    EXPECT_EQ(listed(), std::vector<std::string>{"Invite: Ned has invited you to their party."});
    EXPECT_TRUE(bar->has_notice_mark());
    const Point<int16_t> first = list->get_position();

    // The screen, and with it the bar's button, changes; the list keeps its place.
    set_screen(1000, 700);
    UI::get().update();
    bar = UI::get().get_element<UIStatusBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(press_notice_button(), list);
    EXPECT_FALSE(list->is_active());
    EXPECT_EQ(press_notice_button(), list);
    EXPECT_TRUE(list->is_active());
    EXPECT_EQ(list->get_position(), first);

    // Escape closes it, and the answer through it reaches the card's callback.
    list->send_key(0, true, true);
    EXPECT_FALSE(list->is_active());
    EXPECT_EQ(press_notice_button(), list);
    list->answer(true);
    EXPECT_EQ(answers, std::vector<std::string>{"Ned yes"});
    EXPECT_FALSE(list->is_active());
}

}  // namespace
}  // namespace pq
