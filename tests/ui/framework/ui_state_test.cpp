/*
 * Checks the two states beside the game itself: the null state, which opens nothing, and the login
 * state, which ranks its windows by type number. Test windows log what reaches them, in lines such
 * as "w14 key 206 down", and many cases compare the whole log, so the order of calls counts as
 * much as their content. A focused window gets keys and cursor first; without one, the highest
 * active type gets the cursor. What the login state opens on its own comes from set_windows(), a
 * pair of functions for construction and for closing, kept outside the state and therefore emptied
 * after each case.
 */
#include "ui/framework/ui_state_login.h"
#include "ui/framework/ui_state_null.h"

#include "ui/framework/ui.h"

#include "../../support/ui_frame_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

using test::EventLog;
using test::TypedWindow;

using LoginWindow = TypedWindow<UIElement::LOGIN>;
using WorldSelect = TypedWindow<UIElement::WORLDSELECT>;
using CharSelect = TypedWindow<UIElement::CHARSELECT>;
using LoginWait = TypedWindow<UIElement::LOGINWAIT>;
using FocusedNotice = TypedWindow<UIElement::LOGINNOTICE, false, true>;
using ToggledCreation = TypedWindow<UIElement::CLASSCREATION, true, false>;

// Compares whole lines, so looking for "~w14" does not match "w14 inactive". Meant for cases where
// the other lines in the log do not matter.
bool contains(const EventLog& log, const std::string& line) {
    for (const std::string& l : log)
        if (l == line)
            return true;
    return false;
}

// The login state with no windows of the login flow installed.
class LoginStateTest : public ::testing::Test {
protected:
    // The functions are static and outlive the state. They capture the fixture and locals such as
    // a counter, which would dangle if the next case built a login state with them still in place.
    void TearDown() override { UIStateLogin::set_windows({}); }

    // A member and not a local of the case, so it is still there when the state goes out of scope
    // and its windows log their end.
    EventLog log;
};

// The null state; the log outlives every state a case builds.
class NullStateTest : public ::testing::Test {
protected:
    EventLog log;
};

TEST_F(NullStateTest, OpensNothingAndAnswersNothing) {
    UIStateNull state;
    // LOGIN is a valid type, but this state has no slot to offer and refuses it the way an invalid
    // one is refused.
    EXPECT_EQ(state.pre_add(UIElement::LOGIN, false, false).index, size_t{UIElement::NUM_TYPES});
    EXPECT_EQ(state.emplace<LoginWindow>(&log), nullptr);
    // No "~" line either, so emplace() did not build a window and throw it away; it stopped at the
    // refusal.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(state.get(UIElement::LOGIN), nullptr);
    EXPECT_EQ(state.get_front(Point<int16_t>(1, 1)), nullptr);
    EXPECT_EQ(state.get_front(std::vector<UIElement::Type>{UIElement::LOGIN}), nullptr);
    EXPECT_EQ(state.send_cursor(Cursor::CLICKING, {1, 1}), Cursor::IDLE);
}

TEST_F(LoginStateTest, ConstructionOpensTheLoginWindow) {
    // Set before the state is built, because the constructor runs the first function. The second,
    // null here, belongs to send_close().
    UIStateLogin::set_windows({[this](UIStateLogin& s) { s.emplace<LoginWindow>(&log); }, nullptr});
    UIStateLogin state;
    ASSERT_NE(state.get(UIElement::LOGIN), nullptr);
    EXPECT_TRUE(state.get(UIElement::LOGIN)->is_active());
    EXPECT_EQ(state.get_focused(), UIElement::NONE);
}

TEST_F(LoginStateTest, ReplacedWindowIsDeletedAtTheNextUpdateOnly) {
    UIStateLogin state;
    auto* first = state.emplace<WorldSelect>(&log);
    ASSERT_NE(first, nullptr);
    auto* second = state.emplace<WorldSelect>(&log);
    ASSERT_NE(second, first);
    EXPECT_EQ(state.get(UIElement::WORLDSELECT), second);
    // Reading the replaced window is allowed here, since it stays allocated until update(). After
    // that call the pointer is dead.
    EXPECT_FALSE(first->is_active());
    EXPECT_TRUE(log.empty());

    state.update();
    // The old one goes before any window is stepped; only the new one steps.
    EXPECT_EQ(log, (EventLog{"~w7", "w7 update"}));
}

// The game state would answer the second request by hiding the window. The login state ignores the
// wish to toggle and builds a new one, so asking twice still leaves a visible window.
TEST_F(LoginStateTest, ToggledRequestsAreNotToggledHere) {
    UIStateLogin state;
    auto* first = state.emplace<ToggledCreation>(&log);
    auto* second = state.emplace<ToggledCreation>(&log);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->is_active());
}

TEST_F(LoginStateTest, WindowMayRemoveItselfInsideItsOwnHandler) {
    UIStateLogin state;
    auto* notice = state.emplace<FocusedNotice>(&log);
    notice->on_key = [&state, notice, this] {
        state.remove(UIElement::LOGINNOTICE);
        // Still alive and usable while its handler runs.
        log.push_back(notice->name() + (notice->is_active() ? " active" : " inactive"));
    };
    state.send_key(KeyType::ACTION, KeyAction::RETURN, true, false);
    // 206 is the code of RETURN. The key line comes first because the window logs the key before
    // it runs its handler, and "inactive" shows that remove() switches the window off at once,
    // before it is deleted.
    EXPECT_EQ(log, (EventLog{"w14 key 206 down", "w14 inactive"}));
    EXPECT_EQ(state.get(UIElement::LOGINNOTICE), nullptr);
    EXPECT_EQ(state.get_focused(), UIElement::NONE);
    state.update();
    EXPECT_TRUE(contains(log, "~w14"));
}

// The two boxes lie far apart, so the cursor position alone would pick the other window; whatever
// reaches the notice does so through the focus.
TEST_F(LoginStateTest, FocusedWindowTakesKeysAndCursorUntilItIsHidden) {
    UIStateLogin state;
    auto* wait = state.emplace<LoginWait>(&log, Point<int16_t>(0, 0), Point<int16_t>(10, 10));
    auto* notice = state.emplace<FocusedNotice>(&log, Point<int16_t>(500, 500), Point<int16_t>(10, 10));
    EXPECT_EQ(state.get_focused(), UIElement::LOGINNOTICE);

    state.send_key(KeyType::ACTION, KeyAction::ESCAPE, true, true);
    EXPECT_EQ(state.send_cursor(Cursor::CLICKING, {1, 1}), Cursor::CANCLICK);
    // The press at 1,1 lies inside w10, yet w14 gets it, and w10 is told that the cursor has left.
    EXPECT_EQ(log, (EventLog{"w14 key 207 down esc", "w10 leave", "w14 press 1,1"}));

    // Hidden: the next event clears the focus and is dropped or returned.
    log.clear();
    // Hidden behind the state's back: the state still names it as focused until the next event
    // finds it inactive.
    notice->deactivate();
    // This one event is spent on clearing the focus. The state it was called with comes back
    // unchanged, and w10 hears nothing although it is under the cursor.
    EXPECT_EQ(state.send_cursor(Cursor::VSCROLL_HELD, {1, 1}), Cursor::VSCROLL_HELD);
    EXPECT_EQ(state.get_focused(), UIElement::NONE);
    EXPECT_TRUE(log.empty());
    notice->make_active();
    // Showing the window again does not give the focus back, and keys do not fall through to an
    // unfocused window, so this one is lost.
    state.send_key(KeyType::ACTION, KeyAction::RETURN, true, false);
    EXPECT_TRUE(log.empty());
    (void)wait;
}

TEST_F(LoginStateTest, WithoutFocusTheHighestActiveTypeTakesTheCursor) {
    UIStateLogin state;
    state.emplace<WorldSelect>(&log, Point<int16_t>(0, 0), Point<int16_t>(10, 10));
    auto* wait = state.emplace<LoginWait>(&log, Point<int16_t>(500, 500), Point<int16_t>(10, 10));
    // Far outside both windows: the highest type gets it anyway, as a press
    // for CLICKING and for a held slider alike.
    EXPECT_EQ(state.send_cursor(Cursor::CLICKING, {300, 300}), Cursor::CANCLICK);
    // 1,1 lies inside w7, but the higher type 10 is chosen before any position is looked at.
    EXPECT_EQ(state.send_cursor(Cursor::VSCROLL_HELD, {1, 1}), Cursor::CANCLICK);
    EXPECT_EQ(state.send_cursor(Cursor::IDLE, {2, 2}), Cursor::CANCLICK);
    // For each event the passed-over window first hears a leave, then the chosen one gets its
    // press or move.
    EXPECT_EQ(log, (EventLog{"w7 leave", "w10 press 300,300", "w7 leave", "w10 press 1,1", "w7 leave",
                             "w10 move 2,2"}));
    wait->deactivate();
    log.clear();
    state.send_scroll(1.0);
    // With type 10 hidden, the next lower active type, 7, takes over.
    EXPECT_EQ(log, EventLog{"w7 scroll"});
    state.get(UIElement::WORLDSELECT)->deactivate();
    // With both windows hidden nobody takes the press, and the answer falls back to IDLE.
    EXPECT_EQ(state.send_cursor(Cursor::CLICKING, {1, 1}), Cursor::IDLE);
}

TEST_F(LoginStateTest, FrontByListPrefersTheLastListedActiveWindow) {
    UIStateLogin state;
    state.emplace<WorldSelect>(&log);
    auto* wait = state.emplace<LoginWait>(&log);
    // CHARSELECT is listed but was not opened, so the search has to pass over an empty slot.
    const std::vector<UIElement::Type> list = {UIElement::WORLDSELECT, UIElement::CHARSELECT, UIElement::LOGINWAIT};
    EXPECT_EQ(state.get_front(list), wait);
    wait->deactivate();
    EXPECT_EQ(state.get_front(list), state.get(UIElement::WORLDSELECT));
}

// The boxes run from 0 to 100 and from 50 to 150. 60,60 lies in both and goes to the higher type;
// 10,10 lies in the lower one alone.
TEST_F(LoginStateTest, FrontByCursorWalksFromTheHighestType) {
    UIStateLogin state;
    auto* low = state.emplace<WorldSelect>(&log, Point<int16_t>(0, 0), Point<int16_t>(100, 100));
    auto* high = state.emplace<LoginWait>(&log, Point<int16_t>(50, 50), Point<int16_t>(100, 100));
    EXPECT_EQ(state.get_front(Point<int16_t>(60, 60)), high);
    EXPECT_EQ(state.get_front(Point<int16_t>(10, 10)), low);
    EXPECT_EQ(state.get_front(Point<int16_t>(400, 400)), nullptr);
}

TEST_F(LoginStateTest, DoubleClickGoesToCharacterSelectionEvenWhenHidden) {
    UIStateLogin state;
    // No character selection is open yet, so this double-click has nowhere to go and leaves no
    // line in the log.
    state.doubleclick({1, 1});
    auto* charselect = state.emplace<CharSelect>(&log);
    charselect->deactivate();
    state.doubleclick({1, 1});
    EXPECT_EQ(log, EventLog{"w9 doubleclick"});
}

TEST_F(LoginStateTest, ClosingQuitsFromTheLoginWindowElseAsksAgain) {
    using QuitConfirm = TypedWindow<UIElement::LOGINNOTICE, false, true>;
    int opened = 0;
    // Runs for a close request while no login window is open; the counter tells a second call from
    // a dialog that merely stayed open.
    UIStateLogin::set_windows({nullptr, [this, &opened](UIStateLogin& s) {
                                   ++opened;
                                   s.emplace<QuitConfirm>(&log);
                               }});
    UIStateLogin state;
    state.send_close();
    auto* first = state.get(UIElement::LOGINNOTICE);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(state.get_focused(), UIElement::LOGINNOTICE);
    state.send_close();
    EXPECT_EQ(opened, 2);
    // The dialog is replaced, not toggled: a second close request must not hide the question. The
    // old one may still be read below because no update() has run.
    EXPECT_NE(state.get(UIElement::LOGINNOTICE), first);
    EXPECT_FALSE(first->is_active());

    // UI is shared by the process. If it had already been told to quit, the last check would pass
    // without proving anything.
    ASSERT_TRUE(UI::get().not_quitted());
    state.emplace<LoginWindow>(&log);
    state.send_close();
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(UI::get().not_quitted());
}

TEST_F(LoginStateTest, TextTooltipFollowsItsParent) {
    UIStateLogin state;
    state.show_text(Tooltip::MINIMAP, "hint");
    EXPECT_EQ(state.get_tooltip(), &state.get_text_tooltip());
    EXPECT_EQ(state.get_tooltip_parent(), Tooltip::MINIMAP);

    // An empty text keeps the tooltip up with its last text.
    state.show_text(Tooltip::BUFFLIST, "");
    EXPECT_EQ(state.get_tooltip(), &state.get_text_tooltip());
    EXPECT_EQ(state.get_tooltip_parent(), Tooltip::MINIMAP);

    // Clearing works only for the parent that is showing the tooltip, so a window that loses the
    // cursor late cannot wipe the text of another.
    state.clear_tooltip(Tooltip::BUFFLIST);
    EXPECT_NE(state.get_tooltip(), nullptr);
    state.clear_tooltip(Tooltip::MINIMAP);
    EXPECT_EQ(state.get_tooltip(), nullptr);
    EXPECT_EQ(state.get_tooltip_parent(), Tooltip::NONE);
}

TEST_F(LoginStateTest, TypesOutsideTheSlotsAreRefused) {
    UIStateLogin state;
    EXPECT_EQ(state.pre_add(static_cast<UIElement::Type>(96), false, false).index, size_t{UIElement::NUM_TYPES});
    // Also asks for the focus, which a refused type must not get; the last check confirms it. The
    // negative value tests the lower end, since as an unsigned index it would be huge.
    EXPECT_EQ(state.pre_add(static_cast<UIElement::Type>(-1), false, true).index, size_t{UIElement::NUM_TYPES});
    EXPECT_EQ(state.get(static_cast<UIElement::Type>(200)), nullptr);
    state.remove(static_cast<UIElement::Type>(-5));
    EXPECT_EQ(state.get_focused(), UIElement::NONE);
}

}  // namespace
}  // namespace pq
