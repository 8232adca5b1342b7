#pragma once

#include "app/core/settings.h"
#include "render/animation.h"
#include "render/solid_shapes.h"
#include "render/sprite.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pq {

class QuestLog;

// The quest log: the player's quests on four tabs (startable, in progress,
// completed, and those whose NPC does not answer), built from Quest.nx and
// the player's quest records, with a level and a location filter, a name
// search, an icon legend, the drag of a started quest toward the quest
// helper, and a panel beside the list with one quest's details, from which
// the player starts, completes or forfeits it. The window is built once and
// then only hidden and shown; every showing reloads the lists.
class UIQuestLog : public UIDragElement<PosQUEST> {
public:
    static constexpr Type TYPE = QUESTLOG;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    // The tabs, equal to the ids of their buttons.
    enum Tab : int16_t { AVAILABLE = 0, IN_PROGRESS = 1, COMPLETED = 2, NOT_AVAILABLE = 23 };

    enum Buttons : uint16_t {
        BT_TAB_AVAILABLE = 0,
        BT_TAB_IN_PROGRESS = 1,
        BT_TAB_COMPLETED = 2,
        BT_CLOSE = 3,
        BT_MY_LEVEL = 5,
        BT_SEARCH = 6,
        BT_MY_LOCATION = 10,
        BT_ICON_INFO = 11,
        // The details panel's buttons, inactive until it opens.
        BT_GIVE_UP = 12,
        BT_NPC = 14,
        BT_START = 15,
        BT_FINISH = 16,
        BT_CLOSE_DETAILS = 17,
        BT_FINISH_DELIVERY = 20,
        BT_TAB_NOT_AVAILABLE = 23
    };

    // The list kinds of quest_icon.
    enum ListKind : int16_t { STARTABLE = 0, STARTED = 1, DONE = 2 };

    // One reward or requirement line of the details panel.
    struct RewardLine {
        Texture icon;
        Text name;
        Text amount;
    };
    // One dialogue line of the quest; yes_no is the same for every line.
    struct SayLine {
        std::string text;
        bool yes_no = false;
    };

    // One row of a list.
    struct QuestEntry {
        int16_t id = 0;
        Text name;
        int32_t area = 0;
        uint8_t icon = 0;
    };

    // Rows start here, and the rows of tabs 1, 2 and 23 below this line are
    // not shown.
    static constexpr int16_t LIST_TOP = 75;
    static constexpr int16_t LIST_BOTTOM = 339;
    static constexpr int16_t MAX_AVAILABLE_ROWS = 11;
    static constexpr int16_t MIN_ROW_HEIGHT = 24;
    static constexpr int16_t SEPARATOR_HEIGHT = 8;
    static constexpr int16_t ROW_LEFT = 10;
    static constexpr int16_t ROW_RIGHT = 260;
    static constexpr size_t SEARCH_LIMIT = 19;
    static constexpr int16_t ICON_COUNT = 13;

    explicit UIQuestLog(const QuestLog& quest_log);
    ~UIQuestLog() override;

    void draw(float alpha) const override;
    void update() override;
    void toggle_active() override;
    Button::State button_pressed(uint16_t buttonid) override;
    void doubleclick(Point<int16_t> cursor) override;
    bool is_in_range(Point<int16_t> cursor) const override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Rebuilds the five lists and the row tables from the archive, the
    // quest log, the player and the map; back to the top, nothing selected.
    void load_lists();
    // The search field's text (Enter or the search button).
    void on_search(std::string text);
    void change_tab(int16_t new_tab);

    // Fills the details panel for an entry of the open tab (tab 0: of
    // recommended or available) and opens it; an index outside the list
    // closes it.
    void show_details(int16_t index, bool from_recommended);
    // Rebuilds the lists, opens the completed tab and the quest's panel when
    // it is listed there.
    void show_quest(int16_t quest_id);

    uint8_t quest_icon(int16_t id, int16_t kind) const;
    bool requirements_met(int16_t id, const QuestLog& quests) const;
    static std::string job_text(int32_t job);
    static void build_rows(const std::vector<QuestEntry>& entries, std::vector<int16_t>& rows);
    static void sort_by_level(std::vector<QuestEntry>& entries);
    static void sort_by_area(std::vector<QuestEntry>& entries);

    int16_t available_row_count() const;
    // 1: the row lies in the shown recommended section, 3: in the available
    // section; index is the entry's index there, or -1.
    int32_t locate_available_row(int16_t row, int16_t& index) const;
    static int16_t row_height(const QuestEntry& entry);

    // Forgets the region NPC sets kept for the run.
    static void reset_region_cache();

    int16_t get_tab() const { return tab; }
    uint16_t get_first_row() const { return first_row; }
    int16_t get_selected_row() const { return selected_row; }
    int16_t get_hovered_row() const { return hovered_row; }
    bool is_legend_shown() const { return show_icon_info; }
    bool is_dragging() const { return dragging; }
    bool get_filter_my_level() const { return filter_my_level; }
    bool get_filter_my_location() const { return filter_my_location; }
    const std::string& get_search_text() const { return search_text; }
    const Textfield& get_search_field() const { return search_field; }
    Textfield& get_search_field() { return search_field; }
    const std::vector<QuestEntry>& get_available() const { return available; }
    const std::vector<QuestEntry>& get_recommended() const { return recommended; }
    const std::vector<QuestEntry>& get_in_progress() const { return in_progress; }
    const std::vector<QuestEntry>& get_completed() const { return completed; }
    const std::vector<QuestEntry>& get_not_available() const { return not_available; }
    const std::vector<int16_t>& get_in_progress_rows() const { return in_progress_rows; }
    const std::vector<int16_t>& get_completed_rows() const { return completed_rows; }
    const std::vector<int16_t>& get_not_available_rows() const { return not_available_rows; }
    const Button* get_button(uint16_t id) const;

    bool is_details_open() const { return details_open; }
    float get_details_slide() const { return details_slide; }
    int16_t get_details_scroll() const { return details_scroll; }
    int16_t get_details_height() const { return details_height; }
    const Text& get_details_title() const { return details_title; }
    const Text& get_details_text() const { return details_text; }
    const Text& get_details_area() const { return details_area; }
    const Text& get_details_level() const { return details_level; }
    const Text& get_details_job() const { return details_job; }
    const Text& get_npc_name() const { return npc_name; }
    int32_t get_npc_id() const { return npc_id; }
    const std::vector<RewardLine>& get_rewards() const { return rewards; }
    const std::vector<RewardLine>& get_rewards_selective() const { return rewards_selective; }
    const std::vector<RewardLine>& get_rewards_random() const { return rewards_random; }
    const std::vector<RewardLine>& get_requirements() const { return requirements; }
    const std::vector<SayLine>& get_say_lines() const { return say_lines; }
    const std::string& get_medal_name() const { return medal_name; }
    int32_t get_time_limit() const { return time_limit; }
    // The panel's top-left corner when fully open, and its size.
    Point<int16_t> details_origin() const;
    Point<int16_t> details_size() const;

private:
    // One shown row of the open tab: its row number (tab 0) or position in
    // the row table (other tabs), its section (1 recommended, 3 available,
    // 0 a list of another tab), the entry index (-1: none, a separator or an
    // index outside the list), and its place.
    struct ShownRow {
        int16_t row = 0;
        int32_t section = 0;
        int16_t index = -1;
        bool separator = false;
        int16_t top = 0;
        int16_t height = 0;
    };
    // The art of one icon value: a still picture or frames.
    struct IconArt {
        Texture texture;
        Animation animation;
        bool animated = false;
    };

    std::vector<ShownRow> shown_rows() const;
    const QuestEntry* entry_of(const ShownRow& row) const;
    const std::vector<QuestEntry>* open_list() const;
    const std::vector<int16_t>* open_rows() const;
    bool row_hit(const ShownRow& row, Point<int16_t> cursor) const;
    void draw_quest_icon(uint8_t icon, Point<int16_t> position, float alpha) const;
    void draw_rows(Point<int16_t> origin, float alpha) const;
    void draw_legend(Point<int16_t> origin, float alpha) const;
    // Hides the window; a focused search field lets the keys go.
    void close();
    void set_button_active(uint16_t id, bool active);
    void set_button_state(uint16_t id, Button::State state);
    // Adds a button drawn from node when the node has children.
    void add_button(uint16_t id, NxNode node);
    bool startable_passes(NxNode info, int16_t id, int16_t level, int16_t job, const std::string& search,
                          int32_t map_id, NxNode& start) const;
    bool is_recommended(NxNode info, NxNode start, int32_t npc, int32_t map_id) const;
    // The details panel (ui_quest_log_details.cpp).
    int16_t details_header_height() const;
    bool in_details(Point<int16_t> cursor) const;
    void close_details();
    void set_panel_buttons(bool enabled);
    void place_panel_buttons();
    void read_check(NxNode check, int16_t quest_id);
    void read_act(NxNode act);
    void draw_details(float alpha) const;
    int32_t draw_lines(const std::vector<RewardLine>& lines, Point<int16_t> panel, int32_t y, int16_t column) const;
    bool details_visible(int32_t y) const;
    // The panel's buttons take the cursor first; false when none did.
    bool details_cursor(bool clicked, Point<int16_t> cursor, Cursor::State& result);
    Button::State details_button(uint16_t id);
    // The window's own buttons and drag; the panel's buttons live at the
    // panel, so the window never hit-tests them at its own place.
    Cursor::State window_cursor(bool clicked, Point<int16_t> cursor);
    int16_t selected_quest(int16_t tab_wanted) const;

    QuestEntry make_entry(int16_t id, NxNode info, const std::string& name, Text::Color color, int16_t kind) const;

    const QuestLog& quest_log;
    int16_t tab = AVAILABLE;
    uint16_t first_row = 0;
    std::vector<Sprite> notice_sprites;
    Textfield search_field;
    Text search_placeholder;
    Texture search_area;
    std::array<IconArt, ICON_COUNT> icons;
    Animation alarm_clock;
    Animation time_bar;
    Texture icon_info_backgrnd;
    Texture icon_info_backgrnd2;
    bool show_icon_info = false;
    Texture complete_count;
    std::vector<QuestEntry> available;
    std::vector<QuestEntry> recommended;
    std::vector<QuestEntry> in_progress;
    std::vector<QuestEntry> completed;
    std::vector<QuestEntry> not_available;
    std::vector<int16_t> in_progress_rows;
    std::vector<int16_t> completed_rows;
    std::vector<int16_t> not_available_rows;
    bool filter_my_level = true;
    bool filter_my_location = false;
    bool recommended_open = true;
    std::string search_text;
    int16_t selected_row = -1;
    int16_t hovered_row = -1;
    Point<int16_t> last_cursor;
    uint64_t seen_npc_revision = 0;
    int16_t drag_quest_id = -1;
    std::string drag_quest_name;
    Point<int16_t> press_position;
    bool dragging = false;
    bool details_open = false;
    bool selected_recommended = false;
    float details_slide = 0.0f;
    int16_t details_scroll = 0;
    mutable int16_t details_height = 0;
    Text details_title;
    Text details_text;
    Text details_area;
    Text details_level;
    Text details_job;
    Texture npc_image;
    Text npc_name;
    int32_t npc_id = 0;
    std::vector<RewardLine> rewards;
    std::vector<RewardLine> rewards_selective;
    std::vector<RewardLine> rewards_random;
    std::vector<RewardLine> requirements;
    std::vector<SayLine> say_lines;
    std::string medal_name;
    std::string parent_text;
    int32_t area_number = 0;
    int32_t time_limit = 0;
    Texture details_backgrnd;
    Texture details_backgrnd2;
    Texture details_backgrnd3;
    Texture basic;
    Texture prob;
    Texture reward;
    Texture select;
    ColorBox details_rule;
    ColorBox details_header_rule;
    mutable Text say_text;
    mutable Text medal_text;
    mutable Text details_timer_text;
    Texture backgrnd;
    Texture backgrnd2;
    ColorBox tab_box_selected;
    ColorBox tab_box;
    Text not_available_label;
    ColorBox recommended_hover_box;
    ColorBox recommended_select_box;
    ColorBox hover_box;
    ColorBox select_box;
    Text timer_text;
};

}  // namespace pq
