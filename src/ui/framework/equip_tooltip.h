#pragma once

#include "character/inventory/equip.h"
#include "render/text.h"
#include "ui/framework/tooltip.h"
#include "ui/widgets/tooltip_card.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

class Inventory;

class EquipData;

// The tooltip of one owned equipment piece: its name with the upgrade count,
// its kind, an unmet level requirement, its description and its statistics
// with the part that came from upgrades and the part kept through a reforge.
// Hovered in the item inventory, the piece worn in the same slot stands
// beside it on a second card.
class EquipTooltip : public Tooltip {
public:
    struct Row {
        std::string label;
        std::string value;        // empty on the star row
        int16_t stars_filled = 0;
        int16_t stars_total = 0;  // 0: a text row
    };

    // What one card shows, kept so that tests and callers can read it.
    struct Content {
        std::string name;
        std::string subtitle;
        Text::Color subtitle_color = Text::LIGHT_BLUE;
        std::string requirement;
        std::string description;
        std::vector<Row> rows;
    };

    static constexpr int16_t SINGLE_WIDTH = 248;
    static constexpr int16_t DOUBLE_WIDTH = 500;
    static constexpr int16_t COMPARE_OFFSET = 252;
    static constexpr int32_t UPGRADE_CAP = 10;

    EquipTooltip() = default;

    // Fills the cards with the piece in that window's slot; the same pair
    // again changes nothing. (NONE, 0) empties both cards.
    void set_equip(Tooltip::Parent parent, int16_t slot);
    void draw(Point<int16_t> position) const override;

    // Where the box's top-left goes for a wanted point: moved left and up so
    // that it stays inside the UI area, never right or down.
    Point<int16_t> place(Point<int16_t> position) const;
    // The whole box: one or two cards.
    Point<int16_t> box_size() const;

    Tooltip::Parent get_parent() const { return parent_; }
    int16_t get_slot() const { return slot_; }
    const Content& main_content() const { return main_content_; }
    const Content& compare_content() const { return compare_content_; }
    bool has_compare() const { return !compare_card_.empty(); }
    int16_t main_height() const { return main_card_.height(); }

private:
    // Writes one piece into a card; content receives what the card shows.
    static void fill_card(TooltipCard& card, Content& content, const Equip& piece, bool equipped_now);
    // The rows from Max HP to Gold.
    static void add_bonus_rows(Content& content, const Equip& piece, const EquipData& data);

    Tooltip::Parent parent_ = Tooltip::NONE;
    int16_t slot_ = 0;
    TooltipCard main_card_;
    TooltipCard compare_card_;
    Content main_content_;
    Content compare_content_;
};

// A statistic with the part upgrades added and how much of that a reforge
// kept, e.g. "57 (+7, 3 kept)". The upgrade is taken within 0..value and the
// kept part within 0..upgrade.
std::string format_stat_value(int32_t value, int32_t upgrade, int32_t kept, const std::string& suffix);
// The part of an upgrade that the reforge share of the piece keeps.
int32_t kept_share(const Equip& piece, int32_t upgrade);
// The piece's own EXP or gold percent, else the item's data value.
int32_t equip_bonus_percent(const Equip& piece, EquipBonusKind kind);
// The sum of that percent over the worn slots 1..59; a slot holding an id
// without its item reads the item's data value.
int32_t equipped_bonus_percent(const Inventory& inventory, EquipBonusKind kind);

}  // namespace pq
