/*
 * Lets the player type the four lines of an avatar megaphone and sends them with the item's slot
 * and id. set_item loads the item, empties the fields and focuses the first one; a click moves the
 * focus through send_cursor and focus_line. Enter in a field and the send button both reach
 * send_megaphone, which reads the fields, sends one packet if there is something to say, and then
 * closes. Cancel and Escape go straight to close.
 */
#include "ui/windows/chat/ui_avatar_megaphone.h"

#include "app/core/rectangle.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "render/solid_shapes.h"
#include "render/texture.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/messaging_requests.h"

#include <memory>
#include <string>

namespace pq {

namespace {

enum ComposerButton : uint16_t { COMPOSER_CANCEL = 0, COMPOSER_SEND = 1 };

// The tops are 70, 92, 114 and 136; with fields 18 pixels high this leaves 4 pixels between them.
// The constructor and draw both use it, so each box stays under its field.
int16_t composer_line_top(size_t index) {
    return static_cast<int16_t>(70 + 22 * index);
}

}  // namespace

UIAvatarMegaphone::UIAvatarMegaphone() : UIDragElement({196, 24}) {
    const NxNode art = nx_ui["UIWindow.img"]["AvatarMegaphone"];
    sprites.emplace_back(art["backgrnd"]);
    dimension = Texture(art["backgrnd"]).get_dimensions();
    // Both buttons are placed from the right and bottom edges, so dimension must be read from the
    // background first.
    buttons[COMPOSER_SEND] = std::make_unique<PelkoButton>(
        art["BtOk"], Point<int16_t>(static_cast<int16_t>(dimension.x() - 104), static_cast<int16_t>(dimension.y() - 28)));
    buttons[COMPOSER_CANCEL] = std::make_unique<PelkoButton>(
        art["BtCancel"], Point<int16_t>(static_cast<int16_t>(dimension.x() - 52), static_cast<int16_t>(dimension.y() - 28)));
    for (auto& [id, button] : buttons)
        button->set_active(true);

    title_ = Text(Text::BOLD_12, Text::LEFT, Text::BLACK, "Avatar Megaphone",
                  static_cast<int16_t>(dimension.x() - 20), true);
    for (size_t i = 0; i < LINE_COUNT; ++i) {
        const int16_t top = composer_line_top(i);
        line_fields_[i] = Textfield(Text::REGULAR_11, Text::LEFT, Text::BLACK,
                                    Rectangle<int16_t>(Point<int16_t>(14, top),
                                                       Point<int16_t>(182, static_cast<int16_t>(top + 18))),
                                    LINE_LIMIT);
        // Enter in any line sends; the window is looked up when it comes.
        line_fields_[i].set_enter_callback([](const std::string&) {
            if (auto* composer = UI::get().get_element<UIAvatarMegaphone>())
                composer->send_megaphone();
        });
        line_fields_[i].update(position);
    }
    focus_line(0);
}

void UIAvatarMegaphone::focus_line(size_t index) {
    // An index past the last line leaves the focus and current_line_ as they were.
    if (index >= LINE_COUNT)
        return;
    // The other fields are released first, so that one field at most is FOCUSED.
    for (size_t i = 0; i < LINE_COUNT; ++i)
        if (i != index)
            line_fields_[i].set_state(Textfield::NORMAL);
    line_fields_[index].set_state(Textfield::FOCUSED);
    current_line_ = index;
}

void UIAvatarMegaphone::set_item(int16_t slot, int32_t item_id) {
    slot_ = slot;
    item_id_ = item_id;
    flag_ = 0;
    for (Textfield& field : line_fields_)
        field.change_text("");
    focus_line(0);
}

void UIAvatarMegaphone::send_megaphone() {
    if (item_id_ != 0) {
        std::array<std::string, LINE_COUNT> lines;
        // One past the last line with text: "", "hi", "", "" gives 2. It only decides whether to
        // send; all four lines go into the packet.
        size_t kept = 0;
        for (size_t i = 0; i < LINE_COUNT; ++i) {
            lines[i] = line_fields_[i].get_text();
            if (!lines[i].empty())
                kept = i + 1;
        }
        // Empty lines at the end go out as empty strings all the same.
        if (kept > 0)
            UI::get().host().send_packet(avatar_megaphone_packet(slot_, item_id_, lines, flag_));
    }
    // Closes even when nothing was sent. The item and text stay stored until the next set_item.
    close();
}

void UIAvatarMegaphone::close() {
    // A hidden window keeps no keyboard focus.
    for (Textfield& field : line_fields_)
        if (field.get_state() == Textfield::FOCUSED)
            field.set_state(Textfield::NORMAL);
    deactivate();
}

Button::State UIAvatarMegaphone::button_pressed(uint16_t id) {
    if (id == COMPOSER_CANCEL)
        close();
    else if (id == COMPOSER_SEND)
        send_megaphone();
    return Button::NORMAL;
}

void UIAvatarMegaphone::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        close();
}

void UIAvatarMegaphone::update() {
    UIElement::update();
    // Passing the position on every update keeps the fields with the window when it is dragged.
    for (Textfield& field : line_fields_)
        field.update(position);
}

Cursor::State UIAvatarMegaphone::send_cursor(bool clicked, Point<int16_t> cursor) {
    for (size_t i = 0; i < LINE_COUNT; ++i) {
        // The first field that answers with something other than IDLE takes the cursor, and
        // dragging gets it only when no field does. Hovering alone never moves the focus.
        if (const Cursor::State state = line_fields_[i].send_cursor(cursor, clicked); state != Cursor::IDLE) {
            if (clicked)
                focus_line(i);
            return state;
        }
    }
    return UIDragElement::send_cursor(clicked, cursor);
}

void UIAvatarMegaphone::draw(float alpha) const {
    UIElement::draw(alpha);
    const Point<int16_t> at = position;
    title_.draw(DrawParams(at + Point<int16_t>(14, 44)));
    // The size equals the field's rectangle, 182 - 14 = 168 by 18. The boxes are drawn before the
    // fields so that they lie beneath the text.
    const ColorBox box(168, 18, Text::WHITE, 0.85f);
    for (size_t i = 0; i < LINE_COUNT; ++i)
        box.draw(DrawParams(at + Point<int16_t>(14, composer_line_top(i))));
    for (const Textfield& field : line_fields_)
        field.draw(at);
}

}  // namespace pq
