/*
 * Asks whether to quit, drawn on the plain notice parchment, and takes the answer by button or
 * key. A yes calls quit() on the UI before the box is deactivated; a no only deactivates it.
 */
#include "ui/windows/login/ui_quit_confirm.h"

#include "data/nx/nx_files.h"
#include "render/texture.h"
#include "ui/widgets/key_mapping.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/login_layout.h"

#include <memory>
#include <string>

namespace pq {

namespace {

constexpr Point<int16_t> BASE_POINT = {275, 209};

}  // namespace

UIQuitConfirm::UIQuitConfirm() : UIElement(BASE_POINT + login_layout_offset(), {}) {
    const NxNode notice = nx_ui["Login.img"]["Notice"];
    const NxNode background = notice["backgrnd"]["0"];
    sprites.emplace_back(background, DrawParams(Point<int16_t>(0, 0)));
    // The picture is looked up by the decimal name of its number, so 53 reads the node text/53.
    sprites.emplace_back(notice["text"][std::to_string(MESSAGE)], DrawParams(Point<int16_t>(17, 13)));
    buttons[BT_YES] = std::make_unique<PelkoButton>(notice["BtYes"], Point<int16_t>(70, 106));
    buttons[BT_NO] = std::make_unique<PelkoButton>(notice["BtNo"], Point<int16_t>(130, 106));
    dimension = Texture(background).get_dimensions();
}

Button::State UIQuitConfirm::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_YES)
        UI::get().quit();
    deactivate();
    return Button::PRESSED;
}

void UIQuitConfirm::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape) {
        deactivate();
    } else if (keycode == KeyAction::RETURN) {
        // Keys other than Escape and Enter match neither branch, so the question stays open.
        UI::get().quit();
        deactivate();
    }
}

}  // namespace pq
