// The demo NPC and what hangs on it: Npc.nx 1002000.img (a guide who
// stands, strolls and says one line), its name, function and line in
// String.nx Npc.img, the three quest marks (UI.nx UIWindow.img/QuestIcon/0
// available, 1 in progress, 2 to hand in), quest 1001 that it gives and
// takes back (so a new character sees mark 1 over it), and the hired
// merchant's employee (Item.nx Cash/0503.img/05030000/employee/say).
//
// The guide's id leaves 2000 when divided by 4000: its line first shows
// 2.5 s after it appears, then for 4 s every 6 s.
//
// The marks are 16 x 16, one row of the talk window's list, with the origin
// 12 right of their left edge and at their middle: the list draws a mark at
// (160, row + 8) of the window, so it fills its own row just before the
// line's text (at 166) and over the bullet; the map draws it at the head's
// right, 10 above the top of the picture, where it sits just above the head.

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace demo_npcs_helpers {

constexpr const char* kGuide = "1002000.img";
constexpr int kGuideW = 40;
constexpr int kGuideH = 68;

// A robed figure in green with a straw hat; step shifts the feet for walking.
Canvas guide(float step) {
    Canvas c(kGuideW, kGuideH);
    const Rgba robe = rgb(0x3F8F5A);
    c.rounded_rect(9, 26, 31, 64, 5, vertical(26, robe, 64, scaled(robe, 0.7f)));
    c.rect(12 + step, 62, 18 + step, 67, solid(rgb(0x4A3020)));
    c.rect(22 - step, 62, 28 - step, 67, solid(rgb(0x4A3020)));
    c.circle(20, 18, 9, solid(rgb(0xF1C9A0)));
    c.circle(17, 18, 1.2f, solid(rgb(0x201008)));
    c.circle(23, 18, 1.2f, solid(rgb(0x201008)));
    c.rounded_rect(4, 8, 36, 12, 2, solid(rgb(0xE2C164)));
    c.rounded_rect(12, 1, 28, 10, 4, solid(rgb(0xD9B552)));
    c.rect(9, 40, 31, 43, solid(rgb(0xC9A24A)));
    return c;
}

constexpr int kMarkSize = 16;
constexpr Vec2 kMarkOrigin = {12, 8};

// A round badge of colour with a sign drawn by sign.
template <typename Sign>
Canvas badge(uint32_t colour, float glow, Sign sign) {
    Canvas c(kMarkSize, kMarkSize);
    c.circle(8, 8, 7.5f, solid(rgb(0x3A2A10)));
    c.circle(8, 8, 6.3f, vertical(2, scaled(rgb(colour), 1.0f + glow), 14, rgb(colour)));
    sign(c);
    return c;
}

void add_quest_marks(DemoArchiveSet& set) {
    const std::string icons = "UIWindow.img/QuestIcon/";
    for (int frame = 0; frame < 2; ++frame) {
        const float glow = frame * 0.25f;
        const Canvas available = badge(0xF2B632, glow, [](Canvas& c) {
            c.rect(7, 3, 9, 9.5f, solid(rgb(0xFFFFFF)));
            c.circle(8, 12, 1.3f, solid(rgb(0xFFFFFF)));
        });
        const Canvas in_progress = badge(0x8C8C8C, glow, [](Canvas& c) {
            for (float x : {4.5f, 8.0f, 11.5f}) c.circle(x, 8, 1.3f, solid(rgb(0xFFFFFF)));
        });
        const Canvas complete = badge(0x4CAF50, glow, [](Canvas& c) {
            c.capsules({{{4.5f, 8}, {7, 10.5f}}, {{7, 10.5f}, {11.5f, 5}}}, 1.1f, solid(rgb(0xFFFFFF)));
        });
        set.frame("UI.nx", icons + "0", frame, available, kMarkOrigin, 300);
        set.frame("UI.nx", icons + "1", frame, in_progress, kMarkOrigin, 300);
        set.frame("UI.nx", icons + "2", frame, complete, kMarkOrigin, 300);
    }
}

void add_guide(DemoArchiveSet& set) {
    const std::string img = kGuide;
    for (int frame = 0; frame < 2; ++frame) {
        set.frame("Npc.nx", img + "/stand", frame, guide(0), {kGuideW / 2, kGuideH}, frame == 0 ? 1800 : 200);
        set.frame("Npc.nx", img + "/move", frame, guide(frame == 0 ? -2.0f : 2.0f), {kGuideW / 2, kGuideH}, 180);
    }
    set.node("Npc.nx", img + "/info/speak/0") = "d0";
    const std::string text = "Npc.img/1002000/";
    set.node("String.nx", text + "name") = "Tilda";
    set.node("String.nx", text + "func") = "Meadow Guide";
    set.node("String.nx", text + "d0") = "Lovely weather for slime hunting!";

    set.node("Quest.nx", "QuestInfo.img/1001/name") = "A Walk in the Meadow";
    set.node("Quest.nx", "Check.img/1001/0/npc") = 1002000;
    set.node("Quest.nx", "Check.img/1001/1/npc") = 1002000;
}

// A small shopkeeper behind a counter, waving.
Canvas employee(float wave) {
    Canvas c(44, 60);
    c.circle(22, 14, 8, solid(rgb(0xF1C9A0)));
    c.rounded_rect(14, 22, 30, 40, 4, solid(rgb(0x5A6FC2)));
    c.capsule({29, 26}, {36, 14 - wave}, 2.2f, solid(rgb(0xF1C9A0)));
    c.rounded_rect(2, 36, 42, 60, 3, vertical(36, rgb(0xB07A44), 60, rgb(0x7A5230)));
    c.rect(2, 36, 42, 39, solid(rgb(0xD9A066)));
    return c;
}

void add_employee(DemoArchiveSet& set) {
    const std::string say = "Cash/0503.img/05030000/employee/say";
    for (int frame = 0; frame < 2; ++frame)
        set.frame("Item.nx", say, frame, employee(frame * 4.0f), {22, 60}, 400);
}

}  // namespace demo_npcs_helpers
}  // namespace

void add_demo_npcs(DemoArchiveSet& set) {
    using namespace demo_npcs_helpers;
    add_quest_marks(set);
    add_guide(set);
    add_employee(set);
}

}  // namespace pq::demo
