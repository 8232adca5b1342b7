/*
 * Keeps a queue of notification cards and shows the one at its front. Cards enter through push and
 * leave by an answer, by ageing out in update, or by being squeezed out while they wait. Only the
 * front card ages, and its age sets the opacity that draw hands to the card. Each change of the
 * queue is followed by update_buttons, so that the buttons match whether a card is there.
 */
#include "ui/windows/hud/ui_toast_stack.h"

#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_status_bar.h"

#include <iterator>
#include <utility>

namespace pq {

namespace {

// Without the status bar the anchor sits this far from the bottom right corner.
constexpr int16_t TOAST_ANCHOR_RIGHT = 8;
constexpr int16_t TOAST_ANCHOR_BOTTOM = 36;
// The card's right edge stands this far right of the anchor.
constexpr int16_t TOAST_RIGHT_OVERHANG = 20;

}  // namespace

UIToastStack::UIToastStack() : UIElement({}, {}, true) {
    dimension = card_.get_size();
    buttons[BT_OK] = card_.make_ok_button();
    buttons[BT_CANCEL] = card_.make_cancel_button();
    update_buttons();
    update_position();
}

// The fades are linear: age 6 gives 6 / 12 = 0.5, ages 12 to 570 give 1, and age 585 gives 15 / 30
// = 0.5.
float UIToastStack::opacity_at(int32_t age) {
    if (age < FADE_IN)
        return static_cast<float>(age) / FADE_IN;
    if (age > LIFETIME - FADE_OUT)
        return static_cast<float>(LIFETIME - age) / FADE_OUT;
    return 1.0f;
}

void UIToastStack::draw(float alpha) const {
    if (toasts_.empty())
        return;
    const Toast& front = toasts_.front();
    card_.draw(get_position(), front.title, front.text, opacity_at(front.age));
    UIElement::draw(alpha);
}

void UIToastStack::update() {
    UIElement::update();
    update_position();
    if (toasts_.empty())
        return;
    // A card goes on the step that takes its age to 600, so it is drawn at 599 at the latest; its
    // callback is destroyed uncalled.
    if (++toasts_.front().age >= LIFETIME) {
        toasts_.pop_front();
        update_buttons();
        front_changed();
    }
}

Cursor::State UIToastStack::send_cursor(bool clicked, Point<int16_t> cursor) {
    if (toasts_.empty())
        return Cursor::IDLE;
    // The anchor may have moved since the last step, so the card is placed again before the hit
    // test.
    update_position();
    return UIElement::send_cursor(clicked, cursor);
}

bool UIToastStack::is_in_range(Point<int16_t> cursor) const {
    return !toasts_.empty() && UIElement::is_in_range(cursor);
}

void UIToastStack::push(std::string title, std::string text, std::function<void(bool)> callback) {
    toasts_.push_back({std::move(title), std::move(text), std::move(callback), 0});
    // The server may raise notifications without end; the oldest waiting
    // card leaves unanswered, so its notification stays pending in the list.
    if (toasts_.size() > MAX_WAITING + 1)
        toasts_.erase(std::next(toasts_.begin()));
    update_buttons();
    update_position();
}

void UIToastStack::answer_front(bool accepted) {
    if (toasts_.empty())
        return;
    // The callback is taken out and the card popped before the call, so a callback that pushes
    // another card finds the queue already without the answered one.
    std::function<void(bool)> callback = std::move(toasts_.front().callback);
    toasts_.pop_front();
    if (callback)
        callback(accepted);
    update_buttons();
    front_changed();
}

Button::State UIToastStack::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
    case BT_OK:
        answer_front(true);
        return Button::NORMAL;
    case BT_CANCEL:
        answer_front(false);
        return Button::NORMAL;
    default:
        return Button::DISABLED;
    }
}

void UIToastStack::update_position() {
    Point<int16_t> anchor;
    if (const auto* bar = UI::get().get_element<UIStatusBar>()) {
        anchor = bar->get_notice_anchor();
    } else {
        const Point<int16_t> screen = ui_screen_size();
        anchor = {static_cast<int16_t>(screen.x() - TOAST_ANCHOR_RIGHT),
                  static_cast<int16_t>(screen.y() - TOAST_ANCHOR_BOTTOM)};
    }
    const Point<int16_t> size = card_.get_size();
    // With an anchor x of 700 and a card 200 wide, the left edge is 700 - 200 + 20 = 520 and the
    // right edge 720.
    position = {static_cast<int16_t>(anchor.x() - size.x() + TOAST_RIGHT_OVERHANG),
                static_cast<int16_t>(anchor.y() - size.y())};
}

void UIToastStack::update_buttons() {
    const bool any = !toasts_.empty();
    for (auto& [id, button] : buttons)
        button->set_active(any);
}

void UIToastStack::front_changed() {
    if (!toasts_.empty())
        toasts_.front().age = 0;
}

}  // namespace pq
