// The community windows of UI.nx, each part in its own plain colour.
// UIWindow2.img/UserList: the four tab buttons (Main/Tab), the Party tab
// (Main/Party: title band, create, invite, leave and settings buttons, the
// members and invitations sub-tabs, the online and offline marks and the
// invitation list under PartySearch), the list sheets (Sheet1 the friends'
// group header and rows, Sheet2 the member header and row, Sheet6 the block
// list's row), the Friend tab's other pieces (the filter tabs, the condition
// label, the separator "line", the group marks BtSheetIOpen and
// BtSheetIClose), the Boss tab (backgrnd3, its three panels, five BossList
// icons, two arrow pairs and the entry button) and the block list (base,
// add, delete and its two sub-tabs). The window's frame, backgrnd2 and the
// add buttons are the buddy window's (buddy_windows.cpp).
// UIWindow2.img/socialChatEnter and socialRank: ribbon, backgrounds (the
// two lower ones hold a "number" digit each), buttons and the digits.
// UIWindow2.img/socialChat: four backgrounds, the cover frame and twelve
// buttons (BtImoticon is the chat bar's). UIWindow2.img/farmChat: the panel
// and its six buttons.
// Windows that place art at their own (0, 0) get it placed by its origin.

#include <array>
#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace community_art {

const Rgba kInk = rgb(0x20242C);

void caption(Canvas& canvas, float x, float y, const char* text, float cell, Rgba colour) {
    TextStyle style;
    style.cell = cell;
    style.paint = solid(colour);
    BlockFont::draw(canvas, x, y, text, style);
}

// A panel of one colour with a one-pixel border.
Canvas bordered(int width, int height, Rgba body, Rgba border) {
    Canvas canvas(width, height, body);
    canvas.rect(0, 0, static_cast<float>(width), 1, solid(border));
    canvas.rect(0, static_cast<float>(height - 1), static_cast<float>(width), static_cast<float>(height), solid(border));
    canvas.rect(0, 0, 1, static_cast<float>(height), solid(border));
    canvas.rect(static_cast<float>(width - 1), 0, static_cast<float>(width), static_cast<float>(height), solid(border));
    return canvas;
}

// A picture whose top-left corner lands at (x, y) of a window that draws it
// at its own (0, 0).
void placed(DemoArchiveSet& set, const std::string& path, const Canvas& canvas, int x, int y) {
    set.image("UI.nx", path, canvas, {static_cast<float>(-x), static_cast<float>(-y)});
}

void placed_button(DemoArchiveSet& set, const std::string& path, const ButtonLook& look, int x, int y) {
    add_button(set, "UI.nx", path, look, {static_cast<float>(-x), static_cast<float>(-y)});
}

// A tab of two pictures: "disabled" while not chosen, "enabled" when chosen
// or hovered.
void tab_pair(DemoArchiveSet& set, const std::string& base, const std::string& child, const char* text, int x, int y,
              int width, Rgba chosen) {
    Canvas off = bordered(width, 18, rgb(0x7A8A9A), rgb(0x4A5A6A));
    caption(off, 6, 5, text, 1.0f, rgb(0xE8ECF0));
    placed(set, base + "disabled/" + child, off, x, y);
    Canvas on = bordered(width, 18, chosen, rgb(0x203040));
    caption(on, 6, 5, text, 1.0f, rgb(0xFFFFFF));
    placed(set, base + "enabled/" + child, on, x, y);
}

// Ten digit glyphs of the counters, drawn right-aligned by the windows.
void digits(DemoArchiveSet& set, const std::string& base, Rgba colour) {
    TextStyle style;
    style.cell = 2;
    style.paint = solid(colour);
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string text = std::to_string(digit);
        Canvas glyph(12, 14);
        BlockFont::draw(glyph, 1, 0, text, style);
        set.image("UI.nx", base + "number/" + text, glyph, {0, 0});
    }
}

void add_tabs_and_sheets(DemoArchiveSet& set) {
    const std::string list = "UIWindow2.img/UserList/";
    const std::array<const char*, 4> names = {"FRIEND", "PARTY", "BOSS", "BLOCK"};
    for (int i = 0; i < 4; ++i)
        tab_pair(set, list + "Main/Tab/", std::to_string(i), names[static_cast<size_t>(i)], 12 + 62 * i, 26, 60,
                 rgb(0x3F8FD8));

    set.image("UI.nx", list + "Sheet1/0", bordered(235, 18, rgb(0x2E6B4F), rgb(0x1E4B37)), {0, 0});
    set.image("UI.nx", list + "Sheet1/1", Canvas(235, 20, rgb(0xFFF4D6)), {0, 0});
    set.image("UI.nx", list + "Sheet1/2", Canvas(235, 20, rgb(0xF2E2B8)), {0, 0});
    set.image("UI.nx", list + "Sheet1/3", Canvas(235, 2, rgb(0x2E6B4F)), {0, 0});
    set.image("UI.nx", list + "Sheet2/0", bordered(235, 18, rgb(0x4F4FA8), rgb(0x2F2F78)), {0, 0});
    set.image("UI.nx", list + "Sheet2/4", bordered(235, 18, rgb(0xE8E8FF), rgb(0xB8B8D8)), {0, 0});
    set.image("UI.nx", list + "Sheet6/0", bordered(228, 18, rgb(0xD0D0D0), rgb(0x909090)), {0, 0});
    add_button(set, "UI.nx", list + "BtSheetIOpen", {12, 12, "-", rgb(0x6FAF4F), 1.0f});
    add_button(set, "UI.nx", list + "BtSheetIClose", {12, 12, "+", rgb(0xAF6F4F), 1.0f});
    // The separator under the filter tabs, stretched by the window around
    // its middle.
    set.image("UI.nx", list + "line", Canvas(230, 1, rgb(0x2E6B4F)), {115, 0});
}

void add_friend_pieces(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/UserList/Main/Friend/";
    Canvas condition(44, 12);
    caption(condition, 0, 2, "SHOW", 1.2f, rgb(0x2E6B4F));
    placed(set, base + "CbCondition/text", condition, 14, 58);
    placed_button(set, base + "TapShowAll", {50, 16, "ALL", rgb(0x4F8F6F), 1.0f}, 62, 56);
    placed_button(set, base + "TapShowOnline", {50, 16, "ONLINE", rgb(0x4F8F6F), 1.0f}, 114, 56);
    placed_button(set, base + "BtPlusFriend", {16, 16, "+", rgb(0x4F8F6F), 1.0f}, 230, 56);
}

void add_party_tab(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/UserList/Main/Party/";
    Canvas title = bordered(248, 20, rgb(0x8E3FB5), rgb(0x5E1F85));
    caption(title, 8, 6, "PARTY", 1.2f, rgb(0xFFFFFF));
    placed(set, base + "title", title, 14, 56);
    tab_pair(set, base + "Tab/", "0", "MEMBERS", 14, 84, 70, rgb(0x8E3FB5));
    tab_pair(set, base + "Tab/", "1", "INVITES", 88, 84, 70, rgb(0x8E3FB5));
    placed_button(set, base + "BtPartyMake", {60, 20, "CREATE", rgb(0x3F6FB5), 1.0f}, 12, 292);
    placed_button(set, base + "BtPartyInvite", {60, 20, "INVITE", rgb(0x2F8F6F), 1.0f}, 76, 292);
    placed_button(set, base + "BtPartyOut", {60, 20, "LEAVE", rgb(0xB5473F), 1.0f}, 140, 292);
    placed_button(set, base + "BtPartySettings", {60, 20, "SETUP", rgb(0x7A6A3A), 1.0f}, 204, 292);

    Canvas on(8, 8);
    on.circle(4, 4, 3.5f, solid(rgb(0x3FAF3A)));
    set.image("UI.nx", base + "userOn", on, {0, 0});
    Canvas off(8, 8);
    off.circle(4, 4, 3.5f, solid(rgb(0x9A9A9A)));
    set.image("UI.nx", base + "userOff", off, {0, 0});

    const std::string search = base + "PartySearch/";
    Canvas name = bordered(120, 18, rgb(0xC05A2A), rgb(0x803A1A));
    caption(name, 6, 5, "INVITED BY", 1.0f, rgb(0xFFFFFF));
    placed(set, search + "partyName", name, 11, 130);
    Canvas request = bordered(70, 18, rgb(0xC05A2A), rgb(0x803A1A));
    caption(request, 6, 5, "ANSWER", 1.0f, rgb(0xFFFFFF));
    placed(set, search + "request", request, 132, 130);
    Canvas table(276, 390);
    table.rect(11, 150, 202, 172, solid(rgb(0xF0F8E8)));
    placed(set, search + "table", table, 0, 0);
    set.image("UI.nx", search + "PartyInfo/0", Canvas(191, 18, rgb(0xD8E8C8)), {0, 0});
    set.image("UI.nx", search + "PartyInfo/1", Canvas(191, 17, rgb(0xFFFBEA)), {0, 0});
    set.image("UI.nx", search + "PartyInfo/2", Canvas(191, 17, rgb(0xF2ECD2)), {0, 0});
    set.image("UI.nx", search + "PartyInfo/3", Canvas(191, 9, rgb(0xD8E8C8)), {0, 0});
    Canvas leader(8, 8);
    leader.polygon({{4, 0}, {8, 8}, {0, 8}}, solid(rgb(0xF2C230)));
    set.image("UI.nx", search + "PartyInfo/leader", leader, {0, 0});
    add_button(set, "UI.nx", search + "BtRequest", {37, 17, "OK", rgb(0x2F8F6F), 1.0f});
    placed_button(set, search + "BtPartyLevel", {90, 20, "LEVEL RANGE", rgb(0x6A5ACD), 1.0f}, 12, 340);
}

void add_boss_tab(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/UserList/Main/Boss/";
    Canvas back = bordered(276, 390, rgb(0x5A1E1E), rgb(0x2A0E0E));
    caption(back, 10, 8, "BOSSES", 1.4f, rgb(0xF2D0A0));
    set.image("UI.nx", base + "backgrnd3", back, {0, 0});
    placed(set, base + "base", bordered(252, 70, rgb(0xA8322E), rgb(0x681210)), 12, 56);
    placed(set, base + "base3", bordered(252, 110, rgb(0x7A2A26), rgb(0x4A0A08)), 12, 134);
    placed(set, base + "base2", bordered(252, 50, rgb(0x8A3A2E), rgb(0x5A1A10)), 12, 252);
    for (int i = 0; i < 5; ++i) {
        const std::string icon = base + "BossList/" + std::to_string(i) + "/icon/";
        const int x = 20 + 48 * i;
        Canvas dim = bordered(40, 40, rgb(0x6A5A3A), rgb(0x3A2A1A));
        dim.circle(20, 20, 12, solid(rgb(0x9A8A6A)));
        placed(set, icon + "disabled/0", dim, x, 70);
        Canvas lit = bordered(40, 40, rgb(0xE0B040), rgb(0x806010));
        lit.circle(20, 20, 12, solid(rgb(0xFFE080)));
        placed(set, icon + "normal/0", lit, x, 70);
    }
    placed_button(set, base + "BtArrow/Left", {18, 24, "<", rgb(0xB05030), 1.2f}, 16, 176);
    placed_button(set, base + "BtArrow/Right", {18, 24, ">", rgb(0xB05030), 1.2f}, 242, 176);
    placed_button(set, base + "BtArrow2/Left", {18, 24, "<", rgb(0x905030), 1.2f}, 16, 266);
    placed_button(set, base + "BtArrow2/Right", {18, 24, ">", rgb(0x905030), 1.2f}, 242, 266);
    placed_button(set, base + "BtEntry", {80, 22, "ENTER", rgb(0xC0602A), 1.2f}, 98, 320);
}

void add_block_list(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/UserList/Main/BlackList/";
    Canvas panel = bordered(248, 80, rgb(0x303030), rgb(0x101010));
    caption(panel, 8, 8, "BLOCKED", 1.2f, rgb(0xE0E0E0));
    set.image("UI.nx", base + "base", panel, {0, 0});
    placed_button(set, base + "TapShowIndividual", {70, 16, "PLAYERS", rgb(0x505050), 1.0f}, 24, 96);
    placed_button(set, base + "TapShowGuild", {70, 16, "GUILDS", rgb(0x505050), 1.0f}, 98, 96);
    placed_button(set, base + "BtAdd", {60, 20, "ADD", rgb(0x3F8F3A), 1.0f}, 24, 292);
    placed_button(set, base + "BtDelete", {60, 20, "DELETE", rgb(0xB0443A), 1.0f}, 90, 292);
}

// The entry window and the rank tab share their make: a ribbon, a frame, a
// title, and two cards each holding a counter digit.
struct ShellLook {
    int width;
    int height;
    Rgba body;
    Rgba card;
    const char* title;
    int first_card_x;
    int second_card_x;
    int card_width;
};

void add_shell(DemoArchiveSet& set, const std::string& base, const ShellLook& look) {
    // The ribbon stands out above the frame.
    set.image("UI.nx", base + "ribbon", bordered(look.width - 40, 22, rgb(0xE05A8A), rgb(0x902A5A)), {-20, 14});
    set.image("UI.nx", base + "backgrnd", bordered(look.width, look.height, look.body, kInk), {0, 0});
    placed(set, base + "backgrnd2", bordered(look.width - 12, look.height - 30, rgb(0xF4EEE0), kInk), 6, 24);
    Canvas title(look.width - 40, 12);
    caption(title, 0, 2, look.title, 1.2f, rgb(0xFFFFFF));
    placed(set, base + "backgrnd3", title, 8, 6);
    placed(set, base + "backgrnd4", bordered(look.card_width, 150, look.card, kInk), look.first_card_x, 30);
    placed(set, base + "backgrnd5", bordered(look.card_width, 150, look.card, kInk), look.second_card_x, 30);
    placed_button(set, base + "btX", {16, 16, "X", rgb(0xB0443A), 1.2f}, look.width - 20, 3);
}

void add_social_chat_enter(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/socialChatEnter/";
    add_shell(set, base, {250, 230, rgb(0x2A6F9E), rgb(0xBFDDF2), "SOCIAL CHAT", 10, 130, 110});
    placed_button(set, base + "duoChat", {74, 24, "DUO", rgb(0x3F6FB5), 1.2f}, 8, 196);
    placed_button(set, base + "groupChatFrd", {74, 24, "FRIENDS", rgb(0x2F8F6F), 1.0f}, 88, 196);
    placed_button(set, base + "groupChatRnd", {74, 24, "RANDOM", rgb(0x8F5F2F), 1.0f}, 168, 196);
    digits(set, base, rgb(0x1A3F6E));
}

void add_social_rank(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/socialRank/";
    add_shell(set, base, {220, 200, rgb(0x6A4FB5), rgb(0xDCD2F2), "RANK", 10, 112, 96});
    digits(set, base, rgb(0x3A2A7E));
}

void add_social_chat(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/socialChat/";
    set.image("UI.nx", base + "backgrnd", bordered(300, 360, rgb(0x2F7F5F), kInk), {0, 0});
    placed(set, base + "backgrnd2", bordered(200, 270, rgb(0xF4F8F2), kInk), 8, 28);
    placed(set, base + "backgrnd3", bordered(80, 270, rgb(0xDCEDE4), kInk), 212, 28);
    placed(set, base + "backgrnd4", bordered(284, 22, rgb(0xFFFFFF), kInk), 8, 302);
    // The cover: a gold rim over the whole room, open in the middle.
    Canvas cover(300, 360);
    cover.rounded_border(0, 0, 300, 360, 6, 3, solid(rgb(0xFFB000)));
    set.image("UI.nx", base + "cover", cover, {0, 0});

    placed_button(set, base + "btX", {16, 16, "X", rgb(0xB0443A), 1.2f}, 280, 5);
    placed_button(set, base + "BtMin", {16, 16, "_", rgb(0x5A6A7A), 1.2f}, 262, 5);
    placed_button(set, base + "BtMax", {16, 16, "+", rgb(0x5A6A7A), 1.2f}, 244, 5);
    placed_button(set, base + "BtBig", {16, 16, "O", rgb(0x5A6A7A), 1.2f}, 226, 5);
    const std::array<std::pair<const char*, const char*>, 8> bottom = {{{"BtAddFriends", "ADD"},
                                                                       {"BtEnter", "SEND"},
                                                                       {"BtInfo", "INFO"},
                                                                       {"BtInvite", "INV"},
                                                                       {"BtMiniGame", "GAME"},
                                                                       {"BtSocialPoint", "PTS"},
                                                                       {"BtWisper", "PM"},
                                                                       {"BtClame", "REP"}}};
    for (size_t i = 0; i < bottom.size(); ++i)
        placed_button(set, base + bottom[i].first, {34, 20, bottom[i].second, rgb(0x3F6F8F), 1.0f},
                      8 + 36 * static_cast<int>(i), 332);
}

void add_farm_chat(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/farmChat/";
    Canvas back = bordered(260, 300, rgb(0x7FAF3F), kInk);
    back.rect(8, 28, 252, 232, solid(rgb(0xF6FBEA)));
    caption(back, 10, 8, "FARM CHAT", 1.3f, rgb(0x20300A));
    set.image("UI.nx", base + "backgrnd", back, {0, 0});
    placed_button(set, base + "btClose", {16, 16, "X", rgb(0xB0443A), 1.2f}, 238, 5);
    placed_button(set, base + "btWrite", {60, 22, "WRITE", rgb(0x3F6FB5), 1.0f}, 10, 268);
    placed_button(set, base + "btAddFriend", {60, 22, "FRIEND", rgb(0x2F8F6F), 1.0f}, 76, 268);
    placed_button(set, base + "btVisitFarm", {60, 22, "VISIT", rgb(0x8F5F2F), 1.0f}, 142, 268);
    placed_button(set, base + "btPrev", {20, 18, "<", rgb(0x5A6A3A), 1.2f}, 210, 240);
    placed_button(set, base + "btNext", {20, 18, ">", rgb(0x5A6A3A), 1.2f}, 234, 240);
}

}  // namespace community_art

void add_community_windows(DemoArchiveSet& set) {
    community_art::add_tabs_and_sheets(set);
    community_art::add_friend_pieces(set);
    community_art::add_party_tab(set);
    community_art::add_boss_tab(set);
    community_art::add_block_list(set);
    community_art::add_social_chat_enter(set);
    community_art::add_social_rank(set);
    community_art::add_social_chat(set);
    community_art::add_farm_chat(set);
}

}  // namespace pq::demo
