// The guild window's pictures (UI.nx UIWindow2.img/QuillTeam), each part in
// its own plain colour: the six tab backgrounds (members, bank, emblem,
// towns in a guild; the create view and the citizenships without one), the
// member rows (a member, the picked member, a free place), the online and
// offline dots, the tab buttons "Tab" and "TabNone" (each tab's "disabled"
// and "enabled" look with its name, placed by their origins) and the
// members page's buttons. The leader mark is the party window's
// (party_windows.cpp), the rows' weapon icons the party panel's
// (party_hud.cpp, QuillParty/weaponS), the close button the shared BtClose3
// (account_forms.cpp).

#include <cmath>
#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace guild_window_art {

constexpr int kWidth = 320;
const Rgba kBorder = rgb(0x3A2E5A);
const Rgba kTitle = rgb(0x5B4A8F);
const Rgba kHeader = rgb(0x2F2650);
const Rgba kField = rgb(0xFFFFFF);

// A window body of one colour: the drag strip, the tab strip, and a border.
Canvas guild_frame(int height, Rgba body, bool header) {
    Canvas canvas(kWidth, height, body);
    canvas.rect(0, 0, kWidth, 20, solid(kTitle));
    if (header) {
        canvas.rect(6, 44, kWidth - 6, 72, solid(kHeader));
    }
    canvas.rect(0, 0, kWidth, 1, solid(kBorder));
    canvas.rect(0, static_cast<float>(height - 1), kWidth, static_cast<float>(height), solid(kBorder));
    canvas.rect(0, 0, 1, static_cast<float>(height), solid(kBorder));
    canvas.rect(kWidth - 1, 0, kWidth, static_cast<float>(height), solid(kBorder));
    return canvas;
}

// The box of a text field whose bounds run from (17, top) to (212, top +
// 19): two pixels past them on every side, so that the caret (a pixel left
// of the text) and the descenders (two below the bounds) stay inside while
// a click on any corner of the box still lands on the field.
void field_box(Canvas& canvas, int top) {
    const auto y = static_cast<float>(top);
    canvas.rect(15, y - 2, 215, y + 22, solid(kField));
}

void add_backgrounds(DemoArchiveSet& set, const std::string& base) {
    Canvas members = guild_frame(434, rgb(0xE6DEF5), true);
    field_box(members, 353);  // the invite field
    set.image("UI.nx", base + "backgrnd", members, {0, 0});
    Canvas gold = guild_frame(434, rgb(0xF2E6C4), true);
    field_box(gold, 134);  // the amount field
    set.image("UI.nx", base + "backgrndGold", gold, {0, 0});
    set.image("UI.nx", base + "backgrndEmblem", guild_frame(434, rgb(0xDDEBE0), true), {0, 0});
    Canvas citizens = guild_frame(434, rgb(0xDCE7F2), true);
    field_box(citizens, 97);  // the fee field
    set.image("UI.nx", base + "backgrndCitizens", citizens, {0, 0});
    Canvas none = guild_frame(176, rgb(0xEDE6D8), false);
    field_box(none, 123);  // the name field
    set.image("UI.nx", base + "backgrndNone", none, {0, 0});
    set.image("UI.nx", base + "backgrndCitizensNone", guild_frame(272, rgb(0xE0E4EA), false), {0, 0});
}

void add_rows(DemoArchiveSet& set, const std::string& base) {
    Canvas row(282, 24, rgb(0xFBF7EA));
    row.rect(0, 23, 282, 24, solid(rgb(0xC9B98A)));
    set.image("UI.nx", base + "row", row, {0, 0});
    Canvas picked(282, 24, rgb(0xFFE08A));
    picked.rect(0, 23, 282, 24, solid(rgb(0xC99A2A)));
    set.image("UI.nx", base + "rowSel", picked, {0, 0});
    set.image("UI.nx", base + "rowEmpty", Canvas(282, 24, rgb(0xCFCBD8)), {0, 0});
    Canvas on(8, 8);
    on.circle(4, 4, 3.6f, solid(rgb(0x2FB84A)));
    set.image("UI.nx", base + "on", on, {0, 0});
    Canvas off(8, 8);
    off.circle(4, 4, 3.6f, solid(rgb(0x8A8A8A)));
    set.image("UI.nx", base + "off", off, {0, 0});
}

// One look of a tab: its colour with its name in the middle, in whole-pixel
// cells so that the small letters stay crisp.
Canvas tab_picture(Rgba fill, const char* name) {
    Canvas canvas(72, 18, fill);
    TextStyle style;
    style.cell = 1;
    style.paint = solid(kHeader);
    const float width = BlockFont::measure(name, style);
    BlockFont::draw(canvas, std::floor((72 - width) / 2), std::floor((18 - BlockFont::line_height(style)) / 2), name,
                    style);
    return canvas;
}

// A tab of a strip at its place: the window places tab buttons at its own
// (0, 0), so the origin carries the place.
void add_tab(DemoArchiveSet& set, const std::string& path, int index, const char* name, Rgba idle, Rgba lit) {
    const float x = static_cast<float>(12 + 76 * index);
    set.image("UI.nx", path + "/disabled/" + std::to_string(index), tab_picture(idle, name), {-x, -22});
    set.image("UI.nx", path + "/enabled/" + std::to_string(index), tab_picture(lit, name), {-x, -22});
}

void add_tabs(DemoArchiveSet& set, const std::string& base) {
    const char* const joined[] = {"MEMBERS", "BANK", "EMBLEM", "TOWNS"};
    for (int index = 0; index < 4; ++index) {
        add_tab(set, base + "Tab", index, joined[index], rgb(0x8C7FB8), rgb(0xB9A8F0));
    }
    // Without a guild: making one, and the towns the player is a citizen of.
    const char* const alone[] = {"CREATE", "CITIZENSHIP"};
    for (int index = 0; index < 2; ++index) {
        add_tab(set, base + "TabNone", index, alone[index], rgb(0x9C8F78), rgb(0xD8C49A));
    }
}

void add_buttons(DemoArchiveSet& set, const std::string& base) {
    add_button(set, "UI.nx", base + "BtCreate", {80, 22, "CREATE", rgb(0x3F6FB5), 1.2f});
    add_button(set, "UI.nx", base + "BtInvite", {80, 22, "INVITE", rgb(0x2F8F6F), 1.2f});
    add_button(set, "UI.nx", base + "BtLeave", {70, 22, "LEAVE", rgb(0xB5473F), 1.2f});
    add_button(set, "UI.nx", base + "BtKick", {70, 22, "KICK", rgb(0xC0602A), 1.2f});
    add_button(set, "UI.nx", base + "BtPass", {70, 22, "LEADER", rgb(0x7A5AB8), 1.2f});
    add_button(set, "UI.nx", base + "BtDisband", {70, 22, "DISBAND", rgb(0x8A2A3A), 1.2f});
}

}  // namespace guild_window_art
}  // namespace

void add_guild_window(DemoArchiveSet& set) {
    using namespace guild_window_art;
    const std::string base = "UIWindow2.img/QuillTeam/";
    add_backgrounds(set, base);
    add_rows(set, base);
    add_tabs(set, base);
    add_buttons(set, base);
}

}  // namespace pq::demo
