// The trade room (UI.nx UIWindow2.img/TradingRoom) and the stone upgrade
// window (UIWindow2.img/QuillUpgrade), with the upgrade stone 2040001 (its
// Item.nx info and icon, its name in String.nx).
//
// The trade room is 492 x 336, laid out round the places the window draws
// at: the partner's half on the left and the player's on the right (figures
// standing at (59, 115) and (223, 115) over dark name plates, the 3 x 3
// offer grids from (14, 150) and (148, 150) in 38-pixel cells, the gold
// boxes right under them round the figures drawn at y 257, the dark strips
// under the "Confirmed" marks at y 277), the chat column from x 276 at the
// top right, where the window writes its lines from (280, 5) up to 200
// pixels wide, the dark chat entry box round the typed text (from x 281 at
// y 273, growing to the left once it reaches x 357) with SEND beside it,
// and the Trade, Cancel and Report buttons in a row of their own at the
// bottom. The upgrade window is 300 x 234: the item and stone rows on the
// left, the target stepper at the right of y 132, the status line at y 168
// and the action buttons along the bottom.

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace demo_trade_upgrade_helpers {

constexpr int kTradeWidth = 492;
constexpr int kTradeHeight = 336;
constexpr int kUpgradeWidth = 300;
constexpr int kUpgradeHeight = 234;

// A box with a one-pixel frame: the fill covers (x0, y0)-(x1, y1), the frame
// lies round it.
void framed_box(Canvas& canvas, float x0, float y0, float x1, float y1, Rgba fill, Rgba frame) {
    canvas.rect(x0 - 1, y0 - 1, x1 + 1, y1 + 1, solid(frame));
    canvas.rect(x0, y0, x1, y1, solid(fill));
}

void add_trade_room(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/TradingRoom/";
    const Rgba dark = rgb(0x1C2333);

    Canvas back(kTradeWidth, kTradeHeight);
    back.rect(0, 0, kTradeWidth, kTradeHeight, solid(rgb(0x4E5A6E)));
    // The title band stops short of the chat column, whose lines start in
    // the drag strip.
    back.rect(0, 0, 274, 20, solid(rgb(0x7A8CA8)));
    TextStyle title;
    title.cell = 1.2f;
    title.paint = solid(rgb(0x1E2636));
    BlockFont::draw(back, 10, 6, "TRADE", title);
    set.image("UI.nx", base + "backgrnd", back, {0, 0});

    // The two halves: the stage, the name plate and the offer grid of each
    // side (white names on the plates).
    Canvas sides(kTradeWidth, kTradeHeight);
    sides.rect(8, 24, 136, 280, solid(rgb(0xD8CDB4)));
    sides.rect(142, 24, 272, 280, solid(rgb(0xE6DCC4)));
    sides.rounded_rect(12, 120, 132, 138, 3, solid(rgb(0x2E3A4A)));
    sides.rounded_rect(146, 120, 268, 138, 3, solid(rgb(0x2E3A4A)));
    for (int side = 0; side < 2; ++side) {
        const int left = side == 0 ? 14 : 148;
        for (int cell = 0; cell < 9; ++cell) {
            const int x = left + 38 * (cell % 3);
            const int y = 150 + 38 * (cell / 3);
            sides.rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + 36),
                       static_cast<float>(y + 36), solid(rgb(0xF6F1E4)));
        }
    }
    // Dark strips under the green "Confirmed" marks.
    sides.rounded_rect(10, 282, 76, 299, 3, solid(dark));
    sides.rounded_rect(144, 282, 207, 299, 3, solid(dark));
    set.image("UI.nx", base + "backgrnd2", sides, {0, 0});

    // The chat column, the gold boxes and the chat entry box.
    Canvas chat(kTradeWidth, kTradeHeight);
    chat.rect(276, 3, 486, 262, solid(rgb(0xF2EEE2)));
    framed_box(chat, 45, 264, 132, 278, rgb(0xFFFFFF), rgb(0x2E3A4A));
    framed_box(chat, 179, 264, 268, 278, rgb(0xFFFFFF), rgb(0x2E3A4A));
    framed_box(chat, 212, 278, 365, 297, dark, rgb(0x8FA3C0));
    set.image("UI.nx", base + "backgrnd3", chat, {0, 0});

    struct TradeButton {
        const char* node;
        const char* label;
        uint32_t colour;
        int x;
        int y;
        int width;
        int height;
    };
    const TradeButton trade_buttons[] = {
        {"BtTrade", "TRADE", 0x3F8F3F, 150, 306, 70, 20},   {"BtReset", "CANCEL", 0xB0443A, 230, 306, 70, 20},
        {"BtEnter", "SEND", 0x2F8F7F, 370, 278, 56, 19},    {"BtClame", "REPORT", 0x6A3A6A, 416, 306, 70, 20},
        {"BtCoin", "GOLD", 0xB89A20, 148, 263, 28, 16},
    };
    for (const TradeButton& b : trade_buttons)
        add_button(set, "UI.nx", base + b.node, {b.width, b.height, b.label, rgb(b.colour), 1.1f},
                   {static_cast<float>(-b.x), static_cast<float>(-b.y)});
}

void add_upgrade_window(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/QuillUpgrade/";

    Canvas back(kUpgradeWidth, kUpgradeHeight);
    back.rect(0, 0, kUpgradeWidth, kUpgradeHeight, solid(rgb(0x3C4658)));
    back.rect(0, 0, kUpgradeWidth, 22, solid(rgb(0x8A7AB0)));
    back.rect(8, 28, 292, 124, solid(rgb(0xE8E2D2)));
    back.rect(14, 40, 50, 76, solid(rgb(0xFFFFFF)));
    back.rect(14, 90, 50, 126, solid(rgb(0xFFFFFF)));
    back.rect(8, 128, 292, 158, solid(rgb(0xDCD4C0)));
    back.rect(8, 162, 292, 188, solid(rgb(0x2A3040)));
    set.image("UI.nx", base + "backgrnd", back, {0, 0});

    // The window places these buttons itself: their art has no offset.
    add_button(set, "UI.nx", base + "BtDown", {20, 20, "-", rgb(0x5A6A8A), 1.4f});
    add_button(set, "UI.nx", base + "BtUp", {20, 20, "+", rgb(0x5A6A8A), 1.4f});
    add_button(set, "UI.nx", base + "BtOnce", {130, 24, "ONE STONE", rgb(0x3F7FA0), 1.1f});
    add_button(set, "UI.nx", base + "BtStop", {134, 24, "STOP", rgb(0xB0443A), 1.1f});
    for (int n = 1; n <= 10; ++n)
        add_button(set, "UI.nx", base + "BtUntil/" + std::to_string(n),
                   {134, 24, "UNTIL +" + std::to_string(n), rgb(0x3F8F3F), 1.1f});
}

// A grey whetstone with a violet glint.
void add_stone_item(DemoArchiveSet& set) {
    const std::string info = "Consume/0204.img/02040001/info";
    Canvas icon(26, 26);
    icon.rounded_rect(3, 8, 23, 22, 5, solid(rgb(0x8C9098)));
    icon.rounded_rect(5, 10, 21, 14, 2, solid(rgb(0xB4B8C0)));
    icon.circle(17, 12, 2.2f, solid(rgb(0xB58CE8)));
    const NxBitmapRef picture = set.picture("Item.nx", icon);
    set.image("Item.nx", info + "/icon", picture, {0, 26});
    set.image("Item.nx", info + "/iconRaw", picture, {0, 26});
    set.node("Item.nx", info + "/price") = 100;
    set.node("Item.nx", info + "/slotMax") = 100;
    set.node("String.nx", "Consume.img/2040001/name") = "Upgrade Stone";
    set.node("String.nx", "Consume.img/2040001/desc") = "Raises a worn item by one step when it takes.";
}

}  // namespace demo_trade_upgrade_helpers
}  // namespace

void add_demo_trade_upgrade(DemoArchiveSet& set) {
    using namespace demo_trade_upgrade_helpers;
    add_trade_room(set);
    add_upgrade_window(set);
    add_stone_item(set);
}

}  // namespace pq::demo
