/*
 * Lays out the whole result window once, in the constructor, as labels and icons at
 * window-relative positions; afterwards the window draws that list and counts down. A running y
 * goes from the prizes through the ranking to the closing line, so the height follows from the
 * content. The cursor handlers set or clear hovered_, which update() reads to hold the countdown.
 * Timeout, close button and Escape all end in deactivate().
 */
#include "features/open_boss/ui_open_boss_result.h"

#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "gameplay/stage/display_text.h"
#include "render/draw_params.h"
#include "ui/widgets/button.h"

#include <algorithm>
#include <memory>
#include <string>

namespace pq {

namespace {

using P = Point<int16_t>;

// Positions are summed in 32 bits and narrowed here, so a value out of range sticks at the edge:
// 40000 becomes 32767 instead of wrapping to -25536.
int16_t result_clamp16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

constexpr int16_t RESULT_TOP = 120;
constexpr int32_t RESULT_PRIZE_STEP = 38;
constexpr int32_t RESULT_ROW_STEP = 16;

}  // namespace

UIOpenBossResult::UIOpenBossResult(const OpenBossResultData& r) : UIElement({}, {WIDTH, 40}) {
    const NxNode src = nx_ui["UIWindow2.img"]["QuillOpenBoss"]["result"];
    top_ = Texture(src["top"]);
    mid_ = Texture(src["mid"]);
    bottom_ = Texture(src["bottom"]);
    band_ = Texture(src["band"]);
    slot_ = Texture(src["slot"]);
    line_ = Texture(src["line"]);
    topbadge_ = Texture(src["topbadge"]);
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], P(318, 6));

    const std::string name = r.boss_name.empty() ? "The boss" : r.boss_name;
    add_label(Text::BOLD_12, Text::WHITE, name + " is down!", 12, -1);
    add_label(Text::REGULAR_11, Text::DIM_GREY,
              "Fight " + format_clock(r.fight_seconds) + " - " + std::to_string(r.fighters) +
                  (r.fighters == 1 ? " fighter" : " fighters"),
              14, 30);

    // The top fighter: the last flagged row, else the first row.
    std::string top_name;
    int32_t top_score = 0;
    for (const OpenBossResultRow& row : r.rows) {
        if (row.top_fighter) {
            top_name = row.name;
            top_score = row.score_tenths;
        }
    }
    // A flagged row with an empty name also falls back to the first row. Name and score are
    // replaced together, so the line never mixes two fighters.
    if (top_name.empty() && !r.rows.empty()) {
        top_name = r.rows.front().name;
        top_score = r.rows.front().score_tenths;
    }
    const std::string top_line =
        top_name.empty() ? "" : "Top fighter: " + top_name + " (" + format_tenths(top_score) + ")";

    // A score of zero or less hides the rank as well, and the line below it names the top fighter
    // or, with no name known, gives a hint.
    if (r.score_tenths <= 0) {
        add_label(Text::BOLD_12, Text::DEEP_BROWN, "You did not score this time", 22, 54);
        add_label(Text::REGULAR_11, Text::DEEP_BROWN, top_line.empty() ? "Hit it next time to win a chest" : top_line,
                  22, 71);
    } else {
        add_label(Text::REGULAR_12, Text::DEEP_BROWN, "Your score", 22, 54);
        // Must be read right after the "Your score" label is added, because back() is that label.
        // A width of 60 puts the score at x 88, six pixels after the text.
        const int32_t w = labels_.back().text.width();
        add_label(Text::BOLD_13, Text::DEEP_BROWN, format_tenths(r.score_tenths), w + 28, 54);
        // Rank 0 shows no rank. The larger of rank and fighters is the total, so rank 7 with 5
        // fighters reads "Rank 7 of 7".
        if (r.rank > 0)
            add_label(Text::BOLD_12, Text::RIGHT, Text::DEEP_BROWN,
                      "Rank " + std::to_string(r.rank) + " of " + std::to_string(std::max(r.rank, r.fighters)), 318,
                      54);
        if (r.rank == 1)
            add_label(Text::REGULAR_11, Text::DEEP_BROWN, "You were the top fighter!", 22, 71);
        else if (!top_line.empty())
            add_label(Text::REGULAR_11, Text::DEEP_BROWN, top_line, 22, 71);
    }

    add_label(Text::BOLD_12, Text::DARK_SLATE, "Your prizes", 14, 98);
    int32_t y = 120;
    if (r.prizes.empty()) {
        add_label(Text::REGULAR_11, Text::DIM_GREY, "No prize this time", 14, 116);
        y = 138;
    }
    for (const OpenBossPrize& prize : r.prizes) {
        const ItemData& item = ItemData::get(prize.item_id);
        std::string prize_name = item.is_valid() ? item.get_name() : "";
        if (prize_name.empty())
            prize_name = "Item " + std::to_string(prize.item_id);
        // Id 0 keeps the slot in the list but makes draw() leave it empty, while the label still
        // shows the number of the unknown item.
        prize_icons_.push_back({item.is_valid() ? prize.item_id : 0, P(14, result_clamp16(y))});
        add_label(Text::BOLD_12, Text::DARK_SLATE, prize_name, 56, y - 1);
        const std::string count = "x" + std::to_string(std::max<int16_t>(prize.count, 1));
        if (prize.delivery == OpenBossPrize::TRADE_CENTER_BOX)
            add_label(Text::REGULAR_11, Text::OCEAN_BLUE, count + " - bag full: in your Trade Center box", 56, y + 15);
        else
            add_label(Text::REGULAR_11, Text::DIM_GREY, count + " - in your bag", 56, y + 15);
        y += RESULT_PRIZE_STEP;
    }
    // From here on y is the end of the prizes. Two prizes give 120 + 2 * 38 = 196, so the line
    // sits at 198; without a prize y is 138 and the line at 140.
    line_y_ = result_clamp16(y + 2);

    int32_t b = y + 8;
    if (!r.rows.empty()) {
        add_label(Text::BOLD_12, Text::DARK_SLATE, "Top fighters", 14, y + 6);
        b = y + 28;
        const size_t listed = std::min(LISTED_ROWS, r.rows.size());
        for (size_t j = 0; j < listed; ++j) {
            const OpenBossResultRow& row = r.rows[j];
            // The rank shown is the place in the list, so the rows must arrive in ranking order.
            // It starts at 1, so a player with rank 0 has no row set in bold.
            const auto rank = static_cast<int32_t>(j + 1);
            add_label(Text::BOLD_11, Text::RIGHT, Text::DIM_GREY, std::to_string(rank), 28, b);
            add_label(r.rank == rank ? Text::BOLD_11 : Text::REGULAR_11, Text::DARK_SLATE, row.name, 34, b);
            // badge_ starts at y -1, so the first flagged row among those listed takes it and
            // later ones don't move it. back() must still be the name label: its width plus its x
            // of 34 plus a gap of 5 gives the 39.
            if (row.top_fighter && badge_.y() < 0)
                badge_ = P(result_clamp16(labels_.back().text.width() + 39), result_clamp16(b + 7));
            add_label(Text::REGULAR_11, Text::DEEP_BROWN, open_boss_reward_name(row.chest), 200, b);
            add_label(Text::BOLD_11, Text::RIGHT, Text::DARK_SLATE, format_tenths(row.score_tenths), 326, b);
            b += RESULT_ROW_STEP;
        }
    }

    closes_y_ = result_clamp16(b + 2);
    // Replaces the height of 40 given to the base class. One prize and two rows give y 158 and b
    // 158 + 28 + 32 = 218, so the window is 246 high.
    dimension = P(WIDTH, result_clamp16(b + 28));
    set_closes_text(SHOWN_SECONDS);
    position = P(result_clamp16((ui_screen_size().x() - WIDTH) / 2), RESULT_TOP);
}

void UIOpenBossResult::add_label(Text::Font font, Text::Alignment alignment, Text::Color color,
                                 const std::string& text, int32_t x, int32_t y) {
    labels_.push_back({Text(font, alignment, color, text), P(result_clamp16(x), result_clamp16(y))});
}

void UIOpenBossResult::set_closes_text(int32_t seconds) {
    shown_seconds_ = seconds;
    closes_text_ = Text(Text::REGULAR_11, Text::RIGHT, Text::DIM_GREY, "Closes in " + std::to_string(seconds) + " s");
}

void UIOpenBossResult::draw(float alpha) const {
    const P p = position;
    const int32_t h = dimension.y();
    top_.draw(DrawParams(p));
    // The middle fills what the 30 pixels at the top and the 10 at the bottom leave: at a height
    // of 246 it is 206 high and ends at 236, where the bottom starts.
    mid_.draw(DrawParams(P(p.x(), result_clamp16(p.y() + 30)), P(0, result_clamp16(std::max(h - 40, 0)))));
    bottom_.draw(DrawParams(P(p.x(), result_clamp16(p.y() + h - 10))));
    band_.draw(DrawParams(p + P(12, 52)));
    line_.draw(DrawParams(P(result_clamp16(p.x() + 14), result_clamp16(p.y() + line_y_))));
    for (const PrizeIcon& prize : prize_icons_) {
        slot_.draw(DrawParams(p + prize.position));
        if (prize.item_id > 0)
            ItemData::get(prize.item_id).get_icon(false).draw(DrawParams(p + prize.position + P(1, 33)));
    }
    if (badge_.y() >= 0)
        topbadge_.draw(DrawParams(p + badge_));
    for (const ResultLabel& label : labels_)
        label.text.draw(DrawParams(p + label.position));
    closes_text_.draw(DrawParams(P(result_clamp16(p.x() + 326), result_clamp16(p.y() + closes_y_ - 2))));
    UIElement::draw(alpha);
}

void UIOpenBossResult::update() {
    UIElement::update();
    // The countdown rests while the mouse is on the window.
    if (!hovered_)
        ++steps_;
    // A step is 8 ms, so 125 steps make a second: step 124 still gives 10, step 125 gives 9 and
    // step 1250 closes the window. Multiplying first matters, since 8 / 1000 alone is 0 in
    // integers. The text is rebuilt only when the number changes.
    const int32_t left = SHOWN_SECONDS - steps_ * 8 / 1000;
    if (left <= 0)
        deactivate();
    else if (left != shown_seconds_)
        set_closes_text(left);
}

Button::State UIOpenBossResult::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_CLOSE)
        deactivate();
    return Button::NORMAL;
}

void UIOpenBossResult::remove_cursor() {
    // Without this a cursor taken away from the window would leave hovered_ set and the countdown
    // would stay paused.
    hovered_ = false;
    UIElement::remove_cursor();
}

Cursor::State UIOpenBossResult::send_cursor(bool clicked, Point<int16_t> cursor) {
    hovered_ = is_in_range(cursor);
    return UIElement::send_cursor(clicked, cursor);
}

void UIOpenBossResult::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
