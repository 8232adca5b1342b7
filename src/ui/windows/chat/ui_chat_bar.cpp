#include "ui/windows/chat/ui_chat_bar.h"

#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"

#include <iterator>
#include <utility>

namespace pq {

namespace {

constexpr std::array<const char*, UIChatBar::GAME_MESSAGE_COUNT> GAME_MESSAGES = {
    "",
    "You cannot use this skill with this weapon.",
    "You do not have enough hp to use this skill.",
    "You do not have enough mp to use this skill.",
    "You do not have enough arrows to use this attack.",
    "You do not have enough bullets to use this attack.",
    "You do not have enough throwing stars to use this attack.",
    "You cannot use this skill as it is on cooldown.",
    "It worked!",
    "It failed.",
    "It failed. The item was destroyed.",
};

}  // namespace

UIChatBar::UIChatBar(Point<int16_t> pos) : UIElement(pos, {}) {}

const char* UIChatBar::game_message_text(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= GAME_MESSAGES.size())
        return "";
    return GAME_MESSAGES[static_cast<size_t>(index)];
}

void UIChatBar::send_key(int32_t keycode, bool pressed, bool escape) {
    if (escape) {
        input_active_ = false;
        return;
    }
    if (pressed && keycode == KeyAction::RETURN)
        set_input_active(!input_active_);
}

void UIChatBar::set_input_active(bool active) {
    input_active_ = active;
    if (active)
        open_ = true;
}

void UIChatBar::show_line(std::string text, ChatLineType type) {
    lines_.push_back({std::move(text), type});
}

void UIChatBar::receive_group_chat(uint8_t kind, const std::string& sender, const std::string& text) {
    struct Group {
        const char* prefix;
        ChatLineType type;
    };
    static constexpr Group GROUPS[] = {
        {"[Buddy] ", ChatLineType::FRIEND},   {"[Party] ", ChatLineType::PARTY},
        {"[Alliance] ", ChatLineType::FRIEND}, {"[Alliance] ", ChatLineType::ASSOCIATION},
        {"[World] ", ChatLineType::WORLD},
    };
    const Group group = kind < std::size(GROUPS) ? GROUPS[kind] : Group{"[Chat] ", ChatLineType::NORMAL};
    show_line(group.prefix + sender + ": " + text, group.type);
}

void UIChatBar::show_game_message(int32_t index, ChatLineType type) {
    if (index < 0 || static_cast<size_t>(index) >= GAME_MESSAGE_COUNT)
        return;
    int64_t& counter = game_message_counters_[static_cast<size_t>(index)];
    if (counter > 0)
        return;
    show_line(game_message_text(index), type);
    counter = GAME_MESSAGE_PAUSE_MS;
}

void UIChatBar::update() {
    UIElement::update();
    for (int64_t& counter : game_message_counters_)
        if (counter > 0)
            counter -= STEP_MS;
}

void show_chat_line(std::string text, ChatLineType type) {
    if (auto* chatbar = UI::get().get_element<UIChatBar>())
        chatbar->show_line(std::move(text), type);
}

}  // namespace pq
