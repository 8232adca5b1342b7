/*
 * Draws a window with the player's name and five labelled values, and closes it on its close
 * button or on escape. Each draw reads the host's player statistics again and turns them into rows
 * through rows_of, so no rank is stored between frames. One label text and one value text serve
 * all the rows: they are rewritten and drawn in turn.
 */
#include "ui/windows/character/ui_ranking.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"

#include <memory>

namespace pq {

std::string rank_text(CharStats::Rank rank) {
    if (rank.rank <= 0)
        return "Unranked";
    std::string text = "#" + std::to_string(rank.rank);
    if (rank.movement == '+')
        text += "  (up)";
    else if (rank.movement == '-')
        text += "  (down)";
    return text;
}

Text::Color rank_color(CharStats::Rank rank) {
    // This test comes first, so a rank of 0 stays grey even when its movement is '+' or '-'.
    if (rank.rank <= 0)
        return Text::MEDIUM_GREY;
    if (rank.movement == '+')
        return Text::DARK_GREEN;
    if (rank.movement == '-')
        return Text::RED;
    return Text::BLACK;
}

UIRanking::UIRanking()
    : label_(Text::REGULAR_12, Text::LEFT, Text::DIM_GREY, "", 0, true),
      value_(Text::BOLD_12, Text::RIGHT, Text::BLACK, "", 0, true),
      title_(Text::BOLD_13, Text::CENTER, Text::BLACK, "", 0, true),
      note_(Text::REGULAR_11, Text::CENTER, Text::MEDIUM_GREY, "Ranks update with the server's ranking sweep.", 260,
            true),
      line_(nx_ui["UIWindow2.img"]["MemoInGame"]["Get"]["line"]) {
    const NxNode background = nx_ui["UIWindow2.img"]["Ranking"]["backgrnd"];
    sprites.emplace_back(background);
    // The close button, the window size and the drag strip are all derived from the background's
    // size, so they follow the art if it changes.
    const Point<int16_t> size = Texture(background).get_dimensions();
    buttons[0] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"],
                                               Point<int16_t>(static_cast<int16_t>(size.x() - 21), 7));
    dimension = size;
    drag_area = {size.x(), 25};
}

std::array<RankingRow, 5> UIRanking::rows_of(const CharStats& stats) {
    const CharStats::Rank rank = stats.get_rank();
    const CharStats::Rank job_rank = stats.get_job_rank();
    return {{
        {"Job", stats.get_job_name(), Text::BLACK},
        {"Overall Rank", rank_text(rank), rank_color(rank)},
        {"Job Rank", rank_text(job_rank), rank_color(job_rank)},
        {"Level", std::to_string(stats.get_stat(BasicStat::LEVEL)), Text::BLACK},
        // Fame travels in 16 signed bits.
        {"Fame", std::to_string(static_cast<int16_t>(stats.get_stat(BasicStat::FAME))), Text::BLACK},
    }};
}

void UIRanking::draw(float alpha) const {
    UIElement::draw(alpha);
    // Without player statistics the frame ends here, with the base element drawn and no text over
    // it.
    const CharStats* stats = UI::get().host().player_stats();
    if (stats == nullptr)
        return;

    const auto at = [this](int32_t x, int32_t y) {
        return Point<int16_t>(static_cast<int16_t>(position.x() + x), static_cast<int16_t>(position.y() + y));
    };
    const int32_t half = dimension.x() / 2;
    title_.change_text(stats->get_name());
    title_.draw(DrawParams(at(half, 62)));

    // With ROW_TOP 96 and ROW_PITCH 42 the rows start at 96, 138, 180, 222 and 264; the last line
    // lies at 290, clear of the note at 310.
    int32_t row_y = ROW_TOP;
    for (const RankingRow& row : rows_of(*stats)) {
        label_.change_text(row.label);
        label_.draw(DrawParams(at(24, row_y)));
        value_.change_color(row.color);
        value_.change_text(row.value);
        // The value is right-aligned at 279, which is where the line below it ends: 24 + 255.
        value_.draw(DrawParams(at(279, row_y)));
        line_.draw(DrawParams(at(24, row_y + 26), Point<int16_t>(255, 0)));
        row_y += ROW_PITCH;
    }
    note_.draw(DrawParams(at(half, 310)));
}

Button::State UIRanking::button_pressed(uint16_t id) {
    if (id == 0)
        deactivate();
    return Button::NORMAL;
}

void UIRanking::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
