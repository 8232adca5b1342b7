// The quest log:
// - UI.nx UIWindow2.img/Quest/list: the 280 x 400 window (a brown title bar,
//   the cream list area from y 76 to 342), the scroll emblem (backgrnd2),
//   the three tabs at (8 + 60 i, 22), 58 x 24 (Tab/disabled and
//   Tab/enabled), the empty-list notices notice0-3, the search box at
//   (10, 50), 186 x 25, the completed tab's ribbon (completeCount) in its
//   place, and the four buttons BtSearch (160, 52), BtMyLevel (10, 352),
//   BtMyLocation (90, 352) and BtIconInfo (246, 352), all placed by their
//   origins. The window takes the search field's bounds from the search
//   box (29 pixels in from its left, 80 short of its right, its full
//   height) and clicks on it above y 75: the white input lies on exactly
//   those bounds, the magnifier left of it and the search button right of
//   it. Under the fourth tab, which the window draws itself (a translucent
//   dark grey box 90 x 20 with its grey label at the bottom of the tab's
//   height), the background is dark enough for that label, and the tab's
//   last four rows match the box's shade; the map's countdown (its clock
//   at (200, 38) and its orange time at (222, 42)) has a dark plate of its
//   own under the tab row.
// - UI.nx UIWindow.img/Quest icon0-9 and UIWindow2.img/Quest/icon icon10,
//   iconQM0 and iconQM1: the 16 x 16 row icons (icon2, 3, 5-9 and the
//   question marks blink in two frames); UIWindow2.img/Quest/TimeQuest:
//   the alarm clock (drawn 8 pixels below its place, level with the time
//   the window writes beside it) and the time bar;
//   UIWindow2.img/Quest/icon_info: the legend's panel (190 x 370) and its
//   inner frame.
// - Quest.nx: about thirty quests for Rowan (level 10, job 100, map
//   100000000), one for each filter, icon and recommendation rule, one with
//   a Hangul name; none is offered by the guide (1002000), whose quest mark
//   follows quest 1001. Quest 1000 (started by the character data) gets its
//   name here; 1025, of another area, is started and 1030-1032 are completed
//   by the character data as well.
// - Map.nx: the life lists of the two demo maps name Wren (1002010) on the
//   first and Hollis (1002012) on the second, and Npc.nx gives Wren an
//   "info" node: quests of Wren are recommended on the first map, and the
//   location filter keeps the quests of both.

#include <string>
#include <vector>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace demo_quest_log_helpers {

const Rgba kFrame = rgb(0x6B4A2B);
const Rgba kBody = rgb(0xF1E3C2);
const Rgba kList = rgb(0xFBF5E6);
const Rgba kInk = rgb(0x4A2E14);

TextStyle ink(float cell, Rgba colour) {
    TextStyle s;
    s.cell = cell;
    s.paint = solid(colour);
    return s;
}

void centred(Canvas& canvas, float y, const char* text, const TextStyle& style) {
    BlockFont::draw(canvas, (static_cast<float>(canvas.width()) - BlockFont::measure(text, style)) / 2, y, text,
                    style);
}

void add_window(DemoArchiveSet& set) {
    const std::string list = "UIWindow2.img/Quest/list/";
    Canvas back(280, 400);
    back.rounded_rect(0, 0, 280, 400, 8, solid(kFrame));
    back.rounded_rect(3, 22, 277, 397, 6, solid(kBody));
    back.rect(8, 76, 272, 342, solid(kList));
    back.rounded_border(8, 76, 272, 342, 2, 1, solid(rgb(0xC9AE7C)));
    BlockFont::draw(back, 28, 6, "QUEST LOG", ink(1.4f, rgb(0xF8E9C4)));
    // Under the fourth tab (x 188 to 278): the window's box of dark grey at
    // 0.6 over the upper 20 rows gives the shade of the lower four.
    back.rect(188, 22, 278, 42, solid(rgb(0x1A1A1A)));
    back.rect(188, 42, 278, 46, solid(rgb(0x292929)));
    // The countdown's plate.
    back.rounded_rect(198, 47, 258, 65, 4, solid(rgb(0x2A1A0A)));
    set.image("UI.nx", list + "backgrnd", back, {0, 0});

    // A rolled scroll in the title bar.
    Canvas scroll(16, 16);
    scroll.rounded_rect(3, 2, 13, 14, 2, solid(rgb(0xF6E7BE)));
    scroll.capsule({2, 3}, {14, 3}, 1.6f, solid(rgb(0xC98F45)));
    scroll.capsule({2, 13}, {14, 13}, 1.6f, solid(rgb(0xC98F45)));
    for (float y : {6.0f, 8.5f, 11.0f})
        scroll.rect(5, y, 11, y + 1, solid(kInk));
    set.image("UI.nx", list + "backgrnd2", scroll, {-8, -3});

    const char* labels[] = {"AVAIL", "ACTIVE", "DONE"};
    for (int i = 0; i < 3; ++i) {
        for (const bool lit : {false, true}) {
            // Labels low in the tab, level with the fourth tab's.
            Canvas tab(58, 24);
            tab.rounded_rect(0, 0, 58, 26, 5, solid(lit ? rgb(0xFBF5E6) : rgb(0xC9AE7C)));
            tab.rounded_border(0, 0, 58, 26, 5, 1, solid(kFrame));
            centred(tab, 13, labels[i], ink(1.2f, lit ? kInk : rgb(0x4A3420)));
            set.image("UI.nx", list + "Tab/" + (lit ? "enabled/" : "disabled/") + std::to_string(i), tab,
                      {static_cast<float>(-(8 + 60 * i)), -22});
        }
    }

    const char* notices[] = {"NO QUESTS TO START", "NO QUESTS UNDER WAY", "NO QUESTS DONE YET", "NO QUESTS"};
    for (int i = 0; i < 4; ++i) {
        Canvas notice(220, 40);
        // A tan plaque that stands out from the cream list.
        notice.rounded_rect(0, 0, 220, 40, 6, solid(rgb(0xCDB286)));
        notice.rounded_border(0, 0, 220, 40, 6, 1, solid(kFrame));
        centred(notice, 14, notices[i], ink(1.4f, kInk));
        set.image("UI.nx", list + "notice" + std::to_string(i), notice, {-30, -180});
    }

    // The field's bounds are x 29 to 135 of this picture, its whole height;
    // the white input reaches one pixel further left, under the caret of
    // an empty field. The placeholder the window writes there is a little
    // wider than the field: its end stands on the light part before the
    // search button.
    Canvas search(186, 25);
    search.rounded_rect(0, 0, 186, 25, 5, solid(rgb(0xF3EBDA)));
    search.rounded_rect(0, 0, 28, 25, 5, solid(rgb(0xD9C49A)));
    search.rect(8, 0, 28, 25, solid(rgb(0xD9C49A)));
    search.rounded_border(0, 0, 186, 25, 5, 1, solid(rgb(0xA88A5C)));
    search.rect(28, 0, 136, 25, solid(rgb(0xFFFFFF)));
    search.ring(13, 11, 5, 1.6f, solid(rgb(0x6E5030)));
    search.capsule({17, 15}, {21, 19}, 1.3f, solid(rgb(0x6E5030)));
    set.image("UI.nx", list + "searchArea", search, {-10, -50});

    Canvas ribbon(186, 25);
    ribbon.rounded_rect(0, 0, 186, 25, 5, solid(rgb(0x3E7A2E)));
    centred(ribbon, 9, "COMPLETED QUESTS", ink(1.2f, rgb(0xFFFFFF)));
    set.image("UI.nx", list + "completeCount", ribbon, {-10, -50});

    add_button(set, "UI.nx", list + "BtSearch", {36, 20, "FIND", rgb(0x3F6FB5), 1.2f}, {-160, -52});
    add_button(set, "UI.nx", list + "BtMyLevel", {74, 22, "MY LEVEL", rgb(0x7A8F3A), 1.2f}, {-10, -352});
    add_button(set, "UI.nx", list + "BtMyLocation", {74, 22, "NEARBY", rgb(0x7A8F3A), 1.2f}, {-90, -352});
    add_button(set, "UI.nx", list + "BtIconInfo", {24, 22, "?", rgb(0xB0443A), 1.4f}, {-246, -352});
}

// A round badge of the row icons.
Canvas badge(Rgba colour, float glow) {
    Canvas c(16, 16);
    c.circle(8, 8, 7.5f, solid(scaled(colour, 0.7f)));
    c.circle(8, 8, 6.5f, solid(mix(colour, rgb(0xFFFFFF), glow)));
    return c;
}

Canvas lettered(Rgba colour, float glow, const char* letter) {
    Canvas c = badge(colour, glow);
    BlockFont::draw(c, 8 - BlockFont::measure(letter, ink(1.2f, rgb(0xFFFFFF))) / 2, 4, letter,
                    ink(1.2f, rgb(0xFFFFFF)));
    return c;
}

void add_icons(DemoArchiveSet& set) {
    const std::string old = "UIWindow.img/Quest/";
    // Still: 0 available, 1 accepted (done), 4 ready.
    set.image("UI.nx", old + "icon0", lettered(rgb(0xE8B224), 0, "!"), {0, 0});
    Canvas done = badge(rgb(0x8C8C8C), 0);
    done.capsules({{{4.5f, 8}, {7, 11}}, {{7, 11}, {11.5f, 5}}}, 1.2f, solid(rgb(0xFFFFFF)));
    set.image("UI.nx", old + "icon1", done, {0, 0});
    Canvas ready = badge(rgb(0x4CAF50), 0);
    ready.capsules({{{4.5f, 8}, {7, 11}}, {{7, 11}, {11.5f, 5}}}, 1.2f, solid(rgb(0xFFFFFF)));
    set.image("UI.nx", old + "icon4", ready, {0, 0});

    struct Blinking {
        const char* path;
        Rgba colour;
        const char* letter;
    };
    const Blinking blinking[] = {
        {"UIWindow.img/Quest/icon2", rgb(0x3F6FB5), "..."}, {"UIWindow.img/Quest/icon3", rgb(0xE07A1F), "*"},
        {"UIWindow.img/Quest/icon5", rgb(0x7D4CB0), "Q"},   {"UIWindow.img/Quest/icon6", rgb(0x2E9C9C), "P"},
        {"UIWindow.img/Quest/icon7", rgb(0x9C2E4F), "G"},   {"UIWindow.img/Quest/icon8", rgb(0xC0392B), "T"},
        {"UIWindow.img/Quest/icon9", rgb(0x2E8B57), "R"},   {"UIWindow2.img/Quest/icon/iconQM0", rgb(0xE8B224), "?"},
        {"UIWindow2.img/Quest/icon/iconQM1", rgb(0x4CAF50), "?"},
    };
    for (const Blinking& b : blinking)
        for (int frame = 0; frame < 2; ++frame)
            set.frame("UI.nx", b.path, frame, lettered(b.colour, frame * 0.3f, b.letter), {0, 0}, 400);
    set.image("UI.nx", "UIWindow2.img/Quest/icon/icon10", lettered(rgb(0xD6336C), 0, "E"), {0, 0});

    const std::string time = "UIWindow2.img/Quest/TimeQuest/";
    for (int frame = 0; frame < 2; ++frame) {
        Canvas clock(16, 16);
        clock.circle(8, 9, 6.5f, solid(rgb(0xFFFFFF)));
        clock.ring(8, 9, 6.5f, 1.4f, solid(rgb(0xC0392B)));
        clock.capsule({8, 9}, {8, 5}, 0.8f, solid(kInk));
        clock.capsule({8, 9}, {frame == 0 ? 11.0f : 5.0f, 9}, 0.8f, solid(kInk));
        set.frame("UI.nx", time + "AlarmClock", frame, clock, {0, -8}, 500);
    }
    Canvas bar(120, 6);
    bar.rounded_rect(0, 0, 120, 6, 3, solid(rgb(0xE07A1F)));
    set.frame("UI.nx", time + "TimeBar", 0, bar, {0, 0}, 1000);

    const std::string legend = "UIWindow2.img/Quest/icon_info/";
    Canvas panel(190, 370);
    panel.rounded_rect(0, 0, 190, 370, 8, solid(kFrame));
    panel.rounded_rect(3, 3, 187, 367, 6, solid(kList));
    set.image("UI.nx", legend + "backgrnd", panel, {0, 0});
    Canvas inner(190, 360);
    inner.rounded_border(8, 6, 182, 354, 4, 1, solid(rgb(0xC9AE7C)));
    set.image("UI.nx", legend + "backgrnd2", inner, {0, 0});
}

struct DemoQuest {
    int id;
    const char* name;
    int npc;
};

constexpr int kWren = 1002010;    // stands on the first map
constexpr int kHollis = 1002012;  // stands on the second map
constexpr int kFarAway = 1002099;  // on no demo map

void add_quests(DemoArchiveSet& set) {
    const auto info = [&](int id) { return "QuestInfo.img/" + std::to_string(id) + "/"; };
    const auto start = [&](int id) { return "Check.img/" + std::to_string(id) + "/0/"; };
    const auto node = [&](const std::string& path) -> NxWriter::Node& { return set.node("Quest.nx", path); };

    // Quest 1000 keeps its requirements (content/demo_items.cpp).
    node(info(1000) + "name") = "Slime Hunt";

    const DemoQuest offers[] = {
        {1003, "Sword Drills", kHollis},           // recommended: a job of its own (100)
        {1004, "Meadow Patrol", kHollis},          // recommended: this area (10)
        {1005, "Seeds for Wren", kWren},           // recommended: Wren stands on this map
        {1006, "Bandit Camp", kHollis},            // plain
        {1007, "Express Delivery", kHollis},       // time-limited
        {1008, "Guild Banners", kHollis},          // guild quest
        {1009, "Party at the Well", kHollis},      // party quest
        {1010, "Daily Herbs", kHollis},            // repeatable
        {1011, "Harvest Festival", kHollis},       // event quest
        {1012, "Lantern Repairs", kHollis},        // levels 1 to 20
        {1013, "The Old Road", kHollis},           // after quest 1030
        {1014, "Beyond the Old Road", kHollis},    // after quest 1033: hidden
        {1015, "Veteran's Trial", kHollis},        // level 30: hidden by the level filter
        {1016, "Mage Lessons", kHollis},           // job 200: hidden
        {1018, "Opening Scene", kHollis},          // starts by itself: hidden
        {1019, "Last Year's Fair", kHollis},       // ended: hidden
        {1020, "Errand for Anyone", kHollis},      // job 0: everyone
        {1021, "A Farmer's Request", kFarAway},    // hidden by the location filter
        {1022, "First Steps Again", kHollis},      // up to level 5: hidden
    };
    for (const DemoQuest& q : offers) {
        node(info(q.id) + "name") = q.name;
        node(start(q.id) + "npc") = q.npc;
    }
    // A quest named in Hangul, never listed.
    node(info(1017) + "name") = "\xEB\xA7\x88\xEC\x9D\x84 Festival";
    node(start(1017) + "npc") = kHollis;

    node(start(1003) + "job/0") = 100;
    node(start(1003) + "lvmin") = 8;
    node(info(1004) + "area") = 10;
    node(start(1004) + "lvmin") = 5;
    node(start(1006) + "lvmin") = 7;
    node(info(1007) + "timeLimit") = 600;
    node(start(1008) + "guild") = 1;
    node(start(1009) + "partyQuest") = 1;
    node(start(1010) + "interval") = 1440;
    node(info(1011) + "eventQuest") = 1;
    node(start(1012) + "lvmin") = 1;
    node(start(1012) + "lvmax") = 20;
    node(start(1013) + "quest/0/id") = 1030;
    node(start(1013) + "quest/0/state") = 2;
    node(start(1014) + "quest/0/id") = 1033;
    node(start(1014) + "quest/0/state") = 2;
    node(start(1015) + "lvmin") = 30;
    node(start(1016) + "job/0") = 200;
    node(info(1018) + "autoStart") = 1;
    node(start(1019) + "end") = "2020010100";
    node(start(1020) + "job/0") = 0;
    node(start(1022) + "lvmax") = 5;

    // Started by the character data: 1025 of another area, with its hand-in.
    node(info(1025) + "name") = "Lost Lantern";
    node(info(1025) + "area") = 20;
    node("Check.img/1025/1/npc") = kHollis;
    node("Check.img/1025/1/item/0/id") = 4000000;
    node("Check.img/1025/1/item/0/count") = 1;
    // Completed by the character data.
    node(info(1030) + "name") = "Meet the Meadow";
    node(info(1031) + "name") = "Corbin's Crates";
    node(info(1031) + "area") = 10;
    node(info(1032) + "name") = "Fox Tracks";
    node(info(1033) + "name") = "The Toll Bridge";

    // Where Wren and Hollis stand, for the recommendation and the location
    // filter; nothing spawns them.
    set.node("Map.nx", "Map/Map1/100000000.img/life/0/type") = "n";
    set.node("Map.nx", "Map/Map1/100000000.img/life/0/id") = std::to_string(kWren);
    set.node("Map.nx", "Map/Map1/100000001.img/life/0/type") = "n";
    set.node("Map.nx", "Map/Map1/100000001.img/life/0/id") = std::to_string(kHollis);
    set.node("Npc.nx", "1002010.img/info/speak/0") = "d0";
}

}  // namespace demo_quest_log_helpers
}  // namespace

void add_demo_quest_log(DemoArchiveSet& set) {
    using namespace demo_quest_log_helpers;
    add_window(set);
    add_icons(set);
    add_quests(set);
}

}  // namespace pq::demo
