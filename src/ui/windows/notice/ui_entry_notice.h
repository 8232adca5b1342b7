#pragma once

#include "ui/framework/textfield.h"
#include "ui/windows/notice/ui_notice.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace pq {

// What the prompts that ask the player to type share: the message, a
// one-line field under it that takes the keyboard at once, OK and Cancel.
// Escape in the field closes the prompt without an answer.
class UIEntryNotice : public UINotice {
public:
    enum Buttons : uint16_t { BT_OK = 0, BT_CANCEL = 1 };

    void draw(float alpha) const override;
    void update() override;
    // A field that lost the focus takes the cursor first (a click on it
    // focuses it again); otherwise dragging and the buttons.
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;

    const Textfield& get_field() const { return field_; }
    Textfield& get_field() { return field_; }

protected:
    // Hides the prompt and gives the keys back: a hidden prompt's field must
    // not keep taking them from the windows under it.
    void close_entry();

    // limit: the field's character limit; 0 accepts characters while the
    // text is narrower than the field less 50 pixels. on_enter: Enter in the
    // focused field.
    UIEntryNotice(const std::string& message, size_t limit, const std::string& initial,
                  std::function<void(std::string)> on_enter);

    Textfield field_;
};

}  // namespace pq
