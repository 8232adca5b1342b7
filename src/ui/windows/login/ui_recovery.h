#pragma once

#include "render/solid_shapes.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_element.h"
#include "ui/windows/login/account_form.h"

#include <array>
#include <cstdint>
#include <string>

namespace pq {

class UIRecovery;
// The server's answer to a recovery request (incoming 430) applied to the form.
void show_recovery_result(UIRecovery& form, uint8_t step, uint8_t code, const std::string& message);

// Account recovery over the login window, in two pages: page 0 asks the
// server to mail a reset code to an e-mail address, page 1 sets a new
// password with the account name and the six-digit code. Both send opcode
// 271 and wait (5 s at most) for the answer in the hint line. The code and
// the passwords live only in their fields, the snapshot and the request.
class UIRecovery : public UIElement {
public:
    static constexpr Type TYPE = RECOVERY;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = true;

    enum Buttons : uint16_t { BT_SEND = 0, BT_RESET = 1, BT_CANCEL = 2, BT_HAVE_CODE = 3, BT_CLOSE = 4 };
    enum Field : size_t { EMAIL = 0, ACCOUNT = 1, CODE = 2, PASSWORD = 3, PASSWORD_AGAIN = 4, FIELD_COUNT = 5 };

    static constexpr size_t CODE_DIGITS = 6;

    UIRecovery();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    FormHint validate() const;
    void refresh();
    void submit();
    void close();
    void set_page(int16_t page);

    // A field of the shown page (the index is clamped into it) takes the caret.
    void focus_field(size_t index);
    // A message of the server for a page, with that page as it is now.
    void set_message(int16_t page, HintKind kind, const std::string& text);

    bool is_busy() const { return busy; }
    int16_t get_page() const { return page; }
    size_t get_focus_index() const { return focus_index; }
    const std::string& get_sent_account() const { return sent_account; }
    const Textfield& get_field(size_t index) const { return fields[index]; }
    const FormHintLine& get_hint() const { return hint; }

private:
    friend void show_recovery_result(UIRecovery& form, uint8_t step, uint8_t code, const std::string& message);

    std::string snapshot(int16_t of_page) const;
    size_t first_field() const { return page == 0 ? EMAIL : ACCOUNT; }
    size_t last_field() const { return page == 0 ? EMAIL : PASSWORD_AGAIN; }
    size_t clamp_field(size_t index) const;
    void focus_next();
    bool focused(Field field) const { return fields[field].get_state() == Textfield::FOCUSED; }

    std::array<Texture, 2> pages;
    std::array<Texture, 2> tabs_on;
    std::array<Texture, 2> tabs_off;
    Texture field_focus;
    ColorBox screen_box;
    std::array<Textfield, FIELD_COUNT> fields;
    FormHintLine hint;
    int16_t page = 0;
    int16_t sent_page = 0;
    size_t focus_index = 0;
    std::string sent_account;
    bool busy = false;
    int64_t sent_time = 0;
    bool has_message = false;
    HintKind message_kind = HintKind::NONE;
    int16_t message_page = 0;
    std::string message;
    std::string message_snapshot;
};

}  // namespace pq
