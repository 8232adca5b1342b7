/*
 * Checks where the UI sends keys, characters, cursor events and focus changes: to the current
 * state, a window, the focused text field or the host. Recording windows and states append a line
 * to one shared event log, while the host keeps stage keys, clipboard and volumes. Tests mostly
 * compare the whole log, so an extra delivery or a wrong order fails as well as a lost one. Text
 * fields become the UI's focused field through their own state, and the later tests check that the
 * UI drops its pointer when such a field is destroyed, moved or replaced with its window.
 */
#include "ui/framework/ui.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "ui/framework/textfield.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_status_bar.h"

#include "../../support/app_temp_dir.h"
#include "../../support/ui_frame_fixture.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

using test::EventLog;
using test::TestWindow;
using test::TypedWindow;

// A chat bar that also records the keys it gets.
class LoggingChatBar : public UIChatBar {
public:
    // The log is borrowed from the fixture, and the bar does not own it.
    explicit LoggingChatBar(EventLog* log) : UIChatBar({0, 0}), log_(log) {}
    // Logs first and then runs the real handler, so opening and typing still work. The keycode is
    // the mapped action, not the GLFW key: Enter arrives as 206, while Escape arrives as 0 with
    // the escape flag set.
    void send_key(int32_t keycode, bool pressed, bool escape) override {
        log_->push_back("chatbar key " + std::to_string(keycode) + (pressed ? " down" : " up") + (escape ? " esc" : ""));
        UIChatBar::send_key(keycode, pressed, escape);
    }

private:
    EventLog* log_;
};

class LoggingStatusBar : public UIStatusBar {
public:
    explicit LoggingStatusBar(EventLog* log) : log_(log) {}
    // Does not call the base handler, so a logged key cannot change the menu state that the test
    // set up.
    void send_key(int32_t keycode, bool, bool) override { log_->push_back("statusbar key " + std::to_string(keycode)); }

private:
    EventLog* log_;
};

// A window that owns a text field at (0, 0)..(200, 20) of the window.
class FieldWindow : public UIElement {
public:
    static constexpr Type TYPE = NOTICE;
    // False makes a second emplace() of this class replace the window instead of hiding it, which
    // the replacement tests depend on.
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    FieldWindow() : UIElement({0, 0}, {200, 100}) {
        // The rectangle takes its x range first and then its y range: 0 to 200 across, 0 to 20
        // down.
        field = Textfield(Text::REGULAR_12, Text::LEFT, Text::BLACK, Rectangle<int16_t>(0, 200, 0, 20), 20);
    }
    Type get_type() const override { return TYPE; }
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override {
        // The cursor is passed on unshifted, which works because the window sits at (0, 0), where
        // screen and window coordinates agree.
        return field.send_cursor(cursor, clicked);
    }

    Textfield field;
};

// A state whose presses run a step of the test, as a window's button would.
class PressingState : public test::RecordingState {
public:
    using RecordingState::RecordingState;
    Cursor::State send_cursor(Cursor::State state, Point<int16_t> cursor) override {
        // An empty std::function throws when called, so it is tested first. The step runs inside
        // the UI's handling of the press, before that call returns to the UI.
        if (state == Cursor::CLICKING && on_press)
            on_press();
        return RecordingState::send_cursor(state, cursor);
    }

    std::function<void()> on_press;
};

class RoutingTest : public ::testing::Test {
protected:
    void press(int32_t key) { fx.ui().send_key(key, true); }
    void release(int32_t key) { fx.ui().send_key(key, false); }
    void tap(int32_t key) {
        press(key);
        release(key);
    }
    template <UIElement::Type T>
    TestWindow* open(bool active = true) {
        // Puts the window straight into the state, without the toggling and replacing of
        // emplace(). The state owns it, and the test holds a plain pointer.
        auto* w = fx.state().put<TypedWindow<T>>(&fx.events);
        if (!active)
            w->deactivate();
        return w;
    }
    // A free field, focused as a click would.
    std::unique_ptr<Textfield> focused_field() {
        // The UI remembers the field by address. On the heap that address stays the same when the
        // unique_ptr is handed on, whereas moving a field itself drops the focus.
        auto field =
            std::make_unique<Textfield>(Text::REGULAR_12, Text::LEFT, Text::BLACK, Rectangle<int16_t>(0, 300, 0, 20), 0);
        field->set_state(Textfield::FOCUSED);
        return field;
    }

    // Declared before fx, so the directory exists when the UI fixture is built and is cleaned up
    // after the fixture is destroyed.
    test::AppTempDir dir;
    test::UIFixture fx;
};

TEST_F(RoutingTest, ReleaseOfAMappedKeyReachesTheMapOnce) {
    tap(GLFW_KEY_Z);
    tap(GLFW_KEY_X);
    // Z is mapped to action 50 of type 5, and its release is noted as type:action:up. X has no
    // mapping, so the state sees it as key 0 of type 0 and the stage gets nothing.
    EXPECT_EQ(fx.host.stage_keys, std::vector<std::string>{"5:50:up"});
    EXPECT_EQ(fx.events, (EventLog{"state key 50 down type 5", "state key 50 up type 5", "state key 0 down type 0",
                                   "state key 0 up type 0"}));

    // Also while a text field takes the keys.
    auto field = focused_field();
    fx.host.stage_keys.clear();
    // Control is mapped to action 52 and produces no text, but its release still has to pass the
    // focused field to reach the stage.
    tap(GLFW_KEY_LEFT_CONTROL);
    EXPECT_EQ(fx.host.stage_keys, std::vector<std::string>{"5:52:up"});
}

TEST_F(RoutingTest, PriorityWindowsTakeTheKeyInOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<UIElement::Type, bool>> windows;  // type, active
        int32_t key;
        std::string receiver;
    };
    // Receivers read as "w" plus the window's type number. Several rows open the losing window
    // first, such as REPORT before SHOP, so the result cannot come from opening order. Some
    // windows take certain keys only: WORLDMAP takes Escape but leaves the Up arrow to SHOP, and
    // WORLDSELECT takes Escape and Tab but leaves letters to the state.
    const std::vector<Case> cases = {
        {"npc talk first", {{UIElement::NPCTALK, true}, {UIElement::SHOP, true}}, GLFW_KEY_ESCAPE, "w21 key 0 down esc"},
        {"hidden npc talk skipped", {{UIElement::NPCTALK, false}, {UIElement::SHOP, true}}, GLFW_KEY_A, "w22 key 0 down"},
        {"channel", {{UIElement::CHANNEL, true}, {UIElement::SHOP, true}}, GLFW_KEY_UP, "w31 key 202 down"},
        {"world map on escape", {{UIElement::WORLDMAP, true}, {UIElement::SHOP, true}}, GLFW_KEY_ESCAPE, "w28 key 0 down esc"},
        {"world map not on other keys", {{UIElement::WORLDMAP, true}, {UIElement::SHOP, true}}, GLFW_KEY_UP, "w22 key 202 down"},
        {"options", {{UIElement::OPTIONMENU, true}, {UIElement::SHOP, true}}, GLFW_KEY_A, "w37 key 0 down"},
        {"shop before report", {{UIElement::REPORT, true}, {UIElement::SHOP, true}}, GLFW_KEY_A, "w22 key 0 down"},
        {"joypad before rank", {{UIElement::CHATRANK, true}, {UIElement::JOYPAD, true}}, GLFW_KEY_A, "w34 key 0 down"},
        {"quit before whisper", {{UIElement::WHISPER, true}, {UIElement::QUIT, true}}, GLFW_KEY_A, "w38 key 0 down"},
        {"report alone", {{UIElement::REPORT, true}}, GLFW_KEY_A, "w69 key 0 down"},
        {"escape list", {{UIElement::WORLDSELECT, true}, {UIElement::ITEMINVENTORY, true}}, GLFW_KEY_ESCAPE, "w24 key 0 down esc"},
        {"tab list", {{UIElement::WORLDSELECT, true}, {UIElement::ITEMINVENTORY, true}}, GLFW_KEY_TAB, "w24 key 205 down"},
        {"enter list", {{UIElement::NOTICE, true}, {UIElement::ITEMINVENTORY, true}}, GLFW_KEY_ENTER, "w20 key 206 down"},
        {"arrows keep the seven", {{UIElement::LOGINWAIT, true}, {UIElement::NOTICE, true}}, GLFW_KEY_LEFT, "w10 key 200 down"},
        {"letters skip the lists", {{UIElement::WORLDSELECT, true}}, GLFW_KEY_A, "state key 0 down type 0"},
        {"nothing open", {}, GLFW_KEY_ESCAPE, "state key 0 down esc type 0"},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each row keeps windows and log lines of earlier rows out of the
        // comparison.
        test::UIFixture local;
        for (const auto& [type, active] : c.windows) {
            // The type is a run-time value here, so the open<T>() helper, which needs it at
            // compile time, cannot be used.
            auto* w = local.state().put<TestWindow>(type, &local.events);
            if (!active)
                w->deactivate();
        }
        local.ui().send_key(c.key, true);
        EXPECT_EQ(local.events, EventLog{c.receiver}) << c.name;
    }
}

TEST_F(RoutingTest, ChannelLetsItsOwnToggleThrough) {
    fx.ui().get_keyboard().assign(18, 4, 25);  // E opens the channel window
    // An open channel window ranks ahead of the state for other keys. If it also took the key
    // mapped to its own action, that key could open the window but not close it.
    open<UIElement::CHANNEL>();
    press(GLFW_KEY_E);
    EXPECT_EQ(fx.events, EventLog{"state key 25 down type 4"});
}

TEST_F(RoutingTest, OpenStatusBarMenuTakesKeysEvenWhenHidden) {
    auto* bar = fx.state().put<LoggingStatusBar>(&fx.events);
    press(GLFW_KEY_A);
    bar->toggle_menu();
    // Hiding the bar does not close its menu, so the next key still goes there. The NPC talk
    // window opened afterwards ranks above it.
    bar->deactivate();
    press(GLFW_KEY_A);
    open<UIElement::NPCTALK>();
    press(GLFW_KEY_A);
    EXPECT_EQ(fx.events, (EventLog{"state key 0 down type 0", "statusbar key 0", "w21 key 0 down"}));
}

TEST_F(RoutingTest, EscapeAndEnterWithTheChatBar) {
    auto* chat = fx.state().put<LoggingChatBar>(&fx.events);
    chat->set_input_active(true);
    // The focused input line takes the first Escape; the open box the next.
    press(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(chat->is_input_active());
    press(GLFW_KEY_ESCAPE);
    // Toggling must leave the box closed, which also shows that the Escape before it reached the
    // bar without closing the box.
    chat->toggle_open();
    ASSERT_FALSE(chat->is_open());
    press(GLFW_KEY_ESCAPE);
    // Enter goes to the chat bar, open or not, and starts typing.
    press(GLFW_KEY_ENTER);
    press(GLFW_KEY_A);
    // Typing focuses the bar's input line, which takes the typed letter.
    EXPECT_EQ(fx.events, (EventLog{"chatbar key 0 down esc", "state key 0 down esc type 0", "chatbar key 206 down"}));
    EXPECT_TRUE(chat->is_input_active());
    EXPECT_TRUE(chat->is_open());
}

TEST_F(RoutingTest, FocusedFieldTakesEditingKeysAndNothingElseGetsThem) {
    std::vector<std::string> field_calls;
    auto field = focused_field();
    field->change_text("ab");
    field->set_enter_callback([&](std::string text) { field_calls.push_back("enter " + text); });
    field->set_key_callback(KeyAction::ESCAPE, [&] { field_calls.push_back("escape"); });
    field->set_key_callback(KeyAction::TAB, [&] { field_calls.push_back("tab"); });
    // Opened as a possible receiver: without the focused field it would log these keys, so the
    // empty log below means something.
    open<UIElement::SHOP>();
    ASSERT_EQ(fx.ui().get_focused_textfield(), field.get());

    // Letter, digit and space keys insert nothing by themselves, because text arrives through
    // send_char(). F1 has no use in the field and is still kept from the window. Enter passes on
    // "ab" and leaves the text in place for the keys after it.
    for (int32_t key : {GLFW_KEY_A, GLFW_KEY_1, GLFW_KEY_SPACE, GLFW_KEY_ESCAPE, GLFW_KEY_ENTER, GLFW_KEY_TAB,
                        GLFW_KEY_LEFT, GLFW_KEY_BACKSPACE, GLFW_KEY_F1})
        tap(key);
    EXPECT_TRUE(fx.events.empty());
    EXPECT_EQ(field_calls, (std::vector<std::string>{"escape", "enter ab", "tab"}));
    // LEFT then BACK removed the "a".
    EXPECT_EQ(field->get_text(), "b");

    // Space and letters arrive as characters.
    fx.ui().send_char(' ');
    fx.ui().send_char('c');
    EXPECT_EQ(field->get_text(), " cb");
}

TEST_F(RoutingTest, KeyReleasedWhileTypingIsNoLongerHeld) {
    // Z goes down before a field takes the keys and comes up while typing.
    press(GLFW_KEY_Z);
    auto field = focused_field();
    release(GLFW_KEY_Z);
    EXPECT_FALSE(fx.ui().is_action_key_down(KeyAction::PICKUP));
    // So losing focus does not release it a second time.
    fx.ui().focus(false);
    EXPECT_EQ(fx.host.stage_keys, std::vector<std::string>{"5:50:up"});
}

TEST_F(RoutingTest, CharacterOfTheKeyThatFocusedAFieldIsDropped) {
    std::unique_ptr<Textfield> field;
    auto* opener = open<UIElement::SHOP>();
    // Focuses the field in the middle of a key press. GLFW reports a key and its character as
    // separate events, so the "a" of the same stroke would otherwise end up in the new field.
    opener->on_key = [&] { field = focused_field(); };
    press(GLFW_KEY_A);
    ASSERT_NE(field, nullptr);
    fx.ui().send_char('a');
    fx.ui().send_char('b');
    // Control characters are dropped without using up the skip.
    press(GLFW_KEY_C);
    fx.ui().send_char('\t');
    fx.ui().send_char(127);
    fx.ui().send_char('c');
    EXPECT_EQ(field->get_text(), "bc");
}

TEST_F(RoutingTest, ControlCCopiesTheChatSelectionBeforeTheField) {
    // A selection dragged over the newest log line from its start to past its end.
    auto* chat = fx.state().put<LoggingChatBar>(&fx.events);
    auto field = focused_field();
    field->change_text("field text");
    chat->set_open(true);
    chat->add_line("log line", ChatLineType::NORMAL);
    const Point<int16_t> newest(0, static_cast<int16_t>(chat->get_position().y() - 88 + 8));
    // Sent to the bar directly. Through the UI, a press away from the focused field would unfocus
    // it.
    chat->send_cursor(true, newest);
    chat->send_cursor(true, {500, newest.y()});
    chat->send_cursor(false, {500, newest.y()});

    // Control is not released again in this test, so the C, V and Backspace presses below all
    // count as combinations with it.
    press(GLFW_KEY_LEFT_CONTROL);
    press(GLFW_KEY_C);
    release(GLFW_KEY_C);
    EXPECT_EQ(fx.host.clipboard, "log line");

    // Nothing selected in the log: the field copies its whole text. A new
    // bar starts with its input line disabled, which takes the focus from
    // the field, so the field is focused again.
    fx.state().put<LoggingChatBar>(&fx.events);
    field->set_state(Textfield::FOCUSED);
    press(GLFW_KEY_C);
    EXPECT_EQ(fx.host.clipboard, "field text");

    // A two-byte UTF-8 character followed by "!". Pasting must keep both bytes together and in
    // order. The "!" is no hex digit, so it ends the escape before it.
    fx.host.clipboard = "\xC3\xA9!";
    press(GLFW_KEY_V);
    EXPECT_EQ(field->get_text(), "field text\xC3\xA9!");
    // Other keys with Control do nothing in the field.
    press(GLFW_KEY_BACKSPACE);
    EXPECT_EQ(field->get_text(), "field text\xC3\xA9!");
    EXPECT_TRUE(fx.events.empty());
}

TEST_F(RoutingTest, InterceptorTakesTheClipboardKeys) {
    int intercepted = 0;
    auto field = focused_field();
    field->change_text("secret");
    field->set_char_interceptor([&] { ++intercepted; });
    fx.host.clipboard = "before";
    // The right Control key counts as well as the left. The interceptor runs in place of the copy
    // and the paste, so both the clipboard and the text keep their values.
    press(GLFW_KEY_RIGHT_CONTROL);
    press(GLFW_KEY_C);
    press(GLFW_KEY_V);
    EXPECT_EQ(intercepted, 2);
    EXPECT_EQ(fx.host.clipboard, "before");
    EXPECT_EQ(field->get_text(), "secret");
}

TEST_F(RoutingTest, MaskedFieldCopiesAndCutsNothingButTakesAPaste) {
    auto field = focused_field();
    field->set_mask_char('*');
    field->change_text("secret");
    fx.host.clipboard = "before";
    press(GLFW_KEY_LEFT_CONTROL);
    // Copying would reveal the text that the mask hides. Cut must not delete it either, since the
    // text would then be lost without reaching the clipboard.
    for (int32_t key : {GLFW_KEY_C, GLFW_KEY_X}) {
        tap(key);
        EXPECT_EQ(fx.host.clipboard, "before") << key;
        EXPECT_EQ(field->get_text(), "secret") << key;
    }
    tap(GLFW_KEY_V);
    EXPECT_EQ(field->get_text(), "secretbefore");
}

TEST_F(RoutingTest, LosingFocusMutesAndReleasesHeldKeys) {
    test::write_file("Settings", "SFXVolume = 300\nBGMVolume = loud\n");
    Configuration::get().load();
    press(GLFW_KEY_Z);
    press(GLFW_KEY_LEFT);
    EXPECT_TRUE(fx.ui().is_action_key_down(KeyAction::PICKUP));
    // Drops the two press lines, so the count of 2 below stands for the releases alone. The stage
    // list needs no clearing, because it holds releases and none has happened yet.
    fx.events.clear();

    fx.ui().focus(false);
    EXPECT_FALSE(fx.ui().is_action_key_down(KeyAction::PICKUP));
    EXPECT_EQ(fx.host.stage_keys.size(), 2u);
    EXPECT_EQ(fx.events.size(), 2u);
    fx.ui().focus(true);
    // Volumes are percentages: 300 is capped at 100, text that is no number is 0.
    EXPECT_EQ(fx.host.volumes, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {100, 0}}));
}

TEST_F(RoutingTest, ReleaseAllSendsEachHeldKeyOnce) {
    press(GLFW_KEY_Z);
    press(GLFW_KEY_LEFT_CONTROL);
    release(GLFW_KEY_LEFT_CONTROL);
    fx.events.clear();
    fx.ui().release_all_keys();
    // The second call finds nothing held and must send nothing. Control was released by hand
    // before, so Z is the one key left for the first call.
    fx.ui().release_all_keys();
    EXPECT_EQ(fx.events, EventLog{"state key 50 up type 5"});
}

TEST_F(RoutingTest, StateChangesAndRemovalForgetTheFocusedField) {
    auto field = focused_field();
    UIState* before = &fx.ui().get_state();
    fx.ui().change_state(2);
    EXPECT_EQ(fx.ui().get_focused_textfield(), nullptr);
    // The UI drops its own pointer without touching the field, which therefore still calls itself
    // focused. This state change also keeps the same state object, so forgetting the field does
    // not depend on the state being replaced.
    EXPECT_EQ(field->get_state(), Textfield::FOCUSED);
    EXPECT_EQ(&fx.ui().get_state(), before);

    auto second = focused_field();
    // No shop window is open, and the focus is forgotten even so.
    fx.ui().remove(UIElement::SHOP);
    EXPECT_EQ(fx.ui().get_focused_textfield(), nullptr);
}

TEST_F(RoutingTest, ClicksAndTheFocusedField) {
    fx.state().cursor_answer = Cursor::CANCLICK;
    fx.ui().send_cursor(Point<int16_t>(500, 500));
    EXPECT_EQ(fx.ui().get_cursor().get_state(), Cursor::CANCLICK);
    auto field = focused_field();

    // The overload without a position reuses the last one, (500, 500), which lies outside the
    // field's 300 x 20 area.
    fx.ui().send_cursor(true);
    EXPECT_TRUE(fx.ui().is_mouse_pressed());
    // A press away from the focused field unfocuses it.
    EXPECT_EQ(field->get_state(), Textfield::NORMAL);
    EXPECT_EQ(fx.ui().get_focused_textfield(), nullptr);
    fx.ui().send_cursor(false);
    // While the UI is disabled, a press reaches the state as cursor state 0 instead of 12, as the
    // last log line shows.
    fx.ui().disable();
    fx.ui().send_cursor(true);
    EXPECT_EQ(fx.events, (EventLog{"state cursor 0 at 500,500", "state cursor 12 at 500,500",
                                   "state cursor 0 at 500,500", "state cursor 0 at 500,500"}));
}

TEST_F(RoutingTest, EmplaceTogglesOrReplacesThroughTheState) {
    using Toggled = TypedWindow<UIElement::STATSINFO, true, false>;
    using Other = TypedWindow<UIElement::STATSINFO, false, false>;
    Toggled* first = fx.ui().emplace<Toggled>(&fx.events);
    ASSERT_NE(first, nullptr);
    // The same class in the same slot is hidden and then shown again, so the object and its
    // contents survive and the pointer stays the same.
    EXPECT_EQ(fx.ui().emplace<Toggled>(&fx.events), first);
    EXPECT_FALSE(first->is_active());
    EXPECT_EQ(fx.ui().emplace<Toggled>(&fx.events), first);
    EXPECT_TRUE(first->is_active());
    EXPECT_EQ(fx.ui().get_element<Toggled>(), first);

    // Another class sharing the slot is not handed out as this one.
    Other* replacement = fx.ui().emplace<Other>(&fx.events);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(fx.ui().get_element<Toggled>(), nullptr);
    EXPECT_EQ(fx.ui().get_element<Other>(), replacement);
}

TEST_F(RoutingTest, AFieldThatThePressItselfFocusedKeepsTheFocus) {
    Textfield field(Text::REGULAR_12, Text::LEFT, Text::BLACK, Rectangle<int16_t>(0, 200, 0, 20), 20);
    PressingState* state = nullptr;
    // The host supplies the game state through this factory, which change_state(1) calls.
    // Ownership goes to the UI, so a plain pointer is kept aside for the test.
    dynamic_cast<test::RecordingHost&>(fx.ui().host()).game_state = [&] {
        auto made = std::make_unique<PressingState>(&fx.events);
        state = made.get();
        return made;
    };
    fx.ui().change_state(1);
    ASSERT_NE(state, nullptr);

    // A button far from the field opens a window that focuses its field.
    state->on_press = [&] { field.set_state(Textfield::FOCUSED); };
    fx.ui().send_cursor(Point<int16_t>(500, 500));
    // When the state returns, the focused field is far from the cursor. The UI has to tell that
    // this press gave it the focus, or it would unfocus it at once as a press elsewhere.
    fx.ui().send_cursor(true);
    EXPECT_EQ(fx.ui().get_focused_textfield(), &field);
    EXPECT_EQ(field.get_state(), Textfield::FOCUSED);
    fx.ui().send_cursor(false);
    // No key press led to this focus, so there is no character to skip and the first one is kept.
    fx.ui().send_char('k');
    EXPECT_EQ(field.get_text(), "k");

    // The next press away from the field takes the focus.
    state->on_press = nullptr;
    fx.ui().send_cursor(true);
    EXPECT_EQ(fx.ui().get_focused_textfield(), nullptr);
    EXPECT_EQ(field.get_state(), Textfield::NORMAL);
    fx.ui().send_cursor(false);
}

TEST_F(RoutingTest, ReplacingTheWindowOfTheFocusedFieldLeavesNoDanglingField) {
    FieldWindow* window = fx.ui().emplace<FieldWindow>();
    ASSERT_EQ(window->field.send_cursor({5, 5}, true), Cursor::CLICKING);
    window->field.send_cursor({5, 5}, false);
    ASSERT_EQ(fx.ui().get_focused_textfield(), &window->field);

    // The replacement deletes the old window at the next update; the UI must
    // not point at its field afterwards.
    fx.ui().emplace<FieldWindow>();
    fx.ui().update();
    EXPECT_EQ(fx.ui().get_focused_textfield(), nullptr);
    // A key, a character, an editing key and a press are all handled through the focused field if
    // there is one, so a stale pointer would be used here. Getting through them is the check.
    press(GLFW_KEY_A);
    fx.ui().send_char('a');
    tap(GLFW_KEY_BACKSPACE);
    fx.ui().send_cursor(true);
    SUCCEED();
}

TEST_F(RoutingTest, ReplacingTheFocusedFieldsWindowInTheLoginState) {
    // Repeats the replacement under another state, which has to swap windows with the same care.
    // Windows are opened through the UI here, so they land in whichever state is current.
    fx.ui().change_state(0);
    FieldWindow* window = fx.ui().emplace<FieldWindow>();
    ASSERT_NE(window, nullptr);
    window->field.set_state(Textfield::FOCUSED);
    fx.ui().send_char('a');
    EXPECT_EQ(window->field.get_text(), "a");

    fx.ui().emplace<FieldWindow>();
    fx.ui().update();
    EXPECT_EQ(fx.ui().get_focused_textfield(), nullptr);
    press(GLFW_KEY_B);
    fx.ui().send_char('b');
    tap(GLFW_KEY_BACKSPACE);
    fx.ui().send_cursor(true);
    fx.ui().send_cursor(false);
}

TEST_F(RoutingTest, DestroyedOrMovedFocusedFieldsAreForgotten) {
    auto field = focused_field();
    field.reset();
    EXPECT_EQ(fx.ui().get_focused_textfield(), nullptr);
    // Would reach the destroyed field if the UI still held its address.
    tap(GLFW_KEY_BACKSPACE);

    // Moving a new field over the focused one.
    Textfield slot(Text::REGULAR_12, Text::LEFT, Text::BLACK, Rectangle<int16_t>(0, 100, 0, 20), 10);
    slot.set_state(Textfield::FOCUSED);
    // The address stays the same but now holds a different, unfocused field, so comparing
    // addresses would not reveal the change. The assignment itself has to give up the focus.
    slot = Textfield(Text::REGULAR_12, Text::LEFT, Text::BLACK, Rectangle<int16_t>(0, 100, 0, 20), 10);
    EXPECT_EQ(fx.ui().get_focused_textfield(), nullptr);
    EXPECT_EQ(slot.get_state(), Textfield::NORMAL);

    // Moving the focused field away.
    slot.set_state(Textfield::FOCUSED);
    slot.change_text("kept");
    // The text moves to the new field but the focus does not: the UI knew the old address, and the
    // new field starts as NORMAL. The character sent below therefore changes nothing.
    Textfield moved(std::move(slot));
    EXPECT_EQ(fx.ui().get_focused_textfield(), nullptr);
    EXPECT_EQ(moved.get_text(), "kept");
    EXPECT_EQ(moved.get_state(), Textfield::NORMAL);
    fx.ui().send_char('x');
    EXPECT_EQ(moved.get_text(), "kept");
}

}  // namespace
}  // namespace pq
