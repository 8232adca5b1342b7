#pragma once

#include "app/core/settings.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/windows/chat/social_chat_counters.h"

namespace pq {

// The social chat entry window: a duo chat, a group chat with friends and
// one with random players. Each opens the one chat room and closes this
// window. The first entry window of a run also opens the rank tab.
class UIChat : public UIDragElement<PosPELKOCHAT> {
public:
    static constexpr Type TYPE = CHAT;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_CLOSE = 0, BT_DUO_CHAT = 1, BT_GROUP_FRIENDS = 2, BT_GROUP_RANDOM = 3 };

    UIChat();

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t buttonid) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    const SocialChatCounters& get_counters() const { return counters_; }

private:
    SocialChatCounters counters_;
};

}  // namespace pq
