// The key configuration window (UI.nx UIWindow2.img/KeyConfig) and the frame
// of the status bar's quick slots (StatusBar.img/quickBar/slot). The window
// is 774 x 398 with the full keyboard and 624 x 398 with the laptop one
// (no keypad): one 32-pixel key cap per configurable key, lettered, at the
// key's slot; below y 274 the palette with its two rows of cells (y 303 and
// 337, 34 apart from x 5) under a light strip for the legend; the two
// layout tabs below the title strip and the buttons along the bottom. The 23 palette icons are 32 x 32, lettered.

#include <algorithm>
#include <string>
#include <utility>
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
namespace key_config_helpers {

const Rgba kFrame = rgb(0x2B3346);
const Rgba kEdge = rgb(0xC8B48C);
const Rgba kCap = rgb(0x3A4358);
const Rgba kCapEdge = rgb(0x6A7590);
const Rgba kLabel = rgb(0xF2E6C8);
const Rgba kWell = rgb(0x1B2130);

struct Key {
    int code;
    const char* label;
    int x;
    int y;
};

// Every slot of the full keyboard, with the key's name on its cap.
const std::vector<Key>& keys() {
    static const std::vector<Key> list = {
        {84, "ESC", 11, 52},   {59, "F1", 79, 52},    {60, "F2", 113, 52},   {61, "F3", 147, 52},
        {62, "F4", 181, 52},   {63, "F5", 223, 52},   {64, "F6", 257, 52},   {65, "F7", 291, 52},
        {66, "F8", 325, 52},   {67, "F9", 367, 52},   {68, "F10", 401, 52},  {69, "F11", 435, 52},
        {70, "F12", 469, 52},  {88, "SCR", 511, 52},  {41, "`", 11, 89},     {3, "1", 45, 89},
        {4, "2", 79, 89},      {5, "3", 113, 89},     {6, "4", 147, 89},     {7, "5", 181, 89},
        {8, "6", 215, 89},     {9, "7", 249, 89},     {10, "8", 283, 89},    {11, "9", 317, 89},
        {2, "0", 351, 89},     {12, "-", 385, 89},    {13, "=", 419, 89},    {82, "INS", 511, 89},
        {71, "HM", 545, 89},   {73, "PU", 579, 89},   {107, "/", 661, 89},   {106, "*", 695, 89},
        {105, "-", 729, 89},   {16, "Q", 61, 123},    {17, "W", 95, 123},    {18, "E", 129, 123},
        {19, "R", 163, 123},   {20, "T", 197, 123},   {21, "Y", 231, 123},   {22, "U", 265, 123},
        {23, "I", 299, 123},   {24, "O", 333, 123},   {25, "P", 367, 123},   {26, "[", 401, 123},
        {27, "]", 435, 123},   {43, "\\", 469, 123},  {83, "DEL", 511, 123}, {79, "END", 545, 123},
        {81, "PD", 579, 123},  {100, "7", 627, 123},  {101, "8", 661, 123},  {102, "9", 695, 123},
        {104, "+", 729, 139},  {30, "A", 78, 156},    {31, "S", 112, 156},   {32, "D", 146, 156},
        {33, "F", 180, 156},   {34, "G", 214, 156},   {35, "H", 248, 156},   {36, "J", 282, 156},
        {37, "K", 316, 156},   {38, "L", 350, 156},   {39, ";", 384, 156},   {40, "'", 418, 156},
        {97, "4", 627, 156},   {98, "5", 661, 156},   {99, "6", 695, 156},   {42, "SH", 36, 189},
        {44, "Z", 95, 189},    {45, "X", 129, 189},   {46, "C", 163, 189},   {47, "V", 197, 189},
        {48, "B", 231, 189},   {49, "N", 265, 189},   {50, "M", 299, 189},   {51, ",", 333, 189},
        {52, ".", 367, 189},   {86, "SH", 407, 189},  {94, "1", 627, 189},   {95, "2", 661, 189},
        {96, "3", 695, 189},   {29, "CTL", 19, 222},  {56, "ALT", 120, 222}, {57, "SPC", 231, 222},
        {87, "ALT", 362, 222}, {85, "CTL", 453, 222}, {93, "0", 644, 222},   {103, ".", 695, 222},
    };
    return list;
}

TextStyle label_style(float cell, Rgba colour = kLabel) {
    TextStyle style;
    style.cell = cell;
    style.paint = solid(colour);
    return style;
}

void key_cap(Canvas& c, const Key& key) {
    const auto x = static_cast<float>(key.x);
    const auto y = static_cast<float>(key.y);
    c.rounded_rect(x - 1, y - 1, x + 33, y + 33, 4, solid(kCapEdge));
    c.rounded_rect(x, y, x + 32, y + 32, 3, solid(kCap));
    const TextStyle style = label_style(1.0f);
    // Names with a character the block font lacks keep a bare cap.
    for (const char* p = key.label; *p != '\0'; ++p)
        if (!BlockFont::has_glyph(*p))
            return;
    BlockFont::draw(c, x + 3, y + 23, key.label, style);
}

Canvas keyboard_picture(int width, bool laptop) {
    Canvas c(width, 398);
    c.rounded_rect(0, 0, static_cast<float>(width), 398, 8, solid(kFrame));
    c.rounded_border(0, 0, static_cast<float>(width), 398, 8, 2, solid(kEdge));
    BlockFont::draw(c, 10, 6, "KEY CONFIG", label_style(1.2f));
    for (const Key& key : keys())
        if (!laptop || key.code < 93)
            key_cap(c, key);
    // The palette below the keyboard, under a light strip for the legend
    // (an eye and a dark line of text from x 150).
    c.rect(8, 258, static_cast<float>(width - 8), 259, solid(kEdge));
    c.rounded_rect(144, 262, static_cast<float>(std::min(width - 8, 560)), 282, 4, solid(rgb(0xE8E0CC)));
    for (int i = 0; i < 17; ++i)
        c.rounded_rect(static_cast<float>(5 + 34 * i), 303, static_cast<float>(5 + 34 * i + 34), 337, 3,
                       solid(kWell));
    for (int i = 0; i < 6; ++i)
        c.rounded_rect(static_cast<float>(5 + 34 * i), 337 + 1, static_cast<float>(5 + 34 * i + 34), 371, 3,
                       solid(kWell));
    return c;
}

struct PaletteIcon {
    int action;
    const char* label;
    uint32_t colour;
};

constexpr PaletteIcon PALETTE[] = {
    {0, "EQ", 0xC0504D},  {1, "IT", 0xE0A030},  {2, "ST", 0x4F81BD},  {3, "SK", 0x8064A2},
    {21, "CH", 0x4BACC6}, {19, "PT", 0x9BBB59}, {10, "CT", 0x7F7F7F}, {16, "CB", 0x5F8F6F},
    {9, "KY", 0xB07040},  {14, "MN", 0x3F6FB5}, {28, "OP", 0x6F6F9F}, {15, "QS", 0xA05070},
    {25, "CN", 0x2F8F8F}, {29, "SS", 0x8F8F2F}, {5, "WM", 0x4F9F4F},  {7, "MM", 0x5F7FAF},
    {8, "QT", 0xAF7F3F},  {52, "AT", 0xB03030}, {53, "JP", 0x30A0B0}, {50, "PK", 0xA0A030},
    {54, "NP", 0x50B050}, {100, "F1", 0xD08080}, {101, "F2", 0x80A0D0},
};

Canvas palette_icon(const PaletteIcon& icon) {
    Canvas c(32, 32);
    c.rounded_rect(1, 1, 31, 31, 5, solid(rgb(icon.colour)));
    c.rounded_border(1, 1, 31, 31, 5, 1.5f, solid(rgb(0xF4E7C8)));
    const TextStyle style = label_style(2.0f, rgb(0xFFFFFF));
    BlockFont::draw(c, (32 - BlockFont::measure(icon.label, style)) / 2, 9, icon.label, style);
    return c;
}

void add_tabs(DemoArchiveSet& set, const std::string& base) {
    const char* names[] = {"FULL", "LAPTOP"};
    for (int t = 0; t < 2; ++t) {
        for (const bool lit : {false, true}) {
            Canvas tab(60, 18);
            tab.rounded_rect(0, 0, 60, 18, 4, solid(lit ? rgb(0xF4E7C8) : rgb(0x8C7A5A)));
            const TextStyle style = label_style(1.0f, rgb(0x3A2A20));
            BlockFont::draw(tab, (60 - BlockFont::measure(names[t], style)) / 2, 6, names[t], style);
            set.image("UI.nx", base + "Tab/" + (lit ? "enabled/" : "disabled/") + std::to_string(t), tab,
                      {static_cast<float>(-(430 + 64 * t)), -26});
        }
    }
}

void add_eyes(DemoArchiveSet& set, const std::string& base) {
    for (const bool open : {true, false}) {
        Canvas eye(14, 10);
        eye.rounded_rect(0, 1, 14, 9, 4, solid(open ? rgb(0xF4F4F4) : rgb(0x6A6A6A)));
        if (open)
            eye.circle(7, 5, 2.5f, solid(rgb(0x2050C0)));
        else
            eye.rect(1, 4.5f, 13, 5.5f, solid(rgb(0x202020)));
        set.image("UI.nx", base + (open ? "eye/on" : "eye/off"), eye, {0, 0});
    }
}

}  // namespace key_config_helpers
}  // namespace

void add_key_config(DemoArchiveSet& set) {
    using namespace key_config_helpers;
    const std::string base = "UIWindow2.img/KeyConfig/";
    set.image("UI.nx", base + "backgrnd", keyboard_picture(774, false), {0, 0});
    set.image("UI.nx", base + "backgrndLaptop", keyboard_picture(624, true), {0, 0});
    add_tabs(set, base);
    add_eyes(set, base);

    struct Bt {
        const char* name;
        const char* label;
        int x;
        int width;
    };
    const Bt row[] = {
        {"BtDefault", "DEFAULT", 230, 64}, {"BtDelete", "CLEAR", 300, 64}, {"BtQuickSlot", "QUICK", 370, 64},
        {"BtOK", "OK", 630, 60},           {"BtCancel", "CANCEL", 696, 70},
    };
    for (const Bt& bt : row)
        add_button(set, "UI.nx", base + bt.name, {bt.width, 18, bt.label, rgb(0x3F6FB5), 1.1f},
                   {static_cast<float>(-bt.x), -376});

    for (const PaletteIcon& icon : PALETTE)
        set.image("UI.nx", base + "icon/" + std::to_string(icon.action), palette_icon(icon), {0, 32});

    Canvas slot(36, 36);
    slot.rounded_rect(0, 0, 36, 36, 4, solid(rgb(0x1B2130, 0.85f)));
    slot.rounded_border(0, 0, 36, 36, 4, 1.5f, solid(kEdge));
    set.image("UI.nx", "StatusBar.img/quickBar/slot", slot, {0, 0});
}

}  // namespace pq::demo
