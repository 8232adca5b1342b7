#pragma once

#include "app/core/singleton.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace pq {

// The joystick slots as the windowing library reports them; the game reads
// them through this so tests can stand in for a controller.
class JoystickSource {
public:
    // The mapped layout: 15 buttons (1 = pressed) and 6 axes.
    struct GamepadState {
        std::array<unsigned char, 15> buttons{};
        std::array<float, 6> axes{};
    };

    virtual ~JoystickSource() = default;
    virtual bool present(int32_t jid) = 0;
    // Null when the joystick has no name.
    virtual const char* name(int32_t jid) = 0;
    virtual bool is_gamepad(int32_t jid) = 0;
    // False when the mapped state cannot be read.
    virtual bool gamepad_state(int32_t jid, GamepadState& state) = 0;
    // Null (count 0) when there is no button array.
    virtual const unsigned char* buttons(int32_t jid, int32_t& count) = 0;
    virtual const float* axes(int32_t jid, int32_t& count) = 0;
};

// The game controller: once per update step it polls the first joystick slot
// and turns button presses and releases and the left stick into presses and
// releases of keyboard keys for the UI, so everything downstream works as if
// a key had been pressed. It also keeps the button bindings and the last
// newly pressed button for the joypad configuration window.
class Gamepad : public Singleton<Gamepad> {
public:
    static constexpr int32_t BUTTON_COUNT = 15;
    static constexpr float STICK_THRESHOLD = 0.5f;

    Gamepad();
    ~Gamepad() override;

    // The poll of one update step.
    void update();

    // Back to the default table.
    void reset_bindings();
    std::map<int32_t, int32_t>& get_bindings() { return bindings_; }
    void set_binding(int32_t button, int32_t action) { bindings_[button] = action; }

    bool is_connected() const { return connected_; }
    std::string get_name() const { return name_; }
    static std::string get_button_name(int32_t button);

    // The last button whose press was newly seen; -1 for none.
    int32_t get_captured_button() const { return captured_button_; }
    void cancel_capture() { captured_button_ = -1; }

    // The keyboard key a bound action sends: fixed keys for the arrows, the
    // attack, the jump and Escape; otherwise the key of the first game key
    // bound to the action with the action's own type (a window key for 0 to
    // 42, an expression for 98 to 121, a game action otherwise). 0 when no key
    // carries it.
    int32_t key_for_action(int32_t action) const;

    // Replaces the joystick source (null: the windowing library's).
    void set_source(JoystickSource* source);
    // Replaces where keys go (empty: UI::send_key).
    void set_key_sink(std::function<void(int32_t glfw_key, bool pressed)> sink);

private:
    JoystickSource& source();
    void send(int32_t glfw_key, bool pressed);
    // One button seen pressed or not; raw: only attack, jump and Escape send.
    void handle_button(int32_t button, bool pressed, bool raw);
    void stick_step(float x, float y);
    // The controller went away: every key it holds goes up.
    void release_everything();

    bool connected_ = false;
    int32_t joystick_id_ = 0;
    std::string name_;
    std::map<int32_t, int32_t> bindings_;
    std::array<bool, BUTTON_COUNT> button_down_{};
    // The key each held button sent with its press; 0 for none.
    std::array<int32_t, BUTTON_COUNT> sent_key_{};
    int32_t captured_button_ = -1;
    bool stick_left_ = false;
    bool stick_right_ = false;
    bool stick_up_ = false;
    bool stick_down_ = false;
    JoystickSource* source_ = nullptr;
    std::function<void(int32_t, bool)> sink_;
};

}  // namespace pq
