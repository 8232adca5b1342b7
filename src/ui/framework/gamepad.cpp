/*
 * Polls one joystick slot and turns its buttons and left stick into keyboard key events. update()
 * reads either the mapped layout or the raw arrays and passes them to handle_button() and
 * stick_step(), which compare them with the remembered state and send only changes. Bindings map a
 * button to an action, and key_for_action() maps that to a key. Keys leave through send(), so a
 * sink replaces the UI for the whole class.
 */
#include "ui/framework/gamepad.h"

#include "ui/widgets/key_codes.h"
#include "ui/widgets/key_mapping.h"
#include "ui/framework/ui.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <utility>

namespace pq {

namespace {

// The windowing library's joysticks.
class GlfwJoystickSource : public JoystickSource {
public:
    bool present(int32_t jid) override { return glfwJoystickPresent(jid) == GLFW_TRUE; }
    const char* name(int32_t jid) override { return glfwGetJoystickName(jid); }
    bool is_gamepad(int32_t jid) override { return glfwJoystickIsGamepad(jid) == GLFW_TRUE; }
    bool gamepad_state(int32_t jid, GamepadState& state) override {
        GLFWgamepadstate glfw_state;
        if (glfwGetGamepadState(jid, &glfw_state) != GLFW_TRUE)
            return false;
        std::copy(std::begin(glfw_state.buttons), std::end(glfw_state.buttons), state.buttons.begin());
        std::copy(std::begin(glfw_state.axes), std::end(glfw_state.axes), state.axes.begin());
        return true;
    }
    const unsigned char* buttons(int32_t jid, int32_t& count) override {
        int n = 0;
        const unsigned char* result = glfwGetJoystickButtons(jid, &n);
        count = result ? n : 0;
        return result;
    }
    const float* axes(int32_t jid, int32_t& count) override {
        int n = 0;
        const float* result = glfwGetJoystickAxes(jid, &n);
        count = result ? n : 0;
        return result;
    }
};

// Actions that also send keys from a joystick without a gamepad mapping.
bool raw_action(int32_t action) {
    return action == KeyAction::JUMP || action == KeyAction::ATTACK || action == KeyAction::ESCAPE;
}

// The kind of key a bound action stands for: a window (MENU) for 0 to 42,
// an expression for 98 to 121, a game action otherwise. Skills, items and
// macros reuse small numbers, so a key only carries the action when its
// kind matches too.
KeyType binding_type(int32_t action) {
    if (action >= KeyAction::MENU_FIRST && action <= KeyAction::MENU_LAST)
        return KeyType::MENU;
    if (action >= KeyAction::FACE_FIRST && action <= KeyAction::FACE_LAST)
        return KeyType::FACE;
    return KeyType::ACTION;
}

}  // namespace

Gamepad::Gamepad() {
    reset_bindings();
}

Gamepad::~Gamepad() = default;

JoystickSource& Gamepad::source() {
    static GlfwJoystickSource glfw_source;
    return source_ ? *source_ : glfw_source;
}

void Gamepad::set_source(JoystickSource* source) {
    // The pointer is not owned and must stay valid until it is replaced; null brings back the GLFW
    // source.
    source_ = source;
}

void Gamepad::set_key_sink(std::function<void(int32_t, bool)> sink) {
    sink_ = std::move(sink);
}

void Gamepad::send(int32_t glfw_key, bool pressed) {
    if (sink_)
        sink_(glfw_key, pressed);
    else
        UI::get().send_key(glfw_key, pressed);
}

void Gamepad::reset_bindings() {
    bindings_.clear();
    // Button 8 has no entry, so pressing it sends no key by default. The plain numbers lie in 0 to
    // 42 and are therefore looked up as window keys by key_for_action().
    bindings_ = {
        {0, KeyAction::JUMP},  {1, KeyAction::ATTACK}, {2, KeyAction::PICKUP}, {3, 1},
        {4, 3},                {5, 2},                 {6, KeyAction::ESCAPE}, {7, 28},
        {9, 7},                {10, KeyAction::SIT},   {11, KeyAction::UP},    {12, KeyAction::RIGHT},
        {13, KeyAction::DOWN}, {14, KeyAction::LEFT},
    };
}

std::string Gamepad::get_button_name(int32_t button) {
    switch (button) {
    case 0:
        return "A";
    case 1:
        return "B";
    case 2:
        return "X";
    case 3:
        return "Y";
    case 4:
        return "LB";
    case 5:
        return "RB";
    case 6:
        return "Back";
    case 7:
        return "Start";
    case 9:
        return "LS";
    case 10:
        return "RS";
    case 11:
        return "D-Up";
    case 12:
        return "D-Right";
    case 13:
        return "D-Down";
    case 14:
        return "D-Left";
    default:
        return "Btn " + std::to_string(button);
    }
}

int32_t Gamepad::key_for_action(int32_t action) const {
    // These actions return a fixed key before the keyboard settings are consulted, so rebinding
    // them there does not change what the controller sends.
    switch (action) {
    case KeyAction::LEFT:
        return GLFW_KEY_LEFT;
    case KeyAction::RIGHT:
        return GLFW_KEY_RIGHT;
    case KeyAction::UP:
        return GLFW_KEY_UP;
    case KeyAction::DOWN:
        return GLFW_KEY_DOWN;
    case KeyAction::ATTACK:
        return GLFW_KEY_LEFT_CONTROL;
    case KeyAction::JUMP:
        return GLFW_KEY_LEFT_ALT;
    case KeyAction::ESCAPE:
        return GLFW_KEY_ESCAPE;
    default:
        break;
    }
    // An unbound key ({NONE, 0}) never matches: its type is none of the three.
    const KeyMapping wanted(binding_type(action), action);
    // Type and number must both match: action 28 finds a MENU key with 28 and passes over a key of
    // another type with the same number. The first match wins.
    for (const auto& [code, mapping] : UI::get().get_keyboard().get_game_keys())
        if (mapping == wanted)
            return key_codes::to_glfw(code);
    return 0;
}

void Gamepad::handle_button(int32_t button, bool pressed, bool raw) {
    // The index is not checked, so callers keep button within 0 to 14, as both loops in update()
    // do.
    const auto index = static_cast<size_t>(button);
    const bool was = button_down_[index];
    // Only a change counts, so a held button sends its key once.
    if (pressed != was) {
        // Captured before the binding is looked up, so unbound buttons are seen as well.
        if (pressed)
            captured_button_ = button;
        int32_t key = 0;
        // A raw joystick sends only for jump, attack and Escape; an unbound button leaves key at 0
        // and sends nothing.
        if (const auto it = bindings_.find(button); it != bindings_.end() && (!raw || raw_action(it->second)))
            key = key_for_action(it->second);
        if (pressed)
            sent_key_[index] = key;
        else
            sent_key_[index] = 0;
        if (key != 0)
            send(key, pressed);
    }
    button_down_[index] = pressed;
}

void Gamepad::stick_step(float x, float y) {
    // The comparisons are strict: exactly 0.5 counts as centred. Each direction is its own key, so
    // x = 0.8 and y = -0.8 hold RIGHT and UP together.
    const bool left = x < -STICK_THRESHOLD;
    const bool right = x > STICK_THRESHOLD;
    const bool up = y < -STICK_THRESHOLD;
    const bool down = y > STICK_THRESHOLD;
    if (left != stick_left_)
        send(GLFW_KEY_LEFT, left);
    if (right != stick_right_)
        send(GLFW_KEY_RIGHT, right);
    if (up != stick_up_)
        send(GLFW_KEY_UP, up);
    if (down != stick_down_)
        send(GLFW_KEY_DOWN, down);
    stick_left_ = left;
    stick_right_ = right;
    stick_up_ = up;
    stick_down_ = down;
}

void Gamepad::release_everything() {
    for (size_t i = 0; i < button_down_.size(); ++i) {
        const int32_t key = sent_key_[i];
        // State is cleared before the key goes up, and only keys recorded at press time are
        // released.
        button_down_[i] = false;
        sent_key_[i] = 0;
        if (key != 0)
            send(key, false);
    }
    // A centred stick releases each direction still held.
    stick_step(0.0f, 0.0f);
}

void Gamepad::update() {
    JoystickSource& joystick = source();
    if (!joystick.present(joystick_id_)) {
        // Runs once per disconnect, since connected_ is cleared; bindings and the captured button
        // stay.
        if (connected_) {
            connected_ = false;
            name_.clear();
            release_everything();
        }
        return;
    }

    if (!connected_) {
        connected_ = true;
        const char* name = joystick.name(joystick_id_);
        name_ = name ? name : "Gamepad";
    }

    JoystickSource::GamepadState state;
    // If the mapped state cannot be read, control falls through to the raw arrays below.
    if (joystick.is_gamepad(joystick_id_) && joystick.gamepad_state(joystick_id_, state)) {
        for (int32_t i = 0; i < BUTTON_COUNT; ++i)
            handle_button(i, state.buttons[static_cast<size_t>(i)] == GLFW_PRESS, false);
        stick_step(state.axes[GLFW_GAMEPAD_AXIS_LEFT_X], state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y]);
        return;
    }

    int32_t count = 0;
    if (const unsigned char* buttons = joystick.buttons(joystick_id_, count); buttons && count > 0) {
        // Raw devices can report more buttons than the 15 slots kept here; the extra ones are
        // ignored.
        const int32_t n = std::min(count, BUTTON_COUNT);
        for (int32_t i = 0; i < n; ++i)
            handle_button(i, buttons[i] == GLFW_PRESS, true);
    }
    int32_t axis_count = 0;
    // Axes 0 and 1 are taken as x and y; with fewer than two the stick state stays as it was.
    if (const float* axes = joystick.axes(joystick_id_, axis_count); axes && axis_count >= 2)
        stick_step(axes[0], axes[1]);
}

}  // namespace pq
