#pragma once

#include "ui/framework/ui_element.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The kind of a chat-log line; it sets the line's colour.
enum class ChatLineType : int32_t {
    DEFAULT = 0,
    NORMAL = 1,
    ERROR = 2,
    ITEM = 3,
    NOTICE = 4,
    WHISPER = 5,
    PARTY = 6,
    WORLD = 7,
    FRIEND = 8,
    ASSOCIATION = 9,
    MEGAPHONE_0 = 10,
    MEGAPHONE_1 = 11,
    MEGAPHONE_2 = 12,
    MEGAPHONE_3 = 13
};

// The chat bar at the bottom of the game screen: its open state, typing
// state, log lines and the fixed game messages. This is the part the UI
// framework relies on; the bar's art, input field and commands belong to the
// chat windows.
class UIChatBar : public UIElement {
public:
    static constexpr Type TYPE = CHATBAR;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    // One line of the log.
    struct Line {
        std::string text;
        ChatLineType type;
    };

    static constexpr size_t GAME_MESSAGE_COUNT = 11;
    static constexpr int64_t GAME_MESSAGE_PAUSE_MS = 1000;
    static constexpr int64_t STEP_MS = 8;

    explicit UIChatBar(Point<int16_t> position);

    // RETURN pressed starts or ends typing; Escape ends it.
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    bool is_open() const { return open_; }
    void toggle_open() { open_ = !open_; }
    // Starting to type opens a closed chat box.
    void set_input_active(bool active);
    bool is_input_active() const { return input_active_; }
    // The text selected in the chat log; empty when nothing is selected.
    std::string get_selected_text() const { return selected_text_; }
    void set_selected_text(std::string text) { selected_text_ = std::move(text); }

    // One 8 ms step: the pauses of the game messages run down.
    void update() override;

    void show_line(std::string text, ChatLineType type);
    // A message to a group (0 buddies, 1 party, 2 guild, 3 alliance, 4
    // world): the group's tag, the sender and the text, in the group's colour.
    void receive_group_chat(uint8_t kind, const std::string& sender, const std::string& text);
    // Shows one of the fixed game messages and starts its pause of
    // GAME_MESSAGE_PAUSE_MS: while the pause runs the same message is not
    // shown again, so a refusal repeated every step does not flood the log.
    void show_game_message(int32_t index, ChatLineType type);
    const std::vector<Line>& get_lines() const { return lines_; }

    static const char* game_message_text(int32_t index);

private:
    // The box starts closed, so Escape in a new game reaches the quit
    // prompt; typing or the chat-box key opens it.
    bool open_ = false;
    bool input_active_ = false;
    std::string selected_text_;
    std::vector<Line> lines_;
    std::array<int64_t, GAME_MESSAGE_COUNT> game_message_counters_{};
};

// Adds the line to the chat log when the chat bar is open; nothing otherwise.
void show_chat_line(std::string text, ChatLineType type);

}  // namespace pq
