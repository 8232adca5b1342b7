// The shop rooms' window (UI.nx UIWindow.img/PersonalShop/main), which the
// hired merchant's room and the personal shop share, and the rooms' scroll
// bar (Basic.img/VScr16). The window is 520 x 545: the title strip at the
// top; the owner's box at the top left (the employee or the owner stands at
// (52, 127), the name under it, the gold at (126, 130)) and the visitors'
// stage right of it (figures at x 266, 362 and 458 on y 124); the item list
// from (5, 180) with rows 42 pixels apart from y 184, its bar at x 198; the
// chat from (225, 275) with its bar at x 503 and the chat field at
// (229, 512); the buttons in two columns under the list and the send button
// right of the field. Every part has a plain colour of its own.

#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// File-local helpers in a namespace of their own: the library compiles in
// batches, where another file's helper of the same name would clash.
namespace {
namespace room_windows_helpers {

constexpr int kRoomWidth = 520;
constexpr int kRoomHeight = 545;

void add_room_window(DemoArchiveSet& set) {
    const std::string base = "UIWindow.img/PersonalShop/main/";

    Canvas back(kRoomWidth, kRoomHeight);
    back.rect(0, 0, kRoomWidth, kRoomHeight, solid(rgb(0x54486E)));
    back.rect(0, 0, kRoomWidth, 30, solid(rgb(0x7890A8)));
    set.image("UI.nx", base + "backgrnd", back, {0, 0});

    // The owner's box and the visitors' stage.
    Canvas stage(kRoomWidth, kRoomHeight);
    stage.rect(5, 34, 205, 170, solid(rgb(0xE8DCC0)));
    stage.rect(210, 34, 515, 170, solid(rgb(0x4A6A5A)));
    set.image("UI.nx", base + "backgrnd2", stage, {0, 0});

    // The item list, the chat and its field.
    Canvas lists(kRoomWidth, kRoomHeight);
    lists.rect(5, 180, 210, 400, solid(rgb(0xEDE4CC)));
    lists.rect(225, 275, 515, 510, solid(rgb(0xF4F0E0)));
    lists.rect(229, 512, 429, 538, solid(rgb(0xFFFFFF)));
    set.image("UI.nx", base + "backgrnd3", lists, {0, 0});

    Canvas select(160, 36);
    select.rect(0, 0, 160, 36, solid(rgb(0xF0A040, 0.55f)));
    set.image("UI.nx", base + "select", select, {0, 0});

    // The sold-out stamp over a row's icon.
    Canvas soldout(34, 14);
    soldout.rect(0, 0, 34, 14, solid(rgb(0xD02828)));
    TextStyle stamp;
    stamp.cell = 0.9f;
    stamp.round = true;
    stamp.pen = 0.55f;
    stamp.paint = solid(rgb(0xFFFFFF));
    BlockFont::draw(soldout, (34 - BlockFont::measure("SOLD", stamp)) / 2, 3, "SOLD", stamp);
    set.image("UI.nx", base + "soldout", soldout, {0, 0});

    struct RoomButton {
        const char* node;
        const char* label;
        uint32_t colour;
        int x;
        int y;
        int width;
    };
    const RoomButton room_buttons[] = {
        {"BtBuy", "BUY", 0x3F8F3F, 8, 408, 95},        {"BtStart", "START", 0x2F7FA0, 108, 408, 95},
        {"BtArrange", "ARRANGE", 0x8A6A2A, 8, 432, 95}, {"BtClose", "CLOSE", 0xA04040, 108, 432, 95},
        {"BtExit", "EXIT", 0xB0443A, 8, 456, 95},       {"BtCoin", "COIN", 0xB89A20, 108, 456, 95},
        {"BtItem", "ITEM", 0x5A7A3A, 8, 480, 95},       {"BtInfo", "INFO", 0x3A5A9A, 108, 480, 95},
        {"BtBan", "BAN", 0x6A3A6A, 8, 504, 95},         {"BtBlackList", "BLACKLIST", 0x404040, 108, 504, 95},
        {"BtEnter", "SEND", 0x2F8F7F, 435, 515, 70},
    };
    for (const RoomButton& b : room_buttons)
        add_button(set, "UI.nx", base + b.node, {b.width, 20, b.label, rgb(b.colour), 1.1f},
                   {static_cast<float>(-b.x), static_cast<float>(-b.y)});
}

// Arrows, track and thumb, 11 pixels wide, in the rooms' own colours.
void add_room_scroll_bar(DemoArchiveSet& set) {
    const std::string base = "Basic.img/VScr16/";
    for (const bool on : {true, false}) {
        const std::string state = on ? "enabled/" : "disabled/";
        for (const bool up : {true, false}) {
            Canvas button(11, 12);
            button.rounded_rect(0, 0, 11, 12, 2, solid(on ? rgb(0x6A7FA8) : rgb(0x5A5A5A)));
            button.polygon(up ? std::vector<Vec2>{{5.5f, 3}, {2, 8}, {9, 8}}
                              : std::vector<Vec2>{{5.5f, 9}, {2, 4}, {9, 4}},
                           solid(rgb(0xF0F0F0)));
            const std::string end = up ? "prev" : "next";
            if (on) {
                set.image("UI.nx", base + state + end + "0", button, {0, 0});
                set.image("UI.nx", base + state + end + "1", button, {0, 0});
            } else {
                set.image("UI.nx", base + state + end, button, {0, 0});
            }
        }
    }
    Canvas track(11, 1);
    track.rect(0, 0, 11, 1, solid(rgb(0x3A3A52)));
    set.image("UI.nx", base + "enabled/base", track, {0, 0});
    set.image("UI.nx", base + "disabled/base", track, {0, 0});
    Canvas thumb(11, 16);
    thumb.rounded_rect(1, 0, 10, 16, 3, solid(rgb(0xA8B8D8)));
    set.image("UI.nx", base + "enabled/thumb0", thumb, {0, 0});
    set.image("UI.nx", base + "enabled/thumb1", thumb, {0, 0});
}

}  // namespace room_windows_helpers
}  // namespace

void add_room_windows(DemoArchiveSet& set) {
    using namespace room_windows_helpers;
    add_room_window(set);
    add_room_scroll_bar(set);
}

}  // namespace pq::demo
