#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <cstdint>
#include <functional>
#include <string>

namespace pq {

// The card of an invitation from another player (party, buddy, family,
// guild, union, summons): the text with Yes and No near the bottom of the
// screen. It fades in, waits and fades out; unanswered after 30 seconds it
// hands the invitation to the notification list, which can still answer
// it. Yes answers true, No and Escape false, then the card closes. It lives
// in the notices' slot 20 and takes all input while shown.
class UIAlarmInvite : public UIDragElement<PosNOTICE> {
public:
    enum Buttons : uint16_t { BT_YES = 0, BT_NO = 1 };

    static constexpr Type TYPE = NOTICE;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = true;

    // The card's size when the art is missing.
    static constexpr int16_t DEFAULT_WIDTH = 280;
    static constexpr int16_t DEFAULT_HEIGHT = 96;
    // Milliseconds of one update step, of the fade in and out, and before
    // the card hands the invitation over.
    static constexpr int32_t STEP_MS = 8;
    static constexpr int32_t FADE_IN_MS = 300;
    static constexpr int32_t FADE_OUT_MS = 600;
    static constexpr int32_t SHOWN_MS = 30000;

    // extra is not used; the openers pass 0 or a value of their own. detail,
    // when not empty, is what the notification list shows instead of the
    // message.
    UIAlarmInvite(std::string message, std::function<void(bool)> callback, int32_t extra, std::string detail);

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Adds the invitation to the notification list under "Invite", raises
    // the status bar's mark and closes the card. Nothing once the card was
    // answered or has already moved.
    void move_to_notifications();
    // Neither answered nor handed to the list yet.
    bool is_pending() const { return !answered_ && !moved_; }

    // The card's opacity after that many milliseconds on screen: fading in,
    // shown, fading out.
    static float opacity_at(int32_t elapsed_ms);
    int32_t get_elapsed() const { return elapsed_; }
    const std::string& get_message() const { return message_; }
    const std::string& get_detail() const { return detail_; }
    // Whether the tall card replaced the short one for a long text.
    bool is_tall() const { return tall_; }

private:
    // Marks the answer, calls back, then closes.
    void answer(bool accepted);

    std::function<void(bool)> callback_;
    Texture card_;
    Text text_;
    std::string message_;
    std::string detail_;
    int32_t elapsed_ = 0;
    bool moved_ = false;
    bool answered_ = false;
    bool tall_ = false;
};

}  // namespace pq
