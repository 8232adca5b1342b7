#pragma once

#include "ui/framework/notification_card.h"
#include "ui/framework/ui_element.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace pq {

// The pop-up that announces new notifications as cards above the status
// bar's notification mark: the front card is shown, fades in, stays and
// fades out; the others wait their turn. Answering a card answers its
// notification; a card that times out leaves it pending.
class UIToastStack : public UIElement {
public:
    static constexpr Type TYPE = TOASTSTACK;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_OK = 0, BT_CANCEL = 1 };

    // Steps a card is shown (4.8 seconds), and the steps of its fades.
    static constexpr int32_t LIFETIME = 600;
    static constexpr int32_t FADE_IN = 12;
    static constexpr int32_t FADE_OUT = 30;
    // Toasts that may wait behind the shown one: as many as notifications
    // may be pending.
    static constexpr size_t MAX_WAITING = 10;

    struct Toast {
        std::string title;
        std::string text;
        // Called once: true for OK, false for Cancel.
        std::function<void(bool)> callback;
        // Steps at the front; 0 while waiting.
        int32_t age = 0;
    };

    UIToastStack();

    void draw(float alpha) const override;
    void update() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    // Only a shown card covers what lies under it: the empty stack stays
    // active with the card's rectangle but takes no press or hover there.
    bool is_in_range(Point<int16_t> cursor) const override;
    Button::State button_pressed(uint16_t buttonid) override;
    Type get_type() const override { return TYPE; }

    // Queues a card; the front one is shown. Beyond the waiting limit the
    // oldest waiting card leaves unanswered.
    void push(std::string title, std::string text, std::function<void(bool)> callback);
    // The player answered the shown card.
    void answer_front(bool accepted);
    const std::deque<Toast>& get_toasts() const { return toasts_; }

    // The shown card's background and icon opacity at an age.
    static float opacity_at(int32_t age);

private:
    // Places the card on the status bar's notice anchor.
    void update_position();
    // OK and Cancel are active exactly while a card is queued.
    void update_buttons();
    // The next card starts its own fade-in.
    void front_changed();

    NotificationCard card_;
    std::deque<Toast> toasts_;
};

}  // namespace pq
