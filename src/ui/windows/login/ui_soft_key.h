#pragma once

#include "render/texture.h"
#include "ui/framework/text_tooltip.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_element.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace pq {

// The on-screen keyboard on which the player types the secondary password
// (PIC). It is worked with the mouse: letters and digits typed on the real
// keyboard, and the clipboard keys, are refused with a message, so the PIC
// never passes through ordinary text input. OK checks the length and the
// run rule, removes the keyboard and hands the text to the caller; nothing
// is sent from here.
class UISoftKey : public UIElement {
public:
    static constexpr Type TYPE = SOFTKEYBOARD;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = true;

    enum Buttons : uint16_t {
        BT_CANCEL = 0,
        BT_DEL = 1,
        BT_OK = 2,
        BT_TAB0 = 4,
        BT_LETTER0 = 7,
        BT_DIGIT0 = 17,
    };

    static constexpr size_t MIN_LENGTH = 6;
    static constexpr size_t MAX_LENGTH = 16;
    static constexpr int16_t TAP_TIME = 900;
    static constexpr int16_t MESSAGE_TIME = 7000;

    using OkCallback = std::function<void(const std::string&)>;
    using CancelCallback = std::function<void()>;

    explicit UISoftKey(OkCallback ok);
    UISoftKey(OkCallback ok, CancelCallback cancel);
    UISoftKey(OkCallback ok, CancelCallback cancel, std::string hint);
    UISoftKey(OkCallback ok, CancelCallback cancel, std::string hint, Point<int16_t> hint_offset);
    ~UISoftKey() override = default;

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    const std::string& get_text() const { return entry.get_text(); }
    uint16_t get_tab() const { return tab; }
    // The shown message, empty when none.
    std::string get_message() const { return shown_message ? message.get_text() : std::string(); }

private:
    // Key k of the digit and letter grids, relative to the window.
    static Point<int16_t> key_position(int k);
    void show_message(const std::string& text, int16_t width, bool formatted, int16_t line_adjust);
    void clear_message();
    void show_mouse_only();
    void append(const std::string& text);
    void accept();
    void cancel();
    void show_tab(uint16_t n);

    bool dragged = false;
    Point<int16_t> drag_offset;
    Point<int16_t> drag_area = {140, 65};
    bool upper_case = false;
    uint16_t tab = 0;
    std::array<Texture, 3> tab_normal;
    std::array<Texture, 3> tab_selected;
    int16_t last_key = -1;
    uint16_t tap_index = 0;
    int16_t tap_timer = 0;
    OkCallback ok_callback;
    CancelCallback cancel_callback;
    Textfield entry;
    Point<int16_t> entry_offset = {16, 44};
    int16_t message_timer = 0;
    TextTooltip message;
    const TextTooltip* shown_message = nullptr;
    Point<int16_t> message_offset;
};

}  // namespace pq
