// The wanted board (UI.nx UIWindow2.img/QuillBounty): its 800 x 448
// background with the list on the left, the details in the middle, the
// claims, the open-a-bounty panel and the player's own bounty and debt on
// the right and the dark status strip at the bottom; the list rows (open,
// closed, picked), the claim rows, the gold fields, the cross and coin of a
// row, the online lights, the buttons (the client writes the buy-off price
// on its button) and the "CAUGHT" stamp, big and small. Also the board NPC
// (Npc.nx 9010300.img, a notice board on two posts, with its name). The
// mark and the posters over the NPC are the room balloons' art. The world
// map spots the open-a-bounty panel offers as hints (UI.nx
// UIWindow2.img/QuillWorldMap/spot): three field maps with their String.nx
// names, a town the panel leaves out (Map.nx info/town 1) and "x1", which
// names no map.

#include <cstdint>
#include <string>
#include <utility>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace quill_bounty_art {

constexpr const char* kBoard = "UIWindow2.img/QuillBounty/";
constexpr int kWidth = 800;
constexpr int kHeight = 448;

TextStyle bounty_label(float cell, Rgba colour) {
    TextStyle style;
    style.cell = cell;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(colour);
    return style;
}

// A flat box with a one-pixel frame of the darker colour.
Canvas framed_box(int width, int height, Rgba fill, Rgba frame) {
    Canvas canvas(width, height, fill);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    canvas.rect(0, 0, w, 1, solid(frame));
    canvas.rect(0, h - 1, w, h, solid(frame));
    canvas.rect(0, 0, 1, h, solid(frame));
    canvas.rect(w - 1, 0, w, h, solid(frame));
    return canvas;
}

void panel(Canvas& c, float x0, float y0, float x1, float y1, const char* title) {
    c.rounded_rect(x0, y0, x1, y1, 6, solid(rgb(0xEFE2C4)));
    c.rounded_border(x0, y0, x1, y1, 6, 1.5f, solid(rgb(0x8A6A3A)));
    if (title != nullptr)
        BlockFont::draw(c, x0 + 8, y0 - 12, title, bounty_label(1.2f, rgb(0xF6E7C0)));
}

Canvas background() {
    Canvas c(kWidth, kHeight);
    c.rounded_rect(0, 0, kWidth, kHeight, 10, vertical(0, rgb(0x6B4A2A), kHeight, rgb(0x4A321C)));
    c.rounded_border(0, 0, kWidth, kHeight, 10, 2, solid(rgb(0x2E1E10)));
    // The grab strip with the title.
    c.rect(8, 2, kWidth - 30, 20, solid(rgb(0x3A2614)));
    BlockFont::draw(c, 14, 5, "WANTED BOARD", bounty_label(1.6f, rgb(0xF2C14E)));
    panel(c, 10, 28, 372, 406, nullptr);
    panel(c, 390, 40, 590, 406, "DETAILS");
    panel(c, 596, 40, 792, 152, "CLAIMS");
    panel(c, 596, 170, 792, 290, "OPEN A BOUNTY");
    panel(c, 596, 304, 792, 406, "ON YOU");
    // The status strip.
    c.rounded_rect(10, 410, kWidth - 10, 440, 5, solid(rgb(0x24180C)));
    return c;
}

Canvas row(Rgba fill, Rgba frame) {
    return framed_box(357, 50, fill, frame);
}

Canvas cross() {
    Canvas c(40, 40);
    c.capsules({{{6, 6}, {34, 34}}, {{34, 6}, {6, 34}}}, 3.5f, solid(rgb(0xC0302A)));
    return c;
}

Canvas coin() {
    Canvas c(12, 12);
    c.circle(6, 6, 5.5f, solid(rgb(0xB07A10)));
    c.circle(6, 6, 4.2f, solid(rgb(0xF2C14E)));
    return c;
}

Canvas light(Rgba colour) {
    Canvas c(10, 10);
    c.circle(5, 5, 4.5f, solid(rgb(0x2A2A2A)));
    c.circle(5, 5, 3.5f, solid(colour));
    return c;
}

Canvas stamp(int width, int height, float cell) {
    Canvas c(width, height);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    c.rounded_border(1, 1, w - 1, h - 1, 4, cell, solid(rgb(0xC8282A)));
    const TextStyle style = bounty_label(cell, rgb(0xC8282A));
    BlockFont::draw(c, (w - BlockFont::measure("CAUGHT", style)) / 2, (h - BlockFont::line_height(style)) / 2,
                    "CAUGHT", style);
    return c;
}

// A square button with an arrow, pointing left or right.
void arrow_button(DemoArchiveSet& set, const std::string& path, bool right) {
    const auto arrow = [right](Rgba body, Rgba mark) {
        Canvas c(20, 20);
        c.rounded_rect(0, 0, 20, 20, 4, solid(body));
        if (right)
            c.polygon({{7, 4}, {15, 10}, {7, 16}}, solid(mark));
        else
            c.polygon({{13, 4}, {5, 10}, {13, 16}}, solid(mark));
        return c;
    };
    set.image("UI.nx", path + "/normal/0", arrow(rgb(0x8A5A2A), rgb(0xFFFFFF)), {0, 0});
    set.image("UI.nx", path + "/mouseOver/0", arrow(rgb(0xA8743A), rgb(0xFFFFFF)), {0, 0});
    set.image("UI.nx", path + "/pressed/0", arrow(rgb(0x6A4420), rgb(0xFFFFFF)), {0, 0});
    set.image("UI.nx", path + "/disabled/0", arrow(rgb(0x8C8478), rgb(0xC8C0B4)), {0, 0});
}

void add_board(DemoArchiveSet& set) {
    const std::string base = kBoard;
    set.image("UI.nx", base + "backgrnd", background(), {0, 0});
    set.image("UI.nx", base + "row", row(rgb(0xFBF3DE), rgb(0xB08A50)), {0, 0});
    set.image("UI.nx", base + "rowClosed", row(rgb(0xD8D0C0), rgb(0x908878)), {0, 0});
    set.image("UI.nx", base + "rowPick", row(rgb(0xFFE08A), rgb(0xC08A10)), {0, 0});
    set.image("UI.nx", base + "claim", framed_box(171, 34, rgb(0xFBF3DE), rgb(0xB08A50)), {0, 0});
    set.image("UI.nx", base + "claimPick", framed_box(171, 34, rgb(0xFFE08A), rgb(0xC08A10)), {0, 0});
    set.image("UI.nx", base + "field", framed_box(181, 20, rgb(0xFFFFFF), rgb(0x8A6A3A)), {0, 0});
    set.image("UI.nx", base + "fieldDebt", framed_box(87, 20, rgb(0xFFF4F0), rgb(0xA04A3A)), {0, 0});
    set.image("UI.nx", base + "cross", cross(), {0, 0});
    set.image("UI.nx", base + "coin", coin(), {0, 0});
    set.image("UI.nx", base + "on", light(rgb(0x3CC850)), {0, 0});
    set.image("UI.nx", base + "off", light(rgb(0x8C8C8C)), {0, 0});
    set.image("UI.nx", base + "stamp/CAUGHT/big", stamp(120, 44, 2.6f), {0, 0});
    set.image("UI.nx", base + "stamp/CAUGHT/small", stamp(52, 20, 1.0f), {0, 0});

    add_button(set, "UI.nx", base + "BtAdd", {181, 24, "ADD GOLD", rgb(0x3F8A3A), 1.4f});
    add_button(set, "UI.nx", base + "BtTakeBack", {181, 24, "TAKE BACK", rgb(0x8A6A3A), 1.4f});
    add_button(set, "UI.nx", base + "BtOpen", {186, 24, "OPEN BOUNTY", rgb(0xA5473F), 1.4f});
    add_button(set, "UI.nx", base + "BtBuyOff", {190, 26, "", rgb(0x4A6FA5), 1.4f});
    add_button(set, "UI.nx", base + "BtPayDebt", {90, 24, "PAY", rgb(0x8A4A6A), 1.4f});
    arrow_button(set, base + "BtMapPrev", false);
    arrow_button(set, base + "BtMapNext", true);
}

// A notice board on two posts, its feet at the bottom middle.
Canvas notice_board() {
    Canvas c(96, 92);
    c.rect(14, 40, 22, 92, solid(rgb(0x5A3A1E)));
    c.rect(74, 40, 82, 92, solid(rgb(0x5A3A1E)));
    c.rounded_rect(2, 4, 94, 62, 4, solid(rgb(0x8A5A2A)));
    c.rounded_rect(7, 9, 89, 57, 3, solid(rgb(0xC89A5A)));
    c.rect(14, 16, 42, 50, solid(rgb(0xF4E8C8)));
    c.rect(54, 16, 82, 50, solid(rgb(0xF4E8C8)));
    BlockFont::draw(c, 18, 20, "WANTED", bounty_label(0.6f, rgb(0x6A2A1A)));
    BlockFont::draw(c, 58, 20, "WANTED", bounty_label(0.6f, rgb(0x6A2A1A)));
    return c;
}

void add_board_npc(DemoArchiveSet& set) {
    set.frame("Npc.nx", "9010300.img/stand", 0, notice_board(), {48, 92}, 0);
    set.node("String.nx", "Npc.img/9010300/name") = "Wanted Board";
    set.node("String.nx", "Npc.img/9010300/func") = "Bounties";
}

// Spots at the world picture's bottom edge, away from its islands: the
// world map marks a spot only for a town that has an owner.
void add_hint_spots(DemoArchiveSet& set) {
    const std::string spots = "UIWindow2.img/QuillWorldMap/spot/";
    const std::pair<const char*, const char*> fields[] = {
        {"101000000", "Mossmere Fen"}, {"102000000", "Cinder Pass"}, {"103000000", "Ternwick Cove"}};
    int16_t x = 120;
    for (const auto& [id, name] : fields) {
        set.node("UI.nx", spots + id) = NxVector{x, 400};
        set.node("String.nx", std::string("Map.img/heartland/") + id + "/mapName") = name;
        x = static_cast<int16_t>(x + 60);
    }
    set.node("UI.nx", spots + "104000000") = NxVector{300, 400};
    set.node("String.nx", "Map.img/heartland/104000000/mapName") = "Saltmarket";
    set.node("Map.nx", "Map/Map1/104000000.img/info/town") = 1;
    set.node("UI.nx", spots + "x1") = NxVector{360, 400};
}

}  // namespace quill_bounty_art
}  // namespace

void add_quill_bounty(DemoArchiveSet& set) {
    using namespace quill_bounty_art;
    add_board(set);
    add_board_npc(set);
    add_hint_spots(set);
}

}  // namespace pq::demo
