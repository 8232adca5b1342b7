/*
 * Runs the sign-up form: it lays out the fields and buttons, checks the input, sends the request
 * and shows the outcome in one hint line. Each update ends in refresh, which takes the current
 * hint from validate and sets the Create button to match. submit makes the form busy until
 * show_signup_result applies the answer or update finds the wait too long. A server message is
 * stored with a snapshot of the input and gives way to the form's own hint once the input differs.
 */
#include "ui/windows/login/ui_sign_up.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/login/ui_terms_of_service.h"

#include <memory>
#include <optional>

namespace pq {

namespace {

constexpr Point<int16_t> DIMENSION = {400, 374};
constexpr Rectangle<int16_t> TICK_AREA = {Point<int16_t>(14, 244), Point<int16_t>(220, 264)};
constexpr Point<int16_t> TICK_POSITION = {16, 247};
constexpr Point<int16_t> HINT_POSITION = {16, 288};
// In the order of the Field enum. Both password entries need the same limit, or a long password
// could not be repeated.
constexpr std::array<size_t, UISignUp::FIELD_COUNT> LIMITS = {12, 30, 30, 45};
constexpr const char* EMAIL_EXAMPLE = "ann@example.org";

// Compares byte ranges instead of asking the locale, so bytes of non-ASCII characters fail. Empty
// text passes; validate rules that case out beforehand.
bool is_account_text(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
        if (!letter && !(byte >= '0' && byte <= '9'))
            return false;
    }
    return true;
}

}  // namespace

UISignUp::UISignUp() : UIElement({0, 0}, DIMENSION) {
    const NxNode art = nx_ui["Login.img"]["SignUp"];
    background = Texture(art["backgrnd"]);
    field_focus = Texture(art["fieldFocus"]);
    tick_box = {Texture(art["check"]["off"]), Texture(art["check"]["on"]), Texture(art["check"]["offHover"]),
                Texture(art["check"]["onHover"])};

    buttons[BT_CREATE] = std::make_unique<PelkoButton>(art["BtCreate"], Point<int16_t>(86, 334));
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(art["BtCancel"], Point<int16_t>(204, 334));
    buttons[BT_TERMS] = std::make_unique<PelkoButton>(art["BtTerms"], Point<int16_t>(0, 0));
    buttons[BT_PRIVACY] = std::make_unique<PelkoButton>(art["BtPrivacy"], Point<int16_t>(0, 0));
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(378, 6));

    // The fields stand 52 pixels apart, at y = 54, 106, 158 and 210. draw uses the same step for
    // the focus frame.
    for (size_t i = 0; i < FIELD_COUNT; ++i)
        fields[i] = form_field(static_cast<int16_t>(54 + 52 * i), LIMITS[i],
                               [this] { focus_field((focus_index + 1) % FIELD_COUNT); }, [this] { close(); },
                               [this] { submit(); });
    fields[PASSWORD].set_mask_char('*');
    fields[PASSWORD_AGAIN].set_mask_char('*');

    position = form_position(DIMENSION);
    screen_box = form_screen_shade();

    // Both calls need what was built above: refresh reads the fields and dereferences the Create
    // button.
    focus_field(ACCOUNT);
    refresh();
}

void UISignUp::draw(float alpha) const {
    screen_box.draw(DrawParams(Point<int16_t>(0, 0)));
    const Point<int16_t> at = get_position();
    background.draw(DrawParams(at));
    for (size_t i = 0; i < FIELD_COUNT; ++i) {
        if (fields[i].get_state() == Textfield::FOCUSED)
            field_focus.draw(DrawParams(at + Point<int16_t>(14, static_cast<int16_t>(48 + 52 * i))));
        fields[i].draw(at);
    }
    // Ticked adds 1 and hover adds 2, matching the order of the array: a ticked box under the
    // cursor gives 3, onHover.
    tick_box[(terms_ticked ? 1 : 0) + (box_hover ? 2 : 0)].draw(DrawParams(at + TICK_POSITION));
    hint.draw(at + HINT_POSITION);
    draw_buttons(alpha);
}

void UISignUp::update() {
    UIElement::update();
    const Point<int16_t> at = get_position();
    for (Textfield& field : fields)
        field.update(at);

    // busy has to be cleared for the message to show, because refresh puts the waiting text first.
    // The input is kept, so the same request can be sent again.
    if (busy && form_clock_now() - sent_time > FORM_ANSWER_TIMEOUT_NS) {
        busy = false;
        set_server_message("No answer from the server. Please try again in a moment.");
    }

    bool any_focused = false;
    // The caret may have moved without focus_field, so the index is read back from the fields. Tab
    // and the refocusing below rely on it.
    for (size_t i = 0; i < FIELD_COUNT; ++i)
        if (fields[i].get_state() == Textfield::FOCUSED) {
            focus_index = i;
            any_focused = true;
        }
    const UIElement* terms = UI::get().get_state().get(TERMSOFSERVICE);
    // A form without a caret takes it back at the last used field, but not while the terms window
    // is active, so as not to pull the focus away from it.
    if (!any_focused && !(terms && terms->is_active()))
        fields[focus_index].set_state(Textfield::FOCUSED);
    refresh();
}

Button::State UISignUp::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
    case BT_CREATE:
        submit();
        break;
    case BT_CANCEL:
    case BT_CLOSE:
        close();
        break;
    case BT_TERMS:
        open_document(0);
        break;
    case BT_PRIVACY:
        open_document(1);
        break;
    default:
        break;
    }
    return Button::NORMAL;
}

void UISignUp::remove_cursor() {
    UIElement::remove_cursor();
    // The flag is otherwise cleared in send_cursor, so without this the box could keep its hover
    // picture after the cursor has left the form.
    box_hover = false;
}

Cursor::State UISignUp::send_cursor(bool clicked, Point<int16_t> cursor) {
    for (Textfield& field : fields)
        if (const Cursor::State state = field.send_cursor(cursor, clicked); state != Cursor::IDLE)
            return state;

    Rectangle<int16_t> box = TICK_AREA;
    box.shift(get_position());
    if (box.contains(cursor)) {
        box_hover = true;
        if (clicked) {
            terms_ticked = !terms_ticked;
            refresh();
            return Cursor::IDLE;
        }
        return Cursor::CANCLICK;
    }
    box_hover = false;
    return UIElement::send_cursor(clicked, cursor);
}

void UISignUp::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape)
        close();
    else if (keycode == KeyAction::RETURN)
        submit();
    else if (keycode == KeyAction::TAB)
        focus_field((focus_index + 1) % FIELD_COUNT);
}

// Returns the hint for the first unmet requirement, in the order account, passwords, e-mail, tick.
// It changes nothing, so refresh and submit can both ask it.
FormHint UISignUp::validate() const {
    const std::string& account = fields[ACCOUNT].get_text();
    const std::string& password = fields[PASSWORD].get_text();
    const std::string& again = fields[PASSWORD_AGAIN].get_text();
    const std::string& email = fields[EMAIL].get_text();

    if (account.empty()) {
        if (password.empty() && again.empty() && email.empty() && !terms_ticked)
            return {HintKind::INFO, "Choose an account name and a password."};
        return {HintKind::INFO, "Type an account name."};
    }
    if (!is_account_text(account))
        return {HintKind::BAD, "Use only letters (a-z) and digits in the account name."};
    const bool new_password = false;
    if (const auto unmet = password_hint(password, again, focused(PASSWORD), focused(PASSWORD_AGAIN), new_password))
        return *unmet;
    if (!email.empty() && !is_valid_email(email)) {
        // While the caret is in the field, a half-typed address gets a neutral example; once the
        // caret leaves, the same text is reported as an error.
        if (focused(EMAIL))
            return {HintKind::INFO, std::string("An email looks like ") + EMAIL_EXAMPLE + " (or leave it empty)."};
        return {HintKind::BAD, "That email does not look right. Fix it or leave it empty."};
    }
    if (terms_ticked)
        return {HintKind::OK, "All set. Press Create.", true};
    return {HintKind::INFO, "Tick the box to accept the Terms of Use and Privacy Policy."};
}

// Leaves out the focus, so moving the caret does not dismiss a server message, while an edit or a
// new tick does. The line breaks keep the parts apart: "ab" and "c" differ from "a" and "bc".
std::string UISignUp::snapshot() const {
    return fields[ACCOUNT].get_text() + "\n" + fields[PASSWORD].get_text() + "\n" +
           fields[PASSWORD_AGAIN].get_text() + "\n" + fields[EMAIL].get_text() + "\n" + (terms_ticked ? "1" : "0");
}

void UISignUp::refresh() {
    const FormHint valid = validate();
    if (has_message && snapshot() != message_snapshot) {
        has_message = false;
        server_message.clear();
    }
    if (busy)
        hint.set(HintKind::INFO, "Creating your account...");
    else if (has_message)
        hint.set(HintKind::BAD, server_message);
    else
        hint.set(valid.kind, valid.text);

    update_send_button(*buttons[BT_CREATE], valid.ready && !busy);
}

void UISignUp::submit() {
    // Enter gets here without the Create button, so disabling that button would not be enough to
    // stop a second or an incomplete request.
    if (busy || !validate().ready)
        return;
    busy = true;
    sent_time = form_clock_now();
    // Kept apart from the field, which may be edited before the answer comes.
    sent_account = fields[ACCOUNT].get_text();
    has_message = false;
    server_message.clear();
    sign_up_packet(sent_account, fields[PASSWORD].get_text(), fields[EMAIL].get_text(), terms_ticked).dispatch();
    refresh();
}

void UISignUp::close() {
    close_form(TYPE);
}

void UISignUp::open_document(uint8_t document) {
    UI::get().remove_textfield();
    // The form is found again when the terms close: by then it may be gone.
    UI::get().emplace<UITermsOfService>(document, [] {
        if (UISignUp* form = UI::get().get_element<UISignUp>())
            form->fields[form->focus_index].set_state(Textfield::FOCUSED);
    });
}

// An index out of range is ignored, which keeps focus_index valid for indexing the fields.
void UISignUp::focus_field(size_t index) {
    if (index >= FIELD_COUNT)
        return;
    focus_index = index;
    fields[index].set_state(Textfield::FOCUSED);
}

void UISignUp::set_server_message(const std::string& text) {
    has_message = true;
    server_message = text;
    message_snapshot = snapshot();
}

}  // namespace pq

namespace pq {

void show_signup_result(UISignUp& form, uint8_t code, const std::string& message) {
    form.busy = false;
    if (code != 0) {
        // The passwords are emptied before set_server_message takes its snapshot. In the other
        // order the next refresh would see changed input and drop the message at once.
        form.fields[UISignUp::PASSWORD].change_text("");
        form.fields[UISignUp::PASSWORD_AGAIN].change_text("");
        // Codes 1 and 2 lead back to the account name, 6 to the e-mail, and other failures to the
        // first password field.
        const size_t focus = code == 1 || code == 2 ? UISignUp::ACCOUNT
                             : code == 6            ? UISignUp::EMAIL
                                                    : UISignUp::PASSWORD;
        form.focus_field(focus);
        form.set_server_message(message.empty() ? "Could not make the account. Please try again." : message);
        form.refresh();
        return;
    }

    // A copy: closing destroys the form.
    const std::string account = form.sent_account;
    close_form_with_account(UISignUp::TYPE, account, "Account created. You can log in now.");
}

}  // namespace pq
