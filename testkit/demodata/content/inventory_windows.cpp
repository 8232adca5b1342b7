// The item and equipment windows (UI.nx UIWindow2.img/Item and
// UIWindow2.img/Equip/character), the count digits of item icons
// (Basic.img/ItemNo) and the scroll bar of the item window (Basic.img/VScr9).
// The item window's small view is 176 x 304: four columns of slots from
// (10, 51), 36 pixels apart, six rows 35 apart, the tabs above them at
// y 28 and a row of small buttons at the bottom; the full view is 600 x 372
// with four blocks of four columns. The equipment window is 184 x 144 with
// its slots in four columns from (22, 27).

#include <string>
#include <vector>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace inventory_windows_helpers {

const Rgba kFrame = rgb(0x2B3346);
const Rgba kEdge = rgb(0xC8B48C);
const Rgba kWell = rgb(0x1B2130);
const Rgba kLabel = rgb(0xF2E6C8);

TextStyle label_style(float cell, Rgba colour = kLabel) {
    TextStyle style;
    style.cell = cell;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(colour);
    return style;
}

// The window body: a framed panel with a title in its 20-pixel grab strip.
Canvas window_panel(int width, int height, const char* title) {
    Canvas c(width, height);
    c.rounded_rect(0, 0, static_cast<float>(width), static_cast<float>(height), 8, solid(kFrame));
    c.rounded_border(0, 0, static_cast<float>(width), static_cast<float>(height), 8, 2, solid(kEdge));
    BlockFont::draw(c, 10, 6, title, label_style(1.2f));
    return c;
}

// Sunken 32 x 32 squares at the given top-left corners.
void slot_wells(Canvas& c, int columns, int rows, int left, int top, int column_pitch, int row_pitch) {
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const auto x = static_cast<float>(left + column * column_pitch);
            const auto y = static_cast<float>(top + row * row_pitch);
            c.rounded_rect(x, y, x + 32, y + 32, 3, solid(kWell));
        }
}

// A strip where the gold amount is written (the text comes from the client).
void gold_strip(Canvas& c, float left, float top) {
    c.rounded_rect(left, top, left + 118, top + 18, 4, solid(rgb(0xF4E7C8)));
    c.circle(left + 9, top + 9, 6, solid(rgb(0xE0B030)));
}

struct SmallButton {
    const char* name;
    const char* label;
    int place;  // index along the row; the gather and sort buttons share theirs
};

// The button row along the bottom of a view, each button 15 pixels square.
void add_button_row(DemoArchiveSet& set, const std::string& base, const std::vector<SmallButton>& row, int left,
                    int top, int pitch) {
    for (const SmallButton& button : row)
        add_button(set, "UI.nx", base + button.name, {15, 15, button.label, rgb(0x3F6FB5), 1.1f},
                   {static_cast<float>(-(left + button.place * pitch)), static_cast<float>(-top)});
}

void add_item_window(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/Item/";

    Canvas small = window_panel(176, 304, "ITEMS");
    slot_wells(small, 4, 6, 10, 51, 36, 35);
    gold_strip(small, 0, 258);
    set.image("UI.nx", base + "productionBackgrnd", small, {0, 0});
    set.image("UI.nx", base + "productionBackgrnd2", Canvas(176, 304), {0, 0});
    set.image("UI.nx", base + "productionBackgrnd3", Canvas(176, 304), {0, 0});

    Canvas full = window_panel(600, 372, "ITEMS");
    for (int block = 0; block < 4; ++block)
        slot_wells(full, 4, 8, 10 + block * 144, 51, 36, 35);
    gold_strip(full, 20, 330);
    set.image("UI.nx", base + "FullBackgrnd", full, {0, 0});
    set.image("UI.nx", base + "FullBackgrnd2", Canvas(600, 372), {0, 0});
    set.image("UI.nx", base + "FullBackgrnd3", Canvas(600, 372), {0, 0});

    // Tabs: equip, use, etc, setup, cash, 30 x 19 from x 10, 31 apart.
    const char* tab_labels[] = {"EQ", "USE", "ETC", "SET", "CSH"};
    for (int t = 0; t < 5; ++t) {
        for (const bool lit : {false, true}) {
            Canvas tab(30, 19);
            tab.rounded_rect(0, 0, 30, 19, 4, solid(lit ? rgb(0xF4E7C8) : rgb(0x8C7A5A)));
            const TextStyle style = label_style(1.0f, rgb(0x3A2A20));
            BlockFont::draw(tab, (30 - BlockFont::measure(tab_labels[t], style)) / 2, 6, tab_labels[t], style);
            set.image("UI.nx", base + "Tab/" + (lit ? "enabled/" : "disabled/") + std::to_string(t), tab,
                      {static_cast<float>(-(10 + 31 * t)), -28});
        }
    }

    // Each view's row; the button that switches to the view already shown
    // is never shown and shares the switch's place.
    for (const char* view : {"3", "4"}) {
        const bool small_view = view[0] == '3';
        const std::string v = view;
        const std::vector<SmallButton> row = {
            {"BtCoin", "$", 0},      {"BtPoint", "P", 1},    {"BtGather", "G", 2},  {"BtSort", "S", 2},
            {"BtFull", "+", 3},      {"BtSmall", "-", 3},    {"BtPot", "H", 4},     {"BtUpgrade", "U", 5},
            {"BtAppraise", "A", 6},  {"BtExtract", "E", 7},  {"BtDisassemble", "D", 8}, {"BtToad", "T", 9},
        };
        std::vector<SmallButton> named;
        std::vector<std::string> names;
        names.reserve(row.size());
        for (const SmallButton& button : row) {
            // The point buttons count from 0 in the small view and 1 in the full one.
            const std::string suffix = std::string(button.name) == "BtPoint" ? (small_view ? "0" : "1") : v;
            names.push_back(std::string(button.name) + suffix);
        }
        for (size_t i = 0; i < row.size(); ++i)
            named.push_back({names[i].c_str(), row[i].label, row[i].place});
        add_button_row(set, base, named, small_view ? 6 : 200, small_view ? 284 : 350, 17);
    }

    // The newest-item marks: a blinking frame on the slot, a dot on the tab.
    for (int frame = 0; frame < 2; ++frame) {
        Canvas mark(30, 30);
        mark.rounded_border(0, 0, 30, 30, 4, 2, solid(rgb(0xFFD040, frame == 0 ? 1.0f : 0.4f)));
        set.frame("UI.nx", base + "New/inventory", frame, mark, {0, 0}, 300);
        Canvas dot(8, 8);
        dot.circle(4, 4, 3.5f, solid(rgb(0xE04A3A, frame == 0 ? 1.0f : 0.5f)));
        set.frame("UI.nx", base + "New/Tab0", frame, dot, {0, 0}, 300);
    }

    Canvas active(32, 32);
    active.rounded_border(0, 0, 32, 32, 3, 2, solid(rgb(0x60C060)));
    set.image("UI.nx", base + "activeIcon", active, {0, 0});
    Canvas locked(32, 32);
    locked.rounded_rect(0, 0, 32, 32, 3, solid(rgb(0x000000, 0.55f)));
    locked.capsule({8, 8}, {24, 24}, 1.5f, solid(rgb(0x808080)));
    set.image("UI.nx", base + "disabled", locked, {0, 0});

    Canvas drop(42, 18);
    drop.rounded_rect(0, 0, 42, 18, 4, solid(rgb(0xB0443A)));
    const TextStyle style = label_style(1.1f, rgb(0xFFFFFF));
    BlockFont::draw(drop, (42 - BlockFont::measure("DROP", style)) / 2, 5, "DROP", style);
    set.image("UI.nx", base + "quillDrop", drop, {0, 0});
}

void add_equip_window(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/Equip/character/";
    Canvas back = window_panel(184, 144, "EQUIPMENT");
    slot_wells(back, 4, 3, 22, 27, 36, 36);
    set.image("UI.nx", base + "backgrnd", back, {0, 0});
    set.image("UI.nx", base + "backgrnd2", Canvas(184, 144), {0, 0});
    set.image("UI.nx", base + "backgrnd3", Canvas(184, 144), {0, 0});
}

void add_count_digits(DemoArchiveSet& set) {
    const TextStyle style = label_style(1.0f, rgb(0xFFFFFF));
    for (char digit = '0'; digit <= '9'; ++digit) {
        const std::string text(1, digit);
        Canvas glyph(7, 9);
        BlockFont::draw(glyph, 1, 1, text, style);
        set.image("UI.nx", "Basic.img/ItemNo/" + text, glyph, {0, 0});
    }
}

void add_scroll_bar(DemoArchiveSet& set) {
    const std::string base = "Basic.img/VScr9/";
    const Rgba arrow = rgb(0x8C7A5A);
    for (const char* state : {"enabled/", "disabled/"}) {
        const bool on = state[0] == 'e';
        for (const char* end : {"prev", "next"}) {
            Canvas button(11, 12);
            button.rounded_rect(0, 0, 11, 12, 2, solid(on ? arrow : rgb(0x5A5A5A)));
            const bool up = end[0] == 'p';
            button.polygon(up ? std::vector<Vec2>{{5.5f, 3}, {2, 8}, {9, 8}} : std::vector<Vec2>{{5.5f, 9}, {2, 4}, {9, 4}},
                           solid(rgb(0xF4E7C8)));
            if (on) {
                set.image("UI.nx", base + state + end + "0", button, {0, 0});
                set.image("UI.nx", base + state + end + "1", button, {0, 0});
            } else {
                set.image("UI.nx", base + state + end, button, {0, 0});
            }
        }
    }
    Canvas track(11, 1);
    track.rect(0, 0, 11, 1, solid(rgb(0x3A4256)));
    set.image("UI.nx", base + "enabled/base", track, {0, 0});
    set.image("UI.nx", base + "disabled/base", track, {0, 0});
    Canvas thumb(11, 16);
    thumb.rounded_rect(1, 0, 10, 16, 3, solid(kEdge));
    set.image("UI.nx", base + "enabled/thumb0", thumb, {0, 0});
    set.image("UI.nx", base + "enabled/thumb1", thumb, {0, 0});
}

// Icons of the demo character's equipment, 26 pixels square hanging from
// their bottom-left corner like the other item icons.
void add_equipment_icons(DemoArchiveSet& set) {
    struct Shape {
        const char* folder;
        int id;
        uint32_t colour;
        int shape;  // 0 garment, 1 blade, 2 boot, 3 cap, 4 helmet
    };
    const Shape shapes[] = {
        {"Coat", 1040002, 0x3A62B8, 0},  {"Pants", 1060002, 0x6B4426, 0}, {"Shoes", 1072001, 0x3A2418, 2},
        {"Weapon", 1302000, 0xC8CCD4, 1}, {"Weapon", 1402000, 0xB8BCC8, 1}, {"Cap", 1002000, 0x2E7A78, 3},
        {"Cap", 1002002, 0x9AA0A8, 4},
    };
    for (const Shape& shape : shapes) {
        Canvas icon(26, 26);
        const Paint paint = solid(rgb(shape.colour));
        switch (shape.shape) {
        case 0:
            icon.rounded_rect(6, 4, 20, 23, 3, paint);
            icon.rounded_rect(2, 5, 24, 11, 3, paint);
            break;
        case 1:
            icon.capsule({5, 21}, {21, 5}, 2, paint);
            icon.capsule({4, 16}, {10, 22}, 1.5f, solid(rgb(0x8A5A2B)));
            break;
        case 2:
            icon.rounded_rect(8, 4, 15, 20, 2, paint);
            icon.rounded_rect(8, 16, 23, 22, 3, paint);
            break;
        case 3:
            icon.circle(13, 15, 9, paint);
            icon.rect(2, 15, 24, 19, paint);
            break;
        default:
            // A dome down over the ears with a darker rim and nose guard.
            icon.circle(13, 13, 10, paint);
            icon.rect(3, 13, 23, 22, paint);
            icon.rect(3, 12, 23, 15, solid(scaled(rgb(shape.colour), 0.7f)));
            icon.rect(11.5f, 12, 14.5f, 22, solid(scaled(rgb(shape.colour), 0.7f)));
            icon.rect(6, 16, 10, 19, solid(rgb(0x1E1E24)));
            icon.rect(16, 16, 20, 19, solid(rgb(0x1E1E24)));
            break;
        }
        const std::string info = std::string(shape.folder) + "/0" + std::to_string(shape.id) + ".img/info/";
        set.image("Character.nx", info + "icon", icon, {0, 26});
        set.image("Character.nx", info + "iconRaw", icon, {0, 26});
    }
}

}  // namespace inventory_windows_helpers
}  // namespace

void add_inventory_windows(DemoArchiveSet& set) {
    using namespace inventory_windows_helpers;
    add_item_window(set);
    add_equip_window(set);
    add_equipment_icons(set);
    add_count_digits(set);
    add_scroll_bar(set);
}

}  // namespace pq::demo
