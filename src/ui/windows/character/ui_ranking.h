#pragma once

#include "app/core/settings.h"
#include "character/stats/char_stats.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <string>

namespace pq {

// "#5  (up)", "#12  (down)", "#7"; "Unranked" for a rank of 0 or less.
std::string rank_text(CharStats::Rank rank);
// Grey without a rank; else dark green going up, red going down, black.
Text::Color rank_color(CharStats::Rank rank);

// One row of the ranking window: its label, value and the value's colour.
struct RankingRow {
    const char* label;
    std::string value;
    Text::Color color;
};

// The player's own standing: name, job, overall and job rank with their
// movement, level and fame, read anew from the player's statistics on every
// frame.
class UIRanking : public UIDragElement<PosRANKING> {
public:
    static constexpr Type TYPE = RANKING;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    static constexpr int16_t ROW_TOP = 96;
    static constexpr int16_t ROW_PITCH = 42;

    UIRanking();

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t id) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // The five rows (job, overall rank, job rank, level, fame) of these
    // statistics.
    static std::array<RankingRow, 5> rows_of(const CharStats& stats);
    // The title as the last draw left it.
    const Text& get_title() const { return title_; }

private:
    mutable Text label_;
    mutable Text value_;
    mutable Text title_;
    Text note_;
    Texture line_;
};

}  // namespace pq
