/*
 * Turns the last clock packet into ready-made texts and draws them over the altar and in the
 * screen's corner. take_state stores the packet and restarts the step count, and update() advances
 * that count. The stored state is not changed by the passing of time: each rebuild subtracts the
 * elapsed seconds from the values as they arrived. The draw methods read the finished texts and
 * rows, and an empty text often tells them to draw nothing. All corner positions are measured from
 * the right edge and moved down by shift_down().
 */
#include "features/open_boss/boss_clock_display.h"

#include "data/nx/nx_files.h"
#include "features/outposts/outpost_display.h"
#include "features/outposts/stretched_bar_art.h"
#include "gameplay/stage/display_text.h"
#include "render/draw_params.h"
#include "ui/framework/ui_element.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

namespace pq {

namespace {

using P = Point<int16_t>;

// Positions are summed in 32 bits and narrowed here, so an extreme value stops at the limit
// instead of wrapping.
int16_t boss_clamp16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// The top of the pill and of the fight panel on their own, and the room kept
// under the outposts' bonus pill when the panel has to stand below it.
constexpr int32_t BOSS_PANEL_TOP = 62;
constexpr int32_t BOSS_BELOW_OUTPOST_GAP = 6;
// The fight panel's rows start here and are this far apart.
constexpr int32_t BOSS_ROWS_TOP = 194;
constexpr int32_t BOSS_ROW_HEIGHT = 16;
constexpr int32_t BOSS_OWN_ROW_GAP = 4;
constexpr int32_t BOSS_BAR_WIDTH = 210;
// The leave warning shows in the last two minutes.
constexpr int32_t BOSS_LEAVE_WARNING = 120;

// Indexed together with prize_points, so the order of the names must match the order of the
// packet's thresholds.
const std::array<const char*, BossClockState::PRIZES> BOSS_PRIZE_NAMES = {"Wooden Chest", "Iron Chest",
                                                                           "Gold Chest", "Safe Stone"};

}  // namespace

BossClockDisplay& boss_clock_display() {
    static BossClockDisplay display;
    return display;
}

void BossClockDisplay::take_state(BossClockState fresh) {
    state = std::move(fresh);
    // Must come before rebuild_texts(), which derives every countdown from steps; an old count
    // would be subtracted from the new packet's times.
    steps = 0;
    shown_second = -1;
    load_art();
    rebuild_texts();
}

void BossClockDisplay::update() {
    if (!state.active)
        return;
    // Saturates after years of steps rather than wrapping.
    if (steps < std::numeric_limits<int32_t>::max())
        ++steps;
    // A second is 125 steps: at step 124 the 992 ms still divide to 0, at step 125 they give 1 and
    // the texts are built again.
    if (elapsed_seconds() != shown_second)
        rebuild_texts();
}

void BossClockDisplay::rebuild_texts() {
    shown_second = elapsed_seconds();
    // Cleared first because emptiness is a signal: draw_altar skips an empty altar_text, and
    // draw_panel and panel_bottom treat an empty status_text as no pill. channel_text needs no
    // clearing, since it is drawn only along with altar_text.
    altar_text = Text();
    status_text = Text();
    if (!state.active)
        return;

    // A phase of 90 seconds shows 60 after 30 have passed. At 0 the countdown stays there, because
    // the phase itself changes only with a new packet.
    const int32_t left = std::max(0, state.phase_seconds - shown_second);
    const std::string ch = std::to_string(state.channel);
    const std::string& name = state.boss_name;

    switch (state.phase) {
        case 0: altar_text = Text(Text::BOLD_11, Text::CENTER, Text::GOLD, "Ready - talk to the altar"); break;
        case 1: altar_text = Text(Text::BOLD_11, Text::CENTER, Text::WHITE, "Ready in " + format_clock(left)); break;
        case 2:
            altar_text = Text(Text::BOLD_11, Text::CENTER, Text::GOLD, name + " wakes in " + std::to_string(left));
            break;
        // Phase 3 and above. On the boss's channel altar_text stays empty, which also keeps the
        // channel plate off the map.
        default:
            // On its channel the boss itself stands at the altar.
            if (!state.on_channel)
                altar_text = Text(Text::BOLD_11, Text::CENTER, Text::WHITE, name + " is awake");
            break;
    }
    channel_text = Text(Text::BOLD_11, Text::CENTER, Text::OFF_WHITE, "Only on channel " + ch);

    // Ends the lines of phases 0 to 2; the awake line names the channel in its own words.
    const std::string suffix = state.on_channel ? "" : " (channel " + ch + " only)";
    switch (state.phase) {
        case 0:
            status_text =
                Text(Text::REGULAR_12, Text::LEFT, Text::GOLD, name + " is ready: talk to the altar" + suffix);
            break;
        case 1:
            status_text = Text(Text::REGULAR_12, Text::LEFT, Text::WHITE,
                               name + " rests: ready in " + format_clock(left) + suffix);
            break;
        case 2: {
            std::string line = name + " wakes in " + std::to_string(left);
            if (!state.woken_by.empty())
                line += " - woken by " + state.woken_by;
            status_text = Text(Text::REGULAR_12, Text::LEFT, Text::GOLD, line + suffix);
            break;
        }
        default:
            status_text = Text(Text::REGULAR_12, Text::LEFT, Text::GOLD,
                               state.on_channel ? name + " is awake!" : name + " is awake on channel " + ch);
            break;
    }

    // Without a fight the old fight texts and rows remain, but shows_fight_panel() keeps them off
    // the screen.
    if (state.has_fight)
        rebuild_fight_texts();
}

void BossClockDisplay::rebuild_fight_texts() {
    const BossClockState& s = state;
    const int32_t elapsed = elapsed_seconds();

    name_text = Text(Text::BOLD_12, Text::LEFT, Text::WHITE, s.boss_name);
    hp_text = Text(Text::BOLD_12, Text::RIGHT, Text::WHITE, std::to_string(s.hp_percent) + "%");
    score_text = Text(Text::BOLD_15, Text::LEFT, Text::GOLD, format_tenths(s.score_tenths));
    points_text = Text(Text::REGULAR_11, Text::LEFT, Text::SILVER, "points");
    // The total is raised to the rank if it is smaller, so rank 7 with 5 fighters reads "Rank 7 of
    // 7".
    rank_text = Text(Text::BOLD_12, Text::RIGHT, Text::WHITE,
                     s.rank < 1 ? "No score yet"
                                : "Rank " + std::to_string(s.rank) + " of " +
                                      std::to_string(std::max(s.fighters, s.rank)));

    // clock_on decides whether this is the time left to hit again or the rest of a pause. A window
    // of 10 shows 6 after 4 seconds; at 0 the wording changes although clock_on is still as sent.
    const int32_t window = std::max(0, static_cast<int32_t>(s.clock_window) - elapsed);
    if (s.clock_on) {
        clock_text = Text(Text::REGULAR_11, Text::LEFT, Text::LIME,
                          window > 0 ? "Clock on: hit again within " + std::to_string(window) + " s"
                                     : "Clock on: keep hitting");
    } else {
        clock_text = Text(Text::REGULAR_11, Text::LEFT, Text::YELLOW,
                          window > 0 ? "Clock paused: too far away" : "Hit the boss to start your clock");
    }
    share_text = Text(Text::REGULAR_11, Text::LEFT, Text::OFF_WHITE,
                      "Your damage: " + format_tenths(s.share_tenths) + "% of its HP");

    std::string prize;
    bool any_threshold = false;
    // Finds the first threshold in array order that the score has not reached; equal counts as
    // reached. Thresholds are whole points and the score is in tenths. With thresholds 50, 100,
    // 200 and 400, a score of 1250 passes 500 and 1000 but not 2000, so the text is "Next prize:
    // Gold Chest at 200".
    for (size_t i = 0; i < BossClockState::PRIZES; ++i) {
        const int32_t threshold = s.prize_points[i];
        if (threshold <= 0)
            continue;
        any_threshold = true;
        // In 64 bits: the score may be near the int32 limit.
        if (static_cast<int64_t>(s.score_tenths) < static_cast<int64_t>(threshold) * 10) {
            prize = std::string("Next prize: ") + BOSS_PRIZE_NAMES[i] + " at " + std::to_string(threshold);
            break;
        }
    }
    // No prize was chosen although thresholds exist, so all of them are reached. If the packet
    // sets none, the line stays empty.
    if (prize.empty() && any_threshold)
        prize = "Best prize reached!";
    prize_text = Text(Text::REGULAR_11, Text::LEFT, Text::OFF_WHITE, prize);

    top_title_text =
        Text(Text::BOLD_11, Text::LEFT, Text::SILVER, s.top.empty() ? "Top fighters: nobody yet" : "Top fighters");
    // Added in 64 bits and clamped: a fight of near 2^31 seconds must not wrap.
    const int64_t fight = std::min<int64_t>(static_cast<int64_t>(elapsed) + s.fight_seconds,
                                            std::numeric_limits<int32_t>::max());
    fight_text = Text(Text::REGULAR_11, Text::LEFT, Text::SILVER, "Fight " + format_clock(static_cast<int32_t>(fight)));

    // With 300 seconds at arrival the warning appears after 180, when exactly 120 are left; before
    // that the text is empty and is not drawn.
    const int32_t leave = std::max(0, static_cast<int32_t>(s.leave_seconds) - elapsed);
    leave_text = Text(Text::REGULAR_11, Text::RIGHT, Text::YELLOW,
                      leave > BOSS_LEAVE_WARNING ? "" : "Leaves in " + format_clock(leave) + " if not hit");

    // Rebuilt from nothing each time. Rank 3 highlights the third of five listed fighters and adds
    // no row. Rank 8 matches none of them, so a sixth row named "You" is appended. Rank 0 or less
    // adds nothing.
    rows.clear();
    bool highlighted = false;
    const size_t listed = std::min(LISTED_FIGHTERS, s.top.size());
    for (size_t j = 0; j < listed; ++j) {
        const auto rank = static_cast<int32_t>(j + 1);
        const bool own = s.rank == rank;
        highlighted = highlighted || own;
        rows.emplace_back(rank, s.top[j].name, s.top[j].score_tenths, own);
    }
    // Kept as a member because rows_height() must add the same extra gap that the drawing puts
    // before this row.
    own_row_appended_ = !highlighted && s.rank > 0;
    if (own_row_appended_)
        rows.emplace_back(s.rank, "You", s.score_tenths, true);
}

void BossClockDisplay::load_art() {
    // The flag is set after one pass whatever the archive held, so the nodes are not looked up
    // again with later packets.
    if (art_loaded)
        return;
    const NxNode src = nx_ui["UIWindow2.img"]["QuillOpenBoss"];
    board_top = Texture(src["board"]["top"]);
    board_mid = Texture(src["board"]["mid"]);
    board_bottom = Texture(src["board"]["bottom"]);
    icon = Texture(src["icon"]);
    bar_track = Texture(src["bar"]["track"]);
    bar_frame = Texture(src["bar"]["frame"]);
    bar_fill = Texture(src["bar"]["fill"]);
    rowlight = Texture(src["rowlight"]);
    line = Texture(src["line"]);
    pill_left = Texture(src["pill"]["left"]);
    pill_mid = Texture(src["pill"]["mid"]);
    pill_right = Texture(src["pill"]["right"]);
    art_loaded = true;
}

void BossClockDisplay::draw_altar(P view) const {
    if (!state.active || altar_text.empty())
        return;
    // The altar's map position plus the camera offset, with the text 144 pixels higher and the
    // channel plate 16 above that.
    const int32_t x = view.x() + state.altar.x();
    const int32_t y = view.y() + state.altar.y() - 144;
    draw_text_plate(altar_text, boss_clamp16(x), boss_clamp16(y));
    if (!state.on_channel)
        draw_text_plate(channel_text, boss_clamp16(x), boss_clamp16(y - 16));
}

bool BossClockDisplay::shows_fight_panel() const {
    return state.active && state.has_fight && state.on_channel && state.phase == 3;
}

void BossClockDisplay::draw_panel() const {
    if (!state.active)
        return;
    if (shows_fight_panel()) {
        draw_fight_panel();
        return;
    }
    if (status_text.empty())
        return;
    // Laid out leftwards from the screen's right edge. On a 1024 wide screen with a text of 200,
    // the left piece is at 782, the middle starts at 808 and spans 200 to 1008, where the right
    // piece begins, and the text starts at 806.
    const int32_t screen = ui_screen_size().x();
    const int32_t w = status_text.width();
    const int16_t top = boss_clamp16(BOSS_PANEL_TOP + shift_down());
    pill_left.draw(DrawParams(P(boss_clamp16(screen - w - 42), top)));
    if (w > 0)
        pill_mid.draw(DrawParams(P(boss_clamp16(screen - w - 16), top), P(boss_clamp16(w), 0)));
    pill_right.draw(DrawParams(P(boss_clamp16(screen - 16), top)));
    status_text.draw(DrawParams(P(boss_clamp16(screen - w - 18), boss_clamp16(top - 4))));
}

void BossClockDisplay::draw_fight_panel() const {
    const int32_t w = ui_screen_size().x();
    const int32_t b = rows_height();
    const int32_t shift = shift_down();
    // Takes the distance from the right edge and a height for an unshifted panel. On a 1024 wide
    // screen at(242, 62) is x 782, and y 62 plus the shift.
    const auto at = [w, shift](int32_t from_right, int32_t y) {
        return P(boss_clamp16(w - from_right), boss_clamp16(y + shift));
    };

    board_top.draw(DrawParams(at(242, 62)));
    // The middle grows with the rows so that it meets the bottom piece: five rows give b 80, so it
    // runs from 76 for 219 pixels to 295, which is also 215 + 80.
    board_mid.draw(DrawParams(at(242, 76), P(0, boss_clamp16(139 + b))));
    board_bottom.draw(DrawParams(at(242, 215 + b)));
    icon.draw(DrawParams(at(230, 70)));
    name_text.draw(DrawParams(at(210, 64)));
    hp_text.draw(DrawParams(at(18, 64)));
    bar_track.draw(DrawParams(at(230, 90)));
    // Capped at 100 so the fill cannot outgrow the bar. 37 percent gives 7770 / 100 = 77 pixels,
    // rounded down. The frame is drawn afterwards and lies over the fill.
    const int32_t fill = std::min<int32_t>(state.hp_percent, 100) * BOSS_BAR_WIDTH / 100;
    if (fill > 0)
        bar_fill.draw(DrawParams(at(229, 91), P(boss_clamp16(fill), 6)));
    bar_frame.draw(DrawParams(at(230, 90)));
    score_text.draw(DrawParams(at(230, 98)));
    // Follows the score's width: the score starts 230 from the right edge, so the label begins 4
    // pixels after its end.
    points_text.draw(DrawParams(at(226 - score_text.width(), 102)));
    rank_text.draw(DrawParams(at(18, 101)));
    clock_text.draw(DrawParams(at(230, 124)));
    share_text.draw(DrawParams(at(230, 140)));
    prize_text.draw(DrawParams(at(230, 156)));
    line.draw(DrawParams(at(230, 178)));
    top_title_text.draw(DrawParams(at(230, 177)));

    // The player's own row sits a little apart from the leading fighters.
    const size_t gap_from = std::min(LISTED_FIGHTERS, state.top.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Indexes from gap_from on belong to the appended row: after five leaders it stands at 194
        // + 80 + 4 = 278. With no leaders there is nothing to stand apart from. This shift hides
        // the outer one, but the lambda holds its own copy and still adds the panel's shift.
        const int32_t shift = gap_from > 0 && i >= gap_from ? BOSS_OWN_ROW_GAP : 0;
        const int32_t y = BOSS_ROWS_TOP + BOSS_ROW_HEIGHT * static_cast<int32_t>(i) + shift;
        const BossClockRow& row = rows[i];
        // Drawn before the row's texts so that it lies beneath them.
        if (row.is_highlighted())
            rowlight.draw(DrawParams(at(230, y + 6)));
        row.rank().draw(DrawParams(at(216, y)));
        row.name().draw(DrawParams(at(210, y)));
        row.value().draw(DrawParams(at(18, y)));
    }
    fight_text.draw(DrawParams(at(230, 200 + b)));
    if (!leave_text.empty())
        leave_text.draw(DrawParams(at(18, 200 + b)));
}

int16_t BossClockDisplay::rows_height() const {
    if (rows.empty())
        return 0;
    // Five leaders and an appended row take 16 * 6 + 4 = 100 pixels.
    const int32_t b = BOSS_ROW_HEIGHT * static_cast<int32_t>(rows.size()) + (own_row_appended_ ? BOSS_OWN_ROW_GAP : 0);
    return boss_clamp16(b);
}

int16_t BossClockDisplay::panel_bottom() const {
    if (!state.active)
        return 0;
    // Makes the same choice as draw_panel, so a change to either must be made in both. Five rows
    // without a shift end at 227 + 80 = 307.
    if (shows_fight_panel())
        return boss_clamp16(227 + rows_height() + shift_down());
    return status_text.empty() ? int16_t{0} : boss_clamp16(84 + shift_down());
}

int32_t BossClockDisplay::shift_down() const {
    const int32_t outpost_bottom = outpost_display().panel_bottom();
    if (outpost_bottom <= 0)
        return 0;
    // An outpost pill ending at 90 gives 90 + 6 - 62 = 34, so the boss pill starts at 96. One
    // ending at 50 gives -6, which becomes 0: the panel never moves up.
    return std::max(0, outpost_bottom + BOSS_BELOW_OUTPOST_GAP - BOSS_PANEL_TOP);
}

void BossClockDisplay::reset() {
    // The default state is inactive, which is enough to hide the leftover texts and rows until the
    // next packet rebuilds them.
    state = BossClockState();
    steps = 0;
    shown_second = -1;
}

}  // namespace pq
