#pragma once

#include "features/open_boss/boss_clock_state.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"

#include <cstdint>
#include <vector>

namespace pq {

// The player's result of a defeated open boss: who fell and how long the
// fight took, the player's score and rank, the prizes and where they went,
// and the final ranking of up to five fighters. Built once from the result;
// it closes itself after 10 seconds, a countdown that pauses while the mouse
// rests on it, or at once by its close button or Escape.
class UIOpenBossResult : public UIElement {
public:
    static constexpr Type TYPE = OPENBOSSRESULT;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr int16_t WIDTH = 340;
    static constexpr int32_t SHOWN_SECONDS = 10;
    static constexpr size_t LISTED_ROWS = 5;

    enum Buttons : uint16_t { BT_CLOSE = 0 };

    struct ResultLabel {
        Text text;
        Point<int16_t> position;  // relative to the window
    };
    struct PrizeIcon {
        int32_t item_id = 0;  // 0 when the item data knows no such item
        Point<int16_t> position;
    };

    explicit UIOpenBossResult(const OpenBossResultData& result);

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    const std::vector<ResultLabel>& get_labels() const { return labels_; }
    const std::vector<PrizeIcon>& get_prize_icons() const { return prize_icons_; }
    const Text& get_closes_text() const { return closes_text_; }
    int16_t get_line_y() const { return line_y_; }
    int16_t get_closes_y() const { return closes_y_; }
    // y is -1 when no row carries the badge.
    Point<int16_t> get_badge() const { return badge_; }
    bool is_hovered() const { return hovered_; }

private:
    void add_label(Text::Font font, Text::Alignment alignment, Text::Color color, const std::string& text,
                   int32_t x, int32_t y);
    void add_label(Text::Font font, Text::Color color, const std::string& text, int32_t x, int32_t y) {
        add_label(font, Text::LEFT, color, text, x, y);
    }
    void set_closes_text(int32_t seconds);

    Texture top_;
    Texture mid_;
    Texture bottom_;
    Texture band_;
    Texture slot_;
    Texture line_;
    Texture topbadge_;

    std::vector<ResultLabel> labels_;
    std::vector<PrizeIcon> prize_icons_;
    Text closes_text_;
    int16_t line_y_ = 0;
    int16_t closes_y_ = 0;
    Point<int16_t> badge_{0, -1};
    int32_t steps_ = 0;
    int32_t shown_seconds_ = SHOWN_SECONDS;
    bool hovered_ = false;
};

}  // namespace pq
