/*
 * Follows a question to the player from the static notify call to its answer. The call adds an
 * entry to the shared list and opens the toast stack if the current UI state can hold one; the
 * entry leaves when its toast is answered or when the status bar's updates have aged it out.
 * Further tests check which refusal text a reason and weapon select, how the chat bar spaces out
 * repeats, and how the card lays itself out with and without art. The list, the UI, the renderer
 * and the nx_ui node are global, so what one test sets there can reach the next.
 */
#include "ui/framework/notification_card.h"
#include "ui/framework/notifications.h"
#include "ui/framework/skill_refusal_message.h"

#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_null.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/hud/ui_toast_stack.h"

#include "nxwrite/nx_writer.h"

#include "../../support/nx_temp_dir.h"
#include "../../support/ui_frame_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

class NoticesTest : public ::testing::Test {
protected:
    // Members are constructed in this order and destroyed in reverse, so the directory object
    // exists for the whole life of the UI fixture.
    test::NxTempDir dir;
    test::UIFixture fx;
};

TEST_F(NoticesTest, NotifyOpensTheToastStackAndRaisesTheMark) {
    Notifications& list = Notifications::get();
    auto* bar = fx.state().put<UIStatusBar>();
    std::vector<std::string> answers;
    // The callback writes to a local vector by reference, so it may only run while this test's
    // frame is alive. The second notification has no callback and shows that such an entry is
    // listed and shown like the others.
    Notifications::notify("Buddy Invite", "Ana wants to be your buddy.",
                          [&](bool accepted) { answers.push_back(accepted ? "yes" : "no"); });
    Notifications::notify("Quest Ready", "Talk to Mara.", nullptr);

    auto* toasts = UI::get().get_element<UIToastStack>();
    ASSERT_NE(toasts, nullptr);
    ASSERT_EQ(toasts->get_toasts().size(), 2u);
    EXPECT_EQ(toasts->get_toasts().front().title, "Buddy Invite");
    EXPECT_TRUE(bar->has_notice_mark());
    EXPECT_EQ(list.get_entries().size(), 2u);

    // The card's answer is the notification's answer, once.
    toasts->answer_front(true);
    EXPECT_EQ(answers, std::vector<std::string>{"yes"});
    // "Quest Ready" is what remains, and it still keeps the mark on the bar.
    EXPECT_EQ(list.get_entries().size(), 1u);

    // The status bar ages the list and drops the mark once it is empty.
    for (int32_t step = 0; step < Notifications::lifetime_steps; ++step)
        bar->update();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(bar->has_notice_mark());
    // An answer after the entry expired calls nothing.
    toasts->answer_front(false);
    EXPECT_EQ(answers, std::vector<std::string>{"yes"});
}

TEST_F(NoticesTest, NotificationWaitsWhenNoToastStackCanOpen) {
    // The null state (before start-up) opens nothing.
    auto host = std::make_unique<test::RecordingHost>(fx.host);
    // The host must be replaced before change_state, so that the state built there comes from this
    // factory.
    host->game_state = [] { return std::make_unique<UIStateNull>(); };
    UI::get().set_host(std::move(host));
    UI::get().change_state(1);
    // The list is shared by the whole process, so the check counts from whatever it already holds.
    const size_t before = Notifications::get().get_entries().size();
    Notifications::notify("Party", "join?", nullptr);
    EXPECT_EQ(Notifications::get().get_entries().size(), before + 1);
    EXPECT_EQ(UI::get().get_element<UIToastStack>(), nullptr);
}

TEST_F(NoticesTest, RefusalMessages) {
    struct Case {
        int32_t reason;
        int32_t weapon;
        int32_t index;
    };
    // Reasons 1 to 3 and 5 map to a fixed index. Reason 4 depends on the weapon: 145 and 146 give
    // 4, 147 gives 6, and 149 or no match such as 0 gives 5. Reasons outside 1 to 5 give 0, which
    // stands for no message.
    const std::vector<Case> cases = {
        {1, 130, 1}, {2, 130, 2}, {3, 130, 3}, {4, 145, 4}, {4, 146, 4}, {4, 149, 5},
        {4, 0, 5},   {4, 147, 6}, {5, 145, 7}, {6, 130, 0}, {0, 130, 0}, {-1, 130, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkillRefusalMessage(c.reason, c.weapon).get_index(), c.index) << c.reason << " " << c.weapon;

    // Without a chat bar the message is dropped.
    SkillRefusalMessage(4, 149).show();
    auto* chat = fx.state().put<UIChatBar>(Point<int16_t>(0, 0));
    // After the welcome line.
    SkillRefusalMessage(4, 149).show();
    // Reason 6 has index 0 and adds no line, so the count below is the welcome line plus one
    // refusal.
    SkillRefusalMessage(6, 149).show();
    ASSERT_EQ(chat->get_lines().size(), 2u);
    EXPECT_EQ(chat->get_lines()[1].text, "You do not have enough bullets to use this attack.");
    EXPECT_EQ(chat->get_lines()[1].type, ChatLineType::ERROR);
    // The same message again waits for its pause of one second (125 steps
    // of 8 ms); other messages have pauses of their own.
    SkillRefusalMessage(4, 149).show();
    EXPECT_EQ(chat->get_lines().size(), 2u);
    for (int step = 0; step < 124; ++step)
        chat->update();
    // After 124 updates the pause is one step short, so the repeat is still held back. The update
    // further down is the 125th and lets it through.
    SkillRefusalMessage(4, 149).show();
    EXPECT_EQ(chat->get_lines().size(), 2u);
    SkillRefusalMessage(3, 149).show();
    EXPECT_EQ(chat->get_lines().size(), 3u);
    chat->update();
    SkillRefusalMessage(4, 149).show();
    ASSERT_EQ(chat->get_lines().size(), 4u);
    EXPECT_EQ(chat->get_lines()[3].text, "You do not have enough bullets to use this attack.");
    // The line just shown has started a new pause.
    SkillRefusalMessage(4, 149).show();
    EXPECT_EQ(chat->get_lines().size(), 4u);
}

TEST_F(NoticesTest, CardWithoutArtHasItsDefaultSize) {
    const NotificationCard card;
    EXPECT_EQ(card.get_size(), Point<int16_t>(218, 66));
    // Without an icon only the fixed 18 pixels come off the width: 218 - 18 = 200.
    EXPECT_EQ(card.text_width(), 200);
}

TEST_F(NoticesTest, CardLaysOutAroundItsIcon) {
    NxWriter writer;
    auto& fade = writer.root()["UIWindow.img"]["FadeYesNo"];
    fade["icon0"] = NxPixels::solid(30, 30, 0, 0, 255);
    fade["BtOK"]["normal"]["0"] = NxPixels::solid(12, 12, 0, 255, 0);
    writer.save("UI.nx");
    // The cards below are built after this assignment, so they find the art just saved.
    nx_ui = nx_add_file("UI.nx");

    const NotificationCard card;
    EXPECT_EQ(card.get_size(), Point<int16_t>(218, 66));
    EXPECT_EQ(card.text_width(), 218 - 30 - 18);
    const auto ok = card.make_ok_button();
    const auto cancel = card.make_cancel_button();
    EXPECT_EQ(ok->get_position(), Point<int16_t>(202, 6));
    // The cancel button has no art in this file, yet it still gets its place, 14 pixels below the
    // OK button.
    EXPECT_EQ(cancel->get_position(), Point<int16_t>(202, 20));

    // The icon fades with the card; the texts stay opaque.
    GraphicsGL::get().begin_frame();
    card.draw({100, 50}, "Title", "Text", 0.25f);
    const auto& quads = GraphicsGL::get().quads();
    ASSERT_GT(quads.size(), 2u);
    // The icon is the first quad and stands 6 pixels in from the card's corner on both axes: 100 +
    // 6 and 50 + 6.
    EXPECT_EQ(quads[0].vertices[0].x, 106);
    EXPECT_EQ(quads[0].vertices[0].y, 56);
    EXPECT_FLOAT_EQ(quads[0].vertices[0].a, 0.25f);
    EXPECT_FLOAT_EQ(quads.back().vertices[0].a, 1.0f);
    EXPECT_GE(quads[1].vertices[0].x, 100 + 30 + 12);
    // Clears the global node again, so that a later test expecting a card without art does not
    // pick up this file.
    nx_ui = NxNode();
}

}  // namespace
}  // namespace pq
