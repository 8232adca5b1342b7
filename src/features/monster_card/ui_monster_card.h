#pragma once

#include "data/nx/nx_node.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// One positioned text of the card's body, relative to the card.
struct CardRow {
    Text text;
    Point<int16_t> position;
};

// A small card about one monster of the map, read from its Mob.nx record:
// name, level and boss badge, HP, attacks, defences with a plain note on
// what they do to the player's hits, EXP, drop lines and boss notes. Opens
// beside the cursor on a double click on the monster and hides itself when
// the map changes.
class UIMonsterCard : public UIElement {
public:
    static constexpr Type TYPE = MONSTERCARD;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_CLOSE = 0 };

    static constexpr int16_t WIDTH = 272;

    // How the damage roll weighs a defence: in the custom-class mode a hit
    // keeps a share of itself, otherwise an amount is taken off each hit.
    enum class DefenceRule : uint8_t { SHARE, SUBTRACTED };

    // A battle monster's defences are shown as its rolls take them, capped.
    UIMonsterCard(int32_t template_id, const std::string& name, Point<int16_t> cursor, bool battle = false);

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    bool is_in_range(Point<int16_t> cursor) const override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Fills the texts, rows and layout from the monster's record.
    void build(int32_t template_id, const std::string& name);
    // Adds a line of label, value and note at y (each part only when not
    // empty, the value always) and moves y down by one line.
    void add_row(const std::string& label, const std::string& value, const std::string& note, int16_t& y);

    // Digits in groups of three: -1234567 gives "-1,234,567".
    static std::string format_number(int64_t n);
    // What a defence does to the player's hits under the rule: empty for 0
    // or less.
    static std::string describe_defence(int32_t defence, bool magic, DefenceRule rule);
    // The rule of the damage roll in the current mode.
    static DefenceRule current_defence_rule();
    // The node's text when it holds a string, else empty.
    static std::string node_text(NxNode node);

    const Text& get_name_text() const { return name_text_; }
    const Text& get_level_text() const { return level_text_; }
    const std::vector<CardRow>& get_rows() const { return rows_; }
    bool shows_badge() const { return show_badge_; }
    int16_t get_badge_x() const { return badge_x_; }
    int16_t get_line_y() const { return line_y_; }
    int16_t get_band_y() const { return band_y_; }
    int16_t get_band_height() const { return band_height_; }

private:
    void place_beside(Point<int16_t> cursor);

    Texture top_;
    Texture mid_;
    Texture bottom_;
    Texture line_;
    Texture band_;
    Texture badge_;

    Text name_text_;
    Text level_text_;
    std::vector<CardRow> rows_;
    bool boss_ = false;
    bool battle_ = false;
    int16_t line_y_ = 0;
    int16_t band_y_ = -1;
    int16_t band_height_ = 42;
    int16_t badge_x_ = 0;
    bool show_badge_ = false;
    int32_t map_id_ = 0;
};

}  // namespace pq
