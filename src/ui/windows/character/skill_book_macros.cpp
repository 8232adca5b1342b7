/*
 * Builds, draws and edits the macro panel that opens to the right of the skill book. The macros
 * themselves belong to the UI's host; the panel holds only the selected index and a name field.
 * That field is a working copy of one name, so select_macro and save_macros write it back before
 * they go on. Clicks and drops change the host's macros at once, but the server learns of them
 * only through save_macros.
 */
#include "ui/windows/character/ui_skill_book.h"

#include "app/core/rectangle.h"
#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"
#include "character/player/skill_macros.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/character/skill_book_icons.h"
#include "ui/windows/character/skill_book_requests.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace pq {

namespace {
namespace skill_book_macro_panel {

// Measured from the panel's left edge and the window's top. The six cells of a macro end at 12 +
// 36 * 5 + 32 = 224, which keeps them clear of the macro icon at 240.
constexpr int16_t GRID_LEFT = 12;
constexpr int16_t GRID_TOP = 32;
constexpr int16_t CELL = 32;
constexpr int16_t CELL_STEP = 36;
constexpr int16_t MACRO_STEP = 42;
constexpr int16_t ICON_LEFT = 240;
constexpr Point<int16_t> CHECK_BOX = {184, 250};
constexpr Point<int16_t> SAVE_BOX = {52, 278};

// Both edges count as inside, so a 32-pixel cell answers to offsets 0 to 32. The differences are
// taken in 32 bits, so that distant 16-bit positions do not wrap.
bool inside(Point<int16_t> corner, int16_t width, int16_t height, Point<int16_t> cursor) {
    const int32_t dx = int32_t{cursor.x()} - corner.x();
    const int32_t dy = int32_t{cursor.y()} - corner.y();
    return dx >= 0 && dx <= width && dy >= 0 && dy <= height;
}

SkillMacros& macros() {
    return UI::get().host().skill_macros();
}

}  // namespace skill_book_macro_panel
}  // namespace

// Needs background_size_ to be set, as the name field is placed by the width of the book.
void UISkillBook::build_macro_panel() {
    const int16_t width = background_size_.x();
    // The field is placed relative to the window and not to the panel, hence the added width:
    // beside a book 200 wide it spans 252 to 372.
    name_field_ = Textfield(Text::REGULAR_11, Text::LEFT, Text::WHITE,
                            Rectangle<int16_t>(static_cast<int16_t>(width + 52), static_cast<int16_t>(width + 172), 248, 268),
                            NAME_LIMIT);
    // A focused field would keep Escape to itself: here it closes the book.
    name_field_.set_key_callback(KeyAction::ESCAPE, [this]() { send_key(KeyAction::ESCAPE, true, true); });
    const NxNode source = nx_ui["UIWindow.img"]["SkillMacro"]["Macroicon"];
    for (int16_t i = 0; i < SkillMacros::COUNT; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        macro_textures_[slot] = Texture(source[std::to_string(i).c_str()]["icon"]);
        // The texture is kept for drawing the panel, while the icon is what the player drags out.
        // The icon's MacroIcon carries the index that a key binding needs.
        macro_icons_[slot] = std::make_unique<Icon>(std::make_unique<MacroIcon>(i), macro_textures_[slot], -1);
    }
    panel_box_ = ColorBox(PANEL_WIDTH, PANEL_HEIGHT, Text::DARK_SLATE, 0.95f);
    cell_box_ = ColorBox(32, 32, Text::CHARCOAL, 1.0f);
    check_box_ = ColorBox(16, 16, Text::CHARCOAL, 1.0f);
    selected_macro_box_ = ColorBox(220, 40, Text::OCEAN_BLUE, 0.55f);
    save_box_ = ColorBox(70, 22, Text::OCEAN_BLUE, 1.0f);
    panel_title_ = Text(Text::BOLD_12, Text::LEFT, Text::YELLOW, "Skill Macros - drag skills in, drag the icon to a key");
    name_label_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, "Name");
    shout_label_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, "Shout");
    save_label_ = Text(Text::BOLD_11, Text::CENTER, Text::WHITE, "Save");
    check_mark_ = Text(Text::BOLD_11, Text::CENTER, Text::YELLOW, "x");
}

// Corner of a cell relative to the window, with the book's width already added. Macro 2, cell 3
// lies at width + 12 + 36 * 3 = width + 120 and 32 + 42 * 2 = 116.
Point<int16_t> UISkillBook::macro_cell(int16_t macro, int16_t cell) const {
    using namespace skill_book_macro_panel;
    return {static_cast<int16_t>(background_size_.x() + GRID_LEFT + CELL_STEP * cell),
            static_cast<int16_t>(GRID_TOP + MACRO_STEP * macro)};
}

Point<int16_t> UISkillBook::macro_icon_corner(int16_t macro) const {
    using namespace skill_book_macro_panel;
    return {static_cast<int16_t>(background_size_.x() + ICON_LEFT), static_cast<int16_t>(GRID_TOP + MACRO_STEP * macro)};
}

// Opening widens the window by the panel and takes the greater of the two heights, then loads the
// selected macro's name into the field. Closing goes back to the bare book and does not write the
// name back.
void UISkillBook::set_macro_panel(bool open) {
    panel_open_ = open;
    if (open) {
        dimension = {static_cast<int16_t>(background_size_.x() + PANEL_WIDTH),
                     std::max(background_size_.y(), PANEL_HEIGHT)};
        const SkillMacro* macro = skill_book_macro_panel::macros().get(selected_macro_);
        name_field_.change_text(macro ? macro->name : std::string());
        name_field_.set_state(Textfield::FOCUSED);
    } else {
        dimension = background_size_;
        // Only a field that holds the keyboard lets it go: building the book
        // must not take it from the chat bar.
        release_name_field();
    }
}

void UISkillBook::select_macro(int16_t index) {
    SkillMacros& all = skill_book_macro_panel::macros();
    if (index < 0 || index >= SkillMacros::COUNT)
        return;
    // The old macro takes its name from the field before the index moves on; afterwards the text
    // would end up in the new macro.
    if (SkillMacro* current = all.get(selected_macro_))
        current->name = name_field_.get_text();
    selected_macro_ = index;
    name_field_.change_text(all.get(index)->name);
}

void UISkillBook::set_macro(uint8_t index, std::string name, bool shout, const std::array<int32_t, 6>& skills) {
    if (index >= SkillMacros::COUNT)
        return;
    // The field has to follow the new name of the selected macro, or the next select_macro or
    // save_macros would put the old one back. This comes before the move below, which gives the
    // name away.
    if (index == selected_macro_)
        name_field_.change_text(name);
    skill_book_macro_panel::macros().set(index, std::move(name), shout, skills);
}

void UISkillBook::save_macros() {
    SkillMacros& all = skill_book_macro_panel::macros();
    // The selected macro's name may so far exist only in the field, so it is stored before the
    // packet is built.
    if (SkillMacro* current = all.get(selected_macro_))
        current->name = name_field_.get_text();
    UI::get().host().send_packet(skill_macro_packet(all));
}

void UISkillBook::use_macro(int32_t index) {
    skill_book_macro_panel::macros().use(index);
}

void UISkillBook::update_macros() {
    if (panel_open_)
        name_field_.update(get_position());
}

// Two origins are in use: panel already includes the book's width, while macro_cell,
// macro_icon_corner and the name field include it themselves and are therefore added to at. Mixing
// them up would shift a part by the width of the book.
void UISkillBook::draw_macro_panel(Point<int16_t> at) const {
    using namespace skill_book_macro_panel;
    const SkillMacros& all = macros();
    const Point<int16_t> panel(static_cast<int16_t>(at.x() + background_size_.x()), at.y());
    panel_box_.draw(DrawParams(panel));
    panel_title_.draw(DrawParams(panel + Point<int16_t>(10, 8)));
    for (int16_t i = 0; i < SkillMacros::COUNT; ++i) {
        const SkillMacro& macro = *all.get(i);
        // Drawn before the cells so that it lies behind them. It is 40 high and starts 4 above the
        // row, which leaves a rim of 4 above and below the 32-pixel cells.
        if (i == selected_macro_)
            selected_macro_box_.draw(DrawParams(at + macro_cell(i, 0) + Point<int16_t>(-2, -4)));
        for (int16_t j = 0; j < static_cast<int16_t>(SkillMacro::CELLS); ++j) {
            const Point<int16_t> cell = at + macro_cell(i, j);
            cell_box_.draw(DrawParams(cell));
            const int32_t skill = macro.skills[static_cast<std::size_t>(j)];
            if (skill == 0)
                continue;
            const Texture& icon = SkillData::get(skill).get_icon(SkillData::NORMAL);
            // Icons are drawn from their lower left corner, so the position is moved down by the
            // height of a cell.
            if (icon.is_valid())
                icon.draw(DrawParams(cell + Point<int16_t>(0, CELL)));
        }
        const Texture& macro_icon = macro_textures_[static_cast<std::size_t>(i)];
        if (macro_icon.is_valid())
            macro_icon.draw(DrawParams(at + macro_icon_corner(i) + Point<int16_t>(0, CELL)));
    }
    name_label_.draw(DrawParams(panel + Point<int16_t>(12, 250)));
    name_field_.draw(at);
    shout_label_.draw(DrawParams(panel + Point<int16_t>(204, 250)));
    check_box_.draw(DrawParams(panel + CHECK_BOX));
    if (const SkillMacro* selected = all.get(selected_macro_); selected && selected->shout)
        check_mark_.draw(DrawParams(panel + Point<int16_t>(192, 250)));
    save_box_.draw(DrawParams(panel + SAVE_BOX));
    // The label is centred on the save box: 52 + 70 / 2 = 87. The tick mark is set the same way,
    // at 184 + 16 / 2 = 192.
    save_label_.draw(DrawParams(panel + Point<int16_t>(87, 281)));
}

// Reports through taken whether the panel used the cursor: it is true on each early return and
// false only when the end is reached. The tick and save boxes are tested first, then the name
// field, then the macro icons and cells.
Cursor::State UISkillBook::send_panel_cursor(bool clicked, Point<int16_t> cursor, bool& taken) {
    using namespace skill_book_macro_panel;
    taken = true;
    SkillMacros& all = macros();
    const Point<int16_t> at = get_position();
    const Point<int16_t> panel(static_cast<int16_t>(at.x() + background_size_.x()), at.y());
    // A call with clicked alone is not enough here, so it can neither flip the shout flag again
    // nor send a second save.
    if (clicked && (just_pressed_ || repeating_)) {
        if (inside(panel + CHECK_BOX, 16, 16, cursor)) {
            if (SkillMacro* selected = all.get(selected_macro_))
                selected->shout = !selected->shout;
            return Cursor::CLICKING;
        }
        if (inside(panel + SAVE_BOX, 70, 22, cursor)) {
            // Saving comes before closing, because save_macros reads the name from the field.
            save_macros();
            set_macro_panel(false);
            return Cursor::CLICKING;
        }
    }
    if (const Cursor::State field = name_field_.send_cursor(cursor, clicked); field != Cursor::IDLE)
        return field;
    if (clicked) {
        for (int16_t i = 0; i < SkillMacros::COUNT; ++i) {
            const Point<int16_t> icon_corner = at + macro_icon_corner(i);
            if (inside(icon_corner, CELL, CELL, cursor)) {
                select_macro(i);
                Icon& icon = *macro_icons_[static_cast<std::size_t>(i)];
                // The drag keeps the point at which the icon was gripped. The book goes on owning
                // the icon; the UI gets only a pointer to it.
                icon.start_drag(cursor - icon_corner);
                UI::get().drag_icon(&icon);
                return Cursor::CARRYING;
            }
            for (int16_t j = 0; j < static_cast<int16_t>(SkillMacro::CELLS); ++j) {
                if (!inside(at + macro_cell(i, j), CELL, CELL, cursor))
                    continue;
                // A press on a cell of the selected macro empties it, while one on another macro's
                // cell only selects that macro. The test must come before select_macro, which
                // changes selected_macro_ and would make the first press empty the cell too.
                if ((just_pressed_ || repeating_) && i == selected_macro_)
                    all.get(i)->skills[static_cast<std::size_t>(j)] = 0;
                select_macro(i);
                return Cursor::CLICKING;
            }
        }
    }
    taken = false;
    return Cursor::IDLE;
}

// Returns true in every case, even when nothing is stored. Only a skill icon dropped on a cell of
// the open panel has an effect: it replaces what the cell held and selects its macro.
bool UISkillBook::send_icon(const Icon& icon, Point<int16_t> cursor) {
    using namespace skill_book_macro_panel;
    if (!panel_open_ || icon.get_type() != Icon::SKILL)
        return true;
    const int32_t id = icon.get_action_id();
    // An id of 0 marks an empty cell, and passive skills are not accepted into a macro.
    if (id == 0 || SkillData::get(id).is_passive())
        return true;
    const Point<int16_t> at = get_position();
    for (int16_t i = 0; i < SkillMacros::COUNT; ++i) {
        for (int16_t j = 0; j < static_cast<int16_t>(SkillMacro::CELLS); ++j) {
            if (!inside(at + macro_cell(i, j), CELL, CELL, cursor))
                continue;
            macros().get(i)->skills[static_cast<std::size_t>(j)] = id;
            select_macro(i);
            return true;
        }
    }
    return true;
}

}  // namespace pq
