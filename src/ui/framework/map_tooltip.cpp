/*
 * Collects a map's title, description and lists of monsters and NPCs, and keeps a running width_
 * and height_ that draw uses for the frame. Each setter builds on what the earlier ones left:
 * set_desc wraps to the width the title gave and asks for the owner, and set_mapid checks whether
 * a description exists. The calls therefore belong in the order set_name, set_desc, set_mapid,
 * with reset before another place is shown. draw then picks one of three layouts from the owner
 * and from which texts are empty.
 */
#include "ui/framework/map_tooltip.h"

#include "app/map_names.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui_element.h"

#include <algorithm>

namespace pq {

namespace {

constexpr int16_t START_WIDTH = 166;

// Limits instead of wrapping round: 40000 becomes 32767, where a plain cast would turn it
// negative.
int16_t clamp16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

Point<int16_t> at(int32_t x, int32_t y) {
    return {clamp16(x), clamp16(y)};
}

}  // namespace

MapTooltip::MapTooltip()
    : frame_(nx_ui["UIToolTip.img"]["Item"]["Frame2"]),
      cover_(nx_ui["UIToolTip.img"]["Item"]["Frame2"]["cover"]),
      mob_mark_(nx_ui["UIWindow2.img"]["ToolTip"]["WorldMap"]["Mob"]),
      npc_mark_(nx_ui["UIWindow2.img"]["ToolTip"]["WorldMap"]["Npc"]),
      separator_(0, Text::WHITE, 0.4f, false) {}

// The title is prepared twice because the smallest mini map form draws it left-aligned and the
// other layouts draw it centred.
void MapTooltip::set_name(Tooltip::Parent parent, const std::string& name, bool bolded) {
    if (name == name_ || parent == parent_)
        return;
    name_ = name;
    parent_ = parent;
    // For any other owner the name is stored but no title is made, and draw shows nothing while
    // the title is empty.
    if (name_.empty() || !owner_has_title())
        return;
    const Text::Font font = bolded ? Text::BOLD_12 : Text::REGULAR_12;
    title_center_ = Text(font, Text::CENTER, Text::WHITE, name_, 0, true);
    title_left_ = Text(font, Text::LEFT, Text::WHITE, name_, 0, true);
    // The width only grows here: a title 200 wide takes it from 166 to 200 and the line to 194,
    // while a shorter title leaves 166.
    width_ = std::max(width_, title_center_.width());
    separator_.set_width(clamp16(width_ - 6));
    height_ = std::max(height_, title_center_.height());
}

void MapTooltip::set_desc(const std::string& description) {
    if (description == description_)
        return;
    description_ = description;
    if (description_.empty())
        return;
    // Wrapped to the width before it is enlarged, so at 166 the text breaks at 166 and the card
    // becomes 183 wide, leaving a margin beside the text.
    desc_left_ = Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, description_, width_, true);
    desc_center_ = Text(Text::REGULAR_12, Text::CENTER, Text::WHITE, description_, width_, true);
    width_ = clamp16(width_ + 17);
    // The mini map form with a description sizes its frame by the wider of the two texts and not
    // by width_, so its line has to follow the same measure.
    if (parent_ == Tooltip::MINIMAP)
        separator_.set_width(clamp16(std::max(title_center_.width(), desc_center_.width()) - 6));
    else
        separator_.set_width(clamp16(width_ - 6));
    height_ = clamp16(height_ + desc_left_.height() + 4);
}

void MapTooltip::set_mapid(int32_t map_id) {
    // The rows of a map shown before are kept as they are: a show repeated
    // every frame must not add their height again.
    if (listed_map_ == map_id)
        return;
    // Takes back exactly what the previous map's rows added, leaving the height of title and
    // description.
    height_ = clamp16(height_ - rows_height_);
    rows_height_ = 0;
    // All rows are blanked, as the new map may have fewer of them than the last one.
    for (size_t i = 0; i < MAX_ROWS; ++i) {
        mob_rows_[i].change_text("");
        npc_rows_[i].change_text("");
    }
    listed_map_ = map_id;

    size_t mobs = 0;
    size_t npcs = 0;
    int32_t added = 0;
    for (const auto& [id, life] : map_life_names(map_id)) {
        if (life.type == "m" && mobs < MAX_ROWS) {
            mob_rows_[mobs++] = Text(Text::REGULAR_12, Text::LEFT, Text::BRIGHT_GREEN, life.text, 0, true);
            // Each row counts with the height of the first one plus 2, so three rows of height 14
            // add 48.
            added += mob_rows_[0].height() + 2;
        } else if (life.type == "n" && npcs < MAX_ROWS) {
            npc_rows_[npcs++] = Text(Text::REGULAR_12, Text::LEFT, Text::LIGHT_BLUE, life.text, 0, true);
            added += npc_rows_[0].height() + 2;
        }
    }
    if (desc_left_.empty() && (mobs > 0 || npcs > 0))
        added += 8;
    // Remembered as added, so that the next map can subtract the same amount.
    rows_height_ = clamp16(added);
    height_ = clamp16(height_ + rows_height_);
}

// Putting the owner back to NONE lets the next set_name for the same owner pass its check, which
// needs both name and owner to differ.
void MapTooltip::reset() {
    set_name(Tooltip::NONE, "", false);
    set_desc("");
    // Cleared by hand because set_name and set_desc return on an empty string before they touch
    // the texts.
    title_center_.change_text("");
    desc_left_.change_text("");
    for (size_t i = 0; i < MAX_ROWS; ++i) {
        mob_rows_[i].change_text("");
        npc_rows_[i].change_text("");
    }
    width_ = START_WIDTH;
    height_ = 0;
    // Without this, set_mapid would take the same map as already listed and leave its blanked rows
    // empty.
    listed_map_.reset();
    rows_height_ = 0;
}

void MapTooltip::draw(Point<int16_t> position) const {
    if (title_center_.empty())
        return;
    const Point<int16_t> screen = ui_screen_size();
    int32_t x = position.x();
    int32_t y = position.y();
    // Takes the right and bottom edge the card would have at the wanted position and shifts x and
    // y by the excess: a right edge of 830 on a screen 800 wide moves x left by 30. Each layout
    // must call it before drawing, since everything below is placed from x and y.
    const auto keep_inside = [&](int32_t right, int32_t bottom) {
        if (right - screen.x() > 0)
            x -= right - screen.x();
        if (bottom - screen.y() > 0)
            y -= bottom - screen.y();
    };
    // Rows are filled from index 0 without gaps, so an empty first row means an empty list.
    const bool no_rows = mob_rows_[0].empty() && npc_rows_[0].empty();

    // Only a title to show: a small frame around the left-aligned text, without cover or
    // separator.
    if (parent_ == Tooltip::MINIMAP && no_rows && desc_left_.empty()) {
        const int32_t w = title_left_.width();
        const int32_t h = title_left_.height();
        keep_inside(x + w + 21, y + h + 40);
        frame_.draw(at(x + w / 2 + 2, y + h - 7), clamp16(w - 14), clamp16(h - 18));
        title_left_.draw(DrawParams(h <= 18 ? at(x + 1, y - 3) : at(x, y)));
        return;
    }
    // Title and description without lists: both are centred on half of the wider one, with the
    // separator between them.
    if (parent_ == Tooltip::MINIMAP && no_rows) {
        const int32_t th = title_center_.height();
        const int32_t dh = desc_center_.height();
        const int32_t m = std::max(title_center_.width(), desc_center_.width());
        keep_inside(x + m + 21, y + th + dh + 29);
        frame_.draw(at(x + m / 2 + 2, y + th + dh - 10), clamp16(m - 14), clamp16(th + dh - 21));
        cover_.draw(DrawParams(at(x - 5, y - 2)));
        title_center_.draw(DrawParams(at(x + m / 2, y - 2)));
        separator_.draw(DrawParams(at(x + 5, y + th)));
        desc_center_.draw(DrawParams(at(x + m / 2, y + th - 3)));
        return;
    }

    keep_inside(x + width_ + 21, y + height_ + 40);
    frame_.draw(at(x + width_ / 2 + 2, y + height_ + 1), clamp16(width_ - 14), clamp16(height_ - 10));
    cover_.draw(DrawParams(at(x - 5, y - 2)));
    title_center_.draw(DrawParams(at(x + width_ / 2, y)));
    // From here b is the y at which the next part starts; each part moves it on by its own height.
    int32_t b = y + title_center_.height();
    if (!desc_left_.empty()) {
        desc_left_.draw(DrawParams(at(x + 4, b + 4)));
        b += 4 + desc_left_.height();
    }
    b += 8;
    // Changes b through the capture, which is how the NPC list ends up below the monster list. An
    // empty list draws neither its separator nor its mark.
    const auto draw_rows = [&](const std::array<Text, MAX_ROWS>& rows, const Texture& mark) {
        if (rows[0].empty())
            return;
        separator_.draw(DrawParams(at(x + 5, b)));
        mark.draw(DrawParams(at(x + 5, b + 9)));
        for (const Text& row : rows) {
            if (row.empty())
                continue;
            row.draw(DrawParams(at(x + 20, b + 3)));
            b += row.height();
        }
    };
    draw_rows(mob_rows_, mob_mark_);
    if (!mob_rows_[0].empty())
        b += 8;
    draw_rows(npc_rows_, npc_mark_);
}

}  // namespace pq
