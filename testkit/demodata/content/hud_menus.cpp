// The status bar's buttons and its two pop-up menus (UI.nx
// StatusBar2.img/mainBar) and the options dialog (UIWindow2.img/OptionMenu).
// Buttons are placed by their origins from their place on the bar, whose
// anchor is the bottom edge 512 pixels from the left: the row from x +80,
// 48 apart, its top 80 above the edge, with the small notification button at
// (+280, -36); a second row 58 above the edge. Both rows stand clear of the
// auto-play bar, which fills the lowest 33 pixels at the right. The
// main menu's entries stand at (188, -360 + 26 k), the settings menu's at
// (264, y); both are 100 x 22 on a panel drawn around them.

#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace hud_menus_helpers {

const Rgba kButton = rgb(0x3F6FB5);
const Rgba kEntry = rgb(0x2F4F7F);
const Rgba kPanel = rgb(0x1F2535, 0.94f);
const Rgba kPanelEdge = rgb(0xC8B48C);

struct RowButton {
    const char* node;
    const char* label;
    int place_x;  // the button's own place on the bar
    int x;        // where the art puts it
    int top;      // how far above the bar's edge
};

constexpr RowButton ROW[] = {
    {"BtMenu", "MENU", 53, 80, 80},    {"BtSystem", "SYS", 53, 128, 80},  {"BtMTS", "MTS", 17, 176, 80},
    {"BtStat", "STAT", 0, 224, 80},    {"BtQuest", "QST", 0, 304, 80},    {"BtInven", "ITEM", 0, 352, 80},
    {"BtEquip", "EQP", 0, 400, 80},    {"BtSkill", "SKL", 0, 448, 80},    {"BtChannel", "CH", 53, 80, 58},
    {"BtKeysetting", "KEY", 53, 128, 58},
};

// The notification button, small, between the row's stats and quests
// buttons: the toast cards stand at its corner, which on an 800-pixel wide
// screen is 8 pixels from the right edge and 36 above the bottom.
constexpr RowButton NOTICE = {"BtNotice", "!", 0, 280, 36};

struct Entry {
    const char* node;
    const char* label;
};

constexpr Entry MAIN_ENTRIES[] = {
    {"BtStat", "STATS"},       {"BtSkill", "SKILLS"}, {"BtQuest", "QUESTS"},  {"BtItem", "ITEMS"},
    {"BtEquip", "EQUIP"},      {"BtCommunity", "FRIENDS"}, {"BtEvent", "EVENTS"}, {"BtRank", "RANKING"},
    {"BtEpisodBook", "BOOK"},  {"BtMSN", "MESSAGES"}, {"BtMonsterBattle", "BATTLE"}, {"BtMonsterLife", "FARM"},
};
constexpr Entry SYSTEM_ENTRIES[] = {
    {"BtChannel", "CHANNEL"}, {"BtJoyPad", "GAMEPAD"}, {"BtKeySetting", "KEYS"}, {"BtOption", "OPTIONS"},
    {"BtGameQuit", "QUIT"},
};

void add_panel(DemoArchiveSet& set, const std::string& base) {
    const std::pair<const char*, int> pieces[] = {{"0", 15}, {"1", 1}, {"2", 13}};
    for (const auto& [name, height] : pieces) {
        Canvas piece(116, height);
        piece.rect(0, 0, 116, static_cast<float>(height), solid(kPanel));
        piece.rect(0, 0, 2, static_cast<float>(height), solid(kPanelEdge));
        piece.rect(114, 0, 116, static_cast<float>(height), solid(kPanelEdge));
        if (std::string(name) == "0")
            piece.rect(0, 0, 116, 2, solid(kPanelEdge));
        if (std::string(name) == "2")
            piece.rect(0, static_cast<float>(height - 2), 116, static_cast<float>(height), solid(kPanelEdge));
        set.image("UI.nx", base + "backgrnd/" + name, piece, {0, 0});
    }
}

// A tick box of the options dialog: its top-left corner and its name.
struct OptionBox {
    int x;
    int y;
    const char* name;
};

void add_option_menu(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/OptionMenu/";
    Canvas back(283, 490);
    back.rounded_rect(0, 0, 283, 490, 6, solid(rgb(0xE8E0CC)));
    back.rect(0, 0, 283, 20, solid(rgb(0x3F6FB5)));
    TextStyle style;
    style.cell = 1.4f;
    style.paint = solid(rgb(0x202020));
    // The rows' names; the dialog draws the values beside the tracks.
    const std::pair<const char*, int> rows[] = {{"GRAPHICS", 30}, {"EFFECTS", 60},  {"MUSIC", 150}, {"SOUND", 180},
                                                {"MOUSE", 240},   {"HP WARN", 270}, {"MP WARN", 300}};
    for (const auto& [label, y] : rows) {
        BlockFont::draw(back, 10, static_cast<float>(y - 4), label, style);
        const float width = y == 150 || y == 180 ? 65.0f : 110.0f;
        back.rect(95, static_cast<float>(y + 2), 95 + width, static_cast<float>(y + 5), solid(rgb(0x606060)));
    }
    // The tick boxes at the corners the dialog draws its ticks at, each named
    // on its right; the names at the right edge are a little smaller so that
    // they fit. The first pair stores nothing.
    TextStyle small = style;
    small.cell = 1.2f;
    const OptionBox boxes[] = {{69, 94, "A"},         {170, 94, "B"},       {70, 123, "WINDOWED"},
                               {228, 154, "MUTE"},    {228, 184, "MUTE"},   {70, 335, "SCREEN SHAKE"},
                               {69, 393, "NORMAL"},   {170, 393, "SIMPLE"}, {70, 438, "WHISPERS"},
                               {228, 438, "PARTY"}};
    for (const OptionBox& box : boxes) {
        const auto x = static_cast<float>(box.x);
        const auto y = static_cast<float>(box.y);
        back.rect(x, y, x + 13, y + 13, solid(rgb(0x404040)));
        back.rect(x + 1, y + 1, x + 12, y + 12, solid(rgb(0xFFFFFF)));
        const TextStyle& name = box.x >= 200 ? small : style;
        BlockFont::draw(back, x + 17, y + 6.5f - BlockFont::line_height(name) / 2, box.name, name);
    }
    // The rows of boxes that share a subject.
    const std::pair<const char*, int> box_rows[] = {{"SPARE", 94}, {"MINIMAP", 393}, {"ALLOW", 438}};
    for (const auto& [label, y] : box_rows)
        BlockFont::draw(back, 10, static_cast<float>(y) + 6.5f - BlockFont::line_height(small) / 2, label, small);
    set.image("UI.nx", base + "backgrnd", back, {0, 0});
    Canvas empty(1, 1);
    set.image("UI.nx", base + "backgrnd2", empty, {0, 0});
    set.image("UI.nx", base + "backgrnd3", empty, {0, 0});

    Canvas thumb(7, 12);
    thumb.rounded_rect(0, 0, 7, 12, 2, solid(rgb(0x3F6FB5)));
    set.image("UI.nx", base + "scroll/0", thumb, {3, 4});
    Canvas held(7, 12);
    held.rounded_rect(0, 0, 7, 12, 2, solid(rgb(0xE08A2E)));
    set.image("UI.nx", base + "scroll/2", held, {3, 4});
    Canvas tick(13, 13);
    draw_icon(tick, ButtonIcon::CHECK, 0, 0, 13, rgb(0x2E7D32));
    set.image("UI.nx", base + "check", tick, {0, 0});

    add_button(set, "UI.nx", base + "BtOK", {50, 20, "OK", rgb(0x3F8F3A), 1.3f}, {-160, -460});
    add_button(set, "UI.nx", base + "BtCancle", {50, 20, "CANCEL", rgb(0xB5473F), 1.1f}, {-220, -460});
}

}  // namespace hud_menus_helpers
}  // namespace

void add_hud_menus(DemoArchiveSet& set) {
    using namespace hud_menus_helpers;
    const std::string base = "StatusBar2.img/mainBar/";
    for (const RowButton& row : ROW)
        add_button(set, "UI.nx", base + row.node, {44, 20, row.label, kButton, 1.1f},
                   {static_cast<float>(row.place_x - row.x), static_cast<float>(row.top)});
    add_button(set, "UI.nx", base + NOTICE.node, {20, 14, NOTICE.label, rgb(0xC0A040), 1.0f},
               {static_cast<float>(NOTICE.place_x - NOTICE.x), static_cast<float>(NOTICE.top)});
    // The quick slots' show and hide buttons share one place; BtClose sits
    // 15 above its own place.
    add_button(set, "UI.nx", base + "quickSlot/BtOpen", {30, 20, "+", kButton, 1.3f}, {-464, 20});
    add_button(set, "UI.nx", base + "quickSlot/BtClose", {30, 20, "-", kButton, 1.3f}, {-464, 5});

    for (const Entry& entry : MAIN_ENTRIES)
        add_button(set, "UI.nx", base + "Menu/" + entry.node, {100, 22, entry.label, kEntry, 1.2f});
    for (const Entry& entry : SYSTEM_ENTRIES)
        add_button(set, "UI.nx", base + "System/" + entry.node, {100, 22, entry.label, kEntry, 1.2f});
    add_panel(set, base + "Menu/");
    add_panel(set, base + "System/");

    add_option_menu(set);
}

}  // namespace pq::demo
