// The notices, the quit question and the waiting box of the login screens.
#include "login_window_fixture.h"

#include "app/core/constants.h"
#include "data/nx/nx_files.h"
#include "net/session.h"
#include "ui/widgets/key_mapping.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/login_layout.h"
#include "ui/windows/login/ui_login_notice.h"
#include "ui/windows/login/ui_login_wait.h"
#include "ui/windows/login/ui_quit_confirm.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace pq {
namespace {

using test::DrawnQuad;

class LoginNoticeTest : public test::LoginWindowTest {
protected:
    void SetUp() override {
        LoginWindowTest::SetUp();
        // A login state without its login window: the notices alone.
        UIStateLogin::set_windows({});
        open_login_state();
        const NxNode notice = nx_ui["Login.img"]["Notice"];
        // Draw once so the pictures are in the atlas, then name them.
        for (int bg : {0, 1})
            UI::get().emplace<UILoginNotice>(bg == 0 ? 17 : 16);
        UI::get().emplace<UILoginNotice>(13);
        UI::get().emplace<UIQuitConfirm>();
        for (int id : {3, 5, 13, 16, 17, 20, 53}) {
            UI::get().emplace<UILoginNotice>(static_cast<uint16_t>(id));
            draw_frame();
            name(notice["text"][std::to_string(id)], "text" + std::to_string(id));
        }
        name(notice["backgrnd"]["0"], "bg0");
        name(notice["backgrnd"]["1"], "bg1");
        name(notice["BtYes"]["normal"]["0"], "yes");
        name(notice["BtNo"]["normal"]["0"], "no");
        UI::get().emplace<UILoginWait>();
        draw_frame();
        name(notice["Loading"]["backgrnd"], "loading");
        name(notice["Loading"]["circle"]["0"], "circle0");
        name(notice["BtCancel"]["normal"]["0"], "cancel");
        UI::get().remove(UIElement::LOGINWAIT);
        UI::get().remove(UIElement::LOGINNOTICE);
        UI::get().update();
    }

    // A notice whose actions count their runs.
    UILoginNotice* open_counted(uint16_t id) {
        return UI::get().emplace<UILoginNotice>(id, [this] { ++yes; }, [this] { ++no; });
    }

    int yes = 0;
    int no = 0;
};

struct NoticeLook {
    uint16_t id;
    const char* background;
    std::vector<std::pair<std::string, Point<int16_t>>> buttons;  // at their place in the notice
};

void PrintTo(const NoticeLook& look, std::ostream* out) {
    *out << "notice " << look.id;
}

class NoticeLayout : public LoginNoticeTest, public ::testing::WithParamInterface<NoticeLook> {};

TEST_P(NoticeLayout, DrawsItsBackgroundMessageAndButtonsAtTheLayoutPoint) {
    const NoticeLook& look = GetParam();
    UI::get().emplace<UILoginNotice>(look.id);
    const Point<int16_t> corner(275 + LAYOUT_X, 209 + LAYOUT_Y);

    std::vector<std::pair<std::string, Point<int16_t>>> expected = {
        {look.background, corner}, {"text" + std::to_string(look.id), corner + Point<int16_t>(17, 13)}};
    for (const auto& [button, at] : look.buttons)
        expected.emplace_back(button, corner + at);
    std::vector<std::pair<std::string, Point<int16_t>>> drawn;
    for (const DrawnQuad& quad : draw_frame())
        drawn.emplace_back(quad.name, quad.left_top());
    EXPECT_EQ(drawn, expected);

    const Point<int16_t> size = std::string(look.background) == "bg1" ? Point<int16_t>(260, 150)
                                                                      : Point<int16_t>(250, 140);
    EXPECT_EQ(window(UIElement::LOGINNOTICE)->get_dimension(), size);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, NoticeLayout,
    ::testing::Values(NoticeLook{13, "bg0", {{"yes", {70, 106}}, {"no", {130, 106}}}},
                      NoticeLook{5, "bg1", {{"yes", {100, 106}}}}, NoticeLook{16, "bg1", {{"yes", {100, 106}}}},
                      NoticeLook{17, "bg0", {{"yes", {100, 106}}}}, NoticeLook{20, "bg0", {{"yes", {100, 106}}}},
                      NoticeLook{3, "bg0", {{"yes", {100, 106}}}}),
    [](const ::testing::TestParamInfo<NoticeLook>& info) { return "Notice" + std::to_string(info.param.id); });

TEST_F(LoginNoticeTest, AMessageWithoutPictureShowsTheParchmentAndItsButton) {
    UI::get().emplace<UILoginNotice>(77);
    EXPECT_EQ(frame_names(), (std::vector<std::string>{"bg0", "yes"}));
}

struct KeyCase {
    const char* name;
    uint16_t id;
    int32_t action;
    bool escape;
    bool pressed;
    int yes;
    int no;
    bool closes;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class NoticeKeys : public LoginNoticeTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(NoticeKeys, AnswerWithTheirActionAndClose) {
    const KeyCase& c = GetParam();
    UILoginNotice* notice = open_counted(c.id);
    notice->send_key(c.action, c.pressed, c.escape);
    EXPECT_EQ(yes, c.yes);
    EXPECT_EQ(no, c.no);
    EXPECT_EQ(notice->is_active(), !c.closes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoticeKeys,
    ::testing::Values(KeyCase{"EscapeOnTheQuestionSaysNo", 13, KeyAction::ESCAPE, true, true, 0, 1, true},
                      KeyCase{"EscapeElsewhereSaysYes", 17, KeyAction::ESCAPE, true, true, 1, 0, true},
                      KeyCase{"ReturnOnTheQuestionSaysYes", 13, KeyAction::RETURN, false, true, 1, 0, true},
                      KeyCase{"ReturnSaysYes", 20, KeyAction::RETURN, false, true, 1, 0, true},
                      KeyCase{"ReleaseDoesNothing", 20, KeyAction::RETURN, false, false, 0, 0, false},
                      KeyCase{"OtherKeysDoNothing", 13, KeyAction::TAB, false, true, 0, 0, false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(LoginNoticeTest, ButtonsRunTheirActionCloseAndGoBackToNormal) {
    UILoginNotice* question = open_counted(13);
    EXPECT_EQ(question->button_pressed(UILoginNotice::BT_NO), Button::NORMAL);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(question->is_active());

    UILoginNotice* notice = open_counted(20);
    EXPECT_EQ(notice->button_pressed(UILoginNotice::BT_YES), Button::NORMAL);
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(notice->is_active());
}

TEST_F(LoginNoticeTest, NoticesWithoutActionsCloseQuietly) {
    UILoginNotice* notice = UI::get().emplace<UILoginNotice>(13);
    notice->send_key(KeyAction::ESCAPE, true, true);
    EXPECT_FALSE(notice->is_active());
}

TEST_F(LoginNoticeTest, TheNoticeTakesTheKeysRoutedByTheLoginState) {
    open_counted(20);
    press(GLFW_KEY_ESCAPE);
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(window(UIElement::LOGINNOTICE)->is_active());
}

TEST(LoginLayoutOffset, CentresTheDesignRoundingTowardZero) {
    struct Case {
        int16_t width;
        int16_t height;
        Point<int16_t> offset;
    };
    for (const Case& c : {Case{1366, 768, {283, 84}}, Case{1280, 720, {240, 60}}, Case{801, 601, {0, 0}},
                          Case{799, 599, {0, 0}}, Case{640, 480, {-80, -60}}}) {
        Constants::get().set_viewwidth(c.width);
        Constants::get().set_viewheight(c.height);
        ASSERT_TRUE(Constants::get().set_uiscale(1.0f));
        EXPECT_EQ(login_layout_offset(), c.offset) << c.width << "x" << c.height;
    }
}

TEST_F(LoginNoticeTest, OnA1366By768ScreenANoticeSitsAt558And293) {
    Constants::get().set_viewwidth(1366);
    Constants::get().set_viewheight(768);
    ASSERT_TRUE(Constants::get().set_uiscale(1.0f));
    UI::get().emplace<UILoginNotice>(20);
    EXPECT_EQ(window(UIElement::LOGINNOTICE)->get_position(), Point<int16_t>(558, 293));
}

// The quit question.

TEST_F(LoginNoticeTest, QuitQuestionLooksLikeTheQuestionNotice) {
    UI::get().emplace<UIQuitConfirm>();
    const Point<int16_t> corner(275 + LAYOUT_X, 209 + LAYOUT_Y);
    std::vector<std::pair<std::string, Point<int16_t>>> drawn;
    for (const DrawnQuad& quad : draw_frame())
        drawn.emplace_back(quad.name, quad.left_top());
    EXPECT_EQ(drawn, (std::vector<std::pair<std::string, Point<int16_t>>>{
                         {"bg0", corner},
                         {"text53", corner + Point<int16_t>(17, 13)},
                         {"yes", corner + Point<int16_t>(70, 106)},
                         {"no", corner + Point<int16_t>(130, 106)}}));
}

TEST_F(LoginNoticeTest, QuitQuestionEnterEndsTheProgram) {
    UIQuitConfirm* quit = UI::get().emplace<UIQuitConfirm>();
    quit->send_key(KeyAction::RETURN, false, false);
    EXPECT_TRUE(UI::get().not_quitted());
    press(GLFW_KEY_ENTER);
    EXPECT_FALSE(UI::get().not_quitted());
    EXPECT_FALSE(quit->is_active());
}

TEST_F(LoginNoticeTest, QuitQuestionEscapeOnlyCloses) {
    UIQuitConfirm* quit = UI::get().emplace<UIQuitConfirm>();
    press(GLFW_KEY_ESCAPE);
    EXPECT_TRUE(UI::get().not_quitted());
    EXPECT_FALSE(quit->is_active());
}

TEST_F(LoginNoticeTest, QuitQuestionButtons) {
    UIQuitConfirm* quit = UI::get().emplace<UIQuitConfirm>();
    EXPECT_EQ(quit->button_pressed(UIQuitConfirm::BT_NO), Button::PRESSED);
    EXPECT_TRUE(UI::get().not_quitted());
    EXPECT_FALSE(quit->is_active());

    quit = UI::get().emplace<UIQuitConfirm>();
    EXPECT_EQ(quit->button_pressed(UIQuitConfirm::BT_YES), Button::PRESSED);
    EXPECT_FALSE(UI::get().not_quitted());
}

TEST_F(LoginNoticeTest, QuitQuestionReplacesAShownNotice) {
    UILoginNotice* notice = open_counted(20);
    UIQuitConfirm* quit = UI::get().emplace<UIQuitConfirm>();
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(window(UIElement::LOGINNOTICE), quit);
    EXPECT_FALSE(notice->is_active());
    // Enter now reaches the question, not the notice.
    press(GLFW_KEY_ENTER);
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(UI::get().not_quitted());
}

// The waiting box.

TEST_F(LoginNoticeTest, WaitingBoxDrawsItsCircleAndCancelButton) {
    UI::get().emplace<UILoginWait>();
    const Point<int16_t> corner(270 + LAYOUT_X, 230 + LAYOUT_Y);
    std::vector<std::pair<std::string, Point<int16_t>>> drawn;
    for (const DrawnQuad& quad : draw_frame())
        drawn.emplace_back(quad.name, quad.left_top());
    EXPECT_EQ(drawn, (std::vector<std::pair<std::string, Point<int16_t>>>{
                         {"loading", corner},
                         {"circle0", corner + Point<int16_t>(130, 70)},
                         {"cancel", corner + Point<int16_t>(100, 106)}}));
    EXPECT_EQ(window(UIElement::LOGINWAIT)->get_dimension(), Point<int16_t>(240, 130));
}

TEST_F(LoginNoticeTest, WaitingBoxCircleTurnsWithTheUpdates) {
    UI::get().emplace<UILoginWait>();
    for (int step = 0; step < 13; ++step)
        UI::get().update();
    const std::vector<std::string> names = frame_names();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[1], "?") << "the circle's second frame";
}

TEST_F(LoginNoticeTest, WaitingBoxIgnoresKeys) {
    int runs = 0;
    UILoginWait* wait = UI::get().emplace<UILoginWait>([&runs] { ++runs; });
    press(GLFW_KEY_ESCAPE);
    press(GLFW_KEY_ENTER);
    EXPECT_TRUE(wait->is_active());
    EXPECT_EQ(runs, 0);
}

TEST_F(LoginNoticeTest, CancelReconnectsClosesThenRunsTheAction) {
    int runs = 0;
    bool closed_first = false;
    UILoginWait* wait = nullptr;
    wait = UI::get().emplace<UILoginWait>([&] {
        ++runs;
        closed_first = !wait->is_active();
    });
    const size_t connects = Session::get().connect_count();
    EXPECT_EQ(wait->button_pressed(UILoginWait::BT_CANCEL), Button::NORMAL);
    EXPECT_EQ(Session::get().connect_count(), connects + 1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(closed_first);
}

TEST_F(LoginNoticeTest, WaitingBoxHandsOnACopyOfItsAction) {
    int runs = 0;
    UILoginWait* wait = UI::get().emplace<UILoginWait>([&runs] { ++runs; });
    const std::function<void()> action = wait->get_action();
    UI::get().remove(UIElement::LOGINWAIT);
    UI::get().update();
    ASSERT_TRUE(action);
    action();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(UILoginWait().get_action()) << "no action without an argument";
}

}  // namespace
}  // namespace pq
