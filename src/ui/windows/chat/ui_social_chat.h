#pragma once

#include "app/core/settings.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

namespace pq {

// The social chat room: its art, a cover over everything and thirteen
// buttons, of which the close and minimise buttons close the room and the
// others do nothing yet. Its place lasts for the run.
class UISocialChat : public UIDragElement<PosSOCIALCHAT> {
public:
    static constexpr Type TYPE = SOCIALCHAT;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t {
        BT_CLOSE = 0,
        BT_ADD_FRIENDS = 1,
        BT_ENTER = 2,
        BT_EMOTICON = 3,
        BT_INFO = 4,
        BT_INVITE = 5,
        BT_MAX = 6,
        BT_MIN = 7,
        BT_MINI_GAME = 8,
        BT_SOCIAL_POINT = 9,
        BT_WHISPER = 10,
        BT_CLAIM = 11,
        BT_BIG = 12,
        NUM_BUTTONS = 13
    };

    UISocialChat();

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t buttonid) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

private:
    Texture cover_;
};

}  // namespace pq
