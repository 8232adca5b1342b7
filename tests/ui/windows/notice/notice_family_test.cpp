// The question, message, waiting and death notices of slot 20: their frame
// and button rows, their answers to keys and buttons, how a new notice
// replaces the shown one, how they hold the game's input, and the shared
// saved place.
#include "notice_fixture.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "ui/framework/ui.h"
#include "ui/windows/notice/ui_death_notice.h"
#include "ui/windows/notice/ui_ok.h"
#include "ui/windows/notice/ui_wait_notice.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pq {
namespace {

using test::DrawnQuad;

// The answers a callback received, as "yes" and "no".
struct Answers {
    std::vector<std::string> got;
    std::function<void(bool)> record() {
        return [this](bool yes) { got.push_back(yes ? "yes" : "no"); };
    }
};

// A message notice that tells the button row it would give a text of any
// height, beside the one its own message gives.
class RowProbe : public UIOk {
public:
    using UIOk::UIOk;
    int16_t row() const { return button_row(); }
    int16_t row_for(int16_t text_height) const { return button_row_for(text_height); }
};

class NoticeFamily : public test::NoticeTest {
protected:
    // The single drawn picture of that name; a failure when there is not one.
    DrawnQuad only(const std::string& label) {
        const std::vector<DrawnQuad> quads = frame_named(label);
        EXPECT_EQ(quads.size(), 1u) << label;
        return quads.empty() ? DrawnQuad{} : quads.front();
    }
};

TEST_F(NoticeFamily, AOneLineMessageGetsAThirtyTwoPixelMiddle) {
    UIOk* ok = UI::get().emplace<UIOk>("Saved.", [](bool) {});
    ASSERT_NE(ok, nullptr);
    const DrawnQuad middle = only("c");
    EXPECT_EQ(middle.height(), 32);
    EXPECT_EQ(middle.top, 240 + TOP_H);
    // c_box, box and s_box follow it down; the message starts 14 below the top.
    EXPECT_EQ(only("c_box").top, middle.bottom);
    EXPECT_EQ(only("box").top, middle.bottom + C_BOX_H);
    EXPECT_EQ(only("s_box").top, middle.bottom + C_BOX_H + BOX_H);
    // The frame's "s" counts in the size but is never drawn.
    EXPECT_TRUE(frame_named("s").empty());
}

TEST_F(NoticeFamily, APlainTextUpToThirtyThreePixelsHighLowersTheOkButton) {
    // t 12 + text + c_box 8 + box 30 - 16, plus 15 for a plain text under 34.
    struct Case {
        int16_t text_height;
        int16_t row;
    };
    const Case cases[] = {{14, 14 + 34 + 15}, {33, 33 + 34 + 15}, {34, 34 + 34}, {42, 42 + 34}};
    RowProbe* probe = UI::get().emplace<RowProbe>("Done.", [](bool) {});
    ASSERT_NE(probe, nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(probe->row_for(c.text_height), c.row) << c.text_height;
    // Drawn: a line of text is 17 pixels high, two are 34.
    struct Drawn {
        const char* message;
        int16_t text_height;
    };
    for (const Drawn& d : {Drawn{"Done.", 17}, Drawn{"Done.\\nReally done.", 34}}) {
        SCOPED_TRACE(d.message);
        RowProbe* shown = UI::get().emplace<RowProbe>(d.message, [](bool) {});
        ASSERT_EQ(shown->get_text_height(), d.text_height);
        const DrawnQuad button = only("ok4");
        EXPECT_EQ(button.left_top(), Point<int16_t>(266 + 197, static_cast<int16_t>(240 + probe->row_for(d.text_height))));
    }
}

TEST_F(NoticeFamily, TheShiftedQuestionMovesBothButtons) {
    UI::get().emplace<UIYesNo>("Leave the party?", [](bool) {});
    const DrawnQuad ok = only("ok4");
    const DrawnQuad cancel = only("cancel4");
    EXPECT_EQ(ok.left, 266 + 156);
    EXPECT_EQ(cancel.left, 266 + 198);
    EXPECT_EQ(cancel.top, ok.top);

    UI::get().emplace<UIYesNo>("Leave the party?", [](bool) {}, Text::LEFT, -60, 14);
    const DrawnQuad shifted_ok = only("ok4");
    const DrawnQuad shifted_cancel = only("cancel4");
    EXPECT_EQ(shifted_ok.left_top(), ok.left_top() + Point<int16_t>(-60, 14));
    EXPECT_EQ(shifted_cancel.left_top(), cancel.left_top() + Point<int16_t>(-60, 14));
}

TEST_F(NoticeFamily, AMessageOverAQuestionNeverAnswersTheQuestion) {
    Answers question;
    Answers message;
    UIYesNo* yes_no = UI::get().emplace<UIYesNo>("Sell it?", question.record());
    UIOk* ok = UI::get().emplace<UIOk>("The shop is closed.", message.record());
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(yes_no->is_active());
    EXPECT_EQ(ok->get_position(), Point<int16_t>(266, 240));
    UI::get().update();
    key(GLFW_KEY_ENTER);
    EXPECT_EQ(message.got, std::vector<std::string>{"yes"});
    EXPECT_TRUE(question.got.empty());
    for (int i = 0; i < 3; ++i)
        UI::get().update();
    EXPECT_TRUE(question.got.empty());
}

TEST_F(NoticeFamily, KeysAnswerOnThePressOnly) {
    struct Case {
        bool question;
        int32_t key;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {false, GLFW_KEY_ESCAPE, {"no"}}, {false, GLFW_KEY_ENTER, {"yes"}}, {true, GLFW_KEY_ESCAPE, {"no"}},
        {true, GLFW_KEY_ENTER, {"yes"}},  {true, GLFW_KEY_A, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + (c.question ? " question" : " message"));
        Answers answers;
        UIElement* notice = c.question ? static_cast<UIElement*>(UI::get().emplace<UIYesNo>("?", answers.record()))
                                       : UI::get().emplace<UIOk>("!", answers.record());
        ASSERT_NE(notice, nullptr);
        // A key held down from before (its release only) answers nothing.
        UI::get().send_key(c.key, false);
        EXPECT_TRUE(answers.got.empty());
        key(c.key);
        EXPECT_EQ(answers.got, c.answers);
        EXPECT_EQ(notice->is_active(), c.answers.empty());
        UI::get().update();
    }
}

TEST_F(NoticeFamily, AClickOnTheMapReachesOnlyTheNotice) {
    // The window outlives this body (the fixture's teardown removes it), so
    // it logs into the fixture's log.
    test::EventLog& events = ui->events;
    game().emplace<test::TypedWindow<UIElement::ITEMINVENTORY>>(&events, Point<int16_t>(0, 0),
                                                                 Point<int16_t>(200, 200));
    Answers answers;
    UIYesNo* notice = UI::get().emplace<UIYesNo>("Quit?", answers.record());
    ASSERT_NE(notice, nullptr);
    events.clear();
    stage.clear();
    click({100, 100});
    click({900, 600});
    EXPECT_TRUE(stage.empty());
    for (const std::string& event : events)
        EXPECT_EQ(event.find("press"), std::string::npos) << event;
    EXPECT_TRUE(answers.got.empty());
    EXPECT_TRUE(notice->is_active());
    // Answered, it lets the map have the clicks again.
    key(GLFW_KEY_ESCAPE);
    click({900, 600});
    EXPECT_FALSE(stage.empty());
}

TEST_F(NoticeFamily, ADragMovesWhereTheNextNoticeOpens) {
    EXPECT_EQ(Configuration::get<PosNOTICE>().get_point(), Point<int16_t>(266, 240));
    UIOk* first = UI::get().emplace<UIOk>("Moved.", [](bool) {});
    ASSERT_EQ(first->get_position(), Point<int16_t>(266, 240));
    // Grabbed by its top strip, let go 100 to the right and 50 down.
    move({276, 245});
    UI::get().send_cursor(true);
    move({376, 295});
    UI::get().send_cursor(false);
    EXPECT_EQ(first->get_position(), Point<int16_t>(366, 290));
    EXPECT_EQ(Configuration::get<PosNOTICE>().get_point(), Point<int16_t>(366, 290));
    UIYesNo* next = UI::get().emplace<UIYesNo>("And now?", [](bool) {});
    EXPECT_EQ(next->get_position(), Point<int16_t>(366, 290));
}

TEST_F(NoticeFamily, AWaitingNoticeIgnoresEveryKeyUntilItsSlotIsRemoved) {
    UIWaitNotice* wait = UI::get().emplace<UIWaitNotice>("Waiting for the other player...");
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(frame_named("ok4").empty());
    EXPECT_TRUE(frame_named("cancel4").empty());
    for (int32_t k : {GLFW_KEY_ENTER, GLFW_KEY_ESCAPE, GLFW_KEY_SPACE, GLFW_KEY_A, GLFW_KEY_LEFT})
        key(k);
    click({300, 300});
    UI::get().update();
    ASSERT_EQ(UI::get().get_element<UIWaitNotice>(), wait);
    EXPECT_TRUE(wait->is_active());
    EXPECT_EQ(game().get_focused(), UIElement::NOTICE);

    UI::get().remove(UIElement::NOTICE);
    EXPECT_EQ(UI::get().get_element<UIWaitNotice>(), nullptr);
    UI::get().update();
    // The game has the keys again: Escape asks whether to quit.
    key(GLFW_KEY_ESCAPE);
    EXPECT_NE(UI::get().get_element<UIYesNo>(), nullptr);
}

TEST_F(NoticeFamily, ACallbackThatOpensANoticeLeavesItShown) {
    UIOk* next = nullptr;
    UIYesNo* question = UI::get().emplace<UIYesNo>(
        "Buy it?", [&next](bool) { next = UI::get().emplace<UIOk>("Bought.", [](bool) {}); });
    // OK by the mouse, then the same through Enter.
    click(inside(only("ok4")));
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(question->is_active());
    EXPECT_TRUE(next->is_active());
    UI::get().update();
    EXPECT_TRUE(next->is_active());
    EXPECT_EQ(game().get_focused(), UIElement::NOTICE);

    next = nullptr;
    UI::get().emplace<UIYesNo>("Buy it?", [&next](bool) { next = UI::get().emplace<UIOk>("Bought.", [](bool) {}); });
    key(GLFW_KEY_ENTER);
    ASSERT_NE(next, nullptr);
    UI::get().update();
    EXPECT_TRUE(next->is_active());
}

using DeathNotice = NoticeFamily;

TEST_F(DeathNotice, OkEnterAndEscapeAllAnswerTrue) {
    struct Case {
        const char* how;
        int32_t key;  // 0: the OK button
    };
    const Case cases[] = {{"OK", 0}, {"Enter", GLFW_KEY_ENTER}, {"Escape", GLFW_KEY_ESCAPE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Answers answers;
        UIDeathNotice* notice = UI::get().emplace<UIDeathNotice>("You died. Return to town?", answers.record());
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->get_position(), Point<int16_t>(266, 240));
        EXPECT_EQ(notice->get_dimension(), Point<int16_t>(250, 110));
        EXPECT_EQ(only("death frame").left_top(), Point<int16_t>(266, 240));
        UI::get().send_key(c.key == 0 ? GLFW_KEY_ENTER : c.key, false);
        EXPECT_TRUE(answers.got.empty());
        if (c.key == 0)
            click(inside(only("ok4")));
        else
            key(c.key);
        EXPECT_EQ(answers.got, std::vector<std::string>{"yes"});
        EXPECT_FALSE(notice->is_active());
        UI::get().update();
    }
}

}  // namespace
}  // namespace pq
