// The NPC talk window (UI.nx UIWindow2.img/UtilDlgEx) and the demo map's
// name (String.nx Map.img/heartland/100000000/mapName), which the talk
// window's map codes show. The window is 524 pixels wide: a plum
// top strip t (20 high), a parchment fill c (4 high, stretched to the text)
// with a darker panel on the left behind the NPC, a bottom s (100 high) that
// holds the buttons, and the NPC's blue name bar. The thirteen buttons each
// have a colour of their own; the answer buttons are 44 x 20 (they stand at
// x 389, 454 and 471), the close button 52 x 20 at x 9. No part uses the
// gold of the quest marks.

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
namespace npc_talk_helpers {

constexpr int kWidth = 524;
constexpr int kTopHeight = 20;
constexpr int kFillHeight = 4;
constexpr int kBottomHeight = 100;
constexpr int kBarWidth = 112;
constexpr int kBarHeight = 18;
// The NPC's panel on the left of the fill.
constexpr float kPanelLeft = 16;
constexpr float kPanelRight = 150;

constexpr uint32_t kFrame = 0x5A1E5A;
constexpr uint32_t kParchment = 0xEFE6D0;
constexpr uint32_t kPanel = 0xD3C3A0;
constexpr uint32_t kNameBar = 0x2A4F7A;

Canvas top_strip() {
    Canvas c(kWidth, kTopHeight);
    c.rect(0, 0, kWidth, kTopHeight, solid(rgb(kFrame)));
    c.rect(6, 6, kWidth - 6, kTopHeight, solid(rgb(kParchment)));
    c.rect(kPanelLeft, 12, kPanelRight, kTopHeight, solid(rgb(kPanel)));
    return c;
}

Canvas fill() {
    Canvas c(kWidth, kFillHeight);
    c.rect(0, 0, kWidth, kFillHeight, solid(rgb(kFrame)));
    c.rect(6, 0, kWidth - 6, kFillHeight, solid(rgb(kParchment)));
    c.rect(kPanelLeft, 0, kPanelRight, kFillHeight, solid(rgb(kPanel)));
    return c;
}

Canvas bottom() {
    Canvas c(kWidth, kBottomHeight);
    c.rect(0, 0, kWidth, kBottomHeight, solid(rgb(kFrame)));
    c.rect(6, 0, kWidth - 6, kBottomHeight - 6, solid(rgb(kParchment)));
    c.rect(kPanelLeft, 0, kPanelRight, 14, solid(rgb(kPanel)));
    // The rule above the buttons.
    c.rect(6, 22, kWidth - 6, 23, solid(rgb(0xA08C6A)));
    return c;
}

Canvas name_bar() {
    Canvas c(kBarWidth, kBarHeight);
    c.rounded_rect(0, 0, kBarWidth, kBarHeight, 4, solid(rgb(kNameBar)));
    return c;
}

struct TalkButton {
    const char* node;
    const char* label;
    uint32_t colour;
};

constexpr TalkButton kButtons[] = {
    {"BtClose", "CLOSE", 0xB0443A}, {"BtNext", "NEXT", 0x3F8F3F},   {"BtNo", "NO", 0x8F3F6F},
    {"BtOK", "OK", 0x3F6FB5},       {"BtPrev", "PREV", 0x6F8F2F},   {"BtQNo", "QNO", 0x7A5C3A},
    {"BtQYes", "QYES", 0x3A7A7A},   {"BtYes", "YES", 0x2F9F8F},     {"BtQStart", "QGO", 0x9F6F2F},
    {"BtQAfter", "LATER", 0x5F4F9F}, {"BtQCYes", "DONE", 0x4F7F9F}, {"BtQCNo", "NOT", 0x9F4F4F},
    {"BtQGiveup", "QUIT", 0x6F6F6F},
};

void add_window(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/UtilDlgEx/";
    set.image("UI.nx", base + "t", top_strip(), {0, 0});
    set.image("UI.nx", base + "c", fill(), {0, 0});
    set.image("UI.nx", base + "s", bottom(), {0, 0});
    set.image("UI.nx", base + "bar", name_bar(), {0, 0});
    for (const TalkButton& button : kButtons) {
        const std::string node = button.node;
        const int width = node == "BtClose" ? 52 : 44;
        add_button(set, "UI.nx", base + node, {width, 20, button.label, rgb(button.colour), 1.2f});
    }
}

}  // namespace npc_talk_helpers
}  // namespace

void add_npc_talk(DemoArchiveSet& set) {
    using namespace npc_talk_helpers;
    add_window(set);
    set.node("String.nx", "Map.img/heartland/100000000/mapName") = "Heathfell Meadow";
}

}  // namespace pq::demo
