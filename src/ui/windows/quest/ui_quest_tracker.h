#pragma once

#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// One shown objective.
struct QuestTrackerRow {
    int32_t objective_id = 0;
    int32_t item_id = 0;
    int32_t current = 0;  // items held, at least 0
    int32_t needed = 1;   // at least 1
    bool ready = false;   // current >= needed
    std::string full_name;
    Text name;   // shortened to fit its column
    Text count;  // "3/10"
    Texture icon;
};

// The small panel at the right edge of the game screen that follows the
// item-collection objectives of the custom quest list: per objective the
// item, how many are held and a bar, or a check once enough are held. A
// completed objective is announced with a banner and a chat line. A click on
// the header folds the panel, a key hides it; both flags are kept per
// character in QuestTracker.txt.
class UIQuestTracker : public UIElement {
public:
    static constexpr Type TYPE = QUESTTRACKER;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr int16_t WIDTH = 220;
    static constexpr int16_t HEADER_HEIGHT = 28;
    static constexpr int16_t FOLDED_HEIGHT = 30;
    static constexpr int16_t ROW_HEIGHT = 40;
    static constexpr int16_t NAME_WIDTH = 112;
    static constexpr int16_t BAR_WIDTH = 158;
    static constexpr int32_t BANNER_TIME = 4000;

    UIQuestTracker();

    void draw(float alpha) const override;
    // The banner counts down, then the rows and the place follow the data.
    void update() override;
    // Only the header takes the cursor.
    bool is_in_range(Point<int16_t> cursor) const override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    Type get_type() const override { return TYPE; }

    // Rebuilds the rows when the list or a held count changed.
    void refresh();
    // Position, height and the number of rows shown.
    void layout();
    // The banner in the middle of the screen and a chat line.
    void announce(const std::string& text);
    // Hides or shows the panel and saves the flag.
    void toggle_hidden();

    const std::vector<QuestTrackerRow>& get_rows() const { return rows_; }
    std::size_t get_shown_rows() const { return shown_rows_; }
    bool is_folded() const { return folded_; }
    bool is_hidden() const { return hidden_; }
    int32_t get_character_id() const { return character_id_; }
    const Text& get_header_count() const { return header_count_; }
    const Text& get_more_line() const { return more_line_; }
    const Text& get_banner() const { return banner_; }
    int32_t get_banner_timer() const { return banner_timer_; }

    // The name cut with three periods to fit width pixels of the row font;
    // cuts fall between UTF-8 characters.
    static std::string shorten_name(const std::string& name, int16_t width);

private:
    bool in_header(Point<int16_t> cursor) const;
    void rebuild(const std::vector<int32_t>& held);
    void save() const;
    void draw_banner() const;

    Texture top_;
    Texture mid_;
    Texture bottom_;
    Texture icon_;
    Texture fold_open_;
    Texture fold_closed_;
    Texture line_;
    Texture slot_;
    Texture track_;
    Texture frame_;
    Texture fill_;
    Texture check_;
    Texture banner_left_;
    Texture banner_mid_;
    Texture banner_right_;

    Text title_;
    Text header_count_;
    Text hint_;
    Text more_line_;
    Text banner_;

    std::vector<QuestTrackerRow> rows_;
    std::size_t shown_rows_ = 0;
    int32_t last_version_ = -1;
    int32_t character_id_ = 0;
    bool folded_ = false;
    bool hidden_ = false;
    bool held_ = false;
    int32_t banner_timer_ = 0;
};

}  // namespace pq
