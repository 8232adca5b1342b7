/*
 * Keeps at most one window per type in elements_, where the type is at once the index, the draw
 * order and the priority: a higher type is drawn later and found first. Keys go to the focused
 * window alone, while cursor and scroll events go to the highest active window when nothing has
 * the focus. Opening passes through pre_add, which empties the slot and may move the focus. remove
 * empties a slot at once but leaves the deletion to the next update, so a window can be removed
 * from inside its own handler.
 */
#include "ui/framework/ui_state_login.h"

#include "ui/framework/notifications.h"
#include "ui/framework/ui.h"

#include <utility>

namespace pq {

namespace {

bool valid_type(int32_t type) {
    return type >= 0 && type < UIElement::NUM_TYPES;
}

// Tooltip text of this state: wrapped at 340 pixels, markup on, 2 pixels of
// extra line spacing.
constexpr int16_t TOOLTIP_WIDTH = 340;
constexpr int16_t TOOLTIP_LINE_ADJUST = 2;

}  // namespace

// The function-local static is built on first use, so set_windows can run before any state exists.
UIStateLogin::Windows& UIStateLogin::windows() {
    static Windows installed;
    return installed;
}

void UIStateLogin::set_windows(Windows w) {
    windows() = std::move(w);
}

UIStateLogin::UIStateLogin() {
    // The login screen begins a new session: questions of the one that
    // ended are not answered to the next server.
    Notifications::get().clear();
    // A copy, so an opener that installs other openers cannot pull itself away.
    const auto open_login = windows().open_login;
    // Calling an empty std::function throws, so an opener that is not installed is skipped.
    if (open_login)
        open_login(*this);
}

UIStateLogin::~UIStateLogin() = default;

void UIStateLogin::draw(float alpha, Point<int16_t> cursor) const {
    for (const auto& element : elements_)
        if (element && element->is_active())
            element->draw(alpha);
    // Drawn after the windows so that it lies on top, 22 pixels below the cursor: a cursor at y
    // 100 puts it at y 122.
    if (tooltip_)
        tooltip_->draw({cursor.x(), static_cast<int16_t>(cursor.y() + 22)});
}

void UIStateLogin::update() {
    // The list moves to a local first: should a destructor remove another window, that one lands
    // in removed_ for the next update instead of changing the vector being cleared.
    std::vector<std::unique_ptr<UIElement>> doomed = std::move(removed_);
    removed_.clear();
    doomed.clear();

    // Each step reads the slot again, since a window's update may remove or replace windows,
    // itself included.
    for (size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i] && elements_[i]->is_active())
            elements_[i]->update();
}

void UIStateLogin::doubleclick(Point<int16_t> cursor) {
    if (UIElement* charselect = get(UIElement::CHARSELECT))
        charselect->doubleclick(cursor);
}

void UIStateLogin::rightclick(Point<int16_t>) {}

void UIStateLogin::send_key(KeyType, int32_t action, bool pressed, bool escape) {
    UIElement* focused = get(focused_);
    if (focused_ == UIElement::NONE || !focused)
        return;
    // A key that meets an inactive focused window is dropped and clears the focus; no other window
    // gets it.
    if (focused->is_active())
        focused->send_key(action, pressed, escape);
    else
        focused_ = UIElement::NONE;
}

Cursor::State UIStateLogin::send_cursor(Cursor::State state, Point<int16_t> cursor) {
    const bool clicked = state == Cursor::CLICKING || state == Cursor::VSCROLL_HELD;

    UIElement* focused = focused_ == UIElement::NONE ? nullptr : get(focused_);
    if (focused) {
        if (!focused->is_active()) {
            // This event only clears the focus and hands the state back unchanged; the next one
            // goes to the highest active window.
            focused_ = UIElement::NONE;
            return state;
        }
        const UIElement::Type focused_type = focused->get_type();
        // The other active windows are told that the cursor left before the focused one handles
        // it, even where they lie under the cursor.
        for (const auto& element : elements_)
            if (element && element->is_active() && element->get_type() != focused_type)
                element->remove_cursor();
        return focused->send_cursor(clicked, cursor);
    }

    UIElement* target = top_active();
    if (!target)
        return Cursor::IDLE;
    for (const auto& element : elements_)
        if (element && element.get() != target && element->is_active())
            element->remove_cursor();
    return target->send_cursor(clicked, cursor);
}

void UIStateLogin::send_scroll(double yoffset) {
    UIElement* focused = focused_ == UIElement::NONE ? nullptr : get(focused_);
    UIElement* target = focused && focused->is_active() ? focused : top_active();
    if (target)
        target->send_scroll(yoffset);
}

void UIStateLogin::send_close() {
    UIElement* login = get(UIElement::LOGIN);
    if (login && login->is_active()) {
        UI::get().quit();
        return;
    }
    const auto open_quit_confirm = windows().open_quit_confirm;
    if (open_quit_confirm)
        open_quit_confirm(*this);
}

void UIStateLogin::drag_icon(Icon*) {}

void UIStateLogin::clear_tooltip(Tooltip::Parent parent) {
    // Only the parent that owns the shown tooltip can clear it, so a late call from another one
    // leaves it alone.
    if (parent != tooltip_parent_)
        return;
    text_tooltip_.set_text("", TOOLTIP_WIDTH, true, TOOLTIP_LINE_ADJUST);
    tooltip_ = nullptr;
    tooltip_parent_ = Tooltip::NONE;
}

void UIStateLogin::show_equip(Tooltip::Parent, int16_t) {}

void UIStateLogin::show_item(Tooltip::Parent, int32_t) {}

void UIStateLogin::show_skill(Tooltip::Parent, int32_t, int32_t, int32_t, int64_t) {}

void UIStateLogin::show_text(Tooltip::Parent parent, std::string text) {
    text_tooltip_.set_text(text, TOOLTIP_WIDTH, true, TOOLTIP_LINE_ADJUST);
    // An empty text does not claim the tooltip: the pointer and the owner stay as they were.
    if (!text.empty()) {
        tooltip_ = &text_tooltip_;
        tooltip_parent_ = parent;
    }
}

void UIStateLogin::show_map(Tooltip::Parent, std::string, std::string, int32_t, bool) {}

UIState::Slot UIStateLogin::pre_add(UIElement::Type type, bool, bool focused) {
    if (!valid_type(type))
        return {};
    // Must come before the focus is set, because remove drops the focus when it belongs to the
    // same type.
    remove(type);
    if (focused)
        focused_ = type;
    return {&elements_, static_cast<size_t>(type)};
}

void UIStateLogin::remove(UIElement::Type type) {
    if (!valid_type(type))
        return;
    if (focused_ == type)
        focused_ = UIElement::NONE;
    if (std::unique_ptr<UIElement>& element = elements_[static_cast<size_t>(type)]) {
        // Deactivated before it is parked, so the object no longer counts as active while it waits
        // in removed_ for deletion.
        element->deactivate();
        removed_.push_back(std::move(element));
        // Only the current state reports a removal to the UI.
        if (&UI::get().get_state() == this)
            UI::get().window_removed(type);
    }
}

UIElement* UIStateLogin::get(UIElement::Type type) {
    return valid_type(type) ? elements_[static_cast<size_t>(type)].get() : nullptr;
}

UIElement* UIStateLogin::get_front(Point<int16_t> cursor) {
    // Testing before the decrement lets the unsigned index count down to 0 without wrapping: with
    // 3 slots it visits 2, 1, 0.
    for (size_t i = elements_.size(); i-- > 0;)
        if (elements_[i] && elements_[i]->is_active() && elements_[i]->is_in_range(cursor))
            return elements_[i].get();
    return nullptr;
}

UIElement* UIStateLogin::get_front(std::vector<UIElement::Type> types) {
    // The order of the list decides here, not the type: the last listed active window wins.
    for (auto it = types.rbegin(); it != types.rend(); ++it) {
        UIElement* element = get(*it);
        if (element && element->is_active())
            return element;
    }
    return nullptr;
}

UIElement* UIStateLogin::top_active() {
    for (size_t i = elements_.size(); i-- > 0;)
        if (elements_[i] && elements_[i]->is_active())
            return elements_[i].get();
    return nullptr;
}

}  // namespace pq
