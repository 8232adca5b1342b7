/*
 * Holds a whispered conversation: a recipient field, a message field and the lines exchanged so
 * far. Enter and the send button both lead to send_message, which sends the packet and echoes the
 * text to the chat bar and to conversation_; receive_whisper adds the incoming lines. target_
 * outlives the recipient field's text, so a message can still be sent after that field is emptied.
 * The height of the message text sets the separator row, and that row decides how many lines fit,
 * so drawing works both out anew each time.
 */
#include "ui/windows/chat/ui_whisper.h"

#include "app/core/rectangle.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/chat/messaging_requests.h"
#include "ui/windows/chat/ui_chat_bar.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

namespace pq {

namespace {

enum WhisperButton : uint16_t { WHISPER_SEND = 0, WHISPER_CLOSE = 1 };

// The press areas of the two fields, relative to the window, edges inclusive.
const Rectangle<int16_t> WHISPER_RECIPIENT_AREA(Point<int16_t>(73, 85), Point<int16_t>(255, 102));
const Rectangle<int16_t> WHISPER_MESSAGE_AREA(Point<int16_t>(12, 136), Point<int16_t>(257, 194));

}  // namespace

UIWhisper::UIWhisper(const std::string& target)
    : recipient_field_(Text::REGULAR_11, Text::LEFT, Text::BLACK,
                       Rectangle<int16_t>(Point<int16_t>(76, 87), Point<int16_t>(252, 100)), RECIPIENT_LIMIT),
      message_field_(Text::REGULAR_11, Text::LEFT, Text::BLACK,
                     Rectangle<int16_t>(Point<int16_t>(16, 136), Point<int16_t>(253, 150)), MESSAGE_LIMIT) {
    const NxNode memo = nx_ui["UIWindow2.img"]["MemoInGame"];
    sprites.emplace_back(memo["backgrnd"]);
    sprites.emplace_back(memo["Send"]["backgrnd"]);
    sprites.emplace_back(memo["Send"]["backgrnd2"]);
    buttons[WHISPER_SEND] = std::make_unique<PelkoButton>(memo["Send"]["BtOK"]);
    buttons[WHISPER_CLOSE] = std::make_unique<PelkoButton>(memo["Send"]["BtCancle"]);
    separator_ = Texture(memo["Get"]["line"]);
    dimension = {268, 244};

    message_field_.set_wrap_width(235);
    // The window is looked up when Enter comes: the callback outlives no one.
    message_field_.set_enter_callback([](const std::string&) {
        if (auto* whisper = UI::get().get_element<UIWhisper>())
            whisper->send_message();
    });
    // Escape while typing leaves the window open; only the window's own
    // Escape closes it.
    for (Textfield* field : {&recipient_field_, &message_field_})
        field->set_key_callback(KeyAction::ESCAPE, [] {});
    if (!target.empty()) {
        // The name is kept in target_ as well as shown, so the window has a partner before
        // anything is sent.
        target_ = target;
        recipient_field_.change_text(target);
    }
    recipient_field_.update(position);
    message_field_.update(position);
}

void UIWhisper::add_line(std::string text, Text::Color color) {
    conversation_.push_back({Text(Text::REGULAR_11, Text::LEFT, color, text, 0, true), color});
    // Drops the excess from the front, so the oldest lines go first and at most MAX_LINES remain.
    if (conversation_.size() > MAX_LINES)
        conversation_.erase(conversation_.begin(),
                            conversation_.end() - static_cast<std::ptrdiff_t>(MAX_LINES));
}

void UIWhisper::receive_whisper(const std::string& sender, const std::string& text, bool flagged) {
    add_line(sender + ": " + text, flagged ? Text::ORANGE : Text::BLACK);
    // Only a window without a partner takes the sender as its own; a later whisper from someone
    // else is shown but does not redirect the replies.
    if (target_.empty()) {
        target_ = sender;
        recipient_field_.change_text(sender);
    }
}

void UIWhisper::send_message() {
    // A name in the field wins over the stored one; an empty field leaves the previous partner in
    // place.
    if (!recipient_field_.empty())
        target_ = recipient_field_.get_text();
    const std::string message = message_field_.get_text();
    // With no partner or no text nothing is sent, and what was typed stays in the field.
    if (target_.empty() || message.empty())
        return;
    UI::get().host().send_packet(whisper_packet(target_, message));
    // The echo in the chat bar is optional: without a bar the whisper is still sent and listed
    // here.
    if (auto* chatbar = UI::get().get_element<UIChatBar>())
        chatbar->show_line("To " + target_ + " <Whisper>: " + message, ChatLineType::WHISPER);
    add_line("To " + target_ + ": " + message, Text::SKY_BLUE);
    message_field_.change_text("");
}

int16_t UIWhisper::separator_row() const {
    const int16_t height = message_field_.text_height();
    if (height < 14)
        return SEPARATOR_ROW;
    // The separator moves down as the message grows: a height of 28 puts it at 172, unless
    // SEPARATOR_LOWEST is less. The limit keeps a long message from pushing it further.
    return static_cast<int16_t>(std::min<int32_t>(144 + height, SEPARATOR_LOWEST));
}

size_t UIWhisper::shown_line_count() const {
    const int32_t first_row = separator_row() + 3;
    // Must come before the division: a first row one pixel too low gives -1 / LINE_PITCH, which
    // rounds to 0, and the + 1 would still count a line.
    if (first_row > LAST_LINE_ROW)
        return 0;
    // The + 1 counts the first row itself: where the rows are exactly two pitches apart, three
    // lines fit.
    const auto fit = static_cast<size_t>((LAST_LINE_ROW - first_row) / LINE_PITCH + 1);
    return std::min(fit, conversation_.size());
}

size_t UIWhisper::first_shown_line() const {
    // Cannot wrap below zero, since shown_line_count never exceeds the size of the conversation.
    return conversation_.size() - shown_line_count();
}

void UIWhisper::draw(float alpha) const {
    draw_sprites(alpha);
    const Point<int16_t> at = position;
    recipient_field_.draw_with_offset(at, {0, -5});
    message_field_.draw_with_offset(at, {0, -5});

    const int16_t row = separator_row();
    separator_.draw(DrawParams(at + Point<int16_t>(14, row) + separator_.get_origin()));

    // The newest lines that fit, the oldest of them on top.
    int16_t line_row = static_cast<int16_t>(row + 3);
    const size_t first = first_shown_line();
    for (size_t i = first; i < conversation_.size(); ++i) {
        conversation_[i].text.draw(DrawParams(at + Point<int16_t>(16, line_row)));
        line_row = static_cast<int16_t>(line_row + LINE_PITCH);
    }
    draw_buttons(alpha);
}

void UIWhisper::update() {
    recipient_field_.update(position);
    message_field_.update(position);
}

Button::State UIWhisper::button_pressed(uint16_t id) {
    if (id == WHISPER_SEND)
        send_message();
    else if (id == WHISPER_CLOSE)
        deactivate();
    return Button::NORMAL;
}

Cursor::State UIWhisper::send_cursor(bool clicked, Point<int16_t> cursor) {
    // A press that starts a drag on the frame still takes the focus away
    // from the fields; only a drag already under way ignores the rest.
    const bool was_dragging = dragged;
    const Cursor::State base = UIDragElement::send_cursor(clicked, cursor);
    if (was_dragging && dragged)
        return base;
    if (clicked) {
        const Point<int16_t> relative = cursor - position;
        if (WHISPER_RECIPIENT_AREA.contains(relative)) {
            // The other field gives up the focus first, so the two are not left focused together.
            if (message_field_.get_state() == Textfield::FOCUSED)
                message_field_.set_state(Textfield::NORMAL);
            recipient_field_.set_state(Textfield::FOCUSED);
            return Cursor::CLICKING;
        }
        if (WHISPER_MESSAGE_AREA.contains(relative)) {
            if (recipient_field_.get_state() == Textfield::FOCUSED)
                recipient_field_.set_state(Textfield::NORMAL);
            message_field_.set_state(Textfield::FOCUSED);
            return Cursor::CLICKING;
        }
        // A press outside both areas, buttons included, ends typing in either field.
        if (recipient_field_.get_state() == Textfield::FOCUSED)
            recipient_field_.set_state(Textfield::NORMAL);
        if (message_field_.get_state() == Textfield::FOCUSED)
            message_field_.set_state(Textfield::NORMAL);
    }
    // Hovering and presses outside the areas are still offered to the fields; the base answer
    // counts only when both return IDLE.
    if (const Cursor::State state = recipient_field_.send_cursor(cursor, clicked); state != Cursor::IDLE)
        return state;
    if (const Cursor::State state = message_field_.send_cursor(cursor, clicked); state != Cursor::IDLE)
        return state;
    return base;
}

void UIWhisper::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

bool UIWhisper::is_in_drag_range(Point<int16_t> cursor) const {
    const Rectangle<int16_t> window(position, position + dimension);
    // An empty window rectangle offers nothing to drag.
    if (window.empty() || !window.contains(cursor))
        return false;
    const Point<int16_t> relative = cursor - position;
    // send_cursor runs the base class's drag handling first, so without this a press meant for
    // typing could start moving the window. The loop below keeps active buttons out of the drag
    // area for the same reason.
    if (WHISPER_RECIPIENT_AREA.contains(relative) || WHISPER_MESSAGE_AREA.contains(relative))
        return false;
    for (const auto& [id, button] : buttons)
        if (button && button->is_active() && button->bounds(position).contains(cursor))
            return false;
    return true;
}

}  // namespace pq
