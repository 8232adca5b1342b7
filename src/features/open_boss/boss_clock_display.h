#pragma once

#include "app/core/point.h"
#include "features/open_boss/boss_clock_state.h"
#include "gameplay/stage/boss_clock_row.h"
#include "render/text.h"
#include "render/texture.h"

#include <cstdint>
#include <vector>

namespace pq {

// The open boss on the map: the clock over its altar, and at the top right of
// the screen either the status pill or, while the player fights it on its
// channel, the fight panel. It counts time itself from the last clock
// packet, so the countdowns tick between packets; the texts are rebuilt once
// per elapsed second and after every packet, never per frame.
class BossClockDisplay {
public:
    // The rows of leading fighters the panel lists, before the player's own.
    static constexpr size_t LISTED_FIGHTERS = 5;

    BossClockState state;
    int32_t steps = 0;  // fixed 8 ms steps since the last clock packet
    int32_t shown_second = -1;  // the second the texts were built for; -1 forces a rebuild
    bool art_loaded = false;

    Text altar_text;
    Text channel_text;
    Text status_text;
    Text name_text;
    Text hp_text;
    Text score_text;
    Text points_text;
    Text rank_text;
    Text clock_text;
    Text share_text;
    Text prize_text;
    Text top_title_text;
    Text fight_text;
    Text leave_text;
    std::vector<BossClockRow> rows;

    Texture board_top;
    Texture board_mid;
    Texture board_bottom;
    Texture icon;
    Texture bar_track;
    Texture bar_frame;
    Texture bar_fill;
    Texture rowlight;
    Texture line;
    Texture pill_left;
    Texture pill_mid;
    Texture pill_right;

    // Takes a freshly read clock packet: the count starts again from 0, the
    // art is loaded once and the texts are rebuilt at once.
    void take_state(BossClockState fresh);
    // One fixed step while the stage is active.
    void update();
    // Whole seconds since the last clock packet; the product in 64 bits,
    // since a count of weeks of steps passes the 32-bit range when multiplied.
    int32_t elapsed_seconds() const { return static_cast<int32_t>(int64_t{steps} * 8 / 1000); }
    void rebuild_texts();
    void rebuild_fight_texts();
    void load_art();

    // The altar clock, in the map's world pass; view is the camera offset.
    void draw_altar(Point<int16_t> view) const;
    // The fight panel or the status pill, in the screen pass.
    void draw_panel() const;
    void draw_fight_panel() const;

    // The player fights the awake boss on its channel: the panel replaces the pill.
    bool shows_fight_panel() const;
    // The height the rows of leading fighters take in the panel.
    int16_t rows_height() const;
    // The lowest y the panel or the pill reaches on the screen; 0 when
    // neither shows.
    int16_t panel_bottom() const;
    // How far the panel or the pill stands below its own place: the
    // outposts' bonus pill takes the same corner, and the boss shows under it.
    int32_t shift_down() const;

    // Back to inactive after a map change; texts, rows and art stay.
    void reset();

private:
    // The player's own row was added after the leading fighters.
    bool own_row_appended_ = false;
};

// The one display, created on first use.
BossClockDisplay& boss_clock_display();

}  // namespace pq
