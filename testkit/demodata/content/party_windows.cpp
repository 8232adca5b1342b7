// The party windows' pictures, each part in its own plain colour: the party
// window (UI.nx UIWindow2.img/QuillParty: frame pieces, member and empty row
// backgrounds, the leader mark, the weapon icons under "weapon" and the
// invite, create, leave and kick buttons), the invite list
// (UserList/PopupInvite), the member menu (UserList/Main/Party/SideMenu),
// the range popup (UserList/PopupSettings) and the party search window
// (UIWindow.img/PartySearch). The HP fill is the party panel's
// (party_hud.cpp), the close button the shared BtClose3 (account_forms.cpp).
// Buttons that a window places at its own (0, 0) carry their place in their
// origin.

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {

// A panel of one colour with a one-pixel border.
Canvas framed(int width, int height, Rgba body, Rgba border) {
    Canvas canvas(width, height, body);
    canvas.rect(0, 0, width, 1, solid(border));
    canvas.rect(0, height - 1, width, height, solid(border));
    canvas.rect(0, 0, 1, height, solid(border));
    canvas.rect(width - 1, 0, width, height, solid(border));
    return canvas;
}

// A button whose top-left corner lands at (x, y) of a window that places it
// at its own (0, 0).
void placed_button(DemoArchiveSet& set, const std::string& path, const ButtonLook& look, int x, int y) {
    add_button(set, "UI.nx", path, look, {static_cast<float>(-x), static_cast<float>(-y)});
}

void add_party_window(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/QuillParty/";
    const Rgba border = rgb(0x2E4A7A);
    Canvas top = framed(236, 46, rgb(0xDCE6F5), border);
    top.rect(1, 1, 235, 20, solid(rgb(0x4F78B8)));
    set.image("UI.nx", base + "top", top, {0, 0});
    Canvas middle(236, 1, rgb(0xDCE6F5));
    middle.set(0, 0, border);
    middle.set(235, 0, border);
    set.image("UI.nx", base + "mid", middle, {0, 0});
    Canvas bottom = framed(236, 72, rgb(0xDCE6F5), border);
    bottom.rect(1, 0, 235, 1, solid(rgb(0xDCE6F5)));
    // The name field's box: the field lies at (17, 9) to (148, 28) of this
    // piece, and the box reaches two pixels past it, so that the caret and
    // the descenders stay inside while a click on any corner still lands on
    // the field.
    bottom.rect(15, 7, 151, 31, solid(rgb(0xFFFFFF)));
    set.image("UI.nx", base + "bottom", bottom, {0, 0});
    set.image("UI.nx", base + "row", framed(212, 40, rgb(0xF7F0D2), rgb(0xB89A4A)), {0, 0});
    set.image("UI.nx", base + "rowEmpty", framed(212, 40, rgb(0xC8CDD4), rgb(0x9AA2AC)), {0, 0});
    set.image("UI.nx", base + "leader", Canvas(10, 10, rgb(0xF2C230)), {0, 0});
    set.image("UI.nx", base + "weapon/none", Canvas(24, 24, rgb(0x8C8C8C)), {0, 0});
    set.image("UI.nx", base + "weapon/sword", Canvas(24, 24, rgb(0x3A8FD8)), {0, 0});
    set.image("UI.nx", base + "weapon/bow", Canvas(24, 24, rgb(0x3FAE4A)), {0, 0});
    set.image("UI.nx", base + "weapon/staff", Canvas(24, 24, rgb(0x9B4FD0)), {0, 0});
    add_button(set, "UI.nx", base + "BtInvite", {66, 20, "INVITE", rgb(0x2F8F6F), 1.2f});
    add_button(set, "UI.nx", base + "BtCreate", {100, 22, "CREATE", rgb(0x3F6FB5), 1.2f});
    add_button(set, "UI.nx", base + "BtLeave", {100, 22, "LEAVE", rgb(0xB5473F), 1.2f});
    add_button(set, "UI.nx", base + "BtKick", {40, 18, "KICK", rgb(0xC0602A), 1});
}

void add_invite_list(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/UserList/PopupInvite/";
    set.image("UI.nx", base + "backgrnd", framed(264, 382, rgb(0xE4EEDC), rgb(0x4A6A3A)), {0, 0});
    set.image("UI.nx", base + "backgrnd2", Canvas(264, 22, rgb(0x5E8A48)), {0, 0});
    set.image("UI.nx", base + "backgrnd3", Canvas(1, 1, rgb(0x5E8A48)), {0, 0});
    set.image("UI.nx", base + "title", Canvas(1, 1, rgb(0x5E8A48)), {0, 0});
    Canvas table(264, 382);
    table.rect(11, 128, 244, 148, solid(rgb(0xB9D3A8)));
    table.rect(11, 150, 202, 372, solid(rgb(0xF8FBF4)));
    set.image("UI.nx", base + "table", table, {0, 0});
    Canvas field(264, 382);
    // The name field (18, 86) to (200, 102) and two pixels round it.
    field.rect(16, 84, 203, 105, solid(rgb(0xFFFFFF)));
    set.image("UI.nx", base + "invite", field, {0, 0});
    add_button(set, "UI.nx", base + "BtInvite", {38, 18, "+", rgb(0x2F8F6F), 1});
    placed_button(set, base + "BtInviteName", {40, 20, "OK", rgb(0x2F8F6F), 1}, 206, 84);
    placed_button(set, base + "BtName", {74, 18, "NAME", rgb(0x6E9A58), 1}, 13, 129);
    placed_button(set, base + "BtJob", {74, 18, "JOB", rgb(0x6E9A58), 1}, 89, 129);
    placed_button(set, base + "BtLevel", {36, 18, "LV", rgb(0x6E9A58), 1}, 165, 129);
}

void add_member_menu(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/UserList/Main/Party/SideMenu/";
    set.image("UI.nx", base + "top", framed(88, 22, rgb(0x3A3F58), rgb(0x8A90B0)), {0, 0});
    set.image("UI.nx", base + "center", Canvas(88, 14, rgb(0x3A3F58)), {0, 0});
    set.image("UI.nx", base + "bottom", framed(88, 22, rgb(0x3A3F58), rgb(0x8A90B0)), {0, 0});
    const char* entries[][2] = {{"BtWhisper", "WHISPER"}, {"BtFriend", "FRIEND"},  {"BtChat", "CHAT"},
                                {"BtMessage", "MESSAGE"}, {"BtFollow", "FOLLOW"},  {"BtMaster", "LEADER"},
                                {"BtKickOut", "KICK"}};
    for (const auto& [node, label] : entries)
        add_button(set, "UI.nx", base + node, {80, 14, label, rgb(0x50577A), 1});
}

void add_search_popup(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/UserList/PopupSettings/";
    Canvas back = framed(260, 103, rgb(0x40465E), rgb(0x9AA0C0));
    // The level fields (30, 38) to (110, 54) and (145, 38) to (230, 54),
    // each with two pixels of white round it inside a rim only a shade
    // darker than the white, so that the scaled picture keeps the white's
    // edge where it was drawn.
    const float boxes[][2] = {{28, 113}, {143, 233}};
    for (const auto& [left, right] : boxes) {
        back.rect(left - 1, 35, right + 1, 58, solid(rgb(0xE4E4E4)));
        back.rect(left, 36, right, 57, solid(rgb(0xFFFFFF)));
    }
    set.image("UI.nx", base + "backgrnd", back, {0, 0});
    set.image("UI.nx", base + "titleMake", Canvas(260, 22, rgb(0x6A5ACD)), {0, 0});
    set.image("UI.nx", base + "titleSettings", Canvas(260, 22, rgb(0x5A8ACD)), {0, 0});
    placed_button(set, base + "BtSave", {50, 18, "SAVE", rgb(0x2F8F6F), 1}, 140, 78);
    placed_button(set, base + "BtCancel", {50, 18, "CANCEL", rgb(0xB5473F), 1}, 198, 78);
}

void add_party_search(DemoArchiveSet& set) {
    const std::string base = "UIWindow.img/PartySearch/";
    Canvas back = framed(280, 260, rgb(0x2C3A4E), rgb(0x7A9AC0));
    back.rect(1, 1, 279, 20, solid(rgb(0x46638C)));
    set.image("UI.nx", base + "backgrnd", back, {0, 0});
    placed_button(set, base + "BtStart", {56, 20, "START", rgb(0x2F8F6F), 1}, 12, 228);
    placed_button(set, base + "BtStop", {56, 20, "STOP", rgb(0xB5473F), 1}, 12, 228);
    placed_button(set, base + "BtPause", {56, 20, "PAUSE", rgb(0xC0902A), 1}, 74, 228);
    placed_button(set, base + "BtReg", {64, 20, "REGISTER", rgb(0x3F6FB5), 1}, 136, 228);
    placed_button(set, base + "BtCancel", {56, 20, "CANCEL", rgb(0x7A4A8A), 1}, 208, 228);
}

}  // namespace

void add_party_windows(DemoArchiveSet& set) {
    add_party_window(set);
    add_invite_list(set);
    add_member_menu(set);
    add_search_popup(set);
    add_party_search(set);
}

}  // namespace pq::demo
