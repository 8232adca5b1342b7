#pragma once

#include "render/texture.h"
#include "ui/framework/ui_element.h"
#include "ui/widgets/icon_cover.h"

#include <cstdint>
#include <vector>

namespace pq {

// The row of the player's timed buffs in the top-right corner: one icon per
// buff source (a skill id, or -n for the item n), a cover that rises as the
// buff runs down, blinking for the last three seconds, the name as a tooltip
// and a right-click that asks the server to cancel the buff.
class UIBuffList : public UIElement {
public:
    static constexpr Type TYPE = BUFFLIST;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    // From this much time left the icon blinks; the cover is full then.
    static constexpr int32_t BLINK_TIME = 3000;
    // Distance from the right edge and from the top of the first icon's anchor.
    static constexpr int16_t RIGHT_MARGIN = 35;
    static constexpr int16_t TOP = 55;
    // Each further icon lies this much further left.
    static constexpr int16_t ICON_SPACING = 32;

    struct BuffIcon {
        BuffIcon(int32_t buff_id, int32_t duration);

        Texture icon;
        IconCover cover;
        int32_t buff_id = 0;
        // Milliseconds left.
        int32_t remaining = 0;
        float opacity = 1.0f;
        float opacity_before = 1.0f;
        float opacity_step = -0.05f;
    };

    UIBuffList();

    void draw(float alpha) const override;
    void update() override;
    void update_screen(int16_t width, int16_t height) override;
    void rightclick(Point<int16_t> cursor) override;
    bool is_in_range(Point<int16_t> cursor) const override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    Type get_type() const override { return TYPE; }

    // Shows the buff with its full time, replacing an icon of the same id.
    // A negative duration counts as none left.
    void add_buff(int32_t buff_id, int32_t duration);
    void remove_buff(int32_t buff_id);
    // The id of the first icon whose box holds the cursor; 0 for none.
    int32_t icon_at(Point<int16_t> cursor) const;

    // The icons from the right, in the order every walk uses.
    const std::vector<BuffIcon>& get_icons() const { return icons_; }

private:
    // Icons in the order they were added; a restarted buff moves to the end.
    std::vector<BuffIcon> icons_;
};

}  // namespace pq
