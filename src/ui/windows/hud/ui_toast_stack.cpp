#include "ui/windows/hud/ui_toast_stack.h"

#include <utility>

namespace pq {

UIToastStack::UIToastStack() : UIElement({}, {}, true) {}

void UIToastStack::push(std::string title, std::string text, std::function<void(bool)> callback) {
    toasts_.push_back({std::move(title), std::move(text), std::move(callback), 0});
}

void UIToastStack::answer_front(bool accepted) {
    if (toasts_.empty())
        return;
    std::function<void(bool)> callback = std::move(toasts_.front().callback);
    toasts_.pop_front();
    if (callback)
        callback(accepted);
}

}  // namespace pq
