#pragma once

#include "app/core/point.h"
#include "render/solid_shapes.h"
#include "render/sprite.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_element.h"

#include <cstdint>
#include <string>

namespace pq {

// The first window of the login screens: the title art over the whole
// screen, the account and password fields, and the buttons to log in, log in
// as the guest account, sign up, find a lost account, remember the account
// name and quit. Building it announces the client to the server (opcode 35)
// and starts the login music; logging in checks the fields, then shows the
// waiting box and sends the login request (opcode 1). The password is never
// stored anywhere but in its field and in that request.
class UILogin : public UIElement {
public:
    static constexpr Type TYPE = LOGIN;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t {
        BT_LOGIN = 0,
        BT_NEW = 1,
        BT_HOMEPAGE = 2,
        BT_PASSWD_LOST = 3,
        BT_LOGINID_LOST = 4,
        BT_LOGINID_SAVE = 5,
        BT_QUIT = 6,
        BT_GUEST_LOGIN = 7,
    };

    // The messages of the login action's checks.
    static constexpr uint16_t NOTICE_EMPTY_ACCOUNT = 20;
    static constexpr uint16_t NOTICE_SHORT_PASSWORD = 3;
    // A password of this many bytes or fewer is refused before sending.
    static constexpr size_t SHORT_PASSWORD_BYTES = 4;

    static constexpr size_t ACCOUNT_LIMIT = 12;
    static constexpr size_t PASSWORD_LIMIT = 30;

    UILogin();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    // The fields first (a click in their overlap goes to the password field,
    // whose text is drawn there), then the buttons.
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    Type get_type() const override { return TYPE; }

    // Checks the fields and sends the login request (see the class comment);
    // both fields stay disabled until enable_fields().
    void login();
    // Both fields NORMAL, then the caret into the password field when it
    // holds text, else into the account field.
    void enable_fields();
    // A new account name with an empty password field; the caret goes into
    // the password field when asked, else neither field has it.
    void fill_account(const std::string& account, bool focus_password);

    const Textfield& get_account_field() const { return account; }
    const Textfield& get_password_field() const { return password; }
    bool get_save_login() const { return save_login; }

private:
    Text version;
    Textfield account;
    Textfield password;
    Texture check_on;
    Texture check_off;
    ColorBox screen_box;
    Sprite signboard;
    Point<int16_t> anchor;
    bool save_login = false;
};

}  // namespace pq
