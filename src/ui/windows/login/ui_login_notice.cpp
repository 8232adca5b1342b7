/*
 * Shows one login message as a parchment with a text picture and runs the caller's action when it
 * is answered by button or key. The shorter constructors pass empty actions on to the longest one,
 * which builds the art and buttons. Both input paths run the chosen action first and deactivate
 * the notice after it; an empty action is skipped, so the notice still closes.
 */
#include "ui/windows/login/ui_login_notice.h"

#include "data/nx/nx_files.h"
#include "render/texture.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/login/login_layout.h"

#include <memory>
#include <string>
#include <utility>

namespace pq {

namespace {

constexpr Point<int16_t> BASE_POINT = {275, 209};
constexpr Point<int16_t> TEXT_POSITION = {17, 13};

// The notices drawn on the warning parchment (background 1).
bool uses_warning_background(uint16_t id) {
    return id == 5 || id == 10 || id == 16 || id == 93;
}

}  // namespace

UILoginNotice::UILoginNotice(uint16_t id) : UILoginNotice(id, {}, {}) {}

UILoginNotice::UILoginNotice(uint16_t id, std::function<void()> yes) : UILoginNotice(id, std::move(yes), {}) {}

UILoginNotice::UILoginNotice(uint16_t id, std::function<void()> yes, std::function<void()> no)
    : UIElement(BASE_POINT + login_layout_offset(), {}),
      yes_(std::move(yes)),
      no_(std::move(no)),
      id_(id),
      two_buttons_(id == QUESTION) {
    const NxNode notice = nx_ui["Login.img"]["Notice"];
    const NxNode background = notice["backgrnd"][uses_warning_background(id) ? "1" : "0"];
    sprites.emplace_back(background, DrawParams(Point<int16_t>(0, 0)));
    // A message without a picture shows the parchment and buttons alone.
    sprites.emplace_back(notice["text"][std::to_string(id)], DrawParams(TEXT_POSITION));

    if (two_buttons_) {
        buttons[BT_YES] = std::make_unique<PelkoButton>(notice["BtYes"], Point<int16_t>(70, 106));
        buttons[BT_NO] = std::make_unique<PelkoButton>(notice["BtNo"], Point<int16_t>(130, 106));
    } else {
        // The lone button sits midway between the places of the question's two: (70 + 130) / 2 =
        // 100.
        buttons[BT_YES] = std::make_unique<PelkoButton>(notice["BtYes"], Point<int16_t>(100, 106));
    }
    // The box takes its size from whichever parchment was chosen, so both backgrounds may differ
    // in size.
    dimension = Texture(background).get_dimensions();
}

Button::State UILoginNotice::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_YES && yes_)
        yes_();
    else if (buttonid == BT_NO && no_)
        no_();
    deactivate();
    return Button::NORMAL;
}

void UILoginNotice::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape) {
        const std::function<void()>& answer = two_buttons_ ? no_ : yes_;
        if (answer)
            answer();
    } else if (keycode == KeyAction::RETURN) {
        if (yes_)
            yes_();
    } else {
        // Leaves before the deactivate() below, so an unrelated key keeps the notice open.
        return;
    }
    deactivate();
}

}  // namespace pq
