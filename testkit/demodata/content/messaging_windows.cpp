// The messaging windows: the whisper window (UI.nx UIWindow2.img/MemoInGame:
// its frame, the send panel and its two buttons; the separator line under
// the message comes from the ranking window's art), the report window
// (UIWindow2.img/QuillReport: the panel, the reason rows off, hovered and
// chosen, Send and Cancel), the avatar megaphone composer
// (UIWindow.img/AvatarMegaphone) and the banner's five skins, each a short
// animation in a colour of its own, with the name plate (Map.nx
// MapHelper.img/AvatarMegaphone); and the avatar megaphone item 5390002
// (Item.nx and String.nx).

#include <cmath>
#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace messaging_windows_helpers {

void title(Canvas& canvas, float y, const char* text, Rgba colour) {
    TextStyle style;
    style.cell = 1.4f;
    style.paint = solid(colour);
    BlockFont::draw(canvas, std::round((static_cast<float>(canvas.width()) - BlockFont::measure(text, style)) / 2), y,
                    text, style);
}

void add_whisper_window(DemoArchiveSet& set) {
    Canvas frame = parchment_panel(268, 244, 0, rgb(0x5A6E8C));
    frame.rect(6, 22, 262, 24, solid(rgb(0x9FB4D0)));
    title(frame, 6, "WHISPER", rgb(0x2C3E5A));
    set.image("UI.nx", "UIWindow2.img/MemoInGame/backgrnd", frame, {0, 0});

    // The recipient's box and the message's box, which holds the
    // conversation too: each reaches two pixels past the area where the
    // window gives a click to its field (73 to 255 by 85 to 102, and 12 to
    // 257 by 136 to 194), so a click anywhere on a box types into it.
    Canvas send(268, 244);
    send.rounded_rect(71, 83, 258, 105, 3, solid(rgb(0xFFFFFF, 0.9f)));
    send.rounded_rect(10, 134, 260, 197, 3, solid(rgb(0xFFFFFF, 0.9f)));
    set.image("UI.nx", "UIWindow2.img/MemoInGame/Send/backgrnd", send, {0, 0});
    Canvas label(268, 244);
    TextStyle small;
    small.cell = 1.2f;
    small.paint = solid(rgb(0x2C3E5A));
    BlockFont::draw(label, 14, 88, "TO", small);
    BlockFont::draw(label, 14, 116, "MESSAGE", small);
    set.image("UI.nx", "UIWindow2.img/MemoInGame/Send/backgrnd2", label, {0, 0});

    ButtonLook ok;
    ok.label = "SEND";
    ok.width = 56;
    add_button(set, "UI.nx", "UIWindow2.img/MemoInGame/Send/BtOK", ok, {-130, -210});
    ButtonLook cancel;
    cancel.label = "CLOSE";
    cancel.width = 56;
    cancel.base = rgb(0x8C6A5A);
    add_button(set, "UI.nx", "UIWindow2.img/MemoInGame/Send/BtCancle", cancel, {-194, -210});
}

void add_report_window(DemoArchiveSet& set) {
    Canvas panel = parchment_panel(300, 308, 0, rgb(0x6B4A3A));
    panel.rounded_rect(0, 0, 300, 22, 4, solid(rgb(0x6B4A3A)));
    panel.rounded_rect(12, 184, 288, 242, 3, solid(rgb(0xFFFFFF, 0.9f)));
    set.image("UI.nx", "UIWindow2.img/QuillReport/backgrnd", panel, {0, 0});

    const struct {
        const char* name;
        Rgba fill;
    } rows[] = {{"off", rgb(0xEFE6D6)}, {"hover", rgb(0xF6E7B8)}, {"on", rgb(0xE9C46A)}};
    for (const auto& row : rows) {
        Canvas c(276, 24);
        c.rounded_rect(0, 0, 276, 24, 4, solid(row.fill));
        c.circle(14, 12, 5, solid(rgb(0x6B4A3A)));
        set.image("UI.nx", std::string("UIWindow2.img/QuillReport/row/") + row.name, c, {0, 0});
    }
    ButtonLook send;
    send.label = "SEND";
    send.width = 96;
    add_button(set, "UI.nx", "UIWindow2.img/QuillReport/BtSend", send);
    ButtonLook cancel;
    cancel.label = "CANCEL";
    cancel.width = 96;
    cancel.base = rgb(0x8C6A5A);
    add_button(set, "UI.nx", "UIWindow2.img/QuillReport/BtCancel", cancel);
}

// The composer writes its four lines into fields from (14, 70 + 22 i) to
// (182, 88 + 22 i) and lays a translucent white box on exactly those
// bounds; the text starts at the bounds' top-left, its descenders and the
// caret (12 pixels long from 8 below the top, one pixel left of the text)
// reach one pixel past them. The white line boxes here lie under the
// window's and take in that pixel, each in a frame of its own.
void add_megaphone_composer(DemoArchiveSet& set) {
    Canvas panel = parchment_panel(196, 190, 0, rgb(0xB5487A));
    panel.rounded_rect(0, 0, 196, 24, 4, solid(rgb(0xB5487A)));
    for (int i = 0; i < 4; ++i) {
        const auto top = static_cast<float>(70 + 22 * i);
        panel.rect(12, top - 1, 184, top + 21, solid(rgb(0x9A5A78)));
        panel.rect(13, top, 183, top + 20, solid(rgb(0xFFFFFF)));
    }
    set.image("UI.nx", "UIWindow.img/AvatarMegaphone/backgrnd", panel, {0, 0});
    ButtonLook ok;
    ok.label = "OK";
    ok.width = 44;
    add_button(set, "UI.nx", "UIWindow.img/AvatarMegaphone/BtOk", ok);
    ButtonLook cancel;
    cancel.label = "NO";
    cancel.width = 44;
    cancel.base = rgb(0x8C6A5A);
    add_button(set, "UI.nx", "UIWindow.img/AvatarMegaphone/BtCancel", cancel);
}

// A skin: the banner's card in one colour, with a light in its corner that
// pulses over three frames.
void add_skin(DemoArchiveSet& set, const char* name, uint32_t colour) {
    for (int frame = 0; frame < 3; ++frame) {
        Canvas c(225, 120);
        c.rounded_rect(0, 0, 225, 120, 10, solid(rgb(colour)));
        c.rounded_rect(84, 8, 218, 112, 6, solid(rgb(0xFFFFFF, 0.85f)));
        c.circle(12, 108, 3.0f + 1.5f * static_cast<float>(frame), solid(rgb(0xFFFFFF, 0.6f)));
        set.frame("Map.nx", std::string("MapHelper.img/AvatarMegaphone/") + name, frame, c, {0, 0}, 200);
    }
}

void add_banner(DemoArchiveSet& set) {
    add_skin(set, "Burning", 0xE0562B);
    add_skin(set, "Bright", 0xF2D335);
    add_skin(set, "Heart", 0xE84C9A);
    add_skin(set, "Tiger1", 0x2E9E5B);
    add_skin(set, "Tiger2", 0x3A6FD8);
    Canvas plate(156, 20);
    plate.rounded_rect(0, 0, 156, 20, 8, solid(rgb(0x3A2A4A)));
    set.image("Map.nx", "MapHelper.img/AvatarMegaphone/name/1", plate, {0, 0});
}

Canvas megaphone_icon() {
    Canvas c(26, 26);
    c.polygon({{4, 10}, {12, 10}, {22, 3}, {22, 23}, {12, 16}, {4, 16}}, solid(rgb(0xE84C9A)));
    c.circle(9, 20, 3, solid(rgb(0x3A2A4A)));
    return c;
}

void add_megaphone_item(DemoArchiveSet& set) {
    const std::string info = "Cash/0539.img/05390002/info";
    const NxBitmapRef picture = set.picture("Item.nx", megaphone_icon());
    set.image("Item.nx", info + "/icon", picture, {0, 26});
    set.image("Item.nx", info + "/iconRaw", picture, {0, 26});
    set.node("Item.nx", info + "/slotMax") = 1;
    set.node("String.nx", "Cash.img/5390002/name") = "Heart Avatar Megaphone";
    set.node("String.nx", "Cash.img/5390002/desc") = "Shout four lines to the world with your own look beside them.";
}

}  // namespace messaging_windows_helpers
}  // namespace

void add_messaging_windows(DemoArchiveSet& set) {
    using namespace messaging_windows_helpers;
    add_whisper_window(set);
    add_report_window(set);
    add_megaphone_composer(set);
    add_banner(set);
    add_megaphone_item(set);
}

}  // namespace pq::demo
