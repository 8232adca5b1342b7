/*
 * Keeps the list of pending questions and makes sure each one is answered through finish, whether
 * by the player, by age or by being pushed out. notify joins the list to the toast stack and the
 * status bar.
 */
#include "ui/framework/notifications.h"

#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/hud/ui_toast_stack.h"

#include <utility>

namespace pq {

int32_t Notifications::add(std::string title, std::string text, std::function<void(bool)> callback) {
    // The size is checked again after each removal, because the callback that finish runs may
    // itself add entries.
    while (entries_.size() >= max_entries)
        finish(0, false);
    const int32_t id = next_id_++;
    entries_.push_back(Notification{id, std::move(title), std::move(text), std::move(callback), 0});
    return id;
}

void Notifications::remove(int32_t id, bool accepted) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id == id) {
            finish(i, accepted);
            return;
        }
    }
}

void Notifications::update() {
    size_t i = 0;
    while (i < entries_.size()) {
        // After finish the next entry has moved into index i, so i advances only when nothing was
        // removed.
        if (++entries_[i].age >= lifetime_steps)
            finish(i, false);
        else
            ++i;
    }
}

void Notifications::finish(size_t index, bool accepted) {
    // Moved out first, since erasing destroys the entry and the callback must outlive it.
    std::function<void(bool)> callback = std::move(entries_[index].callback);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    if (callback)
        callback(accepted);
}

void Notifications::notify(std::string title, std::string text, std::function<void(bool)> callback) {
    // Passed as copies, because title and text are still needed for the toast below.
    const int32_t id = get().add(title, text, callback);

    UI& ui = UI::get();
    UIToastStack* toasts = ui.get_element<UIToastStack>();
    if (!toasts)
        toasts = ui.emplace<UIToastStack>();
    // The toast holds only the id, so answering it after the entry has expired simply finds
    // nothing.
    if (toasts)
        toasts->push(std::move(title), std::move(text), [id](bool accepted) { get().remove(id, accepted); });

    if (UIStatusBar* statusbar = ui.get_element<UIStatusBar>())
        statusbar->notify();
}

}  // namespace pq
