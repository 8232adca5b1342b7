#include "ui/windows/login/ui_login.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "audio/music.h"
#include "data/nx/nx_files.h"
#include "ui/widgets/key_mapping.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/login_packets.h"
#include "ui/windows/login/ui_login_notice.h"
#include "ui/windows/login/ui_login_wait.h"
#include "ui/windows/login/ui_recovery.h"
#include "ui/windows/login/ui_sign_up.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace pq {

namespace {

constexpr Point<int16_t> ANCHOR = {400, 330};
// The version line sits at a fixed point of the UI space, not of the window.
constexpr Point<int16_t> VERSION_POSITION = {1270, 700};
constexpr Point<int16_t> EFFECT_POSITION = {735, -10};
constexpr int EFFECT_COUNT = 6;

// The close action of the notices and the waiting box the login action
// opens. It finds the login window again when it runs: by then the window
// that opened the box may have been replaced or removed.
void enable_login_fields() {
    if (UILogin* login = UI::get().get_element<UILogin>())
        login->enable_fields();
}

}  // namespace

UILogin::UILogin()
    : UIElement({0, 0}, {CENTER_FRAME_WIDTH, CENTER_FRAME_HEIGHT}, 1),
      anchor(ANCHOR) {
    client_start_packet().dispatch();
    Music(Configuration::get().get_login_music()).play();

    version = Text(Text::BOLD_11, Text::RIGHT, Text::DARK_SLATE, "Ver. " + Configuration::get().get_version(), 0,
                   true);

    // The backdrop is scaled about the frame's centre until it covers the
    // whole screen.
    const Point<int16_t> screen = ui_screen_size();
    const float scale = std::max(static_cast<float>(screen.y()) / CENTER_FRAME_HEIGHT,
                                 static_cast<float>(screen.x()) / CENTER_FRAME_WIDTH);
    const Point<int16_t> centre = {400, 300};
    sprites.emplace_back(nx_map["Back"]["login.img"]["back"]["11"], DrawParams(centre, centre, scale, scale, 1.0f));
    sprites.emplace_back(nx_map.resolve("Obj/login.img")["Title"]["logo"]["0"], DrawParams(Point<int16_t>(400, 144)));

    const NxNode title = nx_ui["Login.img"]["Title"];
    for (int i = 0; i < EFFECT_COUNT; ++i)
        sprites.emplace_back(title["effect"][std::to_string(i)], DrawParams(EFFECT_POSITION));

    signboard = Sprite(nx_map.resolve("Obj/login.img/Title/signboard/0/0"), DrawParams(anchor));

    auto add_button = [&](uint16_t id, const char* node, Point<int16_t> offset) {
        buttons[id] = std::make_unique<PelkoButton>(title[node], anchor + offset);
    };
    add_button(BT_LOGIN, "BtLogin", {85, -105});
    add_button(BT_GUEST_LOGIN, "BtGuestLogin", {85, -62});
    add_button(BT_LOGINID_SAVE, "BtLoginIDSave", {-100, -25});
    add_button(BT_LOGINID_LOST, "BtLoginIDLost", {14, 20});
    add_button(BT_PASSWD_LOST, "BtPasswdLost", {70, -25});
    buttons[BT_PASSWD_LOST]->set_active(false);
    add_button(BT_NEW, "BtNew", {-120, 20});
    add_button(BT_HOMEPAGE, "BtHomePage", {-20, 20});
    buttons[BT_HOMEPAGE]->set_active(false);
    add_button(BT_QUIT, "BtQuit", {80, -30});

    check_off = Texture(title["check"]["0"]);
    check_on = Texture(title["check"]["1"]);

    screen_box = ColorBox(screen.x(), screen.y(), Text::BLACK, 1.0f);

    const Point<int16_t> account_corner = anchor + Point<int16_t>(-55, -95);
    account = Textfield(Text::REGULAR_13, Text::LEFT, Text::WHITE, Text::NAVY_BLUE, 0.75f,
                        Rectangle<int16_t>(account_corner, account_corner + Point<int16_t>(150, 45)), ACCOUNT_LIMIT);
    const Point<int16_t> password_corner = anchor + Point<int16_t>(-55, -65);
    password = Textfield(Text::REGULAR_13, Text::LEFT, Text::WHITE, Text::DEEP_TEAL, 0.85f,
                         Rectangle<int16_t>(password_corner, password_corner + Point<int16_t>(130, 45)),
                         PASSWORD_LIMIT);
    password.set_mask_char('*');

    account.set_key_callback(KeyAction::TAB, [this] {
        account.set_state(Textfield::NORMAL);
        password.set_state(Textfield::FOCUSED);
    });
    // Enter reaches a field's enter callback.
    account.set_enter_callback([this](const std::string&) { login(); });
    password.set_key_callback(KeyAction::TAB, [this] {
        account.set_state(Textfield::FOCUSED);
        password.set_state(Textfield::NORMAL);
    });
    password.set_enter_callback([this](const std::string&) { login(); });

    save_login = Configuration::get<SaveLogin>().get_bool();
    if (save_login) {
        account.change_text(Configuration::get<DefaultAccount>().get_string());
        password.set_state(Textfield::FOCUSED);
    } else {
        account.set_state(Textfield::FOCUSED);
    }
}

void UILogin::draw(float alpha) const {
    screen_box.draw(DrawParams(Point<int16_t>(0, 0)));
    draw_sprites(alpha);
    version.draw(DrawParams(VERSION_POSITION));

    const UIElement* wait = UI::get().get_state().get(LOGINWAIT);
    if (wait && wait->is_active())
        return;

    const Point<int16_t> screen = get_position();
    signboard.draw(screen, alpha);
    draw_buttons(alpha);
    account.draw(screen);
    password.draw(screen);
    (save_login ? check_on : check_off).draw(DrawParams(screen + anchor + Point<int16_t>(-120, -25)));
}

void UILogin::update() {
    UIElement::update();
    signboard.update();
    const Point<int16_t> screen = get_position();
    account.update(screen);
    password.update(screen);
}

Cursor::State UILogin::send_cursor(bool clicked, Point<int16_t> cursor) {
    // The account field's rectangle reaches 15 pixels into the password's,
    // over the line where the password's own stars and caret are drawn: the
    // password is asked first, so a click on that line never puts the
    // password, typed next, into the account field in clear.
    if (const Cursor::State state = password.send_cursor(cursor, clicked); state != Cursor::IDLE)
        return state;
    if (const Cursor::State state = account.send_cursor(cursor, clicked); state != Cursor::IDLE)
        return state;
    return UIElement::send_cursor(clicked, cursor);
}

Button::State UILogin::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
    case BT_LOGIN:
        login();
        return Button::NORMAL;
    case BT_LOGINID_SAVE:
        save_login = !save_login;
        Configuration::get<SaveLogin>().set_bool(save_login);
        Configuration::get().save();
        return Button::MOUSEOVER;
    case BT_QUIT:
        UI::get().quit();
        return Button::PRESSED;
    case BT_GUEST_LOGIN: {
        const std::string guest = Configuration::get<GuestLogin>().get_string();
        account.change_text(guest);
        password.change_text(guest);
        login();
        return Button::NORMAL;
    }
    case BT_NEW:
        UI::get().remove_textfield();
        UI::get().emplace<UISignUp>();
        return Button::NORMAL;
    case BT_PASSWD_LOST:
    case BT_LOGINID_LOST:
        UI::get().remove_textfield();
        UI::get().emplace<UIRecovery>();
        return Button::NORMAL;
    case BT_HOMEPAGE:
    default:
        return Button::NORMAL;
    }
}

void UILogin::login() {
    account.set_state(Textfield::DISABLED);
    password.set_state(Textfield::DISABLED);

    const std::string account_text = account.get_text();
    const std::string password_text = password.get_text();
    const std::function<void()> close = enable_login_fields;

    if (account_text.empty()) {
        UI::get().emplace<UILoginNotice>(NOTICE_EMPTY_ACCOUNT, close);
        return;
    }
    if (password_text.size() <= SHORT_PASSWORD_BYTES) {
        UI::get().emplace<UILoginNotice>(NOTICE_SHORT_PASSWORD, close);
        return;
    }
    // Only the account name is remembered, never the password.
    if (save_login) {
        Configuration::get<DefaultAccount>().set_string(account_text);
        Configuration::get().save();
    }

    UI::get().emplace<UILoginWait>(close);
    const UIElement* wait = UI::get().get_state().get(LOGINWAIT);
    if (wait && wait->is_active())
        login_request_packet(account_text, password_text).dispatch();
}

void UILogin::enable_fields() {
    account.set_state(Textfield::NORMAL);
    password.set_state(Textfield::NORMAL);
    (password.empty() ? account : password).set_state(Textfield::FOCUSED);
}

void UILogin::fill_account(const std::string& text, bool focus_password) {
    account.change_text(text);
    password.change_text("");
    account.set_state(Textfield::NORMAL);
    password.set_state(focus_password ? Textfield::FOCUSED : Textfield::NORMAL);
}

}  // namespace pq
