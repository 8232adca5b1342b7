// The open boss (UI.nx UIWindow2.img/QuillOpenBoss): the fight panel's board
// (a 234 px wide top, a middle that stretches and a bottom), its boss icon,
// the HP bar's track, fill and frame, the own row's light and the separator
// line; the status pill's left end, stretching middle and right end; and the
// result window's top, middle, bottom, score band, prize slot, line and top
// fighter badge. Two prize items (Item.nx 4032101 and 4032102, named in
// String.nx). Plain colours, each piece its own, so the end-to-end tests
// can find them on the screen.

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace quill_open_boss_helpers {

// Colours the end-to-end probes look for; keep them distinct from the
// other art of the demo map.
const Rgba kBoard = rgb(0x2B1E3F);
const Rgba kBoardEdge = rgb(0x8E5BD6);
const Rgba kIcon = rgb(0xC2185B);
const Rgba kTrack = rgb(0x3B0A0A);
const Rgba kFill = rgb(0xE53935);
const Rgba kFrame = rgb(0xF6C343);
const Rgba kRowLight = rgb(0x6D4C1F);
const Rgba kLine = rgb(0x7F6A99);
const Rgba kPill = rgb(0x1F5E5B);
const Rgba kPillEdge = rgb(0x4DD0C8);
const Rgba kResult = rgb(0xF2E8D0);
const Rgba kResultEdge = rgb(0x7A4E1D);
const Rgba kBand = rgb(0xE3CFA0);
const Rgba kSlot = rgb(0xCDB88E);
const Rgba kBadge = rgb(0xFFB300);

constexpr int kBoardWidth = 234;
constexpr int kResultWidth = 340;

Canvas plain(int w, int h, Rgba colour) {
    Canvas c(w, h);
    c.rect(0, 0, static_cast<float>(w), static_cast<float>(h), solid(colour));
    return c;
}

// The board's top and bottom: the fill with the edge drawn along the sides
// and the outer line.
Canvas board_end(int h, bool top) {
    Canvas c(kBoardWidth, h);
    c.rect(0, 0, kBoardWidth, static_cast<float>(h), solid(kBoard));
    c.rect(0, 0, 2, static_cast<float>(h), solid(kBoardEdge));
    c.rect(kBoardWidth - 2, 0, kBoardWidth, static_cast<float>(h), solid(kBoardEdge));
    if (top)
        c.rect(0, 0, kBoardWidth, 2, solid(kBoardEdge));
    else
        c.rect(0, static_cast<float>(h - 2), kBoardWidth, static_cast<float>(h), solid(kBoardEdge));
    return c;
}

Canvas board_mid() {
    Canvas c(kBoardWidth, 1);
    c.rect(0, 0, kBoardWidth, 1, solid(kBoard));
    c.rect(0, 0, 2, 1, solid(kBoardEdge));
    c.rect(kBoardWidth - 2, 0, kBoardWidth, 1, solid(kBoardEdge));
    return c;
}

Canvas bar_frame() {
    Canvas c(212, 8);
    c.rect(0, 0, 212, 1, solid(kFrame));
    c.rect(0, 7, 212, 8, solid(kFrame));
    c.rect(0, 0, 1, 8, solid(kFrame));
    c.rect(211, 0, 212, 8, solid(kFrame));
    return c;
}

Canvas pill_end(bool left) {
    const int w = left ? 26 : 16;
    Canvas c(w, 22);
    c.rect(left ? 11.0f : 0.0f, 0, static_cast<float>(left ? w : w - 11), 22, solid(kPill));
    c.circle(left ? 11.0f : static_cast<float>(w - 11), 11, 11, solid(kPill));
    c.rect(left ? 11.0f : 0.0f, 0, static_cast<float>(left ? w : w - 11), 1, solid(kPillEdge));
    c.rect(left ? 11.0f : 0.0f, 21, static_cast<float>(left ? w : w - 11), 22, solid(kPillEdge));
    return c;
}

Canvas pill_mid() {
    Canvas c(1, 22);
    c.rect(0, 0, 1, 22, solid(kPill));
    c.rect(0, 0, 1, 1, solid(kPillEdge));
    c.rect(0, 21, 1, 22, solid(kPillEdge));
    return c;
}

Canvas result_part(int h, bool top, bool bottom) {
    Canvas c(kResultWidth, h);
    c.rect(0, 0, kResultWidth, static_cast<float>(h), solid(kResult));
    c.rect(0, 0, 2, static_cast<float>(h), solid(kResultEdge));
    c.rect(kResultWidth - 2, 0, kResultWidth, static_cast<float>(h), solid(kResultEdge));
    if (top) {
        // A title strip behind the boss's name.
        c.rect(0, 0, kResultWidth, 22, solid(kResultEdge));
    }
    if (bottom)
        c.rect(0, static_cast<float>(h - 2), kResultWidth, static_cast<float>(h), solid(kResultEdge));
    return c;
}

Canvas prize_icon(Rgba body, Rgba band) {
    Canvas c(32, 32);
    c.rounded_rect(3, 8, 29, 29, 3, solid(body));
    c.rect(3, 15, 29, 18, solid(band));
    c.rect(14, 8, 18, 29, solid(band));
    return c;
}

}  // namespace quill_open_boss_helpers
}  // namespace

void add_quill_open_boss(DemoArchiveSet& set) {
    using namespace quill_open_boss_helpers;
    const std::string boss = "UIWindow2.img/QuillOpenBoss/";
    set.image("UI.nx", boss + "board/top", board_end(14, true), {0, 0});
    set.image("UI.nx", boss + "board/mid", board_mid(), {0, 0});
    set.image("UI.nx", boss + "board/bottom", board_end(12, false), {0, 0});
    set.image("UI.nx", boss + "icon", plain(16, 16, kIcon), {0, 0});
    set.image("UI.nx", boss + "bar/track", plain(212, 8, kTrack), {0, 0});
    set.image("UI.nx", boss + "bar/fill", plain(1, 6, kFill), {0, 0});
    set.image("UI.nx", boss + "bar/frame", bar_frame(), {0, 0});
    set.image("UI.nx", boss + "rowlight", plain(212, 14, kRowLight), {0, 0});
    set.image("UI.nx", boss + "line", plain(212, 1, kLine), {0, 0});
    set.image("UI.nx", boss + "pill/left", pill_end(true), {0, 0});
    set.image("UI.nx", boss + "pill/mid", pill_mid(), {0, 0});
    set.image("UI.nx", boss + "pill/right", pill_end(false), {0, 0});

    const std::string result = boss + "result/";
    set.image("UI.nx", result + "top", result_part(30, true, false), {0, 0});
    set.image("UI.nx", result + "mid", result_part(1, false, false), {0, 0});
    set.image("UI.nx", result + "bottom", result_part(10, false, true), {0, 0});
    set.image("UI.nx", result + "band", plain(316, 36, kBand), {0, 0});
    set.image("UI.nx", result + "slot", plain(34, 34, kSlot), {0, 0});
    set.image("UI.nx", result + "line", plain(312, 1, kResultEdge), {0, 0});
    set.image("UI.nx", result + "topbadge", plain(12, 12, kBadge), {0, 6});

    const struct {
        int32_t id;
        const char* name;
        Rgba body;
        Rgba band;
    } prizes[] = {
        {4032101, "Gold Chest", rgb(0xB8860B), rgb(0x5D3A00)},
        {4032102, "Safe Stone", rgb(0x5C8DB8), rgb(0xE0F0FF)},
    };
    for (const auto& p : prizes) {
        const std::string path = "Etc/0" + std::to_string(p.id / 10000) + ".img/0" + std::to_string(p.id);
        const NxBitmapRef picture = set.picture("Item.nx", prize_icon(p.body, p.band));
        set.image("Item.nx", path + "/info/icon", picture, {0, 32});
        set.image("Item.nx", path + "/info/iconRaw", picture, {0, 32});
        set.node("String.nx", "Etc.img/Etc/" + std::to_string(p.id) + "/name") = p.name;
    }
}

}  // namespace pq::demo
