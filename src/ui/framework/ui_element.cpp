/*
 * Supplies the default behaviour that windows inherit: sprites and buttons are drawn, stepped and
 * hit-tested relative to get_position, and the other input handlers mostly do nothing until a
 * subclass overrides them. Showing a hidden window also asks the current UI state to raise it. A
 * file-wide variable records which window type is under construction.
 */
#include "ui/framework/ui_element.h"

#include "app/core/constants.h"
#include "app/core/rectangle.h"
#include "ui/framework/ui.h"

namespace pq {

namespace {

UIElement::Type type_being_built = UIElement::NONE;

}  // namespace

Point<int16_t> ui_screen_size() {
    const Constants& c = Constants::get();
    return {c.get_uiwidth(), c.get_uiheight()};
}

UIElement::Type UIElement::being_built() {
    return type_being_built;
}

// Keeps the previous type so that nested scopes unwind: when a window being built opens another,
// the inner scope's end makes the outer type current again.
UIElement::BuildScope::BuildScope(Type type) : outer_(type_being_built) {
    type_being_built = type;
}

UIElement::BuildScope::~BuildScope() {
    type_being_built = outer_;
}

UIElement::UIElement() = default;

UIElement::UIElement(Point<int16_t> pos, Point<int16_t> dim) : position(pos), dimension(dim) {}

// The third argument's type picks the constructor: an int32_t 1 centres the window, while a bool
// sets whether it starts active.
UIElement::UIElement(Point<int16_t> pos, Point<int16_t> dim, int32_t center)
    : position(pos), dimension(dim), centered(center) {}

UIElement::UIElement(Point<int16_t> pos, Point<int16_t> dim, bool act) : position(pos), dimension(dim), active(act) {}

UIElement::~UIElement() = default;

void UIElement::draw(float alpha) const {
    draw_sprites(alpha);
    draw_buttons(alpha);
}

void UIElement::draw_sprites(float alpha) const {
    const Point<int16_t> screen = get_position();
    for (const Sprite& sprite : sprites)
        sprite.draw(screen, alpha);
}

void UIElement::draw_buttons(float) const {
    const Point<int16_t> screen = get_position();
    for (const auto& [id, button] : buttons)
        if (button)
            button->draw(screen);
}

void UIElement::update() {
    for (Sprite& sprite : sprites)
        sprite.update();
    for (auto& [id, button] : buttons)
        if (button)
            button->update();
}

void UIElement::update_screen(int16_t, int16_t) {}

// A window that is already active returns early and is not raised. For a hidden one the UI must
// already hold a state, since get_state dereferences it.
void UIElement::make_active() {
    if (active)
        return;
    active = true;
    // Only the window its state holds moves; one being built is already in
    // front.
    UIState& state = UI::get().get_state();
    if (state.get(get_type()) == this)
        state.bring_to_front(get_type());
}

// Showing goes through the virtual make_active, so overrides run; hiding only clears the flag and
// gives subclasses no call.
void UIElement::toggle_active() {
    if (active)
        deactivate();
    else
        make_active();
}

Button::State UIElement::button_pressed(uint16_t) {
    return Button::DISABLED;
}

bool UIElement::send_icon(const Icon&, Point<int16_t>) {
    return true;
}

void UIElement::doubleclick(Point<int16_t>) {}

void UIElement::rightclick(Point<int16_t>) {}

bool UIElement::is_in_range(Point<int16_t> cursor) const {
    // Only a size of zero in both directions is rejected here.
    if (dimension.x() == 0 && dimension.y() == 0)
        return false;
    const Point<int16_t> screen = get_position();
    return Rectangle<int16_t>(screen, screen + dimension).contains(cursor);
}

bool UIElement::has_button_at(Point<int16_t> cursor) const {
    const Point<int16_t> screen = get_position();
    for (const auto& [id, button] : buttons) {
        // Entries may hold no button, and inactive buttons do not count as hit.
        if (!button || !button->is_active())
            continue;
        const Rectangle<int16_t> box = button->bounds(screen);
        if (!box.empty() && box.contains(cursor))
            return true;
    }
    return false;
}

void UIElement::remove_cursor() {
    remove_cursor_from_buttons(buttons);
}

Cursor::State UIElement::send_cursor(bool clicked, Point<int16_t> cursor) {
    // The callback reaches the virtual button_pressed, so the subclass decides which state a
    // clicked button takes.
    return send_cursor_to_buttons(buttons, get_position(), clicked, cursor,
                                  [this](uint16_t id) { return button_pressed(id); });
}

void UIElement::send_scroll(double) {}

void UIElement::send_key(int32_t, bool, bool) {}

Point<int16_t> UIElement::get_position() const {
    if (centered != 1)
        return position;
    const Point<int16_t> screen = ui_screen_size();
    // On a 1366 x 768 screen the offsets are 283 and 84, so position (10, 20) becomes (293, 104).
    // A screen smaller than the frame gives negative offsets.
    const int32_t dx = (screen.x() - CENTER_FRAME_WIDTH) / 2;
    const int32_t dy = (screen.y() - CENTER_FRAME_HEIGHT) / 2;
    return {static_cast<int16_t>(position.x() + dx), static_cast<int16_t>(position.y() + dy)};
}

}  // namespace pq
