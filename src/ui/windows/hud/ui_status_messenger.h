#pragma once

#include "render/text.h"
#include "ui/framework/ui_element.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace pq {

// The stack of short system messages in the lower-right corner of the game
// screen, just above the status bar: right-aligned lines, the newest at the
// bottom, each fading out by itself. It has no size, so clicks and the
// cursor always reach whatever lies under it.
class UIStatusMessenger : public UIElement {
public:
    static constexpr Type TYPE = STATUSMESSENGER;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr size_t MAX_LINES = 6;
    static constexpr double FADE_PER_STEP = 0.001;
    static constexpr int16_t LINE_PITCH = 14;
    // The newest line keeps this far above the status bar's top edge.
    static constexpr int16_t BAR_GAP = 20;

    // One message line.
    struct StatusInfo {
        Text text;
        Text shadow;
        float opacity = 1.0f;
        float opacity_before = 1.0f;
        // Steps since it was added: the opacity is worked out from this
        // count, so that 1000 small steps end at exactly 0.
        int32_t steps = 0;
    };

    UIStatusMessenger();

    void draw(float alpha) const override;
    // One 8 ms step: every line fades a little; faded lines keep their place.
    void update() override;
    void update_screen(int16_t width, int16_t height) override;
    Type get_type() const override { return TYPE; }

    // Adds a message as the newest line; the oldest goes beyond six.
    void show_status(Text::Color color, const std::string& text);

    // Newest first.
    const std::deque<StatusInfo>& get_status_infos() const { return status_infos; }
    // Where the newest line is drawn: the window position, kept above an
    // active status bar.
    Point<int16_t> newest_line_position() const;

    // The anchor of the newest line for a UI screen of that size.
    static Point<int16_t> anchor_for(int16_t width, int16_t height);

private:
    std::deque<StatusInfo> status_infos;
};

// Shows the message when the messenger is open; nothing otherwise.
void show_status_line(Text::Color color, const std::string& text);

}  // namespace pq
