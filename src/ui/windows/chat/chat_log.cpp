/*
 * Stores the chat log and decides how each kind of line looks. The type of a line gives its colour
 * and, for megaphones, its tab; ChatLog::add uses both to lay the text out once, and find later
 * turns a line number into a place in the deque. Numbers keep growing while old lines drop off the
 * front, so a number never moves to another line.
 */
#include "ui/windows/chat/chat_log.h"

#include <array>
#include <iterator>
#include <utility>

namespace pq {

namespace {

// Indexed by the value of ChatLineType, so the order must follow the enum and a new type needs an
// entry here.
constexpr std::array<Text::Color, 14> CHAT_LINE_COLORS = {
    Text::WHITE,          Text::WHITE, Text::RED,    Text::LIGHT_BLUE, Text::YELLOW,
    Text::PINK,           Text::PALE_SKY_BLUE,       Text::GREEN,      Text::ORANGE,
    Text::LIME,           Text::LIGHT_BLUE,          Text::PINK,       Text::GREEN,
    Text::YELLOW,
};

}  // namespace

Text::Color chat_line_color(ChatLineType type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(CHAT_LINE_COLORS.size()))
        return Text::WHITE;
    return CHAT_LINE_COLORS[static_cast<size_t>(index)];
}

int8_t chat_line_tab(ChatLineType type) {
    const auto index = static_cast<int32_t>(type);
    return index >= 10 && index <= 13 ? static_cast<int8_t>(index - 10) : int8_t{-1};
}

ChatLineText group_chat_line(uint8_t kind, const std::string& sender, const std::string& text) {
    struct Group {
        const char* prefix;
        ChatLineType type;
    };
    // Indexed by the kind byte: kind 1 with sender "Ann" and text "hi" gives "[Party] Ann: hi". A
    // byte past the table falls back to "[Chat] ".
    static constexpr Group GROUPS[] = {
        {"[Buddy] ", ChatLineType::FRIEND},    {"[Party] ", ChatLineType::PARTY},
        {"[Alliance] ", ChatLineType::FRIEND}, {"[Alliance] ", ChatLineType::ASSOCIATION},
        {"[World] ", ChatLineType::WORLD},
    };
    const Group group = kind < std::size(GROUPS) ? GROUPS[kind] : Group{"[Chat] ", ChatLineType::NORMAL};
    return {group.prefix + sender + ": " + text, group.type};
}

void drop_last_utf8_character(std::string& text) {
    if (text.empty())
        return;
    text.pop_back();
    while (!text.empty() && (static_cast<uint8_t>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty() && static_cast<uint8_t>(text.back()) >= 0xC0)
        text.pop_back();
}

void ChatLog::add(std::string text, ChatLineType type) {
    // With 5000 lines kept, numbers 0 to 4999, the next add drops number 0 and stores number 5000,
    // so first() becomes 1.
    if (lines_.size() >= KEPT)
        lines_.pop_front();
    ++last_;

    Line& line = lines_.emplace_back();
    line.type = type;
    line.tab = chat_line_tab(type);
    const Text::Color color = chat_line_color(type);
    const int16_t width = line.tab >= 0 ? MEGAPHONE_WIDTH : LINE_WIDTH;
    line.layout = Text(Text::REGULAR_12, Text::LEFT, color, text, width);
    if (line.tab >= 0) {
        // The separator stays with the message: "Ann : hi" splits into "Ann" and " : hi". Without
        // a colon the name is empty and the message is the whole text.
        size_t split = text.find(" : ");
        if (split == std::string::npos)
            split = text.find(':');
        if (split == std::string::npos)
            split = 0;
        line.name = Text(Text::REGULAR_12, Text::LEFT, color, text.substr(0, split), MEGAPHONE_WIDTH);
        line.message = Text(Text::REGULAR_12, Text::LEFT, color, text.substr(split), MEGAPHONE_WIDTH);
    }
    // Moved last, because the layouts above still read text.
    line.text = std::move(text);
}

const ChatLog::Line* ChatLog::find(int32_t number) const {
    if (number < first() || number > last_)
        return nullptr;
    return &lines_[static_cast<size_t>(number - first())];
}

}  // namespace pq
