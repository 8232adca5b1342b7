#pragma once

#include "ui/framework/ui_element.h"

#include <deque>
#include <functional>
#include <string>

namespace pq {

// The pop-up that announces new notifications as cards: the queue the UI
// framework fills. Its cards, fading and buttons belong to the HUD windows.
class UIToastStack : public UIElement {
public:
    static constexpr Type TYPE = TOASTSTACK;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    struct Toast {
        std::string title;
        std::string text;
        // Called once: true for OK, false for Cancel.
        std::function<void(bool)> callback;
        int32_t age = 0;
    };

    UIToastStack();

    Type get_type() const override { return TYPE; }

    // Queues a card; the front one is shown.
    void push(std::string title, std::string text, std::function<void(bool)> callback);
    // The player answered the shown card.
    void answer_front(bool accepted);
    const std::deque<Toast>& get_toasts() const { return toasts_; }

private:
    std::deque<Toast> toasts_;
};

}  // namespace pq
