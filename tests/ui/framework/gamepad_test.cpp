/*
 * Feeds a hand-set controller to Gamepad and checks the GLFW key events that come out. A test
 * changes the fake's buttons, axes or flags and calls update once per poll; Gamepad compares the
 * poll with the one before and sends only the changes to the key sink. The sink appends "code
 * down" or "code up" to a list, so the comparisons cover number and order too. There are two
 * reading paths, the mapped gamepad state and the raw button and axis arrays, and the fake can
 * switch between them.
 */
#include "ui/framework/gamepad.h"

#include "ui/framework/ui.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace pq {
namespace {

// A controller the test moves by hand.
class FakeJoystick : public JoystickSource {
public:
    bool present(int32_t jid) override { return jid == 0 && plugged; }
    // Counts the calls, so a test can tell a read per connection from a read per poll.
    const char* name(int32_t) override {
        ++name_reads;
        return has_name ? "Pad Pro" : nullptr;
    }
    bool is_gamepad(int32_t) override { return mapped; }
    bool gamepad_state(int32_t, GamepadState& out) override {
        // A mapped controller that fails here makes Gamepad fall back to the raw arrays.
        if (!readable)
            return false;
        out = state;
        return true;
    }
    const unsigned char* buttons(int32_t, int32_t& count) override {
        count = static_cast<int32_t>(raw_buttons.size());
        return raw_buttons.empty() ? nullptr : raw_buttons.data();
    }
    const float* axes(int32_t, int32_t& count) override {
        count = static_cast<int32_t>(raw_axes.size());
        return raw_axes.empty() ? nullptr : raw_axes.data();
    }

    bool plugged = true;
    bool has_name = true;
    bool mapped = true;
    bool readable = true;
    int name_reads = 0;
    GamepadState state;
    std::vector<unsigned char> raw_buttons;
    std::vector<float> raw_axes;
};

class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The keyboard lives in the UI singleton, so bindings from an earlier test would otherwise
        // remain.
        UI::get().get_keyboard() = Keyboard();
        pad.set_source(&joystick);
        // Takes the keys in place of the UI, so these tests need no game state.
        pad.set_key_sink([this](int32_t key, bool pressed) {
            keys.push_back(std::to_string(key) + (pressed ? " down" : " up"));
        });
    }

    void hold(int32_t button, bool down) { joystick.state.buttons[static_cast<size_t>(button)] = down ? 1 : 0; }
    void stick(float x, float y) {
        joystick.state.axes[GLFW_GAMEPAD_AXIS_LEFT_X] = x;
        joystick.state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y] = y;
    }

    // Declared before the pad, which is given its address, so it is destroyed after the pad.
    FakeJoystick joystick;
    Gamepad pad;
    std::vector<std::string> keys;
};

TEST_F(GamepadTest, HeldButtonSendsOnePressAndOneRelease) {
    hold(0, true);
    pad.update();
    // Polls with the button still down must not repeat the press.
    pad.update();
    pad.update();
    hold(0, false);
    pad.update();
    EXPECT_EQ(keys, (std::vector<std::string>{"342 down", "342 up"}));
    EXPECT_TRUE(pad.is_connected());
    EXPECT_EQ(pad.get_name(), "Pad Pro");
    // The captured button is the last one pressed and stays set after its release.
    EXPECT_EQ(pad.get_captured_button(), 0);
}

TEST_F(GamepadTest, DefaultBindingsSendTheirKeys) {
    struct Case {
        int32_t button;
        int32_t key;
    };
    // Fixed keys for jump, attack, Escape and the arrows; the keyboard's
    // first game key for the rest (pick-up: game key 44, the Z key, before 93).
    const std::vector<Case> cases = {
        {0, GLFW_KEY_LEFT_ALT}, {1, GLFW_KEY_LEFT_CONTROL}, {2, GLFW_KEY_Z},     {6, GLFW_KEY_ESCAPE},
        {11, GLFW_KEY_UP},      {12, GLFW_KEY_RIGHT},       {13, GLFW_KEY_DOWN}, {14, GLFW_KEY_LEFT},
    };
    for (const Case& c : cases) {
        keys.clear();
        hold(c.button, true);
        pad.update();
        hold(c.button, false);
        pad.update();
        EXPECT_EQ(keys, (std::vector<std::string>{std::to_string(c.key) + " down", std::to_string(c.key) + " up"}))
            << c.button;
    }
}

TEST_F(GamepadTest, UnboundButtonsAndActionsWithoutAKeyOnlyCapture) {
    hold(8, true);
    pad.update();
    EXPECT_EQ(pad.get_captured_button(), 8);
    // Menu action 1 (item inventory) is on no game key of a fresh keyboard.
    hold(3, true);
    pad.update();
    // Button 8 is still held, but only a new press captures, so 3 takes its place.
    EXPECT_EQ(pad.get_captured_button(), 3);
    pad.cancel_capture();
    EXPECT_EQ(pad.get_captured_button(), -1);
    EXPECT_TRUE(keys.empty());

    // Bound on the keyboard, it sends that key; the search runs at the release too.
    UI::get().get_keyboard().assign(23, 4, 1);  // I
    hold(3, false);
    pad.update();
    // An "up" without a "down": the press found no key for the action, and the release looked
    // again after the key had been bound.
    EXPECT_EQ(keys, std::vector<std::string>{std::to_string(GLFW_KEY_I) + " up"});
}

// The rows are one continuous movement, each listing only what changed since the row before.
// Exactly 0.5 does not count as a direction, while 0.51 does. Negative y is up: going from right
// and up to left and down presses 263 and 264 and releases 262 and 265.
TEST_F(GamepadTest, StickDrivesTheArrowsPastHalfWay) {
    struct Case {
        float x;
        float y;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {-1.0f, 0.0f, {"263 down"}},
        {0.0f, 0.0f, {"263 up"}},
        {-0.5f, 0.5f, {}},
        {0.51f, -0.9f, {"262 down", "265 down"}},
        {-0.8f, 0.8f, {"263 down", "262 up", "265 up", "264 down"}},
    };
    for (const Case& c : cases) {
        keys.clear();
        stick(c.x, c.y);
        pad.update();
        EXPECT_EQ(keys, c.keys) << c.x << "," << c.y;
    }
}

// The raw path does not carry over all bindings: button 14, an arrow key on a mapped controller,
// is captured but sends nothing. The stick still drives the arrows.
TEST_F(GamepadTest, RawJoystickSendsOnlyJumpAttackAndEscape) {
    joystick.mapped = false;
    joystick.raw_buttons.assign(20, 0);
    joystick.raw_axes = {0.0f, 0.0f};
    joystick.raw_buttons[0] = GLFW_PRESS;   // jump
    joystick.raw_buttons[14] = GLFW_PRESS;  // D-Left: nothing on this path
    joystick.raw_buttons[16] = GLFW_PRESS;  // beyond the 15 buttons
    joystick.raw_axes = {-1.0f, 0.0f};
    pad.update();
    EXPECT_EQ(keys, (std::vector<std::string>{"342 down", "263 down"}));
    // Button 16 is down as well, but numbers past the known buttons are not even captured.
    EXPECT_EQ(pad.get_captured_button(), 14);

    // A mapped controller whose state cannot be read uses the same path.
    joystick.mapped = true;
    joystick.readable = false;
    joystick.raw_buttons[0] = 0;
    joystick.raw_axes = {0.0f};
    keys.clear();
    pad.update();
    // One axis only: the stick keeps its last direction.
    EXPECT_EQ(keys, std::vector<std::string>{"342 up"});
}

// Everything that was sent as down gets its "up", buttons first and then the stick. Button 8 was
// held too but is unbound, so it adds no key.
TEST_F(GamepadTest, UnpluggingReleasesEverythingItHeld) {
    hold(0, true);
    hold(13, true);
    hold(8, true);
    stick(1.0f, 0.0f);
    pad.update();
    keys.clear();

    joystick.plugged = false;
    pad.update();
    EXPECT_FALSE(pad.is_connected());
    EXPECT_EQ(pad.get_name(), "");
    EXPECT_EQ(keys, (std::vector<std::string>{"342 up", "264 up", "262 up"}));

    // Plugged in again with the buttons up: nothing is released twice, and
    // the name is read again.
    hold(0, false);
    hold(13, false);
    hold(8, false);
    stick(0.0f, 0.0f);
    joystick.has_name = false;
    joystick.plugged = true;
    keys.clear();
    pad.update();
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(pad.get_name(), "Gamepad");
    // Two connections, two reads, although the pad was polled more often. The null name of the
    // second gave "Gamepad".
    EXPECT_EQ(joystick.name_reads, 2);
}

TEST_F(GamepadTest, NoJoystickDoesNothing) {
    joystick.plugged = false;
    pad.update();
    EXPECT_FALSE(pad.is_connected());
    EXPECT_TRUE(keys.empty());
}

TEST_F(GamepadTest, BindingsAndNames) {
    pad.set_binding(8, KeyAction::SIT);
    pad.get_bindings().erase(0);
    // A reset both removes added bindings (8) and restores erased ones (0).
    pad.reset_bindings();
    EXPECT_EQ(pad.get_bindings().count(8), 0u);
    EXPECT_EQ(pad.get_bindings().at(0), KeyAction::JUMP);
    EXPECT_EQ(pad.get_bindings().size(), 14u);

    // Numbers without a name of their own, negative ones included, become "Btn" and the number.
    const std::vector<std::pair<int32_t, std::string>> names = {
        {0, "A"},     {1, "B"},       {2, "X"},      {3, "Y"},       {4, "LB"},     {5, "RB"},
        {6, "Back"},  {7, "Start"},   {8, "Btn 8"},  {9, "LS"},      {10, "RS"},    {11, "D-Up"},
        {12, "D-Right"}, {13, "D-Down"}, {14, "D-Left"}, {15, "Btn 15"}, {-1, "Btn -1"},
    };
    for (const auto& [button, name] : names)
        EXPECT_EQ(Gamepad::get_button_name(button), name);
}

}  // namespace
}  // namespace pq
