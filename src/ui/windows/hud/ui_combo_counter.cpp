/*
 * Shows the combo count the Stage holds, polling it every step instead of being told of changes.
 * Each update places the box, then compares the count with the last one shown; a difference
 * rewrites the texts and restarts the display time, which otherwise runs down. Drawing only reads
 * that state together with the Stage.
 */
#include "ui/windows/hud/ui_combo_counter.h"

#include "gameplay/stage/stage.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/windows/quest/ui_quest_tracker.h"

#include <algorithm>
#include <string>

namespace pq {

namespace {

constexpr const char* COMBO_LABEL = "COMBO";

}  // namespace

UIComboCounter::UIComboCounter()
    : count_text_(Text::REGULAR_18, Text::CENTER, Text::WHITE),
      count_shadow_(Text::REGULAR_18, Text::CENTER, Text::BLACK),
      label_(Text::REGULAR_11, Text::CENTER, Text::YELLOW, COMBO_LABEL),
      label_shadow_(Text::REGULAR_11, Text::CENTER, Text::BLACK, COMBO_LABEL),
      box_(BOX_WIDTH, BOX_HEIGHT, Text::BLACK, 0.6f) {
    refresh_text();
    const Point<int16_t> screen = ui_screen_size();
    update_screen(screen.x(), screen.y());
}

void UIComboCounter::update_screen(int16_t width, int16_t) {
    place(width);
}

void UIComboCounter::place(int16_t width) {
    const int32_t panels_bottom = UI::get().host().top_right_panels_bottom();
    int32_t x = width - RIGHT_MARGIN;
    // With the panels ending at 180 the box starts at 186; a bottom of 144 or less leaves it at
    // 150.
    const int32_t y = std::max<int32_t>(TOP, panels_bottom + PANEL_GAP);

    // The tracker stands in the same column from under those panels down.
    if (const auto* tracker = UI::get().get_element<UIQuestTracker>();
        tracker && tracker->is_active() && !tracker->is_hidden() && !tracker->get_rows().empty()) {
        const Point<int16_t> at = tracker->get_position();
        const Point<int16_t> size = tracker->get_dimension();
        // The two meet only if they overlap on both axes; edges that just touch do not count.
        const bool meets = x < at.x() + size.x() && at.x() < x + BOX_WIDTH && y < at.y() + size.y() &&
                           at.y() < y + BOX_HEIGHT;
        if (meets)
            x = at.x() - PANEL_GAP - BOX_WIDTH;
    }
    position = {static_cast<int16_t>(std::clamp<int32_t>(x, INT16_MIN, INT16_MAX)),
                static_cast<int16_t>(std::clamp<int32_t>(y, INT16_MIN, INT16_MAX))};
}

void UIComboCounter::refresh_text() {
    const std::string text = std::to_string(shown_count_);
    count_text_.change_text(text);
    count_shadow_.change_text(text);
}

void UIComboCounter::update() {
    // Placing comes first because the count check below returns early on a change.
    place(ui_screen_size().x());
    const Stage& stage = Stage::get();
    const int32_t count = stage.get_combo();
    if (count != shown_count_) {
        shown_count_ = count;
        show_time_ = SHOW_TIME;
        refresh_text();
        return;
    }
    if (show_time_ > 0) {
        // A step counts as 8 ms, so 3000 last 375 steps without a further change.
        show_time_ -= 8;
        if (show_time_ <= 0 && !stage.has_combo())
            show_time_ = 0;
    }
}

void UIComboCounter::draw(float) const {
    // While the Stage has a combo the box stays, even after the time has run out.
    if (!Stage::get().has_combo() && show_time_ <= 0)
        return;
    const int16_t x = position.x();
    const int16_t y = position.y();
    const auto at = [x, y](int dx, int dy) {
        return DrawParams(Point<int16_t>(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy)));
    };
    box_.draw(at(0, 0));
    // The shadows go before the coloured texts, one pixel right and down, so that they show only
    // at the edges.
    label_shadow_.draw(at(71, 5));
    label_.draw(at(70, 4));
    count_shadow_.draw(at(71, 23));
    count_text_.draw(at(70, 22));
}

}  // namespace pq
