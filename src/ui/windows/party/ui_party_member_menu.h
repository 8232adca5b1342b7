#pragma once

#include "ui/framework/ui_element.h"
#include "ui/widgets/frame.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace pq {

// The side menu of a party member's row: whisper, add as friend, chat,
// message, follow and, for the party leader, pass the leadership and kick.
// Any choice, a click outside it and Escape hide it.
class UIPartyMemberMenu : public UIElement {
public:
    static constexpr Type TYPE = PARTYMEMBERMENU;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_WHISPER, BT_FRIEND, BT_CHAT, BT_MESSAGE, BT_FOLLOW, BT_MASTER, BT_KICK_OUT };
    static constexpr int16_t WIDTH = 88;

    UIPartyMemberMenu(int32_t member_id, std::string member_name, Point<int16_t> position, bool player_leads,
                      bool member_is_player);

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t id) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    size_t get_button_count() const { return button_count_; }
    const Button* get_button(uint16_t id) const {
        const auto it = buttons.find(id);
        return it != buttons.end() ? it->second.get() : nullptr;
    }

    // The answers of the two prompts, for the member the prompt was opened
    // for: yes sends the request, no nothing.
    static void send_pass_leader(int32_t member_id, bool yes);
    static void send_kick(int32_t member_id, bool yes);

private:
    int32_t member_id_;
    std::string member_name_;
    ContextMenuFrame frame_;
    size_t button_count_ = 0;
};

}  // namespace pq
