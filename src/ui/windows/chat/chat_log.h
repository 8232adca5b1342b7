#pragma once

#include "render/text.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>

namespace pq {

// The kind of a chat-log line; it sets the line's colour, and 10 to 13 make
// it a megaphone line on that tab.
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

// The audience byte of group chat, on the wire and in the log.
enum class GroupChatKind : uint8_t { FRIEND = 0, PARTY = 1, GUILD = 2, ASSOCIATION = 3, WORLD = 4 };

// The chat bar's send target; also the index of its label.
enum class ChatTarget : uint8_t { ALL = 0, FRIEND = 1, GUILD = 2, ASSOCIATION = 3, PARTY = 4, EXPEDITION = 5, WORLD = 6 };

// The colour of a line type; white for values outside the table.
Text::Color chat_line_color(ChatLineType type);
// The megaphone tab 0..3 of a line type, -1 for ordinary lines.
int8_t chat_line_tab(ChatLineType type);

// A line of the log as a group chat message shows it: the group's tag, the
// sender and the text, in the group's colour.
struct ChatLineText {
    std::string text;
    ChatLineType type = ChatLineType::NORMAL;

    bool operator==(const ChatLineText&) const = default;
};
ChatLineText group_chat_line(uint8_t kind, const std::string& sender, const std::string& text);

// Drops the last UTF-8 character of text: one byte, the continuation bytes
// before it, then their lead byte.
void drop_last_utf8_character(std::string& text);

// The chat log: the newest lines, numbered from 0 in the order they
// arrived, each laid out once when added. Only the newest KEPT lines stay;
// older numbers then name no line. Numbers are 32-bit (at a line a second
// they last 68 years), and NO_LINE lies outside every number.
class ChatLog {
public:
    static constexpr size_t KEPT = 5000;
    static constexpr int32_t NO_LINE = std::numeric_limits<int32_t>::min();
    // Wrap widths of ordinary and megaphone lines.
    static constexpr int16_t LINE_WIDTH = 480;
    static constexpr int16_t MEGAPHONE_WIDTH = 464;

    struct Line {
        std::string text;
        ChatLineType type = ChatLineType::NORMAL;
        Text layout;
        // A megaphone line (tab 0..3): the sender's name and the message,
        // split at the first " : " or else the first ":".
        int8_t tab = -1;
        Text name;
        Text message;
    };

    void add(std::string text, ChatLineType type);
    // The line of that number, or null when it was never added or is no
    // longer kept.
    const Line* find(int32_t number) const;
    // The newest number, -1 while empty; the oldest kept number.
    int32_t last() const { return last_; }
    int32_t first() const { return last_ - static_cast<int32_t>(lines_.size()) + 1; }
    const std::deque<Line>& lines() const { return lines_; }

private:
    std::deque<Line> lines_;
    int32_t last_ = -1;
};

}  // namespace pq
