/*
 * Lets the player assign gamepad buttons to a fixed list of actions. A click handled by
 * send_cursor arms a row, update polls the gamepad for the button pressed and puts it into that
 * row, and apply writes the rows back. Rows count from 1: index 0 of labels_ is the gamepad's name
 * and index 0 of row_buttons_ is unused, so ROW_ACTIONS is read at row - 1. Drawing uses the label
 * texts alone, so refresh_labels has to follow a change of rows.
 */
#include "ui/windows/keys/ui_joypad.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/gamepad.h"
#include "ui/widgets/key_mapping.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace pq {

namespace {

constexpr Point<int16_t> DRAG_AREA{250, 20};
constexpr Point<int16_t> NAME_AT{79, 24};
constexpr int16_t LABEL_X = 63;
constexpr int16_t ROW_HEIGHT = 18;
constexpr int16_t FIRST_GROUP_TOP = 68;
constexpr int16_t SECOND_GROUP_TOP = 147;
constexpr size_t FIRST_GROUP_ROWS = 3;
constexpr const char* NONE_TEXT = "None";
constexpr const char* WAITING_TEXT = "...";
constexpr const char* NO_GAMEPAD = "No gamepad";

}  // namespace

UIJoypad::UIJoypad() : UIDragElement<PosJOYPAD>(DRAG_AREA) {
    const NxNode art = nx_ui["UIWindow.img"]["JoyPad"];
    alternative_background_ = Texture(art["backgrnd_alternative"]);
    classic_background_ = Texture(art["backgrnd_classic"]);

    const NxNode basic = nx_ui["Basic.img"];
    buttons[BT_DEFAULT] = std::make_unique<PelkoButton>(art["BtDefault"], Point<int16_t>(18, 303));
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(basic["BtCancel4"], Point<int16_t>(124, 303));
    buttons[BT_OK] = std::make_unique<PelkoButton>(basic["BtOK4"], Point<int16_t>(82, 303));

    // -1 marks a row without a button; load_rows leaves it in place when no gamepad is connected.
    row_buttons_.fill(-1);
    for (Text& label : labels_)
        label = Text(Text::REGULAR_12, Text::LEFT, Text::BLACK, NONE_TEXT, 0, true);
    load_rows();
    refresh_labels();
    dimension = alternative_background_.get_dimensions();
}

// Rows 1 to 3 start at 68, 86 and 104, row 4 at 147 and row 11 at 147 + 18 * 7 = 273.
int16_t UIJoypad::row_top(size_t row) {
    if (row <= FIRST_GROUP_ROWS)
        return static_cast<int16_t>(FIRST_GROUP_TOP + ROW_HEIGHT * static_cast<int16_t>(row - 1));
    return static_cast<int16_t>(SECOND_GROUP_TOP + ROW_HEIGHT * static_cast<int16_t>(row - 1 - FIRST_GROUP_ROWS));
}

// A row's lower edge is exclusive: y 121 is still row 3, while 122 to 146 lies in the gap between
// the groups and gives -1.
int16_t UIJoypad::row_at(int16_t y) {
    for (size_t row = 1; row <= ROWS; ++row) {
        const int16_t top = row_top(row);
        if (y >= top && y < top + ROW_HEIGHT)
            return static_cast<int16_t>(row);
    }
    return -1;
}

void UIJoypad::load_rows() {
    row_buttons_.fill(-1);
    const Gamepad& gamepad = Gamepad::get();
    if (!gamepad.is_connected())
        return;
    // Ascending button order: of two buttons on one action, the higher wins.
    for (const auto& [button, action] : Gamepad::get().get_bindings())
        for (size_t row = 1; row <= ROWS; ++row)
            if (ROW_ACTIONS[row - 1] == action)
                row_buttons_[row] = button;
}

void UIJoypad::refresh_labels() {
    const Gamepad& gamepad = Gamepad::get();
    labels_[0].change_text(gamepad.is_connected() ? gamepad.get_name() : NO_GAMEPAD);
    for (size_t row = 1; row <= ROWS; ++row)
        labels_[row].change_text(row_buttons_[row] == -1 ? NONE_TEXT : Gamepad::get_button_name(row_buttons_[row]));
}

void UIJoypad::apply() {
    Gamepad& gamepad = Gamepad::get();
    std::map<int32_t, int32_t>& bindings = gamepad.get_bindings();
    // Bindings on the listed actions go first, so a button taken off a row does not keep its old
    // action; bindings on other actions are not erased here.
    std::erase_if(bindings, [](const auto& binding) {
        return std::find(ROW_ACTIONS.begin(), ROW_ACTIONS.end(), binding.second) != ROW_ACTIONS.end();
    });
    for (size_t row = 1; row <= ROWS; ++row)
        if (row_buttons_[row] != -1)
            gamepad.set_binding(row_buttons_[row], ROW_ACTIONS[row - 1]);
    deactivate();
}

void UIJoypad::discard_edits() {
    load_rows();
    reset_capture();
    refresh_labels();
}

// Clears the window's own flags but not the waiting text, which stays until the labels are
// refreshed.
void UIJoypad::reset_capture() {
    capture_row_ = NO_ROW;
    capturing_ = false;
}

void UIJoypad::update() {
    UIElement::update();
    if (!capturing_ || capture_row_ < 1 || capture_row_ > ROWS)
        return;
    Gamepad& gamepad = Gamepad::get();
    const int32_t button = gamepad.get_captured_button();
    if (button == -1)
        return;
    gamepad.cancel_capture();
    // A button serves one row only.
    for (size_t row = 1; row <= ROWS; ++row)
        if (row_buttons_[row] == button)
            row_buttons_[row] = -1;
    // Written after the loop above, which would otherwise clear it: with button 5 on row 2 and row
    // 7 waiting, pressing 5 empties row 2 and fills row 7.
    row_buttons_[capture_row_] = button;
    reset_capture();
    refresh_labels();
}

Cursor::State UIJoypad::send_cursor(bool pressed, Point<int16_t> cursor) {
    const bool new_press = pressed && !press_taken_;
    press_taken_ = pressed;
    if (new_press && !dragged) {
        const int16_t row = row_at(static_cast<int16_t>(cursor.y() - position.y()));
        if (row > 0) {
            // A second click on the waiting row gives up the capture and brings its button name
            // back.
            if (row == capture_row_ && capturing_) {
                reset_capture();
                refresh_labels();
            } else {
                capture_row_ = static_cast<uint8_t>(row);
                capturing_ = true;
                Gamepad::get().cancel_capture();
                labels_[static_cast<size_t>(row)].change_text(WAITING_TEXT);
            }
        }
    }
    return UIDragElementBase::send_cursor(pressed, cursor);
}

Button::State UIJoypad::button_pressed(uint16_t id) {
    switch (id) {
    case BT_DEFAULT:
        // Changes the gamepad itself, so a later Cancel reloads the reset bindings and not the
        // earlier ones.
        Gamepad::get().reset_bindings();
        load_rows();
        refresh_labels();
        reset_capture();
        break;
    case BT_CANCEL:
        discard_edits();
        deactivate();
        break;
    case BT_OK:
        apply();
        break;
    default:
        break;
    }
    return Button::NORMAL;
}

void UIJoypad::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape) {
        // The first Escape ends a capture, and the next one closes the window without applying the
        // rows.
        if (capturing_) {
            reset_capture();
            refresh_labels();
        } else {
            discard_edits();
            deactivate();
        }
        return;
    }
    if (keycode == KeyAction::RETURN)
        apply();
}

void UIJoypad::draw(float alpha) const {
    classic_background_.draw(DrawParams(position));
    labels_[0].draw(DrawParams(position + NAME_AT));
    for (size_t row = 1; row <= ROWS; ++row)
        labels_[row].draw(DrawParams(position + Point<int16_t>(LABEL_X, row_top(row))));
    UIElement::draw(alpha);
}

}  // namespace pq
