// The chat bar (UI.nx StatusBar2.img/mainBar chat pictures, StatusBar2.img/chat,
// UIWindow2.img/socialChat/BtImoticon, UIWindow.img/Megaphone, the log's
// scroll bar Basic.img/VScr11). The bar draws at the bottom-left of the
// screen from its position P (512, screen height): the origins below place
// every picture relative to P, the log itself lying from x 0 to 502.
//
// The input box (chatSpace2, drawn open and closed) lies where a click types:
// in the closed bar's click-to-type area (P.x - 435 to P.x - 40, P.y - 58 to
// P.y - 35) and in the open bar's input field (from (P.x - 435, P.y - 59)
// to (P.x - 40, P.y - 39)), one pixel wider on the left for the caret of an
// empty field and one row deeper for the descenders, and only as far right
// as typed text goes (the field takes text narrower than 345 pixels); the
// bar's buttons stand right of it.

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace chat_bar_helpers {

Canvas chat_panel(int width, int height, Rgba fill, Rgba edge) {
    Canvas c(width, height);
    c.rounded_rect(0, 0, static_cast<float>(width), static_cast<float>(height), 4, solid(fill));
    c.rect(0, 0, static_cast<float>(width), 1, solid(edge));
    return c;
}

void chat_button(DemoArchiveSet& set, const std::string& path, int width, int height, const char* label, Rgba base,
                 Vec2 origin) {
    ButtonLook look;
    look.width = width;
    look.height = height;
    look.label = label;
    look.base = base;
    look.text_cell = 1.0f;
    add_button(set, "UI.nx", path, look, origin);
}

}  // namespace chat_bar_helpers
}  // namespace

void add_chat_bar(DemoArchiveSet& set) {
    using namespace chat_bar_helpers;
    const std::string bar = "StatusBar2.img/mainBar/";
    set.image("UI.nx", bar + "chatSpace", chat_panel(502, 30, rgb(0x1E2636), rgb(0x8090B0)), {512, 62});
    set.image("UI.nx", bar + "chatEnter", chat_panel(502, 30, rgb(0x25304A), rgb(0xC8B48C)), {512, 62});
    Canvas input(350, 23, rgb(0x505870));
    input.rect(1, 1, 349, 22, solid(rgb(0x101520)));
    set.image("UI.nx", bar + "chatSpace2", input, {437, 59});
    set.image("UI.nx", bar + "chatCover", chat_panel(502, 3, rgb(0xC8B48C), rgb(0xC8B48C)), {512, 65});

    chat_button(set, bar + "chatOpen", 16, 16, "+", rgb(0x3F6FB5), {60, 58});
    chat_button(set, bar + "chatClose", 16, 16, "-", rgb(0x3F6FB5), {60, 58});
    chat_button(set, bar + "scrollUp", 11, 14, "^", rgb(0x4F7F5F), {86, 58});
    chat_button(set, bar + "scrollDown", 11, 14, "v", rgb(0x4F7F5F), {73, 58});
    chat_button(set, bar + "chatTarget/base", 40, 16, "", rgb(0x303848), {480, 58});
    chat_button(set, "UIWindow2.img/socialChat/BtImoticon", 16, 16, ":)", rgb(0xB58F3F), {0, 0});

    // One colour per send target, so the label shows the target at a glance.
    struct Label {
        const char* name;
        uint32_t colour;
    };
    const Label labels[] = {
        {"all", 0xE8E8E8},   {"friend", 0xFF8000},     {"guild", 0x40C040}, {"association", 0x00FF80},
        {"party", 0x88CFFA}, {"expedition", 0xB080FF}, {"world", 0x00C0C0},
    };
    for (const Label& label : labels) {
        Canvas c(36, 12);
        c.rounded_rect(0, 0, 36, 12, 3, solid(rgb(label.colour)));
        set.image("UI.nx", bar + "chatTarget/" + label.name, c, {478, 56});
    }

    set.image("UI.nx", "StatusBar2.img/chat/tapBarOver", chat_panel(502, 4, rgb(0x8090B0), rgb(0xC8D0E0)), {-64, 0});

    const uint32_t megaphone[] = {0x3050FF, 0xFF80C0, 0x00C000, 0xFFFF00};
    for (int i = 0; i < 4; ++i) {
        Canvas c(12, 10);
        c.rounded_rect(0, 0, 12, 10, 2, solid(rgb(megaphone[i])));
        set.image("UI.nx", "UIWindow.img/Megaphone/" + std::to_string(i), c, {0, 0});
    }

    // The log's scroll bar: arrows, track and thumb, 11 pixels wide.
    const std::string scroll = "Basic.img/VScr11/";
    const Canvas arrow = chat_panel(11, 11, rgb(0x6070A0), rgb(0xA0B0D0));
    const Canvas thumb = chat_panel(11, 16, rgb(0xA0B0D0), rgb(0xE0E8F0));
    for (const char* name : {"prev0", "prev1", "next0", "next1"})
        set.image("UI.nx", scroll + "enabled/" + name, arrow, {0, 0});
    for (const char* name : {"thumb0", "thumb1"})
        set.image("UI.nx", scroll + "enabled/" + name, thumb, {0, 0});
    for (const char* name : {"prev", "next"})
        set.image("UI.nx", scroll + "disabled/" + name, arrow, {0, 0});
    set.image("UI.nx", scroll + "enabled/base", chat_panel(11, 1, rgb(0x202838), rgb(0x202838)), {0, 0});
    set.image("UI.nx", scroll + "disabled/base", chat_panel(11, 1, rgb(0x202838), rgb(0x202838)), {0, 0});
}

}  // namespace pq::demo
