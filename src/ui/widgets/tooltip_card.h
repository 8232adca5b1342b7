#pragma once

#include "app/core/point.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/widgets/frame.h"
#include "render/solid_shapes.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pq {

// The framed card of the equipment and item tooltips, 248 pixels wide: the
// icon at double size, the name, a coloured subtitle and an optional
// requirement beside it, an optional description, a table of rows (a grey
// label and a right-aligned value, or up to ten stars) and, for flasks, a
// fill bar. The owning tooltip clears it, fills it, computes its height and
// draws it at a point.
class TooltipCard {
public:
    struct Stars {
        int16_t filled = 0;
        int16_t total = 0;  // 0: no stars on the row
    };

    static constexpr int16_t WIDTH = 248;

    // Loads the art of UI.nx UIToolTip.img/Item; empty.
    TooltipCard();

    // Empties the card; the flask's MP flag and fraction keep their values.
    void clear();
    void set_icon(Texture icon);
    void set_name(const std::string& name);
    void set_subtitle(const std::string& subtitle, Text::Color color);
    void set_requirement(const std::string& requirement);
    void set_description(const std::string& description);
    void add_row(const std::string& label, const std::string& value, Text::Color value_color);
    // Up to ten stars, filled of them lit.
    void add_star_row(const std::string& label, int16_t filled, int16_t total);
    // Shows the flask bar; the fraction is kept within 0..1.
    void set_flask(float fraction, bool is_mp);
    // Computes the height from the content; called after the last change.
    void update_height();

    // top_left: where the card's content area begins.
    void draw(Point<int16_t> top_left) const;

    bool empty() const { return height_ == 0; }
    int16_t width() const { return WIDTH; }
    int16_t outer_height() const { return static_cast<int16_t>(height_ + 24); }
    int16_t height() const { return height_; }
    const std::vector<Stars>& get_stars() const { return stars_; }
    float get_flask_fraction() const { return flask_fraction_; }

private:
    NineFrame frame_;
    Texture icon_base_;
    ColorLine separator_;
    Texture icon_;
    Text name_;
    Text subtitle_;
    Text requirement_;
    Text description_;
    std::vector<std::pair<Text, Text>> rows_;
    std::vector<Stars> stars_;
    int16_t height_ = 0;
    Texture star_on_;
    Texture star_off_;
    Texture flask_track_;
    Texture flask_frame_;
    Texture flask_hp_;
    Texture flask_mp_;
    bool flask_shown_ = false;
    bool flask_is_mp_ = false;
    float flask_fraction_ = 0.0f;
};

// The per-item values an equipment's own data node may carry.
enum class EquipBonusKind : int32_t {
    SPEED_STEPS = 0,  // "quillSpeedSteps": attack-speed steps
    EXP_PCT = 1,      // "quillExpPct": EXP bonus percent
    GOLD_PCT = 2,     // "quillGoldPct": gold bonus percent
};

// The value of that key in Character.nx <category>/0<id>.img/info of an
// equipment id (1000000..1999999), 0 when missing or for any other id. Read
// once per item and kind, then remembered for the run.
int32_t equip_bonus_value(int32_t item_id, EquipBonusKind kind);

// The subtitle of an equipment piece under its name: a fixed text for a few
// id ranges, else the record's upper-case type text in title case.
std::string equip_kind_text(int32_t item_id, const std::string& type_text);

// "Fast" (1..4), "Normal" (5, 6), "Slow" (7 and more); empty for 0 or less.
std::string attack_speed_text(int speed);

}  // namespace pq
