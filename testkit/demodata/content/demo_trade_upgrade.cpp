// The trade room (UI.nx UIWindow2.img/TradingRoom) and the stone upgrade
// window (UIWindow2.img/QuillUpgrade), with the upgrade stone 2040001 (its
// Item.nx info and icon, its name in String.nx).
//
// The trade room is 400 x 310: the partner's half on the left and the
// player's on the right (figures standing at (59, 115) and (223, 115), the
// 3 x 3 offer grids from (14, 150) and (148, 150) in 38-pixel cells, the
// gold lines at y 257), the chat column from x 280 at the top right, and
// the Trade and Cancel buttons at the bottom, the coin button beside the
// player's gold. The upgrade window is 300 x 234: the item and stone rows
// on the left, the target stepper at the right of y 132, the status line at
// y 168 and the action buttons along the bottom.

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace demo_trade_upgrade_helpers {

constexpr int kTradeWidth = 400;
constexpr int kTradeHeight = 310;
constexpr int kUpgradeWidth = 300;
constexpr int kUpgradeHeight = 234;

void add_trade_room(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/TradingRoom/";

    Canvas back(kTradeWidth, kTradeHeight);
    back.rect(0, 0, kTradeWidth, kTradeHeight, solid(rgb(0x4E5A6E)));
    back.rect(0, 0, kTradeWidth, 20, solid(rgb(0x7A8CA8)));
    set.image("UI.nx", base + "backgrnd", back, {0, 0});

    // The two halves: the stage and the offer grid of each side.
    Canvas sides(kTradeWidth, kTradeHeight);
    sides.rect(8, 24, 136, 272, solid(rgb(0xD8CDB4)));
    sides.rect(142, 24, 272, 272, solid(rgb(0xE6DCC4)));
    for (int side = 0; side < 2; ++side) {
        const int left = side == 0 ? 14 : 148;
        for (int cell = 0; cell < 9; ++cell) {
            const int x = left + 38 * (cell % 3);
            const int y = 150 + 38 * (cell / 3);
            sides.rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + 36),
                       static_cast<float>(y + 36), solid(rgb(0xF6F1E4)));
        }
    }
    set.image("UI.nx", base + "backgrnd2", sides, {0, 0});

    // The chat column and the gold lines.
    Canvas chat(kTradeWidth, kTradeHeight);
    chat.rect(278, 24, 394, 250, solid(rgb(0xF2EEE2)));
    chat.rect(44, 254, 130, 270, solid(rgb(0xFFFFFF)));
    chat.rect(178, 254, 270, 270, solid(rgb(0xFFFFFF)));
    set.image("UI.nx", base + "backgrnd3", chat, {0, 0});

    struct TradeButton {
        const char* node;
        const char* label;
        uint32_t colour;
        int x;
        int y;
        int width;
    };
    const TradeButton trade_buttons[] = {
        {"BtTrade", "TRADE", 0x3F8F3F, 120, 280, 70}, {"BtReset", "CANCEL", 0xB0443A, 210, 280, 70},
        {"BtEnter", "SEND", 0x2F8F7F, 330, 254, 60},  {"BtClame", "REPORT", 0x6A3A6A, 330, 280, 60},
        {"BtCoin", "GOLD", 0xB89A20, 148, 254, 28},
    };
    for (const TradeButton& b : trade_buttons)
        add_button(set, "UI.nx", base + b.node, {b.width, 20, b.label, rgb(b.colour), 1.1f},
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
