/*
 * Runs the two-page recovery form: page 0 asks for a mail, page 1 sets a new password with the
 * code from it. submit() sends a request and marks the form busy until show_recovery_result()
 * brings the answer or update() gives up waiting. validate() decides both the advice shown and
 * whether submit() may send, and refresh() merges it with the busy flag and any stored message
 * into the hint line and button state. A stored message belongs to one page and lasts until that
 * page's text changes.
 */
#include "ui/windows/login/ui_recovery.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace pq {

namespace {

constexpr Point<int16_t> DIMENSION = {400, 374};
constexpr Point<int16_t> HINT_POSITION = {16, 286};
constexpr std::array<int16_t, UIRecovery::FIELD_COUNT> FIELD_TOPS = {150, 88, 140, 192, 244};
constexpr std::array<size_t, UIRecovery::FIELD_COUNT> LIMITS = {45, 12, 20, 30, 30};
// The page tabs, left edges of tab 0 and tab 1, and their common extent.
constexpr std::array<int16_t, 2> TAB_LEFT = {16, 160};
constexpr int16_t TAB_WIDTH = 140;
constexpr int16_t TAB_TOP = 30;
constexpr int16_t TAB_BOTTOM = 56;

}  // namespace

UIRecovery::UIRecovery() : UIElement({0, 0}, DIMENSION) {
    const NxNode art = nx_ui["Login.img"]["Recovery"];
    for (size_t p = 0; p < 2; ++p) {
        const std::string name = std::to_string(p);
        pages[p] = Texture(art["page"][name]);
        tabs_on[p] = Texture(art["Tab"]["on"][name]);
        tabs_off[p] = Texture(art["Tab"]["off"][name]);
    }
    field_focus = Texture(nx_ui["Login.img"]["SignUp"]["fieldFocus"]);

    buttons[BT_SEND] = std::make_unique<PelkoButton>(art["BtSend"], Point<int16_t>(86, 334));
    // Shares its place with BT_SEND; set_page() keeps just one of the two active.
    buttons[BT_RESET] = std::make_unique<PelkoButton>(art["BtReset"], Point<int16_t>(86, 334));
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(art["BtCancel"], Point<int16_t>(204, 334));
    buttons[BT_HAVE_CODE] = std::make_unique<PelkoButton>(art["BtHaveCode"], Point<int16_t>(0, 0));
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(378, 6));

    for (size_t i = 0; i < FIELD_COUNT; ++i)
        fields[i] = form_field(FIELD_TOPS[i], LIMITS[i], [this] { focus_next(); }, [this] { close(); },
                               [this] { submit(); });
    fields[PASSWORD].set_mask_char('*');
    fields[PASSWORD_AGAIN].set_mask_char('*');

    position = form_position(DIMENSION);
    screen_box = form_screen_shade();

    // Comes last because it touches the buttons, the fields and the hint, which must exist by
    // then.
    set_page(0);
}

void UIRecovery::draw(float alpha) const {
    screen_box.draw(DrawParams(Point<int16_t>(0, 0)));
    const Point<int16_t> at = get_position();
    const auto shown = static_cast<size_t>(page);
    pages[shown].draw(DrawParams(at));
    for (size_t p = 0; p < 2; ++p)
        (p == shown ? tabs_on[p] : tabs_off[p]).draw(DrawParams(at));
    for (size_t i = first_field(); i <= last_field(); ++i) {
        if (fields[i].get_state() == Textfield::FOCUSED) {
            // The frame starts 6 pixels above the field's own top: index 2 gives 30 + 52 * 2 = 134
            // for a top of 140, and the email field has 144 for 150.
            const auto top = static_cast<int16_t>(i == EMAIL ? 144 : 30 + 52 * i);
            field_focus.draw(DrawParams(at + Point<int16_t>(14, top)));
        }
        fields[i].draw(at);
    }
    hint.draw(at + HINT_POSITION);
    draw_buttons(alpha);
}

void UIRecovery::update() {
    UIElement::update();
    const Point<int16_t> at = get_position();
    for (size_t i = first_field(); i <= last_field(); ++i)
        fields[i].update(at);

    // The code holds digits only, six at most.
    const std::string& typed = fields[CODE].get_text();
    // Other characters are dropped and digits past the limit cut off: "12a-34" becomes "1234" and
    // "12 34567" becomes "123456".
    std::string digits;
    for (const char c : typed)
        if (c >= '0' && c <= '9' && digits.size() < CODE_DIGITS)
            digits += c;
    // The field is rewritten only when something was filtered out, so ordinary typing is left
    // alone.
    if (digits != typed)
        fields[CODE].change_text(digits);

    if (busy && form_clock_now() - sent_time > FORM_ANSWER_TIMEOUT_NS) {
        busy = false;
        // Stored for the page that sent the request. With busy cleared the player can submit
        // again.
        set_message(sent_page, HintKind::BAD, "No answer from the server. Please try again in a moment.");
    }

    bool any_focused = false;
    for (size_t i = first_field(); i <= last_field(); ++i)
        if (fields[i].get_state() == Textfield::FOCUSED) {
            // Follows a caret moved by a click, so that focus_next() continues from the field
            // really in use.
            focus_index = i;
            any_focused = true;
        }
    if (!any_focused) {
        // With no field focused, the last used one gets the caret back, clamped to the fields of
        // the shown page.
        focus_index = clamp_field(focus_index);
        fields[focus_index].set_state(Textfield::FOCUSED);
    }
    refresh();
}

Button::State UIRecovery::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
    case BT_SEND:
    case BT_RESET:
        submit();
        break;
    case BT_CANCEL:
    case BT_CLOSE:
        close();
        break;
    case BT_HAVE_CODE:
        // The page stays put while a request is out; the tabs below follow the same rule.
        if (!busy)
            set_page(1);
        break;
    default:
        break;
    }
    return Button::NORMAL;
}

Cursor::State UIRecovery::send_cursor(bool clicked, Point<int16_t> cursor) {
    for (size_t i = first_field(); i <= last_field(); ++i)
        if (const Cursor::State state = fields[i].send_cursor(cursor, clicked); state != Cursor::IDLE)
            return state;

    // Only the tab of the hidden page reacts. On page 0 with the form at (200, 100) that is tab 1,
    // spanning x 360 to 500 and y 130 to 156.
    const auto other = static_cast<int16_t>(1 - page);
    const Point<int16_t> at = get_position();
    const auto left = static_cast<int16_t>(at.x() + TAB_LEFT[static_cast<size_t>(other)]);
    const auto top = static_cast<int16_t>(at.y() + TAB_TOP);
    const Rectangle<int16_t> tab(Point<int16_t>(left, top),
                                 Point<int16_t>(static_cast<int16_t>(left + TAB_WIDTH),
                                                static_cast<int16_t>(at.y() + TAB_BOTTOM)));
    if (tab.contains(cursor)) {
        if (clicked) {
            if (!busy)
                set_page(other);
            // The click is consumed even while busy, so it does not reach the buttons.
            return Cursor::IDLE;
        }
        return Cursor::CANCLICK;
    }
    return UIElement::send_cursor(clicked, cursor);
}

void UIRecovery::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape)
        close();
    else if (keycode == KeyAction::RETURN)
        submit();
    else if (keycode == KeyAction::TAB)
        focus_next();
}

// Returns the first unmet condition in field order. Only the two OK results set ready, which
// submit() requires.
FormHint UIRecovery::validate() const {
    if (page == 0) {
        if (!trim_blanks(fields[EMAIL].get_text()).empty())
            return {HintKind::OK, "All set. Press Send.", true};
        return {HintKind::INFO, "Type the email of your account."};
    }
    const std::string& account = fields[ACCOUNT].get_text();
    const std::string& code = fields[CODE].get_text();
    const std::string& password = fields[PASSWORD].get_text();
    const std::string& again = fields[PASSWORD_AGAIN].get_text();

    // An untouched page gets general advice first; otherwise it would be asked for the account
    // name alone.
    if (account.empty() && code.empty() && password.empty() && again.empty())
        return {HintKind::INFO, "Type the account name and the reset code from the mail."};
    if (trim_blanks(account).empty())
        return {HintKind::INFO, "Type the account name from the mail."};
    if (code.empty())
        return {HintKind::INFO, "Type the 6-digit reset code from the mail."};
    // A short code is plain advice while the caret is still in its field and turns BAD once the
    // player has moved on.
    if (code.size() != CODE_DIGITS)
        return {focused(CODE) ? HintKind::INFO : HintKind::BAD, "The reset code has 6 digits."};
    const bool new_password = true;
    if (const auto unmet = password_hint(password, again, focused(PASSWORD), focused(PASSWORD_AGAIN), new_password))
        return *unmet;
    return {HintKind::OK, "All set. Press Reset.", true};
}

std::string UIRecovery::snapshot(int16_t of_page) const {
    if (of_page == 0)
        return fields[EMAIL].get_text();
    // The line breaks keep the fields apart, so moving a character from the end of one to the
    // start of the next still counts as a change.
    return fields[ACCOUNT].get_text() + "\n" + fields[CODE].get_text() + "\n" + fields[PASSWORD].get_text() + "\n" +
           fields[PASSWORD_AGAIN].get_text();
}

void UIRecovery::refresh() {
    const FormHint valid = validate();
    // Any edit on the message's page since set_message() retires the message, and the advice from
    // validate() returns.
    if (has_message && snapshot(message_page) != message_snapshot) {
        has_message = false;
        message.clear();
    }
    // Progress outranks a stored message, which outranks the advice.
    if (busy && page == sent_page)
        hint.set(HintKind::INFO, page == 1 ? "Changing your password..." : "Sending...");
    else if (has_message && message_page == page)
        hint.set(message_kind, message);
    else
        hint.set(valid.kind, valid.text);

    // The same condition that submit() checks, so the button's look agrees with what a press would
    // do.
    update_send_button(*buttons[page == 0 ? BT_SEND : BT_RESET], valid.ready && !busy);
}

void UIRecovery::submit() {
    // The button, the Enter key and the fields' callbacks all end here, so this test is what stops
    // a second request while one is out.
    if (busy || !validate().ready)
        return;
    busy = true;
    sent_page = page;
    sent_time = form_clock_now();
    has_message = false;
    message.clear();
    if (page == 1) {
        // Remembered because the field may be edited before the answer comes, and success hands
        // this name back to the login window. Code and password go out untrimmed.
        sent_account = trim_blanks(fields[ACCOUNT].get_text());
        password_reset_packet(sent_account, fields[CODE].get_text(), fields[PASSWORD].get_text()).dispatch();
    } else {
        recovery_mail_packet(trim_blanks(fields[EMAIL].get_text())).dispatch();
    }
    refresh();
}

void UIRecovery::close() {
    close_form(TYPE);
}

void UIRecovery::set_page(int16_t new_page) {
    // Covers the fields of both pages, so a field about to be hidden does not keep the caret.
    for (Textfield& field : fields)
        if (field.get_state() == Textfield::FOCUSED)
            field.set_state(Textfield::NORMAL);
    page = new_page == 0 ? 0 : 1;
    buttons[BT_SEND]->set_active(page == 0);
    buttons[BT_HAVE_CODE]->set_active(page == 0);
    buttons[BT_RESET]->set_active(page == 1);

    // The caret goes to the first empty field, or to the first field when all are filled: on page
    // 1 with only the account name typed, it lands in the next field.
    size_t target = first_field();
    for (size_t i = first_field(); i <= last_field(); ++i)
        if (fields[i].empty()) {
            target = i;
            break;
        }
    focus_field(target);
    refresh();
}

size_t UIRecovery::clamp_field(size_t index) const {
    return std::clamp(index, first_field(), last_field());
}

void UIRecovery::focus_field(size_t index) {
    focus_index = clamp_field(index);
    fields[focus_index].set_state(Textfield::FOCUSED);
}

void UIRecovery::focus_next() {
    // Wraps from the last field of the page to its first.
    focus_field(focus_index >= last_field() ? first_field() : focus_index + 1);
}

void UIRecovery::set_message(int16_t for_page, HintKind kind, const std::string& text) {
    has_message = true;
    message_page = for_page == 0 ? 0 : 1;
    message_kind = kind;
    message = text;
    // Taken from the text as it is now, so a caller that clears fields must do so before calling
    // this, or the next refresh() drops the message.
    message_snapshot = snapshot(message_page);
}

}  // namespace pq

namespace pq {

// Applies the server's answer. A step of 0 belongs to the mail request and any other to the
// password change; code 0 means success in both. An empty message is replaced by a built-in text.
void show_recovery_result(UIRecovery& form, uint8_t step, uint8_t code, const std::string& message) {
    form.busy = false;
    if (step != 0 && code == 0) {
        // A copy: closing destroys the form.
        const std::string account = form.sent_account;
        close_form_with_account(UIRecovery::TYPE, account,
                                message.empty() ? "Password changed. You can log in now." : message);
        return;
    }
    if (step != 0) {
        // These codes clear the reset code and code 2 clears both passwords, while any other
        // failure leaves the input as typed.
        if (code == 1 || code == 3) {
            form.fields[UIRecovery::CODE].change_text("");
            // focus_field() clamps to the shown page, so on page 0 this would put the caret into
            // the wrong field.
            if (form.page == 1)
                form.focus_field(UIRecovery::CODE);
        } else if (code == 2) {
            form.fields[UIRecovery::PASSWORD].change_text("");
            form.fields[UIRecovery::PASSWORD_AGAIN].change_text("");
            if (form.page == 1)
                form.focus_field(UIRecovery::PASSWORD);
        }
        form.set_message(1, HintKind::BAD,
                         message.empty() ? "Could not change the password. Please try again." : message);
        form.refresh();
        return;
    }
    if (code != 0) {
        if (form.page == 0)
            form.focus_field(UIRecovery::EMAIL);
        form.set_message(0, HintKind::BAD,
                         message.empty() ? "Could not send the mail. Please try again later." : message);
        form.refresh();
        return;
    }
    // A sent mail leads straight to the page where its code is entered.
    form.set_page(1);
    form.set_message(1, HintKind::INFO, message.empty() ? "If this email has accounts, we sent you a mail." : message);
    form.refresh();
}

}  // namespace pq
