#pragma once

#include "app/core/settings.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/windows/chat/social_chat_counters.h"

namespace pq {

// The rank tab of the social chat: art, a close button and two counters,
// beside the entry window. The first entry window of a run opens it; it
// shares the entry window's saved place. While it is shown the UI hands it
// every key, and it acts on Escape alone.
class UIRank : public UIDragElement<PosPELKOCHAT> {
public:
    static constexpr Type TYPE = CHATRANK;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_CLOSE = 0 };

    // Where the tab stands relative to the saved place of the entry window.
    static constexpr int16_t OFFSET_X = 211;
    static constexpr int16_t OFFSET_Y = 124;

    UIRank();

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t buttonid) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    const SocialChatCounters& get_counters() const { return counters_; }

private:
    SocialChatCounters counters_;
};

}  // namespace pq
