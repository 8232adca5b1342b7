#include "ui/windows/login/account_form.h"

#include "data/nx/nx_files.h"
#include "net/outgoing_opcodes.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/login/ui_login.h"
#include "ui/windows/notice/ui_ok.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace pq {

namespace {

std::function<int64_t()>& clock_hook() {
    static std::function<int64_t()> hook;
    return hook;
}

constexpr size_t EMAIL_LIMIT = 45;
constexpr int16_t HINT_BAND = 36;
constexpr int16_t HINT_TEXT_X = 34;

}  // namespace

int64_t form_clock_now() {
    if (const auto& hook = clock_hook())
        return hook();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void set_form_clock(std::function<int64_t()> clock) {
    clock_hook() = std::move(clock);
}

std::string trim_blanks(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool is_valid_email(const std::string& text) {
    if (text.size() > EMAIL_LIMIT || text.find(' ') != std::string::npos)
        return false;
    const size_t at = text.find('@');
    if (at == std::string::npos || at == 0 || text.find('@', at + 1) != std::string::npos)
        return false;
    const size_t dot = text.find('.', at + 2);
    return dot != std::string::npos && dot + 1 < text.size();
}

std::optional<FormHint> password_hint(const std::string& password, const std::string& again, bool typing_password,
                                      bool typing_again, bool new_password) {
    const std::string noun = new_password ? "new password" : "password";
    if (password.empty())
        return FormHint{HintKind::INFO, "Choose a " + noun + " (8 to 30 characters)."};
    if (password.size() <= 7)
        return FormHint{typing_password ? HintKind::INFO : HintKind::BAD, "The password needs at least 8 characters."};
    if (again.empty() || (again != password && typing_again && password.compare(0, again.size(), again) == 0))
        return FormHint{HintKind::INFO, "Type the " + noun + " once more."};
    if (again != password)
        return FormHint{HintKind::BAD, "The two passwords are not the same."};
    return std::nullopt;
}

FormHintLine::FormHintLine()
    : text_(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL, "", 326, false) {
    const NxNode hint = nx_ui["Login.img"]["SignUp"]["hint"];
    icons_ = {Texture(hint["info"]), Texture(hint["bad"]), Texture(hint["ok"])};
}

bool FormHintLine::set(HintKind kind, const std::string& text) {
    if (kind == kind_ && text == text_.get_text())
        return false;
    kind_ = kind;
    text_.change_text(text);
    offset_ = static_cast<int16_t>((HINT_BAND - text_.height()) / 2);
    return true;
}

void FormHintLine::draw(Point<int16_t> position) const {
    if (kind_ == HintKind::NONE)
        return;
    icons_[static_cast<size_t>(kind_)].draw(DrawParams(position));
    text_.draw(DrawParams(position + Point<int16_t>(HINT_TEXT_X, offset_)));
}

Textfield form_field(int16_t top, size_t limit, std::function<void()> next, std::function<void()> close,
                     std::function<void()> submit) {
    Textfield field(Text::REGULAR_12, Text::LEFT, Text::WHITE, Text::WHITE, 0.9f,
                    Rectangle<int16_t>(Point<int16_t>(24, top), Point<int16_t>(376, static_cast<int16_t>(top + 20))),
                    limit);
    field.set_key_callback(KeyAction::TAB, std::move(next));
    field.set_key_callback(KeyAction::ESCAPE, std::move(close));
    field.set_enter_callback([submit = std::move(submit)](const std::string&) { submit(); });
    return field;
}

Point<int16_t> form_position(Point<int16_t> dimension) {
    const Point<int16_t> screen = ui_screen_size();
    return {static_cast<int16_t>((screen.x() - dimension.x()) / 2),
            static_cast<int16_t>((screen.y() - dimension.y()) / 2)};
}

ColorBox form_screen_shade() {
    const Point<int16_t> screen = ui_screen_size();
    return ColorBox(screen.x(), screen.y(), Text::BLACK, 0.4f);
}

void update_send_button(Button& button, bool sendable) {
    if (!sendable)
        button.set_state(Button::DISABLED);
    else if (button.get_state() == Button::DISABLED)
        button.set_state(Button::NORMAL);
}

void close_form(UIElement::Type type) {
    UI::get().remove_textfield();
    UI::get().remove(type);
    if (UILogin* login = UI::get().get_element<UILogin>())
        login->enable_fields();
}

void close_form_with_account(UIElement::Type type, const std::string& account, const std::string& notice) {
    UI::get().remove_textfield();
    UI::get().remove(type);
    if (UILogin* login = UI::get().get_element<UILogin>())
        login->fill_account(account, false);
    // The login window is found again when the notice is answered.
    UI::get().emplace<UIOk>(notice, [account](bool) {
        if (UILogin* login = UI::get().get_element<UILogin>())
            login->fill_account(account, true);
    });
}

PacketWriter sign_up_packet(const std::string& account, const std::string& password, const std::string& email,
                            bool accepted) {
    PacketWriter packet(SIGN_UP);
    packet.write_string(account);
    packet.write_string(password);
    packet.write_string(email);
    packet.write_byte(accepted ? 1 : 0);
    packet.write_byte(accepted ? 1 : 0);
    return packet;
}

PacketWriter recovery_mail_packet(const std::string& email) {
    PacketWriter packet(ACCOUNT_RECOVERY);
    packet.write_byte(0);
    packet.write_string(email);
    return packet;
}

PacketWriter password_reset_packet(const std::string& account, const std::string& code,
                                   const std::string& password) {
    PacketWriter packet(ACCOUNT_RECOVERY);
    packet.write_byte(1);
    packet.write_string(account);
    packet.write_string(code);
    packet.write_string(password);
    return packet;
}

}  // namespace pq
