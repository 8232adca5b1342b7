/*
 * Turns cursor, key and character events into edits of a TextfieldEditor, and draws its text,
 * selection and blinking caret. The UI is told when a field gains focus, is disabled, is moved or
 * dies, while state_ records the field's own side of that. Clicks arrive in screen coordinates and
 * are measured against the parent position stored by the last update, whereas drawing uses the
 * parent it is handed. Callbacks are copied before they run, so that one may replace itself or
 * destroy the field while it executes.
 */
#include "ui/framework/textfield.h"

#include "render/draw_params.h"
#include "ui/framework/ui.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace pq {

namespace {

constexpr int16_t MARKER_LENGTH = 12;
// With 8 added per update and a flip only above 256, the caret changes after 33 updates: 32 * 8 =
// 256 is not yet over, 33 * 8 = 264 is.
constexpr uint16_t BLINK_STEP_MS = 8;
constexpr uint16_t BLINK_PHASE_MS = 256;
constexpr int16_t SELECTION_HEIGHT = 14;
constexpr float SELECTION_OPACITY = 0.55f;

// The edges may come in either order; the width is never taken as negative. It becomes the
// editor's box width, which bounds typing when the limit is 0 and decides how much of a password
// mask is shown.
int16_t width_of(const Rectangle<int16_t>& box) {
    return static_cast<int16_t>(std::max(box.left(), box.right()) - std::min(box.left(), box.right()));
}

Text shown_text(Text::Font font, Text::Alignment alignment, Text::Color color, const std::string& text,
                int16_t wrap_width) {
    return Text(font, alignment, color, text, wrap_width, false, 0);
}

}  // namespace

// With limit 0 and box width 0 there is never room for another character, so typing and pasting
// add nothing until a real field is moved in; change_text still works. The font, alignment and
// colour are declared before editor_, so their defaults are set when it reads them.
Textfield::Textfield() : editor_(shown_text(font_, alignment_, color_, "", 0), 0, 0) {}

// A limit of 0 means the box decides: a 200 pixel wide box takes another character while the text
// is less than 150 pixels long, since the editor keeps 50 pixels free.
Textfield::Textfield(Text::Font font, Text::Alignment alignment, Text::Color text_color, Text::Color marker_color,
                     float marker_opacity, Rectangle<int16_t> bounds, size_t limit)
    : font_(font),
      alignment_(alignment),
      color_(text_color),
      editor_(shown_text(font, alignment, text_color, "", 0), width_of(bounds), limit),
      marker_(MARKER_LENGTH, marker_color, marker_opacity, true),
      bounds_(bounds) {}

Textfield::Textfield(Text::Font font, Text::Alignment alignment, Text::Color color, Rectangle<int16_t> bounds,
                     size_t limit)
    : Textfield(font, alignment, color, color, 1.0f, bounds, limit) {}

Textfield::~Textfield() {
    UI::textfield_gone(this);
}

// The owner is copied from the source instead of being read from the window under construction, so
// a field moved later keeps its window.
Textfield::Textfield(Textfield&& other) noexcept : owner_(other.owner_) {
    UI::textfield_gone(&other);
    take(other);
}

// A member given a new field stays its window's.
Textfield& Textfield::operator=(Textfield&& other) noexcept {
    // A self-move would otherwise drop the focus and move the editor and callbacks onto
    // themselves.
    if (this != &other) {
        UI::textfield_gone(this);
        UI::textfield_gone(&other);
        take(other);
        if (owner_ == UIElement::NONE)
            owner_ = other.owner_;
    }
    return *this;
}

// Carries over everything except owner_, which the move constructor and the assignment treat
// differently.
void Textfield::take(Textfield& other) noexcept {
    font_ = other.font_;
    alignment_ = other.alignment_;
    color_ = other.color_;
    wrap_width_ = other.wrap_width_;
    editor_ = std::move(other.editor_);
    marker_ = other.marker_;
    marker_visible_ = other.marker_visible_;
    blink_counter_ = other.blink_counter_;
    bounds_ = other.bounds_;
    parent_position_ = other.parent_position_;
    state_ = other.state_;
    keeps_focus_ = other.keeps_focus_;
    enter_callback_ = std::move(other.enter_callback_);
    key_callbacks_ = std::move(other.key_callbacks_);
    char_interceptor_ = std::move(other.char_interceptor_);
    // The UI no longer points at either field: a focus that came along
    // would take no keys, so the field starts unfocused.
    if (state_ == FOCUSED)
        state_ = NORMAL;
    // The source only gives up its focus; a disabled source stays disabled.
    if (other.state_ == FOCUSED)
        other.state_ = NORMAL;
}

// Restarts the blink so the caret stays visible for a full phase after a change of state.
void Textfield::show_caret() {
    marker_visible_ = true;
    blink_counter_ = 0;
}

// Asking for the current state does nothing, so a repeated FOCUSED neither restarts the blink nor
// calls the UI again.
void Textfield::set_state(State state) {
    if (state == state_)
        return;
    switch (state) {
    case NORMAL:
        state_ = NORMAL;
        show_caret();
        break;
    case FOCUSED:
        state_ = FOCUSED;
        show_caret();
        UI::get().focus_textfield(this);
        break;
    case DISABLED:
        // Whichever field the UI holds becomes NORMAL; this one ends DISABLED.
        UI::get().remove_textfield();
        state_ = DISABLED;
        break;
    }
}

// The length limit is not applied here; only typing and pasting check it.
size_t Textfield::change_text(std::string text) {
    return editor_.change_text(std::move(text));
}

void Textfield::offer_text(std::string text) {
    editor_.offer(std::move(text));
}

void Textfield::set_enter_callback(std::function<void(std::string)> callback) {
    enter_callback_ = std::move(callback);
}

void Textfield::set_key_callback(int32_t action, std::function<void()> callback) {
    key_callbacks_[action] = std::move(callback);
}

// An entry holding an empty function counts as none, so a key is switched off by setting an empty
// callback.
bool Textfield::has_key_callback(int32_t action) const {
    const auto it = key_callbacks_.find(action);
    return it != key_callbacks_.end() && it->second;
}

void Textfield::set_char_interceptor(std::function<void()> interceptor) {
    char_interceptor_ = std::move(interceptor);
}

// Set the mask before the text: the editor applies it at the next change, not to what is already
// laid out.
void Textfield::set_mask_char(int8_t character) {
    editor_.set_mask(character);
}

void Textfield::set_wrap_width(int16_t width) {
    wrap_width_ = width;
    // Text takes its wrap width when it is built, so it is built anew, from the shown string so
    // that a masked field keeps its mask.
    editor_.shown() = shown_text(font_, alignment_, color_, editor_.shown_string(), wrap_width_);
}

Rectangle<int16_t> Textfield::get_bounds() const {
    Rectangle<int16_t> box = bounds_;
    box.shift(parent_position_);
    return box;
}

// Mouse positions are matched to advances along one line from the left edge, which fits no other
// layout.
bool Textfield::can_select() const {
    return alignment_ == Text::LEFT && wrap_width_ == 0 && editor_.mask() == 0;
}

// Screen x 130 with the parent at 100 and the box's left edge at 10 gives 20. A negative result is
// valid and occurs when a drag passes the left edge.
int32_t Textfield::relative_x(int16_t x) const {
    return int32_t{x} - parent_position_.x() - bounds_.left();
}

size_t Textfield::index_at(int16_t x) const {
    return editor_.index_at(relative_x(x));
}

Cursor::State Textfield::send_cursor(Point<int16_t> cursor, bool clicked) {
    if (state_ == DISABLED)
        return Cursor::IDLE;

    const Rectangle<int16_t> box = get_bounds();
    const bool hit = !box.empty() && box.contains(cursor);
    if (!hit) {
        if (!clicked) {
            editor_.stop_selecting();
            return Cursor::IDLE;
        }
        // A drag that began inside goes on outside the box, so the selection can be pulled past
        // its edges.
        if (editor_.selecting()) {
            editor_.drag_to(relative_x(cursor.x()));
            return Cursor::CLICKING;
        }
        if (state_ == FOCUSED && keeps_focus_)
            return Cursor::CLICKING;
        if (state_ == FOCUSED) {
            // The UI drops its pointer when this call answers IDLE.
            state_ = NORMAL;
            show_caret();
        }
        return Cursor::IDLE;
    }

    if (!clicked) {
        editor_.stop_selecting();
        return Cursor::CANCLICK;
    }
    // Only the first press focuses; later events of a held button find the field FOCUSED and leave
    // the blink alone.
    if (state_ == NORMAL) {
        state_ = FOCUSED;
        show_caret();
        UI::get().focus_textfield(this);
    }
    // The first press sets the anchor, and further events with the button held move only the end,
    // which makes dragging select.
    if (can_select())
        editor_.press_at(relative_x(cursor.x()));
    return Cursor::CLICKING;
}

void Textfield::send_key(KeyType type, int32_t action, bool pressed) {
    if (!pressed || type != KeyType::ACTION)
        return;
    switch (action) {
    case KeyAction::LEFT:
        editor_.move_left();
        break;
    case KeyAction::RIGHT:
        editor_.move_right();
        break;
    case KeyAction::BACK:
        editor_.backspace();
        break;
    case KeyAction::RETURN:
        if (enter_callback_) {
            // A copy: the callback may change the text or close the window.
            std::function<void(std::string)> callback = enter_callback_;
            // The field may no longer exist after this call, so nothing below may use its members.
            callback(editor_.text());
        }
        break;
    case KeyAction::DELETE:
        editor_.erase_forward();
        break;
    case KeyAction::HOME:
        editor_.move_home();
        break;
    case KeyAction::END:
        editor_.move_end();
        break;
    // Callbacks registered for the keys handled above are never reached; only other actions look
    // in the map.
    default:
        if (const auto it = key_callbacks_.find(action); it != key_callbacks_.end() && it->second) {
            std::function<void()> callback = it->second;
            callback();
        }
        break;
    }
}

void Textfield::send_char(uint32_t code_point) {
    // The range check must come first, as isalnum is undefined for values that do not fit an
    // unsigned char. Punctuation, spaces and non-ASCII characters are still typed.
    if (char_interceptor_ && code_point < 128 && std::isalnum(static_cast<int>(code_point))) {
        std::function<void()> interceptor = char_interceptor_;
        interceptor();
        return;
    }
    editor_.type(code_point);
}

void Textfield::insert_text(const std::string& text) {
    editor_.insert(text);
}

bool Textfield::clipboard_allowed() {
    if (!char_interceptor_)
        return true;
    std::function<void()> interceptor = char_interceptor_;
    interceptor();
    return false;
}

void Textfield::update(Point<int16_t> parent) {
    if (state_ == DISABLED)
        return;
    blink_counter_ = static_cast<uint16_t>(blink_counter_ + BLINK_STEP_MS);
    // Hit tests and get_bounds rely on this value; a disabled field returns earlier and keeps its
    // old position.
    parent_position_ = parent;
    // A selection follows the mouse only while its button is held. Owners
    // pass a focused field no cursor events, so the release may never reach
    // it: without this, the next press outside the field would stretch the
    // selection made by the press that focused it, and the next letter would
    // replace the text from there.
    if (editor_.selecting() && !UI::get().is_mouse_pressed())
        editor_.stop_selecting();
    if (blink_counter_ > BLINK_PHASE_MS) {
        marker_visible_ = !marker_visible_;
        blink_counter_ = 0;
    }
}

void Textfield::draw(Point<int16_t> parent) const {
    draw_with_offset(parent, {});
}

void Textfield::draw_with_offset(Point<int16_t> parent, Point<int16_t> offset) const {
    if (state_ == DISABLED)
        return;

    const Text& shown = editor_.shown();
    const Point<int16_t> origin(static_cast<int16_t>(parent.x() + bounds_.left()),
                                static_cast<int16_t>(parent.y() + bounds_.top()));
    if (!editor_.text().empty())
        shown.draw(DrawParams(origin));

    // A selection survives the loss of focus in the editor but is not shown until the field is
    // focused again.
    if (state_ != FOCUSED)
        return;

    if (editor_.has_selection() && can_select()) {
        // Dragging leftwards leaves the end before the anchor: anchor 5 and end 2 give the range 2
        // to 5.
        const size_t from = std::min(editor_.anchor(), editor_.selection_end());
        const size_t to = std::max(editor_.anchor(), editor_.selection_end());
        const int16_t left = shown.advance(from);
        const auto width = static_cast<int16_t>(shown.advance(to) - left);
        const ColorBox box(width, SELECTION_HEIGHT, Text::WHITE, SELECTION_OPACITY);
        box.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(origin.x() + left),
                                           static_cast<int16_t>(origin.y() + 2))));
    }

    if (!marker_visible_)
        return;

    int32_t x;
    int32_t y;
    // A wrapped field draws its caret at the end of the laid-out text, whatever the editor's caret
    // index is.
    if (wrap_width_ > 0) {
        const Point<int16_t> end = shown.endoffset();
        x = origin.x() + offset.x() + end.x() - 1;
        y = origin.y() + offset.y() + end.y() + 8;
    } else {
        size_t index = Text::visual_caret_index(editor_.text(), editor_.caret());
        // The mask string is cut to fit the box and can be shorter than the text: with 20 bytes
        // typed and 15 mask characters shown, a caret at 20 is drawn at 15.
        if (editor_.mask() > 0)
            index = std::min(index, editor_.shown_string().size());
        x = origin.x() + offset.x() + shown.advance(index) - 1;
        y = origin.y() + offset.y() + 8;
    }
    if (editor_.mask() > 0) {
        x += 1;
        y -= 3;
    }
    marker_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(x), static_cast<int16_t>(y))));
}

}  // namespace pq
