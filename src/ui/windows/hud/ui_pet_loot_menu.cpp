/*
 * Lists the pet loot levels the host reports and sends the server a command when a row is clicked.
 * The host's state is the only source of the rows and the highlight: update copies both from it,
 * and choose changes nothing locally. The levels and the two label lists run in parallel, so one
 * row index serves drawing, hovering and choosing. Position and height are worked out again
 * whenever the rows are rebuilt.
 */
#include "ui/windows/hud/ui_pet_loot_menu.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/button.h"
#include "ui/widgets/button_sound.h"
#include "ui/windows/hud/hud_requests.h"

#include <algorithm>
#include <memory>
#include <string>

namespace pq {

namespace {

// Drawing and hit testing both start from these offsets, so a change here moves the art and its
// clickable area together.
constexpr int16_t LOOT_MENU_ROWS_TOP = 50;
constexpr int16_t LOOT_MENU_ROW_LEFT = 12;
constexpr int16_t LOOT_MENU_ROW_RIGHT = 188;
// A row is hit over 22 of its 26 pixels.
constexpr int16_t LOOT_MENU_ROW_HIT_HEIGHT = 22;

}  // namespace

std::string UIPetLootMenu::row_label(int16_t level) {
    return level > 0 ? "Lv " + std::to_string(level) + " and up" : "All gear";
}

UIPetLootMenu::UIPetLootMenu(Point<int16_t> anchor)
    : UIElement(anchor, {WIDTH, 96}),
      title_text_(Text::BOLD_12, Text::LEFT, Text::DARK_SLATE, "Pick up gear from:"),
      info_text_(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY,
                 "Gold, potions, stones and scrolls\\nare always picked up.", 172),
      anchor_(anchor) {
    const NxNode src = nx_ui["UIWindow2.img"]["QuillPetFilter"];
    top_ = Texture(src["top"]);
    mid_ = Texture(src["mid"]);
    bottom_ = Texture(src["bottom"]);
    row_off_ = Texture(src["row"]["off"]);
    row_hover_ = Texture(src["row"]["hover"]);
    row_on_ = Texture(src["row"]["on"]);
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(178, 6));
    // No labels exist yet, so this first update builds the rows and replaces the provisional
    // height of 96 before anything is drawn.
    update();
}

void UIPetLootMenu::rebuild_rows(const std::vector<int16_t>& levels) {
    // With no levels from the host the menu still gets one row, level 0, so it is never without
    // rows.
    levels_ = levels.empty() ? std::vector<int16_t>{0} : levels;
    row_texts_.clear();
    row_texts_selected_.clear();
    for (int16_t level : levels_) {
        const std::string label = row_label(level);
        row_texts_.emplace_back(Text::REGULAR_12, Text::LEFT, Text::DARK_SLATE, label);
        row_texts_selected_.emplace_back(Text::BOLD_12, Text::LEFT, Text::DARK_SLATE, label);
    }
    // The server's list is bounded by one byte of count; the height is
    // computed wide and clamped all the same.
    const int32_t height = std::min<int32_t>(static_cast<int32_t>(levels_.size()) * ROW_HEIGHT + FRAME_HEIGHT,
                                             INT16_MAX);
    dimension = {WIDTH, static_cast<int16_t>(height)};
    const Point<int16_t> ui = ui_screen_size();
    // The clamp starts from the anchor and not from the last position, so a shorter list can move
    // back towards where the menu was opened. On a screen 600 high, five rows make 5 * 26 + 98 =
    // 228, and an anchor at y 500 becomes 372. The outer max keeps the top-left corner visible if
    // the menu is larger than the screen.
    const int32_t x = std::max(0, std::min<int32_t>(anchor_.x(), ui.x() - WIDTH));
    const int32_t y = std::max(0, std::min<int32_t>(anchor_.y(), ui.y() - height));
    position = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

void UIPetLootMenu::update() {
    UIElement::update();
    UIHost& host = UI::get().host();
    const std::vector<int16_t>& levels = host.pet_loot_levels();
    // An empty list from the host keeps the rows already built; it leads to a rebuild only when
    // there are none yet.
    if (row_texts_.empty() || (!levels.empty() && levels != levels_))
        rebuild_rows(levels);
    current_level_ = host.pet_loot_level();
}

void UIPetLootMenu::choose(size_t row) {
    // The bound is tested first because the second test indexes the list.
    if (row >= levels_.size() || levels_[row] == current_level_)
        return;
    play_widget_sound(WidgetSound::BT_MOUSE_CLICK);
    // The highlight stays on the old row until the host reports a new level and update reads it.
    UI::get().host().send_packet(server_command_packet(pet_loot_command(levels_[row])));
}

void UIPetLootMenu::draw(float alpha) const {
    const Point<int16_t> p = get_position();
    const auto rows = static_cast<int16_t>(levels_.size());
    top_.draw(DrawParams(p));
    // The middle piece covers the rows plus 2 pixels, ending where the bottom piece begins: three
    // rows give 80 pixels from 50 down, and the bottom starts at 3 * 26 + 52 = 130.
    mid_.draw(DrawParams(p + Point<int16_t>(0, LOOT_MENU_ROWS_TOP),
                         Point<int16_t>(0, static_cast<int16_t>(rows * ROW_HEIGHT + 2))));
    bottom_.draw(DrawParams(p + Point<int16_t>(0, static_cast<int16_t>(rows * ROW_HEIGHT + 52))));
    title_text_.draw(DrawParams(p + Point<int16_t>(14, 30)));
    for (int16_t i = 0; i < rows; ++i) {
        const bool current = levels_[static_cast<size_t>(i)] == current_level_;
        // The current level's art takes precedence over the hover art.
        const Texture& background = current ? row_on_ : (i == hovered_row_ ? row_hover_ : row_off_);
        background.draw(DrawParams(p + Point<int16_t>(LOOT_MENU_ROW_LEFT, static_cast<int16_t>(LOOT_MENU_ROWS_TOP + ROW_HEIGHT * i))));
        const Text& label = current ? row_texts_selected_[static_cast<size_t>(i)] : row_texts_[static_cast<size_t>(i)];
        label.draw(DrawParams(p + Point<int16_t>(40, static_cast<int16_t>(54 + ROW_HEIGHT * i))));
    }
    info_text_.draw(DrawParams(p + Point<int16_t>(14, static_cast<int16_t>(rows * ROW_HEIGHT + 58))));
    UIElement::draw(alpha);
}

Button::State UIPetLootMenu::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_CLOSE)
        deactivate();
    return Button::NORMAL;
}

void UIPetLootMenu::remove_cursor() {
    UIElement::remove_cursor();
    hovered_row_ = -1;
}

Cursor::State UIPetLootMenu::send_cursor(bool clicked, Point<int16_t> cursor) {
    // Cleared on every call, so the hover art goes as soon as the cursor leaves the rows.
    hovered_row_ = -1;
    const Point<int16_t> p = get_position();
    const int32_t cx = cursor.x();
    const int32_t cy = cursor.y();
    if (cx >= p.x() + LOOT_MENU_ROW_LEFT && cx <= p.x() + LOOT_MENU_ROW_RIGHT) {
        for (size_t i = 0; i < levels_.size(); ++i) {
            const int32_t top = p.y() + LOOT_MENU_ROWS_TOP + ROW_HEIGHT * static_cast<int32_t>(i);
            // Both ends count as hits: with the menu at y 100, row 1 takes 176 to 198, and 199 to
            // 201 belong to no row before row 2 starts at 202.
            if (cy < top || cy > top + LOOT_MENU_ROW_HIT_HEIGHT)
                continue;
            hovered_row_ = static_cast<int16_t>(i);
            if (clicked) {
                choose(i);
                return Cursor::CLICKING;
            }
            return Cursor::CANCLICK;
        }
    }
    // Only a cursor that hit no row gets here, so a click on a row is not handled a second time by
    // the base class.
    return UIElement::send_cursor(clicked, cursor);
}

void UIPetLootMenu::send_key(int32_t, bool pressed, bool escape) {
    // Closes on the press alone; the release of the key and all other keys do nothing.
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
