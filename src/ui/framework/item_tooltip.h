#pragma once

#include "render/text.h"
#include "ui/framework/tooltip.h"
#include "ui/widgets/tooltip_card.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The tooltip of an item id: name, icon, a subtitle saying what kind of item
// it is, the description, and rows for flasks (their bank and auto fill) and
// for equipment (the base statistics of the archive).
class ItemTooltip : public Tooltip {
public:
    struct Row {
        std::string label;
        std::string value;
        Text::Color color = Text::WHITE;
    };

    // What the card shows besides the name, icon and description.
    struct Content {
        std::string subtitle;
        Text::Color subtitle_color = Text::LIGHT_BLUE;
        std::string requirement;
        std::vector<Row> rows;
        bool flask = false;
        float flask_fraction = 0.0f;
        bool flask_mp = false;
    };

    ItemTooltip() = default;

    // Rebuilds the card when the id or a flask's fill or auto-fill changed;
    // true when it built a card for a non-zero id. 0 empties the card.
    bool set_item(int32_t item_id);
    // The card near the position, moved left and up to stay on the screen.
    void draw(Point<int16_t> position) const override;

    // Where the card's top-left goes for a wanted position.
    Point<int16_t> place(Point<int16_t> position) const;
    const Content& content() const { return content_; }
    int16_t height() const { return card_.height(); }

    // The subtitle of a non-equipment, non-flask id; empty when none.
    static std::string item_kind_text(int32_t item_id);

private:
    void build_flask();
    void build_equip();

    int32_t item_id_ = 0;
    int32_t flask_amount_ = -1;
    bool auto_fill_ = false;
    TooltipCard card_;
    Content content_;
};

}  // namespace pq
