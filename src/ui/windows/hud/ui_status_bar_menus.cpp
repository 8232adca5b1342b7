// The status bar's buttons and its two pop-up menus: which window each
// button opens, the menus' fade and their drawing in the main skin.
#include "ui/windows/hud/ui_status_bar.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"

#include <algorithm>

namespace pq {

namespace {
namespace status_bar_menu_parts {

using B = UIStatusBar::Buttons;

// id is the key in the buttons map, node the child of mainBar that holds the art, and x the offset
// from the bar's position; load_menus places the whole row at y 0.
struct RowButton {
    uint16_t id;
    const char* node;
    int16_t x;
};

constexpr RowButton ROW_BUTTONS[] = {
    {B::BT_MTS, "BtMTS", 17},      {B::BT_MENU, "BtMenu", 53},     {B::BT_SYSTEM, "BtSystem", 53},
    {B::BT_STATS, "BtStat", 0},    {B::BT_QUEST, "BtQuest", 0},    {B::BT_INVENTORY, "BtInven", 0},
    {B::BT_EQUIPS, "BtEquip", 0},  {B::BT_SKILLS, "BtSkill", 0},   {B::BT_CHANNEL, "BtChannel", 53},
    {B::BT_KEYS, "BtKeysetting", 53}, {B::BT_NOTICE, "BtNotice", 0},
};

// The main menu's entries from id 22 on, one row each.
constexpr const char* MAIN_ENTRIES[] = {"BtStat",      "BtSkill", "BtQuest",      "BtItem",
                                        "BtEquip",     "BtCommunity", "BtEvent",  "BtRank",
                                        "BtEpisodBook", "BtMSN",   "BtMonsterBattle", "BtMonsterLife"};
// Entry k is placed at y = -360 + 26 * k relative to the bar, so entry 0 lies at -360 and entry
// 11, the last, at -74.
constexpr int16_t MAIN_MENU_X = 188;
constexpr int16_t MAIN_MENU_TOP = -360;
constexpr int16_t MAIN_MENU_ROW = 26;

struct SystemEntry {
    uint16_t id;
    const char* node;
    int16_t y;
};
// Top to bottom, which is not id order.
constexpr SystemEntry SYSTEM_ENTRIES[] = {
    {B::SYSTEM_CHANNEL, "BtChannel", -173}, {B::SYSTEM_JOYPAD, "BtJoyPad", -148},
    {B::SYSTEM_KEYS, "BtKeySetting", -123}, {B::SYSTEM_OPTIONS, "BtOption", -98},
    {B::SYSTEM_QUIT, "BtGameQuit", -73},
};
constexpr int16_t SYSTEM_MENU_X = 264;

// Plain numbers that have to match the Buttons values, because draw_menu looks entries up in the
// buttons map by them. A renumbered enum needs the same change here.
constexpr uint16_t MAIN_DRAW_ORDER[] = {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
constexpr uint16_t SYSTEM_DRAW_ORDER[] = {34, 36, 37, 38, 35};

// The panel's margins around the column of entries.
constexpr int16_t PANEL_SIDE = 8;
constexpr int16_t PANEL_ABOVE = 15;
constexpr int16_t PANEL_BELOW = 13;

// Relies on the entries of both menus having consecutive ids from MENU_STATS to SYSTEM_OPTIONS. An
// id added inside that range is treated as a menu entry, so draw_row_buttons skips it and
// update_menus sets its active state.
bool is_menu_entry(uint16_t id) {
    return id >= B::MENU_STATS && id <= B::SYSTEM_OPTIONS;
}

float fade_towards(float alpha, bool open) {
    const float target = open ? 1.0f : 0.0f;
    if (alpha < target)
        return std::min(target, alpha + UIStatusBar::MENU_FADE_STEP);
    return std::max(target, alpha - UIStatusBar::MENU_FADE_STEP);
}

// The three pieces are used as top cap, stretched middle and bottom cap, in that order; draw_menu
// depends on it.
std::array<Texture, 3> panel_of(NxNode menu) {
    const NxNode background = menu["backgrnd"];
    return {Texture(background["0"]), Texture(background["1"]), Texture(background["2"])};
}

}  // namespace status_bar_menu_parts
}  // namespace

// Fills the buttons map and both menu panels from the main skin. Row buttons are created without a
// check for their art, unlike the menu entries.
void UIStatusBar::load_menus() {
    using namespace status_bar_menu_parts;
    const NxNode main = nx_ui["StatusBar2.img"]["mainBar"];
    for (const RowButton& row : ROW_BUTTONS)
        buttons[row.id] = std::make_unique<PelkoButton>(main[row.node], Point<int16_t>(row.x, 0));
    buttons[BT_SLOTS_OPEN] = std::make_unique<PelkoButton>(main["quickSlot"]["BtOpen"], Point<int16_t>(0, 0));
    buttons[BT_SLOTS_CLOSE] = std::make_unique<PelkoButton>(main["quickSlot"]["BtClose"], Point<int16_t>(0, -15));
    // Has to come after both quick slot buttons exist, since it skips a missing one; it leaves
    // only the one that fits the current state active.
    update_quick_slot_buttons();

    const NxNode menu = main["Menu"];
    // An entry without art is left out: there is nothing to click, and a
    // menu without its first or last entry draws no panel.
    for (size_t k = 0; k < std::size(MAIN_ENTRIES); ++k) {
        if (!menu[MAIN_ENTRIES[k]].exists())
            continue;
        // The row comes from k and not from a count of loaded entries, so an entry without art
        // leaves a gap and the others keep their places and ids. For k = 2 the y is -360 + 52 =
        // -308.
        const Point<int16_t> at(MAIN_MENU_X, static_cast<int16_t>(MAIN_MENU_TOP + MAIN_MENU_ROW * static_cast<int16_t>(k)));
        auto entry = std::make_unique<PelkoButton>(menu[MAIN_ENTRIES[k]], at);
        // Entries start inactive; update_menus activates them once their menu has fully faded in.
        entry->set_active(false);
        buttons[static_cast<uint16_t>(MENU_STATS + k)] = std::move(entry);
    }
    const NxNode system = main["System"];
    for (const SystemEntry& row : SYSTEM_ENTRIES) {
        if (!system[row.node].exists())
            continue;
        auto entry = std::make_unique<PelkoButton>(system[row.node], Point<int16_t>(SYSTEM_MENU_X, row.y));
        entry->set_active(false);
        buttons[row.id] = std::move(entry);
    }
    menu_panel_ = panel_of(menu);
    system_panel_ = panel_of(system);
}

// Returns a borrowed pointer that the buttons map still owns, or null for an id that was not
// loaded, such as a menu entry without art.
const Button* UIStatusBar::get_button(uint16_t id) const {
    const auto it = buttons.find(id);
    return it != buttons.end() ? it->second.get() : nullptr;
}

// Only flips flags; the visible change follows in update_menus. Opening this menu closes the
// other, so one fades out while the other fades in.
void UIStatusBar::toggle_menu() {
    menu_open_ = !menu_open_;
    if (menu_open_)
        system_open_ = false;
}

void UIStatusBar::toggle_system_menu() {
    system_open_ = !system_open_;
    if (system_open_)
        menu_open_ = false;
}

void UIStatusBar::toggle_quickslots() {
    quickslots_shown_ = !quickslots_shown_;
    update_quick_slot_buttons();
}

// Looks the buttons up with find, because operator[] would insert an empty pointer for an id that
// has not been loaded.
void UIStatusBar::update_quick_slot_buttons() {
    if (auto it = buttons.find(BT_SLOTS_OPEN); it != buttons.end() && it->second)
        it->second->set_active(!quickslots_shown_);
    if (auto it = buttons.find(BT_SLOTS_CLOSE); it != buttons.end() && it->second)
        it->second->set_active(quickslots_shown_);
}

// Advances both fades by one step, then sets which entries take clicks. An entry is active only at
// full opacity, so a closing menu stops reacting on its first fade step although it is still
// drawn.
void UIStatusBar::update_menus() {
    using namespace status_bar_menu_parts;
    menu_alpha_ = fade_towards(menu_alpha_, menu_open_);
    system_alpha_ = fade_towards(system_alpha_, system_open_);

    const bool menu_ready = menu_alpha_ >= 1.0f;
    const bool system_ready = system_alpha_ >= 1.0f;
    for (auto& [id, button] : buttons) {
        if (!button || !is_menu_entry(id))
            continue;
        // Ids below SYSTEM_CHANNEL belong to the main menu, the rest of the range to the system
        // menu.
        if (id < SYSTEM_CHANNEL) {
            // The classic menu lists only stats, skills, items and equipment.
            const bool listed = !classic_ || id == MENU_STATS || id == MENU_SKILLS || id == MENU_ITEMS ||
                                id == MENU_EQUIPS;
            button->set_active(menu_ready && listed);
        } else {
            // The joypad entry stays inactive in the classic skin.
            button->set_active(system_ready && (id != SYSTEM_JOYPAD || !classic_));
        }
    }
}

// Buttons that toggle something return early; the others go through the launcher table of
// UIStateGame. The result is NORMAL on every path.
Button::State UIStatusBar::button_pressed(uint16_t id) {
    switch (id) {
    case BT_MENU:
        toggle_menu();
        return Button::NORMAL;
    case BT_SYSTEM:
        toggle_system_menu();
        return Button::NORMAL;
    case BT_SLOTS_OPEN:
    case BT_SLOTS_CLOSE:
        toggle_quickslots();
        return Button::NORMAL;
    case BT_MTS:
        // The trade centre is the classic skin's; the main skin's button is art.
        if (!classic_)
            return Button::NORMAL;
        break;
    default:
        break;
    }
    const UIStateGame::LauncherEntry& entry = UIStateGame::launcher_entry(id);
    // The cast gives null when the current state is not the game state, and then no window opens.
    // The menus are still closed below if the entry asks for it.
    if (entry.open)
        if (auto* game = dynamic_cast<UIStateGame*>(&UI::get().get_state()))
            entry.open(*game);
    if (entry.close_menus)
        close_menus();
    return Button::NORMAL;
}

// Only the press of escape matters; its release and other keys are ignored.
void UIStatusBar::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        close_menus();
}

// Menu entries are left to draw_menu, which draws them with the menu's opacity and on top of its
// panel.
void UIStatusBar::draw_row_buttons() const {
    using namespace status_bar_menu_parts;
    for (const auto& [id, button] : buttons)
        if (button && !is_menu_entry(id))
            button->draw(position);
}

// Tests the opacity and not the open flag, so a menu that was just closed is still drawn until its
// fade ends.
void UIStatusBar::draw_menus() const {
    using namespace status_bar_menu_parts;
    if (menu_alpha_ > 0.0f)
        draw_menu(MAIN_DRAW_ORDER, menu_panel_, menu_alpha_);
    if (system_alpha_ > 0.0f)
        draw_menu(SYSTEM_DRAW_ORDER, system_panel_, system_alpha_);
}

// Sizes the panel from the bounds of the top and bottom entries, then draws the entries over it.
// The list must not be empty, because front and back are read without a check.
void UIStatusBar::draw_menu(std::span<const uint16_t> entries, const std::array<Texture, 3>& panel,
                            float alpha) const {
    using namespace status_bar_menu_parts;
    // The first entry in drawing order is the top one, the last the bottom.
    const Button* first = get_button(entries.front());
    const Button* last = get_button(entries.back());
    if (first == nullptr || last == nullptr)
        return;
    const Rectangle<int16_t> top_row = first->bounds(position);
    const Rectangle<int16_t> bottom_row = last->bounds(position);
    const int32_t left = top_row.left() - PANEL_SIDE;
    const int32_t width = top_row.right() - top_row.left() + 2 * PANEL_SIDE;
    const int32_t top = top_row.top() - PANEL_ABOVE;
    const int32_t bottom = bottom_row.bottom() + PANEL_BELOW;

    const auto at = [](int32_t x, int32_t y) { return Point<int16_t>(static_cast<int16_t>(x), static_cast<int16_t>(y)); };
    const auto stretched = [&](int32_t x, int32_t y, int32_t w, int32_t h) {
        return DrawParams(at(x, y), at(x, y), at(w, h), 1.0f, 1.0f, alpha, 0.0f);
    };
    panel[0].draw(stretched(left, top, width, panel[0].height()));
    // What the two caps leave over. With top 100, bottom 500 and caps of 20 and 30, the middle is
    // 350 high, starts at 120, and the bottom cap starts at 470.
    const int32_t middle = bottom - top - panel[0].height() - panel[2].height();
    if (middle > 0)
        panel[1].draw(stretched(left, top + panel[0].height(), width, middle));
    // If the caps are taller than the panel, middle is negative; counting it as 0 puts the bottom
    // cap directly under the top one instead of over it.
    const int32_t below = top + panel[0].height() + std::max(middle, 0);
    panel[2].draw(stretched(left, below, width, panel[2].height()));

    // A missing entry gives null, which the cast passes on, so its row simply stays blank.
    for (uint16_t id : entries)
        if (const auto* entry = dynamic_cast<const PelkoButton*>(get_button(id)))
            entry->draw_faded(position, alpha);
}

}  // namespace pq
