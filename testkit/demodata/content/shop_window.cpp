// The NPC shop window (UI.nx UIWindow2.img/Shop2) and the demo's shopkeeper
// (Npc.nx 1002001.img: a three-frame stand and a five-frame say, the longer
// of which the shop shows; its name in String.nx). The window is 508 x 505:
// the NPC's box at the top left and the player's in the middle, the gold
// strip at the top right, the buy list from x 8 and the sell list from x 284,
// nine rows each from y 124, 42 pixels apart, with the category tabs above
// each list at y 100. Every part has a plain colour of its own.

#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace shop_window_helpers {

constexpr int kWidth = 508;
constexpr int kHeight = 505;
constexpr const char* kShopkeeper = "1002001.img";

TextStyle shop_label(float cell, Rgba colour) {
    TextStyle style;
    style.cell = cell;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(colour);
    return style;
}

Canvas plain(int width, int height, uint32_t colour) {
    Canvas c(width, height);
    c.rect(0, 0, static_cast<float>(width), static_cast<float>(height), solid(rgb(colour)));
    return c;
}

// A tab of the given width with a label.
Canvas tab(int width, const char* label, bool lit) {
    Canvas c(width, 19);
    c.rect(0, 0, static_cast<float>(width), 19, solid(rgb(lit ? 0xF0E060 : 0x807040)));
    const TextStyle style = shop_label(1.0f, rgb(0x202020));
    BlockFont::draw(c, (static_cast<float>(width) - BlockFont::measure(label, style)) / 2, 6, label, style);
    return c;
}

void add_window(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/Shop2/";

    Canvas back = plain(kWidth, kHeight, 0x3A4A6A);
    BlockFont::draw(back, 10, 6, "SHOP", shop_label(1.2f, rgb(0xFFFFFF)));
    set.image("UI.nx", base + "backgrnd", back, {0, 0});

    // The two lists.
    Canvas lists(kWidth, kHeight);
    lists.rect(8, 120, 275, 500, solid(rgb(0xD8D0B0)));
    lists.rect(284, 120, 500, 500, solid(rgb(0xB0C8D8)));
    set.image("UI.nx", base + "backgrnd2", lists, {0, 0});

    // The NPC's and the player's boxes.
    Canvas boxes(kWidth, kHeight);
    boxes.rect(10, 24, 110, 96, solid(rgb(0x6A9A5A)));
    boxes.rect(290, 24, 390, 96, solid(rgb(0x9A6A5A)));
    set.image("UI.nx", base + "backgrnd3", boxes, {0, 0});

    // The gold strip, round the player's gold that the window writes
    // right-aligned at (490, 42).
    Canvas strip(kWidth, kHeight);
    strip.rect(400, 44, 496, 63, solid(rgb(0xF4E7C8)));
    set.image("UI.nx", base + "backgrnd4", strip, {0, 0});

    Canvas select(210, 34);
    select.rect(0, 0, 210, 34, solid(rgb(0xE0A030, 0.6f)));
    set.image("UI.nx", base + "select", select, {0, 0});
    Canvas select2(160, 34);
    select2.rect(0, 0, 160, 34, solid(rgb(0x30A0E0, 0.6f)));
    set.image("UI.nx", base + "select2", select2, {0, 0});

    Canvas coin(12, 12);
    coin.circle(6, 6, 5.5f, solid(rgb(0xE0B030)));
    set.image("UI.nx", base + "gold", coin, {0, 0});

    // The right-click box at (400, 68): 0 ticked, 1 empty.
    Canvas on(12, 12);
    on.rect(0, 0, 12, 12, solid(rgb(0xFFFFFF)));
    on.rect(3, 3, 9, 9, solid(rgb(0x20A020)));
    set.image("UI.nx", base + "checkBox/0", on, {-400, -68});
    set.image("UI.nx", base + "checkBox/1", plain(12, 12, 0xFFFFFF), {-400, -68});

    set.image("UI.nx", base + "TabBuy/disabled/0", tab(48, "ALL", false), {-10, -100});
    set.image("UI.nx", base + "TabBuy/enabled/0", tab(48, "ALL", true), {-10, -100});
    const char* sell_labels[] = {"EQ", "USE", "ETC", "SET", "CSH"};
    for (int t = 0; t < 5; ++t) {
        const Vec2 origin{static_cast<float>(-(284 + 40 * t)), -100};
        set.image("UI.nx", base + "TabSell/disabled/" + std::to_string(t), tab(38, sell_labels[t], false), origin);
        set.image("UI.nx", base + "TabSell/enabled/" + std::to_string(t), tab(38, sell_labels[t], true), origin);
    }

    add_button(set, "UI.nx", base + "BtBuy", {60, 20, "BUY", rgb(0x3F8F3F), 1.4f}, {-195, -64});
    add_button(set, "UI.nx", base + "BtSell", {60, 20, "SELL", rgb(0x3F6FB5), 1.4f}, {-420, -64});
    add_button(set, "UI.nx", base + "BtExit", {18, 14, "X", rgb(0xB0443A), 1.1f}, {-484, -3});
}

// A grocer in a blue apron; lift raises the waving hand.
Canvas shopkeeper(float lift) {
    Canvas c(40, 68);
    c.rounded_rect(9, 26, 31, 64, 5, solid(rgb(0x2F5FAF)));
    c.rect(12, 62, 18, 67, solid(rgb(0x3A2418)));
    c.rect(22, 62, 28, 67, solid(rgb(0x3A2418)));
    c.circle(20, 18, 9, solid(rgb(0xF1C9A0)));
    c.circle(17, 18, 1.2f, solid(rgb(0x201008)));
    c.circle(23, 18, 1.2f, solid(rgb(0x201008)));
    c.rect(12, 36, 28, 56, solid(rgb(0xF0F0F0)));
    c.capsule({30, 32}, {37, 24 - lift}, 2.2f, solid(rgb(0xF1C9A0)));
    return c;
}

void add_shopkeeper(DemoArchiveSet& set) {
    const std::string img = kShopkeeper;
    for (int frame = 0; frame < 3; ++frame)
        set.frame("Npc.nx", img + "/stand", frame, shopkeeper(0), {20, 68}, 600);
    for (int frame = 0; frame < 5; ++frame)
        set.frame("Npc.nx", img + "/say", frame, shopkeeper(static_cast<float>(frame) * 2.0f), {20, 68}, 150);
    set.node("Npc.nx", img + "/info/shop") = 1;
    set.node("String.nx", "Npc.img/1002001/name") = "Corbin";
    set.node("String.nx", "Npc.img/1002001/func") = "Grocer";
}

}  // namespace shop_window_helpers
}  // namespace

void add_shop_window(DemoArchiveSet& set) {
    using namespace shop_window_helpers;
    add_window(set);
    add_shopkeeper(set);
}

}  // namespace pq::demo
