#pragma once

#include "ui/windows/notice/ui_entry_notice.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace pq {

// Asks for a count (how many items to drop, buy, store...): the field holds
// at most ten characters and starts with the initial value, which Enter or
// OK sends as it is and the first typed digit replaces. An accepted
// number (1 to the maximum) calls back and closes the prompt; anything else
// replaces the prompt by an OK notice that says what was wrong, and the
// opener gets no answer. Cancel and Escape never call back.
class UIEnterNumber : public UIEntryNotice {
public:
    static constexpr size_t FIELD_LIMIT = 10;

    UIEnterNumber(std::string message, std::function<void(int32_t)> callback, int32_t maximum, int32_t initial);

    Button::State button_pressed(uint16_t buttonid) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;

    // Checks the typed text and answers the opener or explains the refusal.
    void handle_string(const std::string& text);

private:
    std::function<void(int32_t)> callback_;
    int32_t maximum_;
};

}  // namespace pq
