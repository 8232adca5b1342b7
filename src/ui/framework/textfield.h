#pragma once

#include "app/core/point.h"
#include "app/core/rectangle.h"
#include "render/solid_shapes.h"
#include "render/text.h"
#include "ui/framework/ui_element.h"
#include "ui/widgets/cursor.h"
#include "ui/widgets/key_mapping.h"
#include "ui/framework/textfield_editor.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace pq {

// The text-input widget: a plain member of the window that owns it, which
// places it by a box relative to itself and forwards cursor events, update
// steps and draws. Keys and typed characters come straight from the UI to
// the one focused field. The text is UTF-8; the caret, the selection and the
// limit count bytes, while moving and deleting step over whole characters.
// A field built while a window is built belongs to that window: once the
// window is closed or hidden, the UI takes the keys back from the field.
class Textfield {
public:
    enum State : int32_t { NORMAL = 0, DISABLED = 1, FOCUSED = 2 };

    Textfield();
    Textfield(Text::Font font, Text::Alignment alignment, Text::Color text_color, Text::Color marker_color,
              float marker_opacity, Rectangle<int16_t> bounds, size_t limit);
    // The caret takes the text colour at full opacity.
    Textfield(Text::Font font, Text::Alignment alignment, Text::Color color, Rectangle<int16_t> bounds,
              size_t limit);
    // A field that goes away (or is moved from) while focused leaves the UI
    // without a focused field, so no key reaches a dead field.
    ~Textfield();
    Textfield(Textfield&& other) noexcept;
    Textfield& operator=(Textfield&& other) noexcept;
    Textfield(const Textfield&) = delete;
    Textfield& operator=(const Textfield&) = delete;

    void draw(Point<int16_t> parent) const;
    // The caret is moved by offset; the text is not.
    void draw_with_offset(Point<int16_t> parent, Point<int16_t> offset) const;
    // One 8 ms step: the caret blinks and the owner's position is kept.
    void update(Point<int16_t> parent);

    void set_state(State state);
    // Replaces the whole text; the caret goes to the end. Returns the length.
    size_t change_text(std::string text);
    // Replaces the whole text with a value offered in advance (a prompt's
    // count): the first typed or pasted character replaces it whole, while
    // a key that edits or moves, or a click in the text, keeps it for editing.
    void offer_text(std::string text);
    // The field keeps the keyboard when the mouse is pressed outside it: the
    // one field of a prompt that takes every click and key while it is open,
    // where a stray click would only lose what is typed next.
    void keep_focus_on_outside_press(bool keep) { keeps_focus_ = keep; }
    void set_enter_callback(std::function<void(std::string)> callback);
    void set_key_callback(int32_t action, std::function<void()> callback);
    bool has_key_callback(int32_t action) const;
    // Replaces typing of ASCII letters and digits and the clipboard keys.
    void set_char_interceptor(std::function<void()> interceptor);
    // Greater than 0: a password field showing this character per byte.
    void set_mask_char(int8_t character);
    // A password field: its text never leaves it through the clipboard.
    bool is_masked() const { return editor_.mask() > 0; }
    // 0: one line; otherwise the shown text wraps at this width.
    void set_wrap_width(int16_t width);

    Cursor::State send_cursor(Point<int16_t> cursor, bool clicked);
    void send_key(KeyType type, int32_t action, bool pressed);
    void send_char(uint32_t code_point);
    // Inserts text at the caret, whole characters only, while the limit allows.
    void insert_text(const std::string& text);
    // Whether Ctrl+C and Ctrl+V may use the clipboard; a field with a
    // character interceptor calls it instead.
    bool clipboard_allowed();

    const std::string& get_text() const { return editor_.text(); }
    bool empty() const { return editor_.text().empty(); }
    State get_state() const { return state_; }
    // The type of the window the field belongs to; NONE when it was built
    // outside a window's construction.
    UIElement::Type get_owner() const { return owner_; }
    // The box moved by the owner's position.
    Rectangle<int16_t> get_bounds() const;
    int16_t text_height() const { return editor_.shown().height(); }
    bool has_selection() const { return editor_.has_selection(); }
    // The selected bytes, or the whole text without a valid selection.
    std::string get_selected_text() const { return editor_.selected_text(); }
    // Only left-aligned, one-line, unmasked fields select with the mouse.
    bool can_select() const;
    // The character boundary nearest to a screen x.
    size_t index_at(int16_t x) const;
    size_t get_caret() const { return editor_.caret(); }
    bool is_marker_visible() const { return marker_visible_; }
    const Text& get_shown_text() const { return editor_.shown(); }

private:
    void show_caret();
    int32_t relative_x(int16_t x) const;
    // Called with the UI's pointer already cleared for the other field.
    void take(Textfield& other) noexcept;

    Text::Font font_ = Text::REGULAR_11;
    Text::Alignment alignment_ = Text::LEFT;
    Text::Color color_ = Text::BLACK;
    int16_t wrap_width_ = 0;
    TextfieldEditor<Text> editor_;
    // The caret: a vertical line 12 pixels long.
    ColorLine marker_;
    bool marker_visible_ = true;
    uint16_t blink_counter_ = 0;
    Rectangle<int16_t> bounds_;
    Point<int16_t> parent_position_;
    State state_ = NORMAL;
    bool keeps_focus_ = false;
    UIElement::Type owner_ = UIElement::being_built();
    std::function<void(std::string)> enter_callback_;
    std::map<int32_t, std::function<void()>> key_callbacks_;
    std::function<void()> char_interceptor_;
};

}  // namespace pq
