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

class UISignUp;
// The server's answer to a sign-up request (incoming 429) applied to the form.
void show_signup_result(UISignUp& form, uint8_t code, const std::string& message);

// The account form over the login window: account name, password twice, an
// optional e-mail and the tick that accepts the terms and the privacy
// policy. The hint line says what is missing; Create sends opcode 270 and the
// form waits (5 s at most) for the answer in that same line. The passwords
// live only in their masked fields, the form's snapshot and the request.
class UISignUp : public UIElement {
public:
    static constexpr Type TYPE = SIGNUP;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = true;

    enum Buttons : uint16_t { BT_CREATE = 0, BT_CANCEL = 1, BT_TERMS = 2, BT_PRIVACY = 3, BT_CLOSE = 4 };
    enum Field : size_t { ACCOUNT = 0, PASSWORD = 1, PASSWORD_AGAIN = 2, EMAIL = 3, FIELD_COUNT = 4 };

    UISignUp();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    FormHint validate() const;
    void refresh();
    void submit();
    void close();
    void open_document(uint8_t document);

    // The field becomes the focus index and takes the caret.
    void focus_field(size_t index);
    // Stores a message of the server with the form as it is now; the first
    // edit after that brings back the form's own hint.
    void set_server_message(const std::string& text);

    bool is_busy() const { return busy; }
    bool is_ticked() const { return terms_ticked; }
    size_t get_focus_index() const { return focus_index; }
    const std::string& get_sent_account() const { return sent_account; }
    const Textfield& get_field(size_t index) const { return fields[index]; }
    const FormHintLine& get_hint() const { return hint; }

private:
    friend void show_signup_result(UISignUp& form, uint8_t code, const std::string& message);

    std::string snapshot() const;
    bool focused(Field field) const { return fields[field].get_state() == Textfield::FOCUSED; }

    Texture background;
    Texture field_focus;
    std::array<Texture, 4> tick_box;  // off, on, offHover, onHover
    ColorBox screen_box;
    std::array<Textfield, FIELD_COUNT> fields;
    FormHintLine hint;
    bool terms_ticked = false;
    bool box_hover = false;
    size_t focus_index = 0;
    std::string sent_account;
    bool busy = false;
    int64_t sent_time = 0;
    bool has_message = false;
    std::string server_message;
    std::string message_snapshot;
};

}  // namespace pq
