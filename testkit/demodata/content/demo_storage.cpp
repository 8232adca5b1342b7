// The NPC storage window (UI.nx UIWindow2.img/Trunk), the mark over selected
// inventory cells (UIWindow.img/Item/New/inventory) and the demo's storage
// keeper (Npc.nx 1002002.img, Hollis, with his name in String.nx).
//
// The wide window is 772 x 345: the keeper's box at the top left, the tabs
// above the storage grid (4 x 6 cells of 36 from (11, 102)), the player's
// box and the player grid (16 x 6 cells from (186, 100)) on the right, the
// stored gold at the bottom left and the player's at the bottom right. The
// narrow background (backgrnd..backgrnd3) is the storage side alone, 186
// wide. Every part has a plain colour of its own.

#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace demo_storage_helpers {

constexpr int kWideWidth = 772;
constexpr int kNarrowWidth = 186;
constexpr int kHeight = 345;
constexpr int kCell = 36;
constexpr const char* kKeeper = "1002002.img";

TextStyle storage_label(float cell, Rgba colour) {
    TextStyle style;
    style.cell = cell;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(colour);
    return style;
}

// The frame with its title strip.
Canvas frame(int width) {
    Canvas c(width, kHeight);
    c.rect(0, 0, static_cast<float>(width), kHeight, solid(rgb(0x5A4632)));
    c.rect(0, 0, static_cast<float>(width), 22, solid(rgb(0x3E2E20)));
    BlockFont::draw(c, 10, 6, "STORAGE", storage_label(1.2f, rgb(0xFFFFFF)));
    return c;
}

// The cells of a grid.
void cells(Canvas& c, int x, int y, int columns, int rows, uint32_t colour) {
    c.rect(static_cast<float>(x - 2), static_cast<float>(y - 2), static_cast<float>(x + columns * kCell + 2),
           static_cast<float>(y + rows * kCell + 2), solid(rgb(0x2E2418)));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const auto left = static_cast<float>(x + column * kCell + 1);
            const auto top = static_cast<float>(y + row * kCell + 1);
            c.rect(left, top, left + kCell - 2, top + kCell - 2, solid(rgb(colour)));
        }
}

// The boxes and gold strips: the keeper's (and the player's in the wide one).
Canvas boxes(int width, bool wide) {
    Canvas c(width, kHeight);
    c.rect(10, 26, 100, 94, solid(rgb(0x6A9A5A)));
    c.rect(48, 318, 150, 334, solid(rgb(0xF4E7C8)));
    if (wide) {
        c.rect(190, 26, 260, 94, solid(rgb(0x9A6A5A)));
        c.rect(232, 316, 340, 334, solid(rgb(0xF4E7C8)));
    }
    return c;
}

void add_backgrounds(DemoArchiveSet& set, const std::string& base) {
    set.image("UI.nx", base + "FullBackgrnd", frame(kWideWidth), {0, 0});
    Canvas wide_grids(kWideWidth, kHeight);
    cells(wide_grids, 11, 102, 4, 6, 0xC9B48E);
    cells(wide_grids, 186, 100, 16, 6, 0xA8B8C8);
    set.image("UI.nx", base + "FullBackgrnd2", wide_grids, {0, 0});
    set.image("UI.nx", base + "FullBackgrnd3", boxes(kWideWidth, true), {0, 0});

    set.image("UI.nx", base + "backgrnd", frame(kNarrowWidth), {0, 0});
    Canvas narrow_grids(kNarrowWidth, kHeight);
    cells(narrow_grids, 11, 102, 4, 6, 0xC9B48E);
    set.image("UI.nx", base + "backgrnd2", narrow_grids, {0, 0});
    set.image("UI.nx", base + "backgrnd3", boxes(kNarrowWidth, false), {0, 0});
}

// A tab above the storage grid.
Canvas tab(const char* label, bool lit) {
    Canvas c(28, 19);
    c.rect(0, 0, 28, 19, solid(rgb(lit ? 0xF0E060 : 0x807040)));
    const TextStyle style = storage_label(0.9f, rgb(0x202020));
    BlockFont::draw(c, (28 - BlockFont::measure(label, style)) / 2, 6, label, style);
    return c;
}

void add_controls(DemoArchiveSet& set, const std::string& base) {
    // Equip, use, etc, setup, cash.
    const char* labels[] = {"EQ", "USE", "ETC", "SET", "CSH"};
    for (int t = 0; t < 5; ++t) {
        const Vec2 origin{static_cast<float>(-(11 + 29 * t)), -80};
        set.image("UI.nx", base + "Tab/disabled/" + std::to_string(t), tab(labels[t], false), origin);
        set.image("UI.nx", base + "Tab/enabled/" + std::to_string(t), tab(labels[t], true), origin);
    }
    add_button(set, "UI.nx", base + "BtGet", {56, 18, "GET", rgb(0x3F8F3F), 1.3f}, {-108, -34});
    add_button(set, "UI.nx", base + "BtSort", {56, 18, "SORT", rgb(0x707070), 1.3f}, {-108, -58});
    add_button(set, "UI.nx", base + "BtPut", {56, 18, "PUT", rgb(0x3F6FB5), 1.3f}, {-272, -34});
    add_button(set, "UI.nx", base + "BtOutCoin", {30, 16, "OUT", rgb(0xB08A2A), 1.0f}, {-152, -318});
    add_button(set, "UI.nx", base + "BtInCoin", {30, 16, "IN", rgb(0xB08A2A), 1.0f}, {-344, -317});
    add_button(set, "UI.nx", base + "BtExit", {18, 14, "X", rgb(0xB0443A), 1.1f}, {-(kWideWidth - 24), -4});
}

// The mark over a selected cell: a pulsing gold frame.
void add_selection_mark(DemoArchiveSet& set) {
    const std::string path = "UIWindow.img/Item/New/inventory";
    const float strengths[] = {0.55f, 0.8f, 0.55f};
    for (int f = 0; f < 3; ++f) {
        Canvas c(34, 34);
        c.rect(0, 0, 34, 34, solid(rgb(0xFFD040, strengths[f])));
        c.rect(3, 3, 31, 31, solid(rgb(0xFFF0B0, strengths[f] * 0.4f)));
        set.frame("UI.nx", path, f, c, {0, 0}, 120);
    }
}

// An old keeper in a green coat with a white beard; lift raises his lamp.
Canvas keeper(float lift) {
    Canvas c(40, 70);
    c.rounded_rect(9, 26, 31, 66, 5, solid(rgb(0x2F7A4A)));
    c.rect(12, 64, 18, 69, solid(rgb(0x3A2418)));
    c.rect(22, 64, 28, 69, solid(rgb(0x3A2418)));
    c.circle(20, 17, 9, solid(rgb(0xE8C098)));
    c.circle(17, 16, 1.2f, solid(rgb(0x201008)));
    c.circle(23, 16, 1.2f, solid(rgb(0x201008)));
    c.rounded_rect(13, 20, 27, 34, 5, solid(rgb(0xF4F4F4)));
    c.capsule({30, 34}, {36, 30 - lift}, 2.2f, solid(rgb(0xE8C098)));
    c.circle(36, 27 - lift, 3, solid(rgb(0xFFC830)));
    return c;
}

void add_keeper(DemoArchiveSet& set) {
    const std::string img = kKeeper;
    for (int f = 0; f < 3; ++f)
        set.frame("Npc.nx", img + "/stand", f, keeper(static_cast<float>(f)), {20, 70}, 500);
    set.node("Npc.nx", img + "/info/trunk") = 1;
    set.node("String.nx", "Npc.img/1002002/name") = "Hollis";
    set.node("String.nx", "Npc.img/1002002/func") = "Storage Keeper";
}

}  // namespace demo_storage_helpers
}  // namespace

void add_demo_storage(DemoArchiveSet& set) {
    using namespace demo_storage_helpers;
    const std::string base = "UIWindow2.img/Trunk/";
    add_backgrounds(set, base);
    add_controls(set, base);
    add_selection_mark(set);
    add_keeper(set);
}

}  // namespace pq::demo
