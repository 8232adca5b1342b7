#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// One line of the whisper conversation and the colour it was made with.
struct WhisperLine {
    Text text;
    Text::Color color = Text::BLACK;
};

// Private messages: a recipient, a message and the recent lines of the
// conversation in both directions, all partners together. Closing only
// hides it; whispers keep arriving while it is hidden.
class UIWhisper : public UIDragElement<PosWHISPER> {
public:
    static constexpr Type TYPE = WHISPER;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = true;

    static constexpr size_t MAX_LINES = 50;
    static constexpr size_t RECIPIENT_LIMIT = 15;
    static constexpr size_t MESSAGE_LIMIT = 120;
    // The separator's row without a wrapping message, and its lowest row.
    static constexpr int16_t SEPARATOR_ROW = 158;
    static constexpr int16_t SEPARATOR_LOWEST = 188;
    // Conversation rows start below the separator at this pitch, and none
    // starts below the last row.
    static constexpr int16_t LINE_PITCH = 12;
    static constexpr int16_t LAST_LINE_ROW = 182;

    explicit UIWhisper(const std::string& target = "");

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    bool is_in_drag_range(Point<int16_t> cursor) const override;
    Type get_type() const override { return TYPE; }

    // An incoming whisper; a window without a recipient adopts the sender.
    void receive_whisper(const std::string& sender, const std::string& text, bool flagged);
    // Sends the message to the recipient (a retyped recipient first
    // becomes the recipient), echoes it and clears the message.
    void send_message();

    const std::string& get_target() const { return target_; }
    const std::vector<WhisperLine>& get_conversation() const { return conversation_; }
    Textfield& recipient_field() { return recipient_field_; }
    Textfield& message_field() { return message_field_; }
    // The separator's row relative to the window: it moves down as the
    // message wraps.
    int16_t separator_row() const;
    // The conversation lines drawn: the newest that fit below the separator.
    size_t first_shown_line() const;
    size_t shown_line_count() const;

private:
    void add_line(std::string text, Text::Color color);

    std::string target_;
    Textfield recipient_field_;
    Textfield message_field_;
    std::vector<WhisperLine> conversation_;
    Texture separator_;
};

}  // namespace pq
