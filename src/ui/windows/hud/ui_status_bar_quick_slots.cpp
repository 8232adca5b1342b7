// The quick slots of the status bar: keys bound to skills and items, shown
// above the right end of the bar with their icons, counts, cooldowns and key
// names.
#include "ui/windows/hud/ui_status_bar.h"

#include "app/core/rectangle.h"
#include "character/inventory/inventory.h"
#include "character/social/skill_book.h"
#include "data/cache/item_data.h"
#include "data/cache/skill_data.h"
#include "features/flask/flask_state.h"
#include "features/monster_card/ui_monster_card.h"
#include "render/draw_params.h"
#include "render/solid_shapes.h"
#include "ui/framework/tooltip.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/inventory/ui_item_inventory.h"
#include "ui/windows/keys/quick_bar_layout.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string_view>

namespace pq {

namespace {
namespace quick_slot_parts {

// Left of this part of the screen width the slots never reach.
constexpr int16_t ROW_RESERVE = 518;
// The last slot of a full row ends this far from the right edge.
constexpr int16_t RIGHT_MARGIN = 3;
// The icon area is a square of 32 that starts 2 pixels inside the slot; the cooldown is drawn over
// the same square.
constexpr int16_t ICON_INSET = 2;
constexpr int16_t ICON_SIZE = 32;
constexpr Point<int16_t> ICON_SHIFT(0, 32);
constexpr Point<int16_t> COUNT_OFFSET(2, 22);
constexpr Point<int16_t> LABEL_BOX_OFFSET(1, 1);
constexpr Point<int16_t> LABEL_OFFSET(3, -1);
constexpr int16_t LABEL_BOX_HEIGHT = 13;
constexpr float LABEL_BOX_OPACITY = 0.85f;
constexpr float FRAME_BOX_OPACITY = 0.8f;
constexpr float UNUSABLE_OPACITY = 0.4f;
constexpr int16_t COOLDOWN_TEXT_LIFT = -3;
// Codes that never become slots.
constexpr int32_t FIRST_SLOT_KEY = 1;
// The last index of key_names, so each code that becomes a slot lies inside that table.
constexpr int32_t LAST_SLOT_KEY = 107;
constexpr int32_t SKIPPED_KEYS[] = {91, 92};

// The division drops a partial slot. A width of 800 leaves 800 - 518 + 3 = 285 pixels to divide by
// the pitch. The minimum of 1 also covers screens narrower than the reserve, where the quotient
// would be zero or negative.
int16_t row_capacity(int16_t width) {
    const auto reach = static_cast<int16_t>(width - ROW_RESERVE);
    return static_cast<int16_t>(std::max(1, (reach + RIGHT_MARGIN) / UIStatusBar::QUICK_SLOT_PITCH));
}

// Limits before narrowing, so a large count cannot wrap to a negative one: 40000 becomes 32767 and
// -5 becomes 0.
int16_t clamped_count(int32_t count) {
    return static_cast<int16_t>(std::clamp<int32_t>(count, 0, std::numeric_limits<int16_t>::max()));
}

// The names of keys 0..107; empty where the number is shown.
const std::array<std::string_view, 108>& key_names() {
    // Built once, on the first call. The views point at string literals, so they stay valid after
    // the local arrays of the lambda are gone.
    static const std::array<std::string_view, 108> names = [] {
        std::array<std::string_view, 108> n{};
        // Code 2 is the 0 key, codes 3..11 the keys 1..9.
        constexpr std::string_view digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        for (int i = 0; i < 10; ++i)
            n[static_cast<size_t>(2 + i)] = digits[i];
        n[12] = "-";
        n[13] = "=";
        n[14] = "Bksp";
        n[15] = "Tab";
        constexpr std::string_view top_row[] = {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P"};
        // Letter rows are consecutive runs of codes: Q to P are 16 to 25, A to L 30 to 38, and Z
        // to M 44 to 50.
        for (int i = 0; i < 10; ++i)
            n[static_cast<size_t>(16 + i)] = top_row[i];
        n[26] = "[";
        n[27] = "]";
        n[28] = "Enter";
        // Two codes share one label here, as they do for Shift and Alt, so a label does not
        // identify a code.
        n[29] = n[85] = "Ctrl";
        constexpr std::string_view home_row[] = {"A", "S", "D", "F", "G", "H", "J", "K", "L"};
        for (int i = 0; i < 9; ++i)
            n[static_cast<size_t>(30 + i)] = home_row[i];
        n[39] = ";";
        n[40] = "'";
        n[41] = "`";
        n[42] = n[86] = "Shift";
        n[43] = "\\";
        constexpr std::string_view bottom_row[] = {"Z", "X", "C", "V", "B", "N", "M"};
        for (int i = 0; i < 7; ++i)
            n[static_cast<size_t>(44 + i)] = bottom_row[i];
        n[51] = ",";
        n[52] = ".";
        n[53] = "/";
        n[56] = n[87] = "Alt";
        n[57] = "Spc";
        constexpr std::string_view functions[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                  "F7", "F8", "F9", "F10", "F11", "F12"};
        // F1 to F12 take codes 59 to 70.
        for (int i = 0; i < 12; ++i)
            n[static_cast<size_t>(59 + i)] = functions[i];
        n[71] = "Home";
        n[73] = "PgUp";
        n[79] = "End";
        n[81] = "PgDn";
        n[82] = "Ins";
        n[83] = "Del";
        constexpr std::string_view pad[] = {"Num0", "Num1", "Num2", "Num3", "Num4",
                                            "Num5", "Num6", "Num7", "Num8", "Num9"};
        // Num0 to Num9 take codes 93 to 102.
        for (int i = 0; i < 10; ++i)
            n[static_cast<size_t>(93 + i)] = pad[i];
        n[103] = "Num.";
        n[104] = "Num+";
        n[105] = "Num-";
        n[106] = "Num*";
        n[107] = "Num/";
        return n;
    }();
    return names;
}

// Accepts a key in range that is bound to a skill or an item with a nonzero action. The range
// check also lets refresh_quick_slots narrow the key to uint8_t without loss.
bool can_be_slot(int32_t key, KeyMapping mapping) {
    if (key < FIRST_SLOT_KEY || key > LAST_SLOT_KEY)
        return false;
    if (std::find(std::begin(SKIPPED_KEYS), std::end(SKIPPED_KEYS), key) != std::end(SKIPPED_KEYS))
        return false;
    return mapping.action != 0 && (mapping.type == KeyType::SKILL || mapping.type == KeyType::ITEM);
}

}  // namespace quick_slot_parts
}  // namespace

// A code without a name, or one past the table, is shown as its number: 58 gives "58" and 200
// gives "200". The size check comes first because it guards the index.
std::string UIStatusBar::key_label(uint8_t code) {
    using namespace quick_slot_parts;
    if (code < key_names().size() && !key_names()[code].empty())
        return std::string(key_names()[code]);
    return std::to_string(code);
}

// Rebuilds the slot list from the key bindings and the player's choice of shown slots. The labels
// are rebuilt only when the list differs from the current one.
void UIStatusBar::refresh_quick_slots() {
    using namespace quick_slot_parts;
    UIHost& host = UI::get().host();
    const int32_t player = host.player_oid();
    const int16_t capacity = row_capacity(ui_screen_size().x());
    // Room for two full rows; bindings found after that get no slot.
    const size_t most = 2 * static_cast<size_t>(capacity);

    // Walked in place: nothing changes the bindings during the walk, and the
    // list is built in a kept buffer, so an unchanged rebuild allocates
    // nothing.
    std::vector<QuickSlot>& found = found_slots_;
    found.clear();
    for (const auto& [key, mapping] : UI::get().get_keyboard().get_game_keys()) {
        if (found.size() >= most)
            break;
        if (!can_be_slot(key, mapping))
            continue;
        const auto type = static_cast<int32_t>(mapping.type);
        // A binding that fits is still left out if the player has hidden it, which rightclick
        // does.
        if (quick_bar_shown(player, key, type, mapping.action))
            found.push_back({static_cast<uint8_t>(key), type, mapping.action});
    }
    if (found == quick_slots_)
        return;

    // Copied and not moved, so found_slots_ keeps its buffer for the next rebuild.
    quick_slots_ = found;
    const auto count = static_cast<int16_t>(quick_slots_.size());
    // More slots than fit in one row are split in two, with the odd one in the lower row. With a
    // capacity of 10, 13 slots give 7 per row, while 9 stay in a single row of 9.
    slots_per_row_ = capacity < count ? static_cast<int16_t>((count + 1) / 2) : count;
    key_labels_.clear();
    key_labels_.reserve(quick_slots_.size());
    // key_labels_ and cooldown_labels_ run parallel to quick_slots_: the same index means the same
    // slot in all three.
    for (const QuickSlot& slot : quick_slots_)
        key_labels_.emplace_back(Text::BOLD_11, Text::LEFT, Text::WHITE, key_label(slot.key));
    cooldown_labels_.resize(quick_slots_.size());
}

// Fills the upper row first, and both rows start at the same left edge. With 13 slots and 7 per
// row, upper is 6: indexes 0 to 5 form the upper row and 6 to 12 the lower one, so index 6 sits
// directly under index 0.
Point<int16_t> UIStatusBar::quick_slot_position(size_t index) const {
    using namespace quick_slot_parts;
    const Point<int16_t> screen = ui_screen_size();
    const auto count = static_cast<int32_t>(quick_slots_.size());
    const int32_t lower = std::max<int32_t>(1, slots_per_row_);
    const int32_t upper = count > lower ? count - lower : 0;
    const auto i = static_cast<int32_t>(index);
    // With a single row upper is 0 and nothing counts as lower, so that row lies at get_top().
    const bool lower_row = upper > 0 && i >= upper;
    const int32_t column = lower_row ? i - upper : i;
    const int32_t x = screen.x() - RIGHT_MARGIN - QUICK_SLOT_PITCH * lower + QUICK_SLOT_PITCH * column;
    const int32_t y = get_top() + (lower_row ? QUICK_SLOT_PITCH : 0);
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

// Returns the index of the slot under the cursor, or -1. Hidden slots and an open menu also give
// -1, which keeps the slots from reacting while a menu is in use.
int32_t UIStatusBar::quick_slot_at(Point<int16_t> cursor) const {
    if (!quickslots_shown_ || quick_slots_.empty() || is_menu_open())
        return -1;
    for (size_t i = 0; i < quick_slots_.size(); ++i) {
        const Point<int16_t> corner = quick_slot_position(i);
        const Rectangle<int16_t> square(corner, corner + Point<int16_t>(QUICK_SLOT_SIZE, QUICK_SLOT_SIZE));
        if (square.contains(cursor))
            return static_cast<int32_t>(i);
    }
    return -1;
}

Cursor::State UIStatusBar::send_cursor(bool pressed, Point<int16_t> cursor) {
    const int32_t index = quick_slot_at(cursor);
    if (index < 0) {
        // Reached once the cursor is off the slots, so a slot's tooltip does not linger; the base
        // class then handles the bar's buttons.
        UI::get().clear_tooltip(Tooltip::STATUSBAR);
        return UIElement::send_cursor(pressed, cursor);
    }
    UIHost& host = UI::get().host();
    const QuickSlot& slot = quick_slots_[static_cast<size_t>(index)];
    if (slot.type == static_cast<int32_t>(KeyType::SKILL)) {
        // Without a skill book the tooltip is shown with level, master level and expiration of 0.
        const SkillBook* skills = host.player_skills();
        UI::get().show_skill(Tooltip::STATUSBAR, slot.action, skills ? skills->get_level(slot.action) : 0,
                             skills ? skills->get_masterlevel(slot.action) : 0,
                             skills ? skills->get_expiration(slot.action) : 0);
    } else {
        UI::get().show_item(Tooltip::STATUSBAR, slot.action);
    }
    // Comes after the show calls above, so that a press takes away the tooltip they have just set.
    if (pressed)
        UI::get().clear_tooltip(Tooltip::STATUSBAR);
    // The slots do not use up the cursor: movement and clicks over them are handed to the stage.
    return host.stage_cursor(pressed, cursor);
}

// Hides the slot under the cursor by storing it as not shown for this player. The key binding
// itself is not changed here.
void UIStatusBar::rightclick(Point<int16_t> cursor) {
    const int32_t index = quick_slot_at(cursor);
    if (index < 0)
        return;
    UI::get().clear_tooltip(Tooltip::STATUSBAR);
    // Taken as a copy because refresh_quick_slots replaces the list, which would leave a reference
    // dangling.
    const QuickSlot slot = quick_slots_[static_cast<size_t>(index)];
    set_quick_bar(UI::get().host().player_oid(), slot.key, slot.type, slot.action, false);
    refresh_quick_slots();
}

// An icon released over a slot counts as dropped on the stage. The result is true whether or not a
// slot was hit.
bool UIStatusBar::send_icon(const Icon& icon, Point<int16_t> cursor) {
    if (quick_slot_at(cursor) >= 0)
        icon.drop_on_stage();
    return true;
}

// Looks through the slot to the stage: a mob under the cursor gets its card opened. Nothing
// happens outside the slots or outside the game state.
void UIStatusBar::doubleclick(Point<int16_t> cursor) {
    if (quick_slot_at(cursor) < 0)
        return;
    auto* game = dynamic_cast<UIStateGame*>(&UI::get().get_state());
    if (game == nullptr)
        return;
    // A new card replaces an open one.
    if (const std::optional<StageMob> mob = UI::get().host().find_mob_at(cursor))
        game->emplace<UIMonsterCard>(mob->id, mob->name, cursor, mob->battle);
}

void UIStatusBar::draw_quick_slots() const {
    if (!quickslots_shown_)
        return;
    for (size_t i = 0; i < quick_slots_.size(); ++i)
        draw_quick_slot(i);
}

// Paints from back to front: frame, icon, then cooldown or count, and the key name last so that it
// stays readable. The index must be below the size of quick_slots_, which is not checked here.
void UIStatusBar::draw_quick_slot(size_t index) const {
    using namespace quick_slot_parts;
    UIHost& host = UI::get().host();
    const QuickSlot& slot = quick_slots_[index];
    const Point<int16_t> corner = quick_slot_position(index);
    const int16_t x = corner.x();
    const int16_t y = corner.y();

    // Without frame art a translucent box of the slot's size stands in.
    if (slot_frame_.is_valid())
        slot_frame_.draw(DrawParams(corner));
    else
        ColorBox(QUICK_SLOT_SIZE, QUICK_SLOT_SIZE, Text::DARK_SLATE, FRAME_BOX_OPACITY).draw(DrawParams(corner));

    const SkillBook* skills = host.player_skills();
    const Inventory* inventory = host.player_inventory();
    const bool skill = slot.type == static_cast<int32_t>(KeyType::SKILL);
    const int32_t skill_level = skill && skills ? skills->get_level(slot.action) : 0;
    const int32_t item_count = !skill && inventory ? inventory->count_item(slot.action) : 0;

    // A skill at level 0, which is also the result without a skill book, uses icon 1 instead of
    // icon 0.
    Texture icon = skill ? SkillData::get(slot.action).get_icon(skill_level <= 0 ? 1 : 0)
                         : ItemData::get(slot.action).get_icon(false);
    // Only items are dimmed, when none are left; skills keep full opacity.
    const bool unusable = !skill && clamped_count(item_count) <= 0;
    icon.shift_origin(ICON_SHIFT);
    if (icon.is_valid()) {
        const int16_t width = icon.width();
        const int16_t height = icon.height();
        const int16_t longest = std::max(width, height);
        // Larger icons shrink to fit and smaller ones keep their size; both are centred. A 64 by
        // 48 icon gets scale 0.5 and becomes 32 by 24, so it is drawn at x + 2 and y + 2 + 4.
        const float scale = longest <= ICON_SIZE ? 1.0f : static_cast<float>(ICON_SIZE) / longest;
        const auto left = static_cast<int16_t>(x + ICON_INSET + (ICON_SIZE - static_cast<int32_t>(width * scale)) / 2);
        const auto top = static_cast<int16_t>(y + ICON_INSET + (ICON_SIZE - static_cast<int32_t>(height * scale)) / 2);
        icon.draw(DrawParams(Point<int16_t>(left, top), scale, scale, unusable ? UNUSABLE_OPACITY : 1.0f));
    }

    if (skill) {
        const int32_t remaining = host.skill_cooldown(slot.action);
        // The full cooldown is looked up only while one is running. The level is raised to at
        // least 1, so level 0 is not passed on.
        const int32_t total = remaining > 0 ? SkillData::get(slot.action).get_cooldown(std::max(1, skill_level)) : 0;
        if (index < cooldown_labels_.size())
            cooldown_labels_[index].draw_cooldown({static_cast<int16_t>(x + ICON_INSET), static_cast<int16_t>(y + ICON_INSET)},
                                                  ICON_SIZE, ICON_SIZE, slot.action, remaining, total,
                                                  COOLDOWN_TEXT_LIFT);
    } else {
        // A flask shows how full it is, other items how many the player holds, with 32767 as the
        // highest number shown.
        const std::string count = is_flask(slot.action)
                                      ? UIItemInventory::format_flask_fill(flask_amount(!is_hp_flask(slot.action)))
                                      : std::to_string(clamped_count(item_count));
        count_font_.draw_spaced(count, 1, DrawParams(corner + COUNT_OFFSET));
    }

    if (index < key_labels_.size()) {
        const Text& label = key_labels_[index];
        // The box starts at x 1 and the text at x 3, so the 4 extra pixels leave 2 on either side
        // of the name.
        ColorBox(static_cast<int16_t>(label.width() + 4), LABEL_BOX_HEIGHT, Text::DARK_SLATE, LABEL_BOX_OPACITY)
            .draw(DrawParams(corner + LABEL_BOX_OFFSET));
        label.draw(DrawParams(corner + LABEL_OFFSET));
    }
}

}  // namespace pq
