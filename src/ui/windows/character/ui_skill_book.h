#pragma once

#include "app/core/settings.h"
#include "character/stats/basic_stat.h"
#include "character/stats/job.h"
#include "render/solid_shapes.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/shadow_label.h"
#include "ui/widgets/slider.h"
#include "ui/windows/character/skill_row.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq {

class CharStats;
class SkillBook;
class SkillMacros;

// The level a job-mode tab asks for: 10, 30, 70, 120 for tabs 1..4, else 0.
int32_t tab_required_level(uint16_t tab);

// The skill book: the skills of one tab, four rows at a time, with their
// icons, names, levels and weapon needs; the unspent skill points with one
// "+" button per shown row; a second-job path menu at its left; and a panel
// at its right that edits the five skill macros. In job mode the tabs are
// the beginner and the four advancements, while the server's custom class is
// in force they are its three weapon classes. Rows are rebuilt on events
// (tab, job, skills, custom weapon or level), never per frame.
class UISkillBook : public UIDragElement<PosSKILL> {
public:
    static constexpr Type TYPE = SKILLBOOK;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t {
        BT_CLOSE = 0,
        BT_HYPER = 1,
        BT_GUILD_SKILL = 2,
        BT_RIDE = 3,
        BT_MACRO = 4,
        BT_TAB0 = 6,
        BT_TAB4 = 10,
        BT_SPUP0 = 11,
        BT_SPUP3 = 14,
    };

    static constexpr int16_t ROWS_SHOWN = 4;
    static constexpr int16_t ROW_TOP = 93;
    static constexpr int16_t ROW_HEIGHT = 40;
    static constexpr int16_t PANEL_WIDTH = 280;
    static constexpr int16_t PANEL_HEIGHT = 308;
    static constexpr std::size_t NAME_LIMIT = 12;
    // Steps between two requests of a held "+" button.
    static constexpr int16_t SP_LOCK_STEPS = 60;

    // The behaviour of a row's icon (a skill) and of a macro's icon, in
    // skill_book_icons.h.
    class SkillIcon;
    class MacroIcon;

    UISkillBook(const CharStats& stats, const SkillBook& skills);
    ~UISkillBook() override;

    void draw(float alpha) const override;
    void update() override;
    void toggle_active() override;
    Button::State button_pressed(uint16_t id) override;
    bool send_icon(const Icon& icon, Point<int16_t> cursor) override;
    void doubleclick(Point<int16_t> cursor) override;
    bool is_in_range(Point<int16_t> cursor) const override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // The player's skills changed: paths and rows are rebuilt, the scroll
    // offset kept where it still fits, and the "+" lock released.
    void update_skills();
    // A changed job (4) or skill-point count (14); other statistics nothing.
    void update_stat(BasicStat stat, int32_t value);

    // Lists and rows (skill_book_rows.cpp).
    void change_job(uint16_t job_id);
    void change_tab(uint16_t requested);
    uint16_t weapon_tab() const;
    bool check_required(int32_t skill_id) const;
    bool can_raise(int32_t skill_id) const;

    // Skill points.
    void update_sp();
    void set_offset(uint16_t first);
    void spend_sp(std::size_t row);

    // The macro panel (skill_book_macros.cpp).
    void set_macro_panel(bool open);
    void select_macro(int16_t index);
    void save_macros();
    void use_macro(int32_t index);
    void set_macro(uint8_t index, std::string name, bool shout, const std::array<int32_t, 6>& skills);

    uint16_t get_tab() const { return tab_; }
    uint16_t get_offset() const { return offset_; }
    const std::vector<std::unique_ptr<SkillRow>>& get_rows() const { return rows_; }
    const Text& get_title() const { return title_; }
    const Text& get_weapon_hint() const { return weapon_hint_; }
    const Text& get_sp_text() const { return sp_text_; }
    const std::vector<uint16_t>& get_job_paths() const { return job_paths_; }
    uint16_t get_selected_path() const { return selected_path_; }
    const std::vector<Text>& get_path_labels() const { return path_labels_; }
    const Slider& get_slider() const { return slider_; }
    const Button* get_button(uint16_t id) const {
        const auto it = buttons.find(id);
        return it != buttons.end() ? it->second.get() : nullptr;
    }
    bool is_macro_panel_open() const { return panel_open_; }
    int16_t get_selected_macro() const { return selected_macro_; }
    const Textfield& get_name_field() const { return name_field_; }
    Textfield& get_name_field() { return name_field_; }
    int16_t get_sp_lock() const { return sp_lock_; }
    // The top-left corner of a macro cell and of a macro's icon, relative
    // to the window.
    Point<int16_t> macro_cell(int16_t macro, int16_t cell) const;
    Point<int16_t> macro_icon_corner(int16_t macro) const;
    Point<int16_t> background_size() const { return background_size_; }

private:
    // Hides the book (close button, Escape).
    void close();
    void release_name_field();
    void build_macro_panel();
    void load_job_paths();
    void pick_path_by_weapon();
    void load_path_labels();
    void load_weapon_labels();
    void clear_rows();
    void enable_tab_buttons();
    bool path_menu_shown() const;
    int32_t player_level() const;

    void draw_rows(Point<int16_t> at) const;
    void draw_path_menu(Point<int16_t> at) const;
    void draw_macro_panel(Point<int16_t> at) const;
    // The macro panel's part of the cursor; IDLE when it took nothing.
    Cursor::State send_panel_cursor(bool clicked, Point<int16_t> cursor, bool& taken);
    Cursor::State send_row_cursor(bool clicked, Point<int16_t> cursor, Cursor::State result);
    void update_hold_repeat();
    void update_macros();

    const CharStats& stats_;
    const SkillBook& skills_;
    Point<int16_t> background_size_;
    Texture skill_met_;
    Texture skill_unmet_;
    Texture skill_blank_;
    Texture line_;
    Text title_;
    Text sp_text_;
    Text weapon_hint_;
    Texture job_icon_;
    ColorBox locked_cover_;
    mutable std::array<ShadowLabel, ROWS_SHOWN> cooldown_labels_;

    uint16_t tab_ = 0;
    uint16_t offset_ = 0;
    uint16_t row_count_ = 0;
    std::vector<std::unique_ptr<SkillRow>> rows_;
    Job job_;
    std::vector<uint16_t> job_paths_;
    uint16_t selected_path_ = 0;
    int16_t hovered_path_ = -1;
    std::vector<Text> path_labels_;
    int32_t stored_weapon_ = 0;
    uint16_t stored_level_ = 0;
    ColorBox path_menu_box_;
    ColorBox selected_path_box_;
    ColorBox hovered_path_box_;

    int16_t sp_ = 0;
    bool was_pressed_ = false;
    bool just_pressed_ = false;
    bool repeating_ = false;
    int16_t held_button_ = -1;
    uint16_t hold_count_ = 0;
    int16_t sp_lock_ = 0;
    bool skip_row_once_ = false;
    Slider slider_;

    // The macro panel.
    bool panel_open_ = false;
    int16_t selected_macro_ = 0;
    Textfield name_field_;
    std::array<Texture, 5> macro_textures_;
    std::array<std::unique_ptr<Icon>, 5> macro_icons_;
    ColorBox panel_box_;
    ColorBox cell_box_;
    ColorBox check_box_;
    ColorBox selected_macro_box_;
    ColorBox save_box_;
    Text panel_title_;
    Text name_label_;
    Text shout_label_;
    Text save_label_;
    Text check_mark_;
};

}  // namespace pq
