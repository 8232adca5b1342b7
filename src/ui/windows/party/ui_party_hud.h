#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The small movable party panel: the party size and, for every other member,
// a weapon icon, name, level and an HP bar or where the member is. Every step
// it also hands each member's HP to the member's character on the map (the
// party HP bar above it) and clears the bar of members who left. It reads
// the player's party anew on every step and draw.
class UIPartyHUD : public UIDragElement<PosPARTYHUD> {
public:
    static constexpr Type TYPE = PARTYHUD;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr int16_t WIDTH = 156;
    static constexpr int16_t ROW_HEIGHT = 30;
    static constexpr int16_t BAR_WIDTH = 118;
    static constexpr int16_t NAME_WIDTH = 80;

    UIPartyHUD();

    void draw(float alpha) const override;
    void update() override;
    Type get_type() const override { return TYPE; }

    // The texts as the last draw left them: the title, the name and the
    // status of a drawn row, and the line shown when no row is drawn.
    const Text& get_title() const { return title_; }
    const Text& get_name(std::size_t row = 0) const { return rows_.at(row).name; }
    const Text& get_status(std::size_t row = 0) const { return rows_.at(row).status; }
    const Text& get_no_one() const { return no_one_; }

    // The filled width of a member's bar: 0 for no HP, full above the max.
    static int16_t bar_width(int32_t hp, int32_t max_hp);

private:
    Texture top_;
    Texture middle_;
    Texture bottom_;
    Texture track_;
    Texture fill_;
    std::array<Texture, 4> weapon_icons_;
    // The texts of one row, kept per row so that an unchanged row lays out
    // nothing again.
    struct RowTexts {
        std::string source_name;
        Text name;
        Text level;
        Text status;
    };
    RowTexts& row_texts(std::size_t row) const;

    mutable Text title_;
    mutable Text no_one_;
    mutable std::vector<RowTexts> rows_;
    // The other members' ids as of the last step, and the list being built.
    std::vector<int32_t> previous_ids_;
    std::vector<int32_t> current_ids_;
};

}  // namespace pq
