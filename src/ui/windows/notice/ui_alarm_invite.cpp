#include "ui/windows/notice/ui_alarm_invite.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/notifications.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_status_bar.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace pq {

namespace {

// The card keeps at least this far from the screen's left edge, this far
// inside its right edge, and this far above its bottom edge.
constexpr int32_t INVITE_MIN_X = 510;
constexpr int32_t INVITE_RIGHT_MARGIN = 4;
constexpr int32_t INVITE_BOTTOM_MARGIN = 80;
// The text's place on the card and what it leaves of the card's width and
// height.
constexpr int16_t INVITE_TEXT_X = 14;
constexpr int16_t INVITE_TEXT_Y = 26;
constexpr int16_t INVITE_TEXT_SIDES = 28;
constexpr int16_t INVITE_TEXT_ROOM = 56;

NxNode invite_art() {
    return nx_ui["UIWindow.img"]["FadeYesNo"];
}

}  // namespace

UIAlarmInvite::UIAlarmInvite(std::string message, std::function<void(bool)> callback, int32_t,
                             std::string detail)
    : callback_(std::move(callback)), message_(std::move(message)), detail_(std::move(detail)) {
    const NxNode art = invite_art();
    card_ = Texture(art["card"]);
    Point<int16_t> size = card_.is_valid() ? card_.get_dimensions() : Point<int16_t>(DEFAULT_WIDTH, DEFAULT_HEIGHT);

    text_ = Text(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL, message_,
                 static_cast<int16_t>(size.x() - INVITE_TEXT_SIDES), true);
    if (text_.height() > size.y() - INVITE_TEXT_ROOM) {
        // The tall card only where it keeps the width the text was laid out for.
        Texture tall(art["cardTall"]);
        if (tall.is_valid() && tall.width() == size.x()) {
            card_ = tall;
            size = tall.get_dimensions();
            tall_ = true;
        }
    }
    dimension = size;
    drag_area = {size.x(), 20};

    // The card has its own place near the bottom of the screen, not the
    // notices' saved one.
    const Point<int16_t> screen = ui_screen_size();
    const int32_t w = size.x();
    int32_t x = std::max<int32_t>((screen.x() - w) / 2, INVITE_MIN_X);
    if (x + w > screen.x() - INVITE_RIGHT_MARGIN)
        x = screen.x() - w - INVITE_RIGHT_MARGIN;
    const int32_t y = screen.y() - size.y() - INVITE_BOTTOM_MARGIN;
    position = {static_cast<int16_t>(std::clamp<int32_t>(x, INT16_MIN, INT16_MAX)),
                static_cast<int16_t>(std::clamp<int32_t>(y, INT16_MIN, INT16_MAX))};

    buttons[BT_YES] = std::make_unique<PelkoButton>(
        art["BtYes"], Point<int16_t>(static_cast<int16_t>(size.x() - 132), static_cast<int16_t>(size.y() - 28)));
    buttons[BT_NO] = std::make_unique<PelkoButton>(
        art["BtNo"], Point<int16_t>(static_cast<int16_t>(size.x() - 68), static_cast<int16_t>(size.y() - 28)));

    UI::get().host().play_sound(Sound::DlgNotice);
}

float UIAlarmInvite::opacity_at(int32_t elapsed_ms) {
    float a = 1.0f;
    if (elapsed_ms < FADE_IN_MS)
        a = static_cast<float>(elapsed_ms) / FADE_IN_MS;
    else if (elapsed_ms > SHOWN_MS - FADE_OUT_MS)
        a = static_cast<float>(SHOWN_MS - elapsed_ms) / FADE_OUT_MS;
    return std::clamp(a, 0.0f, 1.0f);
}

void UIAlarmInvite::draw(float alpha) const {
    const Point<int16_t> origin = get_position();
    const float a = opacity_at(elapsed_);
    card_.draw(DrawParams(origin, a));
    text_.draw(DrawParams(origin + Point<int16_t>(INVITE_TEXT_X, INVITE_TEXT_Y), a));
    UIElement::draw(alpha);
}

void UIAlarmInvite::update() {
    UIElement::update();
    if (elapsed_ < SHOWN_MS)
        elapsed_ += STEP_MS;
    if (elapsed_ >= SHOWN_MS)
        move_to_notifications();
}

void UIAlarmInvite::move_to_notifications() {
    if (!is_pending())
        return;
    moved_ = true;
    Notifications::get().add("Invite", detail_.empty() ? message_ : detail_, callback_);
    if (auto* statusbar = UI::get().get_element<UIStatusBar>())
        statusbar->notify();
    deactivate();
}

void UIAlarmInvite::answer(bool accepted) {
    if (!is_pending())
        return;
    // Marked first: the callback may open the next notice, which takes this
    // card's slot and must not list the invitation as unanswered.
    answered_ = true;
    if (callback_) {
        const std::function<void(bool)> callback = callback_;
        callback(accepted);
    }
    deactivate();
}

Button::State UIAlarmInvite::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_YES || buttonid == BT_NO)
        answer(buttonid == BT_YES);
    return Button::NORMAL;
}

void UIAlarmInvite::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        answer(false);
}

}  // namespace pq
