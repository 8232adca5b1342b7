// The buddy windows of UI.nx. UIWindow2.img/UserList/Main holds the friends
// window (backgrnd 220 x 330, backgrnd2 with the dark title band under the
// white "Friends (k/n)" line, the title art and the add and remove buttons,
// placed by their origins) and the buddy side menu (SideMenu: top, center and
// bottom pieces 88 wide and nine 80 x 14 entries); UserList/Friend the seven
// row backgrounds (200 x 24, the first one the highlight), the online and
// offline icons, the separator and the strip under the last row;
// UserList/Nickname the 252 x 162 nickname window; UserList/AddFriend the
// 260 x 247 add window with its check box. UIWindow.img/UserList/Friend holds
// the 264 x 382 group window (GroupMod) and its NeedMessage popup.

#include <array>
#include <cmath>
#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {

const Rgba kBorder = rgb(0x5A7A3A);
const Rgba kInk = rgb(0x3A2A16);

void label(Canvas& canvas, float x, float y, const char* text, float cell, Rgba colour) {
    TextStyle style;
    style.cell = cell;
    style.paint = solid(colour);
    BlockFont::draw(canvas, x, y, text, style);
}

// A white field box with a thin border, where the client draws a text.
void field_box(Canvas& canvas, int x0, int y0, int x1, int y1) {
    canvas.rect(x0 - 1, y0 - 1, x1 + 1, y1 + 1, solid(rgb(0x9A8466)));
    canvas.rect(x0, y0, x1, y1, solid(rgb(0xFFFDF6)));
}

void add_friends_window(DemoArchiveSet& set) {
    const std::string main = "UIWindow2.img/UserList/Main/";
    constexpr int kWidth = 220;
    Canvas panel = parchment_panel(kWidth, 330, 0, kBorder);
    label(panel, 10, 7, "BUDDIES", 1.4f, kInk);
    set.image("UI.nx", main + "backgrnd", panel, {0, 0});

    // The dark band behind the white title line, and the list's paper.
    Canvas inner(kWidth - 12, 270, {0, 0, 0, 0});
    inner.rounded_rect(0, 0, kWidth - 12, 26, 4, solid(rgb(0x4F6B34)));
    inner.rect(0, 58, kWidth - 12, 270, solid(rgb(0xF4EBD6)));
    set.image("UI.nx", main + "backgrnd2", inner, {-6, -54});

    Canvas title(60, 10, {0, 0, 0, 0});
    label(title, 0, 0, "FRIENDS", 1.2f, rgb(0x4F6B34));
    set.image("UI.nx", main + "Friend/title", title, {-150, -34});

    add_button(set, "UI.nx", main + "Friend/BtAddFriend", {60, 18, "ADD", rgb(0x3F8F3A), 1.2f}, {-20, -88});
    add_button(set, "UI.nx", main + "Friend/BtAddGroup", {60, 18, "REMOVE", rgb(0xB0443A), 1.2f}, {-120, -88});

    const std::string rows = "UIWindow2.img/UserList/Friend/";
    for (int i = 0; i < 7; ++i) {
        // Row 0 doubles as the highlight: a warm gold; the others alternate.
        const Rgba fill = i == 0 ? rgb(0xF2D98A) : (i % 2 == 1 ? rgb(0xFBF6EA) : rgb(0xEFE6D2));
        Canvas row(200, 24, fill);
        set.image("UI.nx", rows + "friend" + std::to_string(i), row, {0, 0});
    }
    Canvas online(12, 12, {0, 0, 0, 0});
    online.rounded_rect(1, 1, 11, 11, 5, solid(rgb(0x3FAF3A)));
    set.image("UI.nx", rows + "icon0", online, {0, 0});
    Canvas offline(12, 12, {0, 0, 0, 0});
    offline.rounded_rect(1, 1, 11, 11, 5, solid(rgb(0x9A9A9A)));
    set.image("UI.nx", rows + "icon1", offline, {0, 0});
    set.image("UI.nx", rows + "line", Canvas(200, 1, rgb(0xC9B48B)), {0, 0});
    Canvas strip(kWidth, 30, {0, 0, 0, 0});
    strip.rect(10, 0, kWidth - 10, 4, solid(rgb(0x4F6B34)));
    set.image("UI.nx", rows + "buttonbg", strip, {0, 0});
}

void add_side_menu(DemoArchiveSet& set) {
    const std::string menu = "UIWindow2.img/UserList/Main/Friend/SideMenu/";
    const Rgba body = rgb(0x2E3A4E, 0.94f);
    Canvas top(88, 22, {0, 0, 0, 0});
    top.rounded_rect(0, 0, 88, 30, 6, solid(body));
    label(top, 8, 7, "BUDDY", 1.1f, rgb(0xFFFFFF));
    set.image("UI.nx", menu + "top", top, {0, 0});
    set.image("UI.nx", menu + "center", Canvas(88, 14, body), {0, 0});
    Canvas bottom(88, 22, {0, 0, 0, 0});
    bottom.rounded_rect(0, -8, 88, 22, 6, solid(body));
    set.image("UI.nx", menu + "bottom", bottom, {0, 0});

    const std::array<std::pair<const char*, const char*>, 9> entries = {{{"BtMemo", "MEMO"},
                                                                          {"BtConvert", "GROUP"},
                                                                          {"BtDelete", "DELETE"},
                                                                          {"BtWhisper", "WHISPER"},
                                                                          {"BtChat", "CHAT"},
                                                                          {"BtMessage", "MESSAGE"},
                                                                          {"BtParty", "PARTY"},
                                                                          {"BtBlock", "BLOCK"},
                                                                          {"BtUnBlock", "UNBLOCK"}}};
    for (const auto& [node, text] : entries) {
        ButtonLook look{80, 14, text, rgb(0x2E3A4E)};
        look.text_cell = 1.0f;
        add_button(set, "UI.nx", menu + node, look);
    }
}

void add_nickname_window(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/UserList/Nickname/";
    Canvas panel = parchment_panel(252, 162, 0, kBorder);
    label(panel, 10, 6, "NICKNAME AND MEMO", 1.2f, kInk);
    set.image("UI.nx", base + "backgrnd", panel, {0, 0});
    // The window gives a click from x 20 to 230 to the nickname between rows
    // 20 and 53 and to the memo between rows 54 and 89, more than the
    // fields' bounds; the boxes fill those areas (a pixel wider each side,
    // for the caret left of the text), below the close button, with their
    // borders between them.
    Canvas fields(252, 162, {0, 0, 0, 0});
    field_box(fields, 18, 23, 233, 52);
    field_box(fields, 18, 54, 233, 90);
    set.image("UI.nx", base + "backgrnd2", fields, {0, 0});
    add_button(set, "UI.nx", base + "BtClose", {16, 16, "X", rgb(0xB0443A), 1.3f}, {-230, -6});
    add_button(set, "UI.nx", base + "BtOK", {50, 18, "OK", rgb(0x3F8F3A), 1.3f}, {-100, -130});
}

void add_add_window(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/UserList/AddFriend/";
    Canvas panel = parchment_panel(260, 247, 0, kBorder);
    label(panel, 10, 7, "ADD A FRIEND", 1.4f, kInk);
    label(panel, 22, 40, "GROUP", 1.0f, kInk);
    // The fields' bounds start at y 72, 96 and 122 and their text runs from 8
    // to 19 pixels below that; a click in the band from x 22 to 234 goes to
    // the field whose text line lies nearest (to y 98, up to 123, then on),
    // so each box stands round its field's text inside its own part of the
    // band, 1 pixel wider than the band on each side.
    for (const auto& [top, bottom] : {std::pair{75, 97}, std::pair{100, 122}, std::pair{125, 147}})
        field_box(panel, 21, top, 236, bottom);
    set.image("UI.nx", base + "backgrnd", panel, {0, 0});
    // Under the group line, whose click area runs from y 56 to 72.
    Canvas bar(218, 19, rgb(0xE4D7B8));
    set.image("UI.nx", base + "bar", bar, {-16, -54});
    Canvas box(10, 10, rgb(0x6B5A3E));
    box.rect(1, 1, 9, 9, solid(rgb(0xFFFFFF)));
    set.image("UI.nx", base + "CheckBox/box", box, {0, 0});
    set.image("UI.nx", base + "CheckBox/check", Canvas(4, 4, rgb(0x3F8F3A)), {0, 0});
    add_button(set, "UI.nx", base + "BtOK", {56, 18, "OK", rgb(0x3F8F3A), 1.3f}, {-64, -212});
    add_button(set, "UI.nx", base + "BtCancel", {56, 18, "CANCEL", rgb(0xB0443A), 1.2f}, {-140, -212});
}

void add_group_window(DemoArchiveSet& set) {
    const std::string base = "UIWindow.img/UserList/Friend/";
    Canvas panel = parchment_panel(264, 382, 0, kBorder);
    label(panel, 10, 8, "MOVE TO GROUP", 1.4f, kInk);
    label(panel, 18, 46, "GROUP NAME", 1.0f, kInk);
    // The field's bounds run from (18, 60) to (240, 76), lower than its caret
    // and descenders reach; the white reaches as low as a click on its bottom
    // corners (2 pixels in) still lands, row 78, and a pixel left for the
    // caret. A pale row under it, then the border: the white's edge stays
    // sharp when the UI is scaled, so the box looks as low as it takes clicks.
    field_box(panel, 17, 60, 241, 80);
    panel.rect(17, 79, 241, 80, solid(rgb(0xE6E2D8)));
    panel.rect(14, 104, 250, 292, solid(rgb(0xF4EBD6)));
    set.image("UI.nx", base + "GroupMod/backgrnd", panel, {0, 0});
    add_button(set, "UI.nx", base + "GroupMod/BtOk", {56, 18, "OK", rgb(0x3F8F3A), 1.3f});
    add_button(set, "UI.nx", base + "GroupMod/BtCancel", {56, 18, "CANCEL", rgb(0xB0443A), 1.2f});

    Canvas popup = parchment_panel(200, 70, 0, rgb(0xB0443A));
    label(popup, 14, 14, "PLEASE ENTER", 1.3f, kInk);
    label(popup, 14, 36, "A GROUP NAME.", 1.3f, kInk);
    set.image("UI.nx", base + "Popup/NeedMessage", popup, {-32, -150});
}

}  // namespace

void add_buddy_windows(DemoArchiveSet& set) {
    add_friends_window(set);
    add_side_menu(set);
    add_nickname_window(set);
    add_add_window(set);
    add_group_window(set);
}

}  // namespace pq::demo
