/*
 * Shows the player's skills tab by tab and turns clicks into skill point requests, skill uses and
 * icon drags. The rows on screen are a stretch of rows_ that starts at offset_; drawing, hit tests
 * and the point buttons all add the screen row to that offset. Input arrives through send_cursor,
 * which offers the cursor to the path menu, the buttons, the macro panel, the slider and the rows
 * in that order, while update repeats a held point button. Changes of job, path, weapon or level
 * go through change_job or change_tab, and set_offset then brings the point buttons in line with
 * the rows.
 */
#include "ui/windows/character/ui_skill_book.h"

#include "app/core/rectangle.h"
#include "app/string_utils.h"
#include "character/social/skill_book.h"
#include "character/stats/char_stats.h"
#include "character/player/skill_pool.h"
#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/tooltip.h"
#include "ui/framework/ui.h"
#include "ui/widgets/button.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/character/skill_book_icons.h"
#include "ui/windows/character/skill_book_requests.h"

#include <algorithm>
#include <string>

namespace pq {

namespace {
namespace skill_book_window {

constexpr int16_t DRAG_HEIGHT = 20;
constexpr int16_t ROW_LEFT = 11;
constexpr int16_t ROW_WIDTH = 148;
constexpr int16_t ROW_HIT_HEIGHT = 32;
constexpr Point<int16_t> ICON_OFFSET = {13, 2};
constexpr int16_t SPUP_X = 135;
constexpr int16_t SPUP_Y = 113;
// The hold repeat: the first request after HOLD_START steps, then one every
// HOLD_STEP, every HOLD_FAST_STEP from HOLD_FAST on.
constexpr uint16_t HOLD_START = 50;
constexpr uint16_t HOLD_STEP = 10;
constexpr uint16_t HOLD_FAST = 250;
constexpr uint16_t HOLD_FAST_STEP = 4;

// Both far edges count as inside: a height of 32 accepts dy from 0 to 32, which is 33 pixels.
bool inside(Point<int16_t> corner, int16_t width, int16_t height, Point<int16_t> cursor) {
    const int32_t dx = int32_t{cursor.x()} - corner.x();
    const int32_t dy = int32_t{cursor.y()} - corner.y();
    return dx >= 0 && dx <= width && dy >= 0 && dy <= height;
}

}  // namespace skill_book_window
}  // namespace

// The character level that belongs to a tab: 10, 30, 70 and 120 for tabs 1 to 4. Tab 0 and numbers
// above 4 give 0, which is no requirement.
int32_t tab_required_level(uint16_t tab) {
    switch (tab) {
    case 1:
        return 10;
    case 2:
        return 30;
    case 3:
        return 70;
    case 4:
        return 120;
    default:
        return 0;
    }
}

UISkillBook::UISkillBook(const CharStats& stats, const SkillBook& skills)
    : stats_(stats),
      skills_(skills),
      title_(Text::BOLD_12, Text::CENTER, Text::DIM_GREY),
      sp_text_(Text::REGULAR_12, Text::RIGHT, Text::BLACK),
      weapon_hint_(Text::REGULAR_11, Text::CENTER, Text::NAVY_BLUE),
      locked_cover_(32, 32, Text::OFF_WHITE, 0.65f),
      path_menu_box_(96, 26, Text::DARK_SLATE, 0.9f),
      selected_path_box_(88, 18, Text::OCEAN_BLUE, 1.0f),
      hovered_path_box_(88, 18, Text::MEDIUM_GREY, 0.45f) {
    using namespace skill_book_window;
    const NxNode main = nx_ui["UIWindow2.img"]["Skill"]["main"];
    sprites.emplace_back(main["backgrnd"], DrawParams(Point<int16_t>(1, 0)));
    sprites.emplace_back(main["backgrnd2"]);
    sprites.emplace_back(main["backgrnd3"]);
    background_size_ = Texture(main["backgrnd"]).get_dimensions();
    skill_met_ = Texture(main["skill1"]);
    skill_unmet_ = Texture(main["skill0"]);
    skill_blank_ = Texture(main["skillBlank"]);
    line_ = Texture(main["line"]);

    const int16_t width = background_size_.x();
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"],
                                                      Point<int16_t>(static_cast<int16_t>(width - 23), 6));
    buttons[BT_HYPER] = std::make_unique<PelkoButton>(main["BtHyper"]);
    buttons[BT_GUILD_SKILL] = std::make_unique<PelkoButton>(main["BtGuildSkill"]);
    buttons[BT_RIDE] = std::make_unique<PelkoButton>(main["BtRide"]);
    buttons[BT_MACRO] = std::make_unique<PelkoButton>(main["BtMacro"]);
    // button_pressed has no case for these three, so they are shown disabled.
    for (uint16_t id : {BT_HYPER, BT_GUILD_SKILL, BT_RIDE})
        buttons[id]->set_state(Button::DISABLED);
    const NxNode tabs = main["Tab"];
    // The art of a tab is named by its distance from BT_TAB0, so the button ids must stay
    // consecutive and in the order of the art.
    for (uint16_t id = BT_TAB0; id <= BT_TAB4; ++id) {
        const std::string index = std::to_string(id - BT_TAB0);
        buttons[id] = std::make_unique<TwoSpriteButton>(tabs["disabled"][index.c_str()], tabs["enabled"][index.c_str()]);
    }
    // The point buttons stay in place while the rows scroll beneath them: button n always acts on
    // row offset_ + n.
    for (uint16_t id = BT_SPUP0; id <= BT_SPUP3; ++id)
        buttons[id] = std::make_unique<PelkoButton>(
            main["BtSpUp"], Point<int16_t>(SPUP_X, static_cast<int16_t>(SPUP_Y + ROW_HEIGHT * (id - BT_SPUP0))));

    // The slider asks for one row up or down. The sum is made in 32 bits, so a step up from row 0
    // gives -1 and is refused instead of wrapping to 65535. The lower bound keeps the screen
    // filled: with 6 rows and 4 shown, the offset goes up to 2. The callback holds this object's
    // address, so the book must not be moved while the slider lives.
    slider_ = Slider(9, Range(92, 236), 154, ROWS_SHOWN, 1, [this](bool upwards) {
        const int32_t next = int32_t{offset_} + (upwards ? -1 : 1);
        if (next >= 0 && next + ROWS_SHOWN <= row_count_)
            set_offset(static_cast<uint16_t>(next));
    });

    build_macro_panel();
    // set_offset dereferences the point buttons, so this has to stay after the loops that create
    // them.
    change_job(static_cast<uint16_t>(stats_.get_stat(BasicStat::JOB)));
    set_macro_panel(false);
    dimension = background_size_;
    drag_area = {width, DRAG_HEIGHT};
}

// The UI may still carry a skill or macro icon on the mouse. It is told to drop them here, before
// the members that own the icons are destroyed.
UISkillBook::~UISkillBook() {
    clear_rows();
    for (auto& icon : macro_icons_)
        UI::get().clear_dragged_icon(icon.get());
}

int32_t UISkillBook::player_level() const {
    return stats_.get_stat(BasicStat::LEVEL);
}

// Drawing, is_in_range and send_cursor all ask this one test, so the menu takes the cursor exactly
// when it is visible. A single path leaves nothing to choose and shows no menu.
bool UISkillBook::path_menu_shown() const {
    return !is_custom_class_mode() && tab_ >= 2 && job_paths_.size() >= 2;
}

void UISkillBook::draw(float alpha) const {
    const Point<int16_t> at = get_position();
    draw_sprites(alpha);
    if (is_custom_class_mode()) {
        title_.draw(DrawParams(at + Point<int16_t>(87, 51)));
        weapon_hint_.draw(DrawParams(at + Point<int16_t>(87, 67)));
    } else {
        job_icon_.draw(DrawParams(at + Point<int16_t>(11, 85)));
        title_.draw(DrawParams(at + Point<int16_t>(95, 59)));
    }
    if (path_menu_shown())
        draw_path_menu(at);
    sp_text_.draw(DrawParams(at + Point<int16_t>(static_cast<int16_t>(background_size_.x() - 18), 251)));
    draw_rows(at);
    if (slider_.is_enabled())
        slider_.draw(at);
    if (panel_open_)
        draw_macro_panel(at);
    draw_buttons(alpha);
}

// The menu hangs to the left of the window, at negative x. Entry i has its top at 34 + 18 * i, so
// entry 2 starts at 70; send_cursor divides by the same 18 to find the entry again, and the two
// must change together.
void UISkillBook::draw_path_menu(Point<int16_t> at) const {
    path_menu_box_.draw(DrawParams(at + Point<int16_t>(-98, 30)));
    for (std::size_t i = 0; i < path_labels_.size(); ++i) {
        const auto top = static_cast<int16_t>(at.y() + 34 + 18 * static_cast<int16_t>(i));
        const Point<int16_t> box(static_cast<int16_t>(at.x() - 94), top);
        // The selected entry keeps its own box even while the cursor is over it.
        if (i == selected_path_)
            selected_path_box_.draw(DrawParams(box));
        else if (static_cast<int16_t>(i) == hovered_path_)
            hovered_path_box_.draw(DrawParams(box));
        path_labels_[i].draw(DrawParams(Point<int16_t>(static_cast<int16_t>(at.x() - 90), static_cast<int16_t>(top + 1))));
    }
}

// v counts the rows on screen and r the skills: with offset_ 2 the top row shows rows_[2]. Screen
// rows past the end of the list get the blank art.
void UISkillBook::draw_rows(Point<int16_t> at) const {
    using namespace skill_book_window;
    const bool custom_mode = is_custom_class_mode();
    UIHost& host = UI::get().host();
    for (int16_t v = 0; v < ROWS_SHOWN; ++v) {
        const std::size_t r = std::size_t{offset_} + static_cast<std::size_t>(v);
        const auto top = static_cast<int16_t>(at.y() + ROW_TOP + ROW_HEIGHT * v);
        const Point<int16_t> row_at(static_cast<int16_t>(at.x() + ROW_LEFT), top);
        if (r < rows_.size()) {
            SkillRow& row = *rows_[r];
            const bool met = check_required(row.get_id());
            (met ? skill_met_ : skill_unmet_).draw(DrawParams(row_at));
            // Set right before the icon is drawn, so it overrides the hover or normal state that
            // send_row_cursor may have left. In custom class mode the cover drawn further down
            // marks a locked skill instead.
            if (!custom_mode && !met)
                row.get_icon().set_state(StatefulIcon::DISABLED);
            const Point<int16_t> icon_at = Point<int16_t>(at.x(), top) + ICON_OFFSET;
            row.get_icon().draw(icon_at);
            row.get_name().draw(DrawParams(Point<int16_t>(static_cast<int16_t>(at.x() + 51), static_cast<int16_t>(top - 3))));
            row.get_level_text().draw(DrawParams(Point<int16_t>(static_cast<int16_t>(at.x() + 51), static_cast<int16_t>(top + 15))));
            if (!row.is_custom())
                row.get_weapon_text().draw(DrawParams(Point<int16_t>(static_cast<int16_t>(at.x() + 75), static_cast<int16_t>(top + 15))));
            if (custom_mode) {
                if (met) {
                    // The full cooldown is looked up only while some of it remains, and for level
                    // 1 at least, so that an unlearned skill is not asked for level 0. The label
                    // belongs to the screen row, not to the skill, which is why the skill id is
                    // passed along.
                    const int32_t remaining = host.skill_cooldown(row.get_id());
                    const int32_t full =
                        remaining >= 1 ? SkillData::get(row.get_id()).get_cooldown(std::max(row.get_level(), 1)) : 0;
                    cooldown_labels_[static_cast<std::size_t>(v)].draw_cooldown(icon_at, 32, 32, row.get_id(), remaining,
                                                                                 full, 0);
                } else {
                    locked_cover_.draw(DrawParams(icon_at));
                }
            }
        } else {
            skill_blank_.draw(DrawParams(row_at));
        }
        // The line separates two rows, so none follows the last.
        if (v < ROWS_SHOWN - 1)
            line_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(at.x() + 13), static_cast<int16_t>(top + 37))));
    }
}

void UISkillBook::update() {
    UIElement::update();
    // While this count runs, the hold repeat sends no further request; update_skills ends the wait
    // early.
    if (sp_lock_ > 0)
        --sp_lock_;
    if (is_custom_class_mode() && is_active()) {
        const auto level = static_cast<uint16_t>(std::clamp(player_level(), 0, 0xFFFF));
        if (stats_.get_weapon_type() != stored_weapon_ || level != stored_level_) {
            // The offset is saved before change_tab and put back if the new list still fills the
            // screen from there: with 4 rows shown, an offset of 3 needs at least 7 rows. The
            // slider is set as well, since set_offset does not move it.
            const uint16_t kept = offset_;
            change_tab(tab_);
            if (kept > 0 && row_count_ >= kept + ROWS_SHOWN) {
                set_offset(kept);
                slider_.set_rows_from(static_cast<int16_t>(kept), ROWS_SHOWN, static_cast<int16_t>(row_count_));
            }
        }
    }
    update_hold_repeat();
    update_macros();
}

// Runs on every update and counts how long the mouse has been held over the same point button. The
// first update that finds a button only remembers it; sliding to another button, or off all of
// them, starts the count again.
void UISkillBook::update_hold_repeat() {
    using namespace skill_book_window;
    UI& ui = UI::get();
    const bool pressed = ui.is_mouse_pressed();
    const Point<int16_t> cursor = ui.get_cursor_position();
    int16_t under = -1;
    for (uint16_t id = BT_SPUP0; id <= BT_SPUP3 && under < 0; ++id) {
        const Button& button = *buttons[id];
        if (!button.is_active())
            continue;
        const Rectangle<int16_t> bounds = button.bounds(get_position());
        if (!bounds.empty() && bounds.contains(cursor))
            under = static_cast<int16_t>(id);
    }
    // The release is read from the UI's mouse state, so it is noticed even when send_cursor is not
    // called for it. Clearing was_pressed_ lets the next click count as a new press.
    if (!pressed) {
        was_pressed_ = just_pressed_ = false;
        held_button_ = -1;
        hold_count_ = 0;
        return;
    }
    if (under != held_button_) {
        held_button_ = under;
        hold_count_ = 0;
        return;
    }
    if (held_button_ < 0)
        return;
    // The count stops at its maximum, because a wrap to 0 would bring the starting delay back.
    if (hold_count_ < 0xFFFF)
        ++hold_count_;
    // Requests fall on counts 50, 60, 70 and so on up to 240, then on 250, 254, 258. The change of
    // step leaves no gap, since 250 - 50 = 200 divides by both 10 and 4.
    const uint16_t step = hold_count_ >= HOLD_FAST ? HOLD_FAST_STEP : HOLD_STEP;
    if (hold_count_ >= HOLD_START && (hold_count_ - HOLD_START) % step == 0) {
        // button_pressed ignores a point button that is neither newly pressed nor repeating. The
        // flag must be down again right after the call, or a held mouse would count as a repeat
        // everywhere.
        repeating_ = true;
        if (sp_lock_ == 0)
            button_pressed(static_cast<uint16_t>(held_button_));
        repeating_ = false;
    }
}

void UISkillBook::close() {
    UI::get().clear_tooltip(Tooltip::SKILLBOOK);
    deactivate();
    release_name_field();
}

void UISkillBook::release_name_field() {
    // A hidden book must not keep the keyboard: the focused name field
    // would take every key, the player's movement keys among them.
    if (name_field_.get_state() == Textfield::FOCUSED)
        name_field_.set_state(Textfield::DISABLED);
}

// is_active already gives the new state here. A book being hidden gives up the keyboard and stops;
// a book being shown rebuilds its tab, as the weapon may have changed meanwhile.
void UISkillBook::toggle_active() {
    UIElement::toggle_active();
    UI::get().clear_tooltip(Tooltip::SKILLBOOK);
    if (!is_active()) {
        release_name_field();
        return;
    }
    if (panel_open_)
        name_field_.set_state(Textfield::FOCUSED);
    if (is_custom_class_mode()) {
        change_tab(weapon_tab());
    } else {
        // The path is picked before change_tab, the same order as for a click in the path menu.
        pick_path_by_weapon();
        change_tab(tab_);
    }
}

Button::State UISkillBook::button_pressed(uint16_t id) {
    switch (id) {
    case BT_CLOSE:
        close();
        return Button::NORMAL;
    case BT_MACRO:
        set_macro_panel(!panel_open_);
        return Button::NORMAL;
    default:
        break;
    }
    if (id >= BT_TAB0 && id <= BT_TAB4) {
        change_tab(static_cast<uint16_t>(id - BT_TAB0));
        // PRESSED keeps the chosen tab looking held down; the other buttons return to NORMAL.
        return Button::PRESSED;
    }
    if (id >= BT_SPUP0 && id <= BT_SPUP3) {
        // A held mouse reports a click again and again; without this test one long press would
        // spend a point on each report. The row is the offset plus the button's number: offset 2
        // and the second button give row 3.
        if (just_pressed_ || repeating_)
            spend_sp(std::size_t{offset_} + (id - BT_SPUP0));
        return Button::NORMAL;
    }
    return Button::NORMAL;
}

void UISkillBook::doubleclick(Point<int16_t> cursor) {
    const Point<int16_t> at = get_position();
    const int32_t dx = int32_t{cursor.x()} - at.x();
    const int32_t dy = int32_t{cursor.y()} - at.y() - ROW_TOP;
    // dy is tested for being negative before its quotient is used, because -1 / ROW_HEIGHT
    // truncates to 0 and would hit the first row.
    if (dx < 11 || dx > 148 || dy < 0 || dy / ROW_HEIGHT > ROWS_SHOWN - 1)
        return;
    const std::size_t r = std::size_t{offset_} + static_cast<std::size_t>(dy / ROW_HEIGHT);
    if (r >= rows_.size())
        return;
    const int32_t id = rows_[r]->get_id();
    // A skill without a level is listed but cannot be used from here.
    if (skills_.get_level(id) > 0)
        UI::get().host().use_move(id);
}

// The path menu lies outside the window's own area, so its box has to be added for the cursor to
// reach it. The numbers match the box tested in send_cursor: with 3 paths both cover y from 30 to
// 92.
bool UISkillBook::is_in_range(Point<int16_t> cursor) const {
    if (path_menu_shown()) {
        const Point<int16_t> at = get_position();
        const int32_t dx = int32_t{cursor.x()} - at.x();
        const int32_t dy = int32_t{cursor.y()} - at.y();
        if (dx >= -98 && dx <= -2 && dy >= 30 && dy <= 38 + 18 * static_cast<int32_t>(job_paths_.size()))
            return true;
    }
    return UIElement::is_in_range(cursor);
}

void UISkillBook::remove_cursor() {
    UIDragElementBase::remove_cursor();
    slider_.remove_cursor();
}

// Each stage returns as soon as it takes the cursor, so their order decides which one wins where
// they overlap.
Cursor::State UISkillBook::send_cursor(bool clicked, Point<int16_t> cursor) {
    using namespace skill_book_window;
    // True only on the first call of a press. It is worked out before the buttons are handled,
    // since button_pressed reads it.
    just_pressed_ = clicked && !was_pressed_;
    was_pressed_ = clicked;
    const Point<int16_t> at = get_position();

    if (path_menu_shown() && !dragged) {
        hovered_path_ = -1;
        const auto paths = static_cast<int16_t>(job_paths_.size());
        if (inside(at + Point<int16_t>(-98, 30), 96, static_cast<int16_t>(8 + 18 * paths), cursor)) {
            // Entries begin 4 pixels below the top of the box. The margin above them gives a
            // negative dy and the one below an index past the last path; neither selects anything.
            // A dy of 40 gives entry 2.
            const int32_t dy = int32_t{cursor.y()} - at.y() - 34;
            if (dy >= 0 && dy / 18 < paths)
                hovered_path_ = static_cast<int16_t>(dy / 18);
        }
        if (hovered_path_ >= 0) {
            UI::get().clear_tooltip(Tooltip::SKILLBOOK);
            // Clicking the path that is already selected does not rebuild the tab.
            if (clicked && (just_pressed_ || repeating_) && hovered_path_ != static_cast<int16_t>(selected_path_)) {
                selected_path_ = static_cast<uint16_t>(hovered_path_);
                change_tab(tab_);
            }
            return clicked ? Cursor::CLICKING : Cursor::CANCLICK;
        }
    } else {
        hovered_path_ = -1;
    }

    const Cursor::State result = UIDragElementBase::send_cursor(clicked, cursor);
    // The base class has just handled the cursor and may have changed the open tab's button, so
    // its pressed look is set again.
    if (Button* tab = buttons[static_cast<uint16_t>(BT_TAB0 + tab_)].get(); tab && tab->is_active())
        tab->set_state(Button::PRESSED);
    if (dragged)
        return result;

    if (panel_open_) {
        bool taken = false;
        const Cursor::State panel = send_panel_cursor(clicked, cursor, taken);
        if (taken)
            return panel;
    }

    if (slider_.is_enabled()) {
        const Cursor::State slid = slider_.send_cursor(cursor - at, clicked);
        if (slid != Cursor::IDLE) {
            UI::get().clear_tooltip(Tooltip::SKILLBOOK);
            return slid;
        }
    }

    // The point buttons stand at x 135, over rows that reach from 11 to 159. A click on a button
    // ends here, so that it does not also pick up the skill beneath. Inactive buttons do not block
    // the row.
    if (clicked) {
        for (uint16_t id : {uint16_t{BT_SPUP0}, uint16_t{BT_SPUP0 + 1}, uint16_t{BT_SPUP0 + 2}, uint16_t{BT_SPUP3},
                            uint16_t{BT_CLOSE}, uint16_t{BT_MACRO}}) {
            const Button& button = *buttons[id];
            if (!button.is_active())
                continue;
            const Rectangle<int16_t> bounds = button.bounds(at);
            if (!bounds.empty() && bounds.contains(cursor))
                return result;
        }
    }
    return send_row_cursor(clicked, cursor, result);
}

Cursor::State UISkillBook::send_row_cursor(bool clicked, Point<int16_t> cursor, Cursor::State result) {
    using namespace skill_book_window;
    // A click on a row sets this flag, and the next call uses it up without touching the rows, so
    // the click is not followed at once by a second drag or a tooltip.
    if (skip_row_once_) {
        skip_row_once_ = false;
        return result;
    }
    const Point<int16_t> at = get_position();
    for (std::size_t r = offset_; r < rows_.size() && r - offset_ <= 3; ++r) {
        const auto top = static_cast<int16_t>(at.y() + ROW_TOP + ROW_HEIGHT * static_cast<int16_t>(r - offset_));
        if (!inside({static_cast<int16_t>(at.x() + ROW_LEFT), top}, ROW_WIDTH, ROW_HIT_HEIGHT, cursor))
            continue;
        SkillRow& row = *rows_[r];
        const int32_t id = row.get_id();
        if (clicked) {
            UI::get().clear_tooltip(Tooltip::SKILLBOOK);
            skip_row_once_ = true;
            // Only a learned skill that is not passive can be dragged; a click on another row just
            // hides the tooltip.
            if (skills_.get_level(id) > 0 && !SkillData::get(id).is_passive()) {
                const Point<int16_t> icon_at = Point<int16_t>(at.x(), top) + ICON_OFFSET;
                // The drag keeps the point at which the icon was grabbed, measured from its
                // corner, so the icon does not jump to the cursor.
                row.get_icon().start_drag(cursor - icon_at);
                UI::get().drag_icon(&row.get_icon());
                return Cursor::CARRYING;
            }
            return Cursor::IDLE;
        }
        row.get_icon().set_state(StatefulIcon::MOUSEOVER);
        UI::get().show_skill(Tooltip::SKILLBOOK, id, skills_.get_level(id), skills_.get_masterlevel(id),
                             skills_.get_expiration(id));
        return Cursor::IDLE;
    }
    // Reached when the cursor is on no visible row. All icons return to normal, and draw_rows
    // disables the unmet ones again before drawing them.
    for (auto& row : rows_)
        row->get_icon().set_state(StatefulIcon::NORMAL);
    UI::get().clear_tooltip(Tooltip::SKILLBOOK);
    return result;
}

void UISkillBook::send_scroll(double yoffset) {
    if (!slider_.is_enabled())
        return;
    // One row per call, whatever the size of the wheel step: a negative step goes down and a
    // positive one up. The limit never falls below 0, even for a list shorter than the screen.
    int32_t next = offset_;
    if (yoffset < 0)
        next = std::min(int32_t{offset_} + 1, std::max(int32_t{row_count_} - ROWS_SHOWN, 0));
    else if (yoffset > 0)
        next = std::max(int32_t{offset_} - 1, 0);
    if (next != offset_) {
        set_offset(static_cast<uint16_t>(next));
        slider_.set_rows_from(static_cast<int16_t>(next), ROWS_SHOWN, static_cast<int16_t>(row_count_));
    }
}

void UISkillBook::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape) {
        close();
    } else if (keycode == KeyAction::TAB) {
        UI::get().clear_tooltip(Tooltip::SKILLBOOK);
        // The key walks through the tabs and wraps round: after tab 4 comes tab 0, or after tab 2
        // in custom class mode.
        const uint16_t tabs = is_custom_class_mode() ? 3 : 5;
        change_tab(static_cast<uint16_t>((tab_ + 1) % tabs));
    }
}

void UISkillBook::update_skills() {
    load_job_paths();
    enable_tab_buttons();
    sp_lock_ = 0;
    if (is_custom_class_mode() && stored_level_ == 0)
        tab_ = weapon_tab();
    const uint16_t kept = offset_;
    change_tab(tab_);
    // The scroll position survives the rebuild as far as the list allows: with 4 rows shown, an
    // offset of 3 becomes 1 when 5 rows are left.
    const auto next = static_cast<uint16_t>(std::min<int32_t>(kept, std::max(int32_t{row_count_} - ROWS_SHOWN, 0)));
    if (next != offset_) {
        set_offset(next);
        slider_.set_rows_from(static_cast<int16_t>(next), ROWS_SHOWN, static_cast<int16_t>(row_count_));
    }
}

// For skill points the value passed in is not used: update_sp reads stats_, which must therefore
// hold the new number before this is called.
void UISkillBook::update_stat(BasicStat stat, int32_t value) {
    if (stat == BasicStat::JOB)
        change_job(static_cast<uint16_t>(std::clamp(value, 0, 0xFFFF)));
    else if (stat == BasicStat::SKILL_POINTS)
        update_sp();
}

void UISkillBook::update_sp() {
    sp_ = static_cast<int16_t>(std::clamp(stats_.get_stat(BasicStat::SKILL_POINTS), -0x8000, 0x7FFF));
    sp_text_.change_text(std::to_string(sp_));
    // The offset stays the same; the call is there to enable or disable the point buttons anew.
    set_offset(offset_);
}

// The offset is taken as it is, so callers have to keep it in range. The slider is not moved
// either; a caller other than the slider itself must also call set_rows_from.
void UISkillBook::set_offset(uint16_t first) {
    offset_ = first;
    for (uint16_t id = BT_SPUP0; id <= BT_SPUP3; ++id) {
        const std::size_t r = std::size_t{offset_} + (id - BT_SPUP0);
        Button& button = *buttons[id];
        button.set_active(r < row_count_);
        if (r < rows_.size())
            button.set_state(can_raise(rows_[r]->get_id()) ? Button::NORMAL : Button::DISABLED);
    }
}

// Row numbers past the end are ignored. The points are read back from the text on display, so
// nothing is sent while it shows 0 or less. The request does not lower the number itself:
// update_sp takes it from stats_ again.
void UISkillBook::spend_sp(std::size_t row) {
    if (row >= rows_.size() || !can_raise(rows_[row]->get_id()))
        return;
    int32_t points = 0;
    if (sp_text_.get_text().empty() || !parse_leading_int(sp_text_.get_text(), points) || points <= 0)
        return;
    UI::get().host().send_packet(spend_sp_packet(rows_[row]->get_id()));
    sp_lock_ = SP_LOCK_STEPS;
    update_sp();
}

void UISkillBook::clear_rows() {
    // A row icon may be the one the mouse carries: the drag ends before the
    // icon goes, so the UI never holds a destroyed icon.
    for (auto& row : rows_)
        UI::get().clear_dragged_icon(&row->get_icon());
    rows_.clear();
    // Reset together with rows_, because set_offset activates the point buttons by this count.
    row_count_ = 0;
}

}  // namespace pq
