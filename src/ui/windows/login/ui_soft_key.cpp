/*
 * Shows an on-screen keyboard that collects a masked PIC by mouse and hands it to a callback.
 * button_pressed edits the entry field: digits are appended, while a letter key tapped again in
 * time cycles through its group. Enter and Escape lead to accept and cancel, as the OK and Cancel
 * buttons do. Both remove the window and then run their callback, accept only after its checks
 * pass. Messages share one slot, which update empties when its timer runs out.
 */
#include "ui/windows/login/ui_soft_key.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"

#include <cctype>
#include <memory>
#include <utility>

namespace pq {

namespace {

constexpr const char* LETTER_GROUPS[10] = {"abc", "def", "ghi", "jkl", "mno", "pqr", "stu", "vwx", "yz", ""};
// In key order, so 0 comes last. A label both names the button's art and is the text appended to
// the entry.
constexpr const char* DIGIT_LABELS[10] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
constexpr Point<int16_t> WINDOW_POINT = {104, 140};
constexpr Point<int16_t> MESSAGE_POINT = {419, 50};

NxNode soft_key_art() {
    return nx_ui["Login.img"]["Common"]["SoftKey"];
}

Point<int16_t> centred_position() {
    const Point<int16_t> screen = ui_screen_size();
    // Shifts the point by half the difference between screen and centre frame: a screen 200 pixels
    // wider than the frame moves x from 104 to 204.
    return {static_cast<int16_t>(WINDOW_POINT.x() + (screen.x() - UIElement::CENTER_FRAME_WIDTH) / 2),
            static_cast<int16_t>(WINDOW_POINT.y() + (screen.y() - UIElement::CENTER_FRAME_HEIGHT) / 2)};
}

}  // namespace

UISoftKey::UISoftKey(OkCallback ok) : UISoftKey(std::move(ok), {}, {}, {}) {}

UISoftKey::UISoftKey(OkCallback ok, CancelCallback cancel) : UISoftKey(std::move(ok), std::move(cancel), {}, {}) {}

UISoftKey::UISoftKey(OkCallback ok, CancelCallback cancel, std::string hint)
    : UISoftKey(std::move(ok), std::move(cancel), std::move(hint), {}) {}

UISoftKey::UISoftKey(OkCallback on_ok, CancelCallback on_cancel, std::string hint, Point<int16_t> hint_offset)
    : UIElement(centred_position(), {}), ok_callback(std::move(on_ok)), cancel_callback(std::move(on_cancel)) {
    const NxNode src = soft_key_art();
    for (const char* background : {"backgrnd", "backgrnd2", "backgrnd3"})
        sprites.emplace_back(src[background], DrawParams(Point<int16_t>(0, 0)));
    dimension = Texture(src["backgrnd"]).get_dimensions();

    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(src["BtCancel"], Point<int16_t>(8, 245));
    buttons[BT_OK] = std::make_unique<PelkoButton>(src["BtOK"], Point<int16_t>(75, 245));
    for (int k = 0; k < 10; ++k)
        buttons[static_cast<uint16_t>(BT_DIGIT0 + k)] =
            std::make_unique<PelkoButton>(src["BtNum"][DIGIT_LABELS[k]], key_position(k));
    buttons[BT_DEL] = std::make_unique<PelkoButton>(src["BtDel"], Point<int16_t>(-3, 8));
    for (int n = 0; n < 3; ++n) {
        tab_normal[n] = Texture(src["Tab"]["normal"][std::to_string(n)]);
        tab_selected[n] = Texture(src["Tab"]["selected"][std::to_string(n)]);
        buttons[static_cast<uint16_t>(BT_TAB0 + n)] =
            std::make_unique<AreaButton>(Point<int16_t>(static_cast<int16_t>(12 + 40 * n), 70), Point<int16_t>(39, 17));
    }
    for (int k = 0; k < 10; ++k) {
        // Letter keys share the places of the digit keys, so they start inactive; show_tab
        // switches between the two sets.
        auto key = std::make_unique<PelkoButton>(src["BtLowCase"][std::to_string(k)], key_position(k));
        key->set_active(false);
        buttons[static_cast<uint16_t>(BT_LETTER0 + k)] = std::move(key);
    }

    entry = Textfield(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, Rectangle<int16_t>(0, 117, 0, 20), MAX_LENGTH);
    entry.set_mask_char('*');
    entry.set_enter_callback([this](const std::string&) { accept(); });
    entry.set_key_callback(KeyAction::ESCAPE, [this] { cancel(); });
    entry.set_char_interceptor([this] { show_mouse_only(); });

    if (!hint.empty()) {
        show_message(hint, 0, true, 0);
        // Lasts until clear_message resets it, so the offset applies to this hint and not to the
        // messages that follow it.
        message_offset = hint_offset;
    }
}

Point<int16_t> UISoftKey::key_position(int k) {
    // Three keys to a row: k = 4 is column 1, row 1, at (52, 132), and k = 9 stands alone in the
    // fourth row at (8, 206).
    return {static_cast<int16_t>((k % 3) * 44 + 8), static_cast<int16_t>((k / 3) * 37 + 95)};
}

void UISoftKey::draw(float alpha) const {
    UIElement::draw(alpha);
    const Point<int16_t> at = get_position();
    for (size_t n = 0; n < 3; ++n)
        (n == tab ? tab_selected[n] : tab_normal[n]).draw(DrawParams(at));
    entry.draw_with_offset(at + entry_offset, Point<int16_t>(1, 0));
    if (shown_message)
        message.draw(at + MESSAGE_POINT + message_offset);
}

void UISoftKey::update() {
    UIElement::update();
    if (tap_timer > 0)
        tap_timer = static_cast<int16_t>(tap_timer - 8);
    entry.update(get_position() + entry_offset);
    // Every step, so the field keeps the keys whatever else was clicked.
    if (entry.get_state() != Textfield::FOCUSED)
        entry.set_state(Textfield::FOCUSED);
    if (shown_message) {
        if (message_timer > 0)
            message_timer = static_cast<int16_t>(message_timer - 8);
        if (message_timer <= 0)
            clear_message();
    }
}

Button::State UISoftKey::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_CANCEL) {
        cancel();
    } else if (buttonid == BT_DEL) {
        std::string text = entry.get_text();
        if (!text.empty()) {
            text.pop_back();
            entry.change_text(text);
        }
    } else if (buttonid == BT_OK) {
        accept();
    } else if (buttonid >= BT_TAB0 && buttonid < BT_TAB0 + 3) {
        show_tab(static_cast<uint16_t>(buttonid - BT_TAB0));
    } else if (buttonid >= BT_LETTER0 && buttonid < BT_LETTER0 + 10) {
        const int k = buttonid - BT_LETTER0;
        std::string group = LETTER_GROUPS[k];
        // Must come before the tap logic, where an empty group would mean a remainder by zero.
        if (group.empty())
            return Button::NORMAL;
        if (tab == 2)
            for (char& c : group)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string& text = entry.get_text();
        // Another tap on the same key before the timer runs out replaces the last character. In
        // lower case, quick taps on key 0 give a, b, c and then a again; after a pause the next
        // tap appends a new a.
        if (tap_timer > 0 && k == last_key && !text.empty()) {
            tap_index = static_cast<uint16_t>((tap_index + 1) % group.size());
            std::string changed = text;
            changed.back() = group[tap_index];
            entry.change_text(changed);
        } else {
            tap_index = 0;
            append(group.substr(0, 1));
        }
        last_key = static_cast<int16_t>(k);
        tap_timer = TAP_TIME;
    } else if (buttonid >= BT_DIGIT0 && buttonid < BT_DIGIT0 + 10) {
        append(DIGIT_LABELS[buttonid - BT_DIGIT0]);
    }
    return Button::NORMAL;
}

void UISoftKey::show_tab(uint16_t n) {
    if (n == tab)
        return;
    tab = n;
    upper_case = n == 2;
    // Forgetting the last key stops a tap from cycling a character typed on another tab: after a
    // lower-case a, key 0 on the upper-case tab appends A instead of turning the a into B.
    last_key = -1;
    tap_timer = 0;
    const NxNode src = soft_key_art();
    for (int k = 0; k < 10; ++k) {
        buttons[static_cast<uint16_t>(BT_DIGIT0 + k)]->set_active(n == 0);
        const auto id = static_cast<uint16_t>(BT_LETTER0 + k);
        // The letter art depends on the case, so these buttons are rebuilt for tabs 1 and 2. Tab 0
        // just deactivates them.
        if (n != 0)
            buttons[id] = std::make_unique<PelkoButton>(src[upper_case ? "BtHighCase" : "BtLowCase"][std::to_string(k)],
                                                        key_position(k));
        buttons[id]->set_active(n != 0);
    }
    buttons[BT_DEL]->set_active(n == 0);
}

void UISoftKey::append(const std::string& text) {
    // Callers pass a single character, so a length below the limit leaves room for it.
    if (entry.get_text().size() < MAX_LENGTH)
        entry.change_text(entry.get_text() + text);
}

void UISoftKey::accept() {
    const std::string text = entry.get_text();
    if (text.size() < MIN_LENGTH) {
        // Clearing first resets an offset left by the constructor's hint, so the error appears at
        // the usual place. The window stays open and the entered text is kept.
        clear_message();
        show_message("The PIC needs to be at least 6 characters long.", 0, true, 0);
        return;
    }
    // The text counts as if a space came before it.
    char previous = ' ';
    int run = 0;
    for (char c : text) {
        run = c == previous ? run + 1 : 0;
        if (run > 2) {
            clear_message();
            show_message("Your 2nd password cannot contain three of the same character in a row.", 220, true, 1);
            return;
        }
        previous = c;
    }
    // Removal is deferred, so the callback may open the next keyboard; the
    // callback is copied first because the window is gone at the next step.
    OkCallback callback = ok_callback;
    UI::get().remove(TYPE);
    if (callback)
        callback(text);
}

// Takes its copy of the callback before the removal, as accept does; an empty callback is skipped.
void UISoftKey::cancel() {
    CancelCallback callback = cancel_callback;
    UI::get().remove(TYPE);
    if (callback)
        callback();
}

Cursor::State UISoftKey::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Point<int16_t> at = get_position();
    if (clicked) {
        // The window keeps the distance to the cursor recorded at the press: grabbed at (110, 145)
        // while at (104, 140), the offset is (6, 5), and a cursor at (210, 245) puts it at (204,
        // 240).
        if (dragged) {
            position = cursor - drag_offset;
            return Cursor::CLICKING;
        }
        // A drag_area of zero both ways turns dragging off. Otherwise it is measured from the
        // window's corner, and a press inside it starts a drag before the field or the buttons see
        // the click.
        const bool has_area = drag_area.x() != 0 || drag_area.y() != 0;
        if (has_area && cursor.x() >= at.x() && cursor.y() >= at.y() && cursor.x() <= at.x() + drag_area.x() &&
            cursor.y() <= at.y() + drag_area.y()) {
            dragged = true;
            drag_offset = cursor - at;
            return Cursor::CLICKING;
        }
    } else if (dragged) {
        // With the mouse button still held, the drag goes on without a new click. Once it is
        // released the drag ends and the event is handled as usual below.
        if (UI::get().is_mouse_pressed()) {
            position = cursor - drag_offset;
            return Cursor::CLICKING;
        }
        dragged = false;
    }
    const Cursor::State field = entry.send_cursor(cursor, clicked);
    if (field != Cursor::IDLE)
        return field;
    return UIElement::send_cursor(clicked, cursor);
}

void UISoftKey::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape)
        cancel();
    else if (keycode == KeyAction::RETURN)
        accept();
}

// Non-empty text restarts the timer, so a repeated message gets its full time again. Empty text
// leaves the timer and shown_message as they were.
void UISoftKey::show_message(const std::string& text, int16_t width, bool formatted, int16_t line_adjust) {
    message.set_text(text, width, formatted, line_adjust);
    if (!text.empty()) {
        shown_message = &message;
        message_timer = MESSAGE_TIME;
    }
}

void UISoftKey::clear_message() {
    message_offset = {};
    message.set_text("", 340, true, 2);
    // Serves as the visible flag: it is set to the window's own message or to null, and draw and
    // update test it.
    shown_message = nullptr;
}

void UISoftKey::show_mouse_only() {
    clear_message();
    show_message("and the numbers and letters can only be entered using a mouse.", 175, true, 1);
}

}  // namespace pq
