#pragma once

#include "ui/framework/textfield.h"
#include "ui/windows/notice/ui_notice.h"

#include <cstdint>
#include <functional>
#include <string>

namespace pq {

// Asks for a count (how many items to drop, buy, store...): the message, a
// ten-character field that starts with the initial value, OK and Cancel.
// An accepted number (1 to the maximum) calls back and closes the prompt;
// anything else replaces the prompt by an OK notice that says what was
// wrong, and the opener gets no answer. Cancel and Escape never call back.
class UIEnterNumber : public UINotice {
public:
    enum Buttons : uint16_t { BT_OK = 0, BT_CANCEL = 1 };

    static constexpr size_t FIELD_LIMIT = 10;

    UIEnterNumber(std::string message, std::function<void(int32_t)> callback, int32_t maximum, int32_t initial);

    void draw(float alpha) const override;
    void update() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    Button::State button_pressed(uint16_t buttonid) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;

    // Checks the typed text and answers the opener or explains the refusal.
    void handle_string(const std::string& text);

    const Textfield& get_field() const { return field_; }
    Textfield& get_field() { return field_; }

private:
    std::function<void(int32_t)> number_callback_;
    Textfield field_;
    int32_t maximum_;
};

}  // namespace pq
