/*
 * Builds a fixed-size message box around a frame picture. The picture is loaded first because its
 * size sets the box, the wrap width of the text and the place of the button. Drawing uses the same
 * measures, and button and key input both end in confirm, which calls back before it closes the
 * box.
 */
#include "ui/windows/notice/ui_death_notice.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/widgets/key_mapping.h"

#include <memory>
#include <utility>

namespace pq {

namespace {

// The message's top and side margins inside the frame, and the OK button's
// distance from the frame's bottom right corner.
constexpr int16_t DEATH_TEXT_TOP = 14;
constexpr int16_t DEATH_TEXT_MARGIN = 10;
constexpr int16_t DEATH_OK_RIGHT = 52;
constexpr int16_t DEATH_OK_BOTTOM = 28;

}  // namespace

UIDeathNotice::UIDeathNotice(std::string message, std::function<void(bool)> callback)
    : callback_(std::move(callback)) {
    frame_ = Texture(nx_ui["UIWindow.img"]["Notice"]["0"]);
    dimension = frame_.get_dimensions();
    drag_area = {dimension.x(), 20};
    // The margin comes off both sides, so a frame 260 wide would wrap the text at 240.
    message_ = Text(Text::REGULAR_11, Text::CENTER, Text::WHITE, message,
                    static_cast<int16_t>(dimension.x() - 2 * DEATH_TEXT_MARGIN), true, 0);
    buttons[BT_OK] = std::make_unique<PelkoButton>(
        nx_ui["Basic.img"]["BtOK4"], Point<int16_t>(static_cast<int16_t>(dimension.x() - DEATH_OK_RIGHT),
                                                      static_cast<int16_t>(dimension.y() - DEATH_OK_BOTTOM)));
}

void UIDeathNotice::draw(float alpha) const {
    const Point<int16_t> origin = get_position();
    frame_.draw(DrawParams(origin));
    // Centred text is placed by its middle, hence half the frame's width here and no side margin.
    message_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(origin.x() + dimension.x() / 2),
                                            static_cast<int16_t>(origin.y() + DEATH_TEXT_TOP))));
    UIElement::draw(alpha);
}

void UIDeathNotice::confirm() {
    if (callback_) {
        // A copy: the callback may open the next notice in this slot.
        const std::function<void(bool)> callback = callback_;
        callback(true);
    }
    deactivate();
}

Button::State UIDeathNotice::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_OK)
        confirm();
    return Button::NORMAL;
}

void UIDeathNotice::send_key(int32_t keycode, bool pressed, bool escape) {
    // Only the press counts; the release of the same key must not answer a second time.
    if (pressed && (escape || keycode == KeyAction::RETURN))
        confirm();
}

}  // namespace pq
