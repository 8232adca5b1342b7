// The guild board (UI.nx GuildBBS.img/GuildBBS), the guild-union window
// (GuildUI.img) and the family and family-tree windows (UIWindow2.img Family
// and FamilyTree), each part in its own plain colour. Buttons that the
// windows place at their own (0, 0) carry their place in the art's origin.

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace guild_social_art {

const Rgba kEdge = rgb(0x2E3A4A);

// A window body of one colour with a title strip and a one-pixel border.
Canvas social_frame(int width, int height, Rgba body, Rgba strip, int strip_height) {
    Canvas canvas(width, height, body);
    canvas.rect(0, 0, static_cast<float>(width), static_cast<float>(strip_height), solid(strip));
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    canvas.rect(0, 0, w, 1, solid(kEdge));
    canvas.rect(0, h - 1, w, h, solid(kEdge));
    canvas.rect(0, 0, 1, h, solid(kEdge));
    canvas.rect(w - 1, 0, w, h, solid(kEdge));
    return canvas;
}

// A button placed by its origin at (x, y) of a window that puts it at (0, 0).
void placed_button(DemoArchiveSet& set, const std::string& path, float x, float y, const ButtonLook& look) {
    add_button(set, "UI.nx", path, look, {-x, -y});
}

// The board draws its fields 5 pixels above their bounds (only the caret
// moves; the text starts at the bounds' top-left and its descenders reach
// two pixels below a one-line field) and takes clicks for them in boxes of
// its own round them: the subject from (252, 127) to (526, 151), the content
// from (252, 155) to (522, 329) and, once a post is open, the reply from
// (422, 452) to (700, 480). Each white box below lies inside its click box
// and holds the text and the caret, one pixel left of the text, with a pixel
// to spare there for the blur of the frame at UI scales above 1.
void add_board(DemoArchiveSet& set) {
    const std::string base = "GuildBBS.img/GuildBBS/";
    const Rgba field_frame = rgb(0x6A7A5A);
    Canvas back = social_frame(731, 526, rgb(0xE9E2CF), rgb(0x6B5B3A), 48);
    back.rect(12, 85, 384, 445, solid(rgb(0x4A5568)));    // the list
    back.rect(396, 8, 722, 320, solid(rgb(0xF7F3E8)));    // the reading pane
    // The replies: white authors centred at x 438 on the dark part, black
    // texts from x 483 on the light one.
    back.rect(396, 326, 480, 450, solid(rgb(0x5A6B7D)));
    back.rect(480, 326, 722, 450, solid(rgb(0xF4F6F8)));
    back.rect(426, 457, 698, 479, solid(field_frame));     // the reply field
    back.rect(427, 458, 697, 478, solid(rgb(0xFFFFFF)));
    back.rounded_rect(250, 485, 310, 504, 3, solid(rgb(0x3A3226)));  // under the white page count
    set.image("UI.nx", base + "backgrnd", back, {0, 0});

    // The write panel, drawn at (202, 119): the labelled subject and content
    // boxes.
    Canvas panel(330, 270, rgb(0xC9D8B6));
    panel.rect(52, 11, 323, 33, solid(field_frame));   // subject, (255, 131)-(523, 150) of the window
    panel.rect(53, 12, 322, 32, solid(rgb(0xFFFFFF)));
    panel.rect(52, 39, 321, 210, solid(field_frame));  // content, (255, 159)-(521, 327)
    panel.rect(53, 40, 320, 209, solid(rgb(0xFFFFFF)));
    TextStyle label;
    label.cell = 1.0f;
    label.paint = solid(rgb(0x2E3A2A));
    BlockFont::draw(panel, 8, 18, "SUBJECT", label);
    BlockFont::draw(panel, 8, 46, "CONTENT", label);
    set.image("UI.nx", base + "backgrnd3", panel, {0, 0});
    add_button(set, "UI.nx", base + "BtQuit", {18, 16, "X", rgb(0x8A2A3A), 1.2f});
    add_button(set, "UI.nx", base + "BtWrite", {60, 22, "WRITE", rgb(0x3F6FB5), 1.2f});
    add_button(set, "UI.nx", base + "BtNotice", {60, 22, "NOTICE", rgb(0xC0602A), 1.2f});
    add_button(set, "UI.nx", base + "BtDelete", {60, 22, "DELETE", rgb(0xB5473F), 1.2f});
    add_button(set, "UI.nx", base + "BtReply", {26, 22, "R", rgb(0x2F8F6F), 1.2f});
    add_button(set, "UI.nx", base + "BtRegister", {64, 22, "POST", rgb(0x2F8F6F), 1.2f});
    add_button(set, "UI.nx", base + "BtCancel", {64, 22, "CANCEL", rgb(0x7A6A5A), 1.2f});
}

void add_union(DemoArchiveSet& set) {
    const std::string base = "GuildUI.img/";
    set.image("UI.nx", base + "backgrnd1", social_frame(535, 391, rgb(0xDCE3EE), rgb(0x34507A), 90), {0, 0});
    Canvas name_band(420, 22, rgb(0x24406A));
    set.image("UI.nx", base + "backgrnd2", name_band, {-90, -28});
    Canvas cover(410, 20, rgb(0xEEF2F8));  // behind the notice at (112, 62)
    set.image("UI.nx", base + "guildInfo/layer:cover", cover, {-106, -60});
    set.image("UI.nx", base + "union/unionOff/layer:noUnion", Canvas(511, 260, rgb(0xB8B0A0)), {0, 0});
    set.image("UI.nx", base + "union/unionOn/layer:head_u", Canvas(511, 70, rgb(0x6D8FB8)), {0, 0});
    set.image("UI.nx", base + "union/unionOn/layer:head_ut", Canvas(483, 16, rgb(0x4F6E96)), {-14, -62});
    set.image("UI.nx", base + "union/unionOn/table/list", Canvas(483, 20, rgb(0xF4E7C2)), {0, 0});
    placed_button(set, base + "top/guildMember/button:Min", 513, 8, {14, 14, "-", rgb(0x5A6B7D), 1.2f});
    placed_button(set, base + "union/unionOn/button:Invite", 360, 40, {70, 22, "INVITE", rgb(0x2F8F6F), 1.2f});
    placed_button(set, base + "union/unionOn/button:LeaveUnion", 440, 40, {70, 22, "LEAVE", rgb(0xB5473F), 1.2f});
}

void add_family(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/Family/";
    // The window writes its title (at y 28) and the senior's name (at y 100)
    // in white: the title strip reaches down under the title, and a dark band
    // runs under the senior's line; its other texts are black on the light
    // panels. The reputation figure starts at x 170, so a four-digit pair
    // such as "1200/3400" reaches x 224: the art is wider than the 214 pixels
    // the window takes clicks in, and its buttons stay inside those.
    const Rgba strip = rgb(0x7A5230);
    constexpr int kWidth = 232;
    constexpr int kPanelWidth = kWidth - 16;
    set.image("UI.nx", base + "backgrnd", social_frame(kWidth, 343, rgb(0xEADFC8), strip, 52), {0, 0});
    Canvas names(kPanelWidth, 80, rgb(0xF6EFDF));  // name and reputation, from y 54
    names.rect(4, 46, 154, 66, solid(strip));      // under "Senior: ...", x 12..162, y 100..120
    set.image("UI.nx", base + "backgrnd2", names, {-8, -54});
    set.image("UI.nx", base + "backgrnd3", Canvas(kPanelWidth, 110, rgb(0xD8C7A4)), {-8, -166});  // the privilege panel
    const Rgba icons[] = {rgb(0x3F8FD0), rgb(0x8F5FC0), rgb(0x40A060), rgb(0xE0A020), rgb(0xD04A4A)};
    for (int i = 0; i < 5; ++i) {
        set.image("UI.nx", base + "RightIcon/" + std::to_string(i), Canvas(32, 32, icons[i]), {0, 0});
    }
    placed_button(set, base + "BtFamilyPrecept", 192, 6, {16, 16, "X", rgb(0x8A2A3A), 1.2f});
    placed_button(set, base + "BtSpecial", 12, 262, {60, 22, "USE", rgb(0x2F8F6F), 1.2f});
    placed_button(set, base + "BtTree", 12, 312, {60, 22, "TREE", rgb(0x3F6FB5), 1.2f});
    placed_button(set, base + "BtJuniorEntry", 78, 312, {64, 22, "JUNIOR", rgb(0x7A5AB8), 1.2f});
    placed_button(set, base + "BtOK", 150, 312, {52, 22, "OK", rgb(0x5A6B7D), 1.2f});
    placed_button(set, base + "BtLeft", 12, 170, {34, 16, "PREV", rgb(0x6B5B3A), 1.2f});
    placed_button(set, base + "BtRight", 168, 170, {34, 16, "NEXT", rgb(0x6B5B3A), 1.2f});
}

void add_family_tree(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/FamilyTree/";
    set.image("UI.nx", base + "backgrnd", social_frame(578, 386, rgb(0x2F4A3A), rgb(0x1E3028), 27), {0, 0});
    set.image("UI.nx", base + "PlateLeader/0", Canvas(134, 36, rgb(0xE0B040)), {0, 0});
    set.image("UI.nx", base + "PlateOthers/0", Canvas(134, 34, rgb(0x6FA8DC)), {0, 0});
    Canvas selected(140, 40);
    selected.rect(0, 0, 140, 3, solid(rgb(0xFF5FA0)));
    selected.rect(0, 37, 140, 40, solid(rgb(0xFF5FA0)));
    selected.rect(0, 0, 3, 40, solid(rgb(0xFF5FA0)));
    selected.rect(137, 0, 140, 40, solid(rgb(0xFF5FA0)));
    set.image("UI.nx", base + "selected", selected, {0, 0});
    placed_button(set, base + "BtClose", 556, 6, {16, 16, "X", rgb(0x8A2A3A), 1.2f});
    placed_button(set, base + "BtBye", 12, 356, {70, 22, "LEAVE", rgb(0xB5473F), 1.2f});
    placed_button(set, base + "BtJuniorEntry", 92, 356, {70, 22, "JUNIOR", rgb(0x7A5AB8), 1.2f});
    add_button(set, "UI.nx", base + "BtLeft", {40, 20, "PREV", rgb(0x5A6B7D), 1.2f});
    add_button(set, "UI.nx", base + "BtRight", {40, 20, "NEXT", rgb(0x5A6B7D), 1.2f});
}

}  // namespace guild_social_art
}  // namespace

void add_guild_social_windows(DemoArchiveSet& set) {
    using namespace guild_social_art;
    add_board(set);
    add_union(set);
    add_family(set);
    add_family_tree(set);
}

}  // namespace pq::demo
