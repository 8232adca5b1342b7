#pragma once

#include "ui/windows/notice/ui_entry_notice.h"

#include <cstdint>
#include <functional>
#include <string>

namespace pq {

// Asks for a line of text (a name, a message). OK or Enter in the field
// calls back with the text and closes the prompt; an empty field answers
// nothing and stays open. Cancel and Escape close without an answer.
class UIEnterText : public UIEntryNotice {
public:
    // limit: the field's character limit; 0 takes characters while the text
    // is narrower than the field less 50 pixels.
    UIEnterText(std::string message, std::function<void(std::string)> callback, int32_t limit);

    Button::State button_pressed(uint16_t buttonid) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;

private:
    void submit();

    std::function<void(std::string)> callback_;
};

}  // namespace pq
