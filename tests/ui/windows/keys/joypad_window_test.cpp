// The gamepad window: capturing a button for a row, cancelling, the staged
// rows that OK writes into the gamepad and Cancel or Escape drop, and the
// defaults, with a test controller standing in for a real one.
#include "ui/framework/gamepad.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/keys/ui_joypad.h"

#include "../../../support/process_state.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace pq {
namespace {

using Bindings = std::map<int32_t, int32_t>;

// Each number serves both as the index into the controller's button array and as the key in the
// bindings map.
constexpr int32_t BUTTON_A = 0;
constexpr int32_t BUTTON_B = 1;
constexpr int32_t BUTTON_Y = 3;

// A controller with a name whose buttons the test holds down.
class TestJoystick : public JoystickSource {
public:
    // A controller exists in slot 0 alone, and clearing plugged makes it vanish at the next poll.
    bool present(int32_t jid) override { return jid == 0 && plugged; }
    const char* name(int32_t) override { return "Test Pad"; }
    bool is_gamepad(int32_t) override { return true; }
    bool gamepad_state(int32_t, GamepadState& out) override {
        out = state;
        return true;
    }
    // The raw button and axis lists are empty, so a press can reach the gamepad only through
    // gamepad_state.
    const unsigned char* buttons(int32_t, int32_t& count) override {
        count = 0;
        return nullptr;
    }
    const float* axes(int32_t, int32_t& count) override {
        count = 0;
        return nullptr;
    }

    bool plugged = true;
    // Tests write this between polls; the gamepad sees a change no earlier than its next update.
    GamepadState state;
};

class JoypadWindow : public test::WidgetTest {
protected:
    // The shared gamepad is renewed first, so bindings from an earlier test don't leak in, and
    // only then given this fixture's joystick. The artwork has to be in nx_ui before a test builds
    // its window.
    void SetUp() override {
        WidgetTest::SetUp();
        fx = std::make_unique<test::UIFixture>();
        test::renew<Gamepad>();
        pad().set_source(&joystick);
        // The sink drops what it gets, so buttons pressed in a test type no keys into the UI.
        pad().set_key_sink([](int32_t, bool) {});
        Configuration::get<PosJOYPAD>().set_string("(312, 134)");

        NxWriter ui;
        auto& art = ui.root()["UIWindow.img"]["JoyPad"];
        test::put_picture(art["backgrnd_alternative"], 220, 330);
        test::put_picture(art["backgrnd_classic"], 220, 331);
        test::put_button_states(art["BtDefault"], 50, 16);
        test::put_button_states(ui.root()["Basic.img"]["BtCancel4"], 40, 16);
        test::put_button_states(ui.root()["Basic.img"]["BtOK4"], 40, 16);
        nx_ui = open(ui, "UI.nx");
    }
    // The gamepad was pointed at the joystick member, so it is renewed here, while that member
    // still exists. The base class goes last, mirroring SetUp.
    void TearDown() override {
        fx.reset();
        test::renew<Gamepad>();
        Configuration::get<PosJOYPAD>().set_string("(312, 134)");
        WidgetTest::TearDown();
    }

    static Gamepad& pad() { return Gamepad::get(); }
    // The controller is seen (connected, named) on the first poll.
    void connect(Bindings bindings) {
        // The poll comes before the assignment, so the map given here is what the gamepad holds
        // once the controller is known. Call this before building the window, whose labels are
        // checked straight after construction.
        pad().update();
        pad().get_bindings() = std::move(bindings);
    }
    // A full press of a gamepad button, then the window's step.
    void press_button(UIJoypad& window, int32_t button) {
        // Two polls make a press and a release before the window steps. The button is up again by
        // then, so the window has to learn of the press from the gamepad and not from the held
        // state.
        joystick.state.buttons[static_cast<size_t>(button)] = 1;
        pad().update();
        joystick.state.buttons[static_cast<size_t>(button)] = 0;
        pad().update();
        window.update();
    }
    static void click_row(UIJoypad& window, size_t row) {
        // The point is five pixels below the row's top, relative to wherever the window stands.
        // The release matters: without it the next click would count as the same held press.
        const Point<int16_t> at = window.get_position() + Point<int16_t>(100, static_cast<int16_t>(UIJoypad::row_top(row) + 5));
        window.send_cursor(true, at);
        window.send_cursor(false, at);
    }
    // Index 0 is the controller's name; the action rows start at 1.
    static std::string label(const UIJoypad& window, size_t index) { return window.get_label(index).get_text(); }

    std::unique_ptr<test::UIFixture> fx;
    TestJoystick joystick;
};

TEST_F(JoypadWindow, ACapturedButtonTakesTheRowAndLeavesItsOldRow) {
    connect({{BUTTON_A, 1}, {BUTTON_B, KeyAction::JUMP}});
    UIJoypad window;
    EXPECT_EQ(label(window, 0), "Test Pad");
    EXPECT_EQ(label(window, 2), "B");
    EXPECT_EQ(label(window, 5), "A");
    EXPECT_EQ(label(window, 1), "None");

    click_row(window, 2);
    EXPECT_TRUE(window.is_capturing());
    EXPECT_EQ(label(window, 2), "...");
    // A step without a new press leaves the capture waiting.
    window.update();
    EXPECT_TRUE(window.is_capturing());

    // Button A belonged to row 5. A button serves one row at a time, so taking it for row 2
    // empties row 5, and row 2's former button B is left without a row.
    press_button(window, BUTTON_A);
    EXPECT_FALSE(window.is_capturing());
    EXPECT_EQ(label(window, 2), "A");
    EXPECT_EQ(label(window, 5), "None");
    EXPECT_EQ(window.get_row_button(2), BUTTON_A);
    // Staged only: the gamepad keeps its bindings until OK.
    EXPECT_EQ(pad().get_bindings(), (Bindings{{BUTTON_A, 1}, {BUTTON_B, KeyAction::JUMP}}));
}

TEST_F(JoypadWindow, AButtonPressedBeforeTheClickIsNotTaken) {
    connect({{BUTTON_B, KeyAction::JUMP}});
    UIJoypad window;
    // Y goes down and is polled before the capture starts. It is still held at the window's step,
    // yet it must not count as the answer.
    joystick.state.buttons[BUTTON_Y] = 1;
    pad().update();
    click_row(window, 2);
    window.update();
    EXPECT_TRUE(window.is_capturing());
    EXPECT_EQ(label(window, 2), "...");
}

TEST_F(JoypadWindow, ClickingTheCapturingRowAgainCancels) {
    connect({{BUTTON_B, KeyAction::JUMP}});
    UIJoypad window;
    click_row(window, 2);
    click_row(window, 2);
    EXPECT_FALSE(window.is_capturing());
    EXPECT_EQ(label(window, 2), "B");
    // With the capture cancelled, a press changes no row.
    press_button(window, BUTTON_A);
    EXPECT_EQ(window.get_row_button(2), BUTTON_B);

    // Another row moves the capture there; a held press counts once.
    const Point<int16_t> row3 = window.get_position() + Point<int16_t>(100, 108);
    // Two presses without a release are one held press. If the second counted as a click on the
    // same row, it would cancel the capture that the first began.
    window.send_cursor(true, row3);
    window.send_cursor(true, row3 + Point<int16_t>(1, 1));
    EXPECT_TRUE(window.is_capturing());
    EXPECT_EQ(window.get_capture_row(), 3);
    window.send_cursor(false, row3);
}

TEST_F(JoypadWindow, EscapeCancelsACaptureThenHidesAndDropsTheEdits) {
    connect({{BUTTON_B, KeyAction::JUMP}});
    UIJoypad window;
    click_row(window, 2);
    press_button(window, BUTTON_A);
    ASSERT_EQ(window.get_row_button(2), BUTTON_A);

    click_row(window, 3);
    // The last argument marks Escape. During a capture it ends only the capture: the window stays
    // open and the edit already staged on row 2 survives.
    window.send_key(0, true, true);
    EXPECT_FALSE(window.is_capturing());
    EXPECT_TRUE(window.is_active());
    EXPECT_EQ(label(window, 3), "None");
    EXPECT_EQ(window.get_row_button(2), BUTTON_A);

    // Letting Escape go does nothing; it takes a second press to hide the window and restore the
    // rows from the gamepad.
    window.send_key(0, false, true);
    EXPECT_TRUE(window.is_active());
    window.send_key(0, true, true);
    EXPECT_FALSE(window.is_active());
    EXPECT_EQ(window.get_row_button(2), BUTTON_B);
    EXPECT_EQ(label(window, 2), "B");
    EXPECT_EQ(pad().get_bindings(), (Bindings{{BUTTON_B, KeyAction::JUMP}}));

    // Cancel drops the edits the same way.
    window.make_active();
    click_row(window, 2);
    press_button(window, BUTTON_Y);
    window.button_pressed(UIJoypad::BT_CANCEL);
    EXPECT_FALSE(window.is_active());
    EXPECT_EQ(window.get_row_button(2), BUTTON_B);
    EXPECT_EQ(pad().get_bindings(), (Bindings{{BUTTON_B, KeyAction::JUMP}}));
}

TEST_F(JoypadWindow, RowsLieInTwoGroupsWithAGapBetween) {
    struct Case {
        int16_t y;
        int16_t row;
    };
    // The cases sit on the edges. Rows are 18 pixels high: rows 1 to 3 cover 68 to 121 and rows 4
    // to 11 cover 147 to 290, so 85 is still row 1 and 86 is row 2. Outside the groups the answer
    // is -1.
    const Case cases[] = {{67, -1}, {68, 1},  {85, 1},  {86, 2},   {121, 3}, {122, -1}, {130, -1},
                          {146, -1}, {147, 4}, {164, 4}, {165, 5}, {290, 11}, {291, -1}, {-5, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(UIJoypad::row_at(c.y), c.row) << c.y;

    connect({});
    UIJoypad window;
    const Point<int16_t> gap = window.get_position() + Point<int16_t>(100, 130);
    window.send_cursor(true, gap);
    window.send_cursor(false, gap);
    EXPECT_FALSE(window.is_capturing());
}

TEST_F(JoypadWindow, DefaultResetsTheGamepadAtOnce) {
    connect({{BUTTON_B, 1}});
    UIJoypad window;
    // One edit is staged and another capture is left waiting, so the default button has both to
    // discard.
    click_row(window, 4);
    press_button(window, BUTTON_Y);
    click_row(window, 6);
    window.button_pressed(UIJoypad::BT_DEFAULT);
    EXPECT_FALSE(window.is_capturing());
    EXPECT_TRUE(window.is_active());
    // A freshly built gamepad supplies the expected map, so the comparison follows the defaults if
    // they change.
    Gamepad defaults;
    EXPECT_EQ(pad().get_bindings(), defaults.get_bindings());
    // The defaults: A jumps, B attacks, Y opens the item window; nothing opens
    // the equipment window.
    EXPECT_EQ(label(window, 2), "A");
    EXPECT_EQ(label(window, 1), "B");
    EXPECT_EQ(label(window, 5), "Y");
    EXPECT_EQ(label(window, 4), "None");
}

TEST_F(JoypadWindow, OkWritesTheRowsAndKeepsOtherActions) {
    connect({{BUTTON_Y, 1},
             {4, 0},
             {8, 0},
             {11, KeyAction::UP},
             {12, KeyAction::RIGHT},
             {13, KeyAction::DOWN},
             {14, KeyAction::LEFT}});
    UIJoypad window;
    // Of two buttons on one action the higher shows.
    EXPECT_EQ(label(window, 4), "Btn 8");
    click_row(window, 4);
    press_button(window, BUTTON_Y);
    EXPECT_EQ(label(window, 5), "None");
    // OK replaces the bindings of the actions that have rows: buttons 4 and 8 both lose action 0
    // to Y, and action 1 ends with no button. The directions on 11 to 14 have no row and pass
    // through untouched.
    window.button_pressed(UIJoypad::BT_OK);
    EXPECT_FALSE(window.is_active());
    EXPECT_EQ(pad().get_bindings(), (Bindings{{BUTTON_Y, 0},
                                              {11, KeyAction::UP},
                                              {12, KeyAction::RIGHT},
                                              {13, KeyAction::DOWN},
                                              {14, KeyAction::LEFT}}));

    // Enter applies too.
    window.make_active();
    click_row(window, 2);
    press_button(window, BUTTON_A);
    window.send_key(KeyAction::RETURN, true, false);
    EXPECT_FALSE(window.is_active());
    EXPECT_EQ(pad().get_bindings().at(BUTTON_A), KeyAction::JUMP);
}

TEST_F(JoypadWindow, WithoutAGamepadEveryRowReadsNone) {
    joystick.plugged = false;
    pad().update();
    // The map is filled although no controller is present, which shows that the rows read None for
    // want of a gamepad and not for want of bindings.
    pad().get_bindings() = {{BUTTON_A, KeyAction::JUMP}, {12, KeyAction::RIGHT}};
    UIJoypad window;
    EXPECT_EQ(label(window, 0), "No gamepad");
    for (size_t row = 1; row <= UIJoypad::ROWS; ++row)
        EXPECT_EQ(label(window, row), "None") << row;
    // Applying empty rows removes the jump binding, while the direction on button 12 has no row
    // and stays.
    window.apply();
    EXPECT_EQ(pad().get_bindings(), (Bindings{{12, KeyAction::RIGHT}}));
}

}  // namespace
}  // namespace pq
