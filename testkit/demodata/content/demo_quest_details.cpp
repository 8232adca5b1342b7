// The quest log's details panel and the quest helper:
// - UI.nx UIWindow2.img/Quest/quest_info: the 290 x 400 panel (backgrnd: a
//   brown frame round a cream page, the header band to y 110, the button
//   strip from y 362; backgrnd2: a ribbon in the header's corner) and its six
//   buttons, drawn with their images at the panel's offsets: BtClose (18 x
//   18), BtAccept and BtGiveup (70 x 20), BtFinish and
//   BtQuestDeliveryComplete (70 x 20), BtNPC (70 x 20).
// - UI.nx UIWindow.img/Quest basic, prob, reward and select: the section
//   headings (120 x 16 plaques).
// - UI.nx UIWindow2.img/QuestAlarm: the helper's four background parts
//   (200 wide: a 20 high title bar, a 24 high top, 10 high centre tiles and
//   a 6 high bottom; they give only the sizes, the tooltip frame is drawn)
//   and its buttons BtQ, BtAuto, BtMin and BtMax (16 x 14) and BtDelete
//   (12 x 12, the entries' delete icon).
// - Quest.nx quest 1040 "Wisp Lanterns", offered and taken back by Wren
//   (1002010): a 300 s limit, level 5, an Act node with EXP, gold, fame, a
//   buff item, three items (fixed, chosen and random) and a skill, its
//   dialogue, its medal, and its end requirements: three fox pelts, three
//   meadow slimes and two lantern wisps.

#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace demo_quest_details_helpers {

const Rgba kFrame = rgb(0x6B4A2B);
const Rgba kPage = rgb(0xFBF5E6);
const Rgba kBand = rgb(0xF1E3C2);
const Rgba kInk = rgb(0x4A2E14);

constexpr int kPanelW = 290;
constexpr int kPanelH = 400;
constexpr int kQuest = 1040;
constexpr int kWren = 1002010;

TextStyle ink(float cell, Rgba colour) {
    TextStyle s;
    s.cell = cell;
    s.paint = solid(colour);
    return s;
}

void add_panel(DemoArchiveSet& set) {
    const std::string info = "UIWindow2.img/Quest/quest_info/";
    Canvas back(kPanelW, kPanelH);
    back.rounded_rect(0, 0, kPanelW, kPanelH, 8, solid(kFrame));
    back.rounded_rect(3, 3, kPanelW - 3, kPanelH - 3, 6, solid(kPage));
    back.rect(6, 22, kPanelW - 6, 110, solid(kBand));
    back.rect(6, 362, kPanelW - 6, kPanelH - 6, solid(kBand));
    BlockFont::draw(back, 14, 8, "QUEST DETAILS", ink(1.3f, rgb(0x8A6A44)));
    set.image("UI.nx", info + "backgrnd", back, {0, 0});

    Canvas ribbon(24, 30);
    ribbon.rect(4, 0, 20, 22, solid(rgb(0xB0443A)));
    ribbon.capsule({4, 22}, {12, 30}, 1, solid(rgb(0xB0443A)));
    ribbon.capsule({20, 22}, {12, 30}, 1, solid(rgb(0xB0443A)));
    set.image("UI.nx", info + "backgrnd2", ribbon, {-(kPanelW - 60), 0});

    add_button(set, "UI.nx", info + "BtClose", {18, 18, "X", rgb(0xB0443A), 1.3f});
    add_button(set, "UI.nx", info + "BtAccept", {70, 20, "ACCEPT", rgb(0x4C8F3A), 1.2f});
    add_button(set, "UI.nx", info + "BtGiveup", {70, 20, "GIVE UP", rgb(0xB0443A), 1.2f});
    add_button(set, "UI.nx", info + "BtFinish", {70, 20, "FINISH", rgb(0x3F6FB5), 1.2f});
    add_button(set, "UI.nx", info + "BtQuestDeliveryComplete", {70, 20, "HAND IN", rgb(0x3F6FB5), 1.2f});
    add_button(set, "UI.nx", info + "BtNPC", {70, 20, "NPC", rgb(0x8A6A44), 1.2f});

    const std::string old = "UIWindow.img/Quest/";
    const struct {
        const char* name;
        const char* label;
        Rgba colour;
    } headings[] = {
        {"reward", "REWARD", rgb(0xE07A1F)},
        {"select", "CHOOSE ONE", rgb(0x3F6FB5)},
        {"prob", "BY CHANCE", rgb(0x7D4CB0)},
        {"basic", "ABOUT THIS QUEST", rgb(0x8A6A44)},
    };
    for (const auto& h : headings) {
        Canvas plaque(120, 16);
        plaque.rounded_rect(0, 0, 120, 16, 4, solid(h.colour));
        BlockFont::draw(plaque, 6, 4, h.label, ink(1.1f, rgb(0xFFFFFF)));
        set.image("UI.nx", old + h.name, plaque, {0, 0});
    }
}

void add_helper(DemoArchiveSet& set) {
    const std::string alarm = "UIWindow2.img/QuestAlarm/";
    const struct {
        const char* name;
        int height;
    } parts[] = {{"backgrndmin", 20}, {"backgrndmax", 24}, {"backgrndcenter", 10}, {"backgrndbottom", 6}};
    for (const auto& part : parts) {
        Canvas c(200, part.height);
        c.rect(0, 0, 200, static_cast<float>(part.height), solid(rgb(0x18223A, 0.92f)));
        set.image("UI.nx", alarm + part.name, c, {0, 0});
    }
    add_button(set, "UI.nx", alarm + "BtQ", {16, 14, "Q", rgb(0xE8B224), 1.1f});
    add_button(set, "UI.nx", alarm + "BtAuto", {16, 14, "A", rgb(0x4C8F3A), 1.1f});
    add_button(set, "UI.nx", alarm + "BtMin", {16, 14, "-", rgb(0x5A6FC2), 1.1f});
    add_button(set, "UI.nx", alarm + "BtMax", {16, 14, "+", rgb(0x5A6FC2), 1.1f});
    add_button(set, "UI.nx", alarm + "BtDelete", {12, 12, "X", rgb(0xB0443A), 1.0f});
}

void add_quest(DemoArchiveSet& set) {
    const std::string id = std::to_string(kQuest);
    const auto node = [&](const std::string& path) -> NxWriter::Node& { return set.node("Quest.nx", path); };
    const std::string info = "QuestInfo.img/" + id + "/";
    node(info + "name") = "Wisp Lanterns";
    node(info + "parent") = "Meadow";
    node(info + "area") = 10;
    node(info + "timeLimit") = 300;
    node(info + "0") = "Wren needs the glow of lantern wisps to light the meadow path before dusk.";
    node(info + "1") = "Bring Wren three fox pelts, and clear three slimes and two wisps from the path.";

    const std::string check = "Check.img/" + id + "/";
    node(check + "0/npc") = kWren;
    node(check + "0/lvmin") = 5;
    node(check + "0/job/0") = 0;
    node(check + "1/npc") = kWren;
    node(check + "1/item/0/id") = 4000000;
    node(check + "1/item/0/count") = 3;
    node(check + "1/mob/0/id") = 100100;
    node(check + "1/mob/0/count") = 3;
    node(check + "1/mob/1/id") = 100101;
    node(check + "1/mob/1/count") = 2;

    const std::string act = "Act.img/" + id + "/1/";
    node(act + "exp") = 300;
    node(act + "money") = 500;
    node(act + "pop") = 3;
    node(act + "buffItemID") = 2000001;
    node(act + "item/0/id") = 2000000;
    node(act + "item/0/count") = 5;
    node(act + "item/1/id") = 2060000;
    node(act + "item/1/count") = 50;
    node(act + "item/1/prop") = -1;
    node(act + "item/2/id") = 2070000;
    node(act + "item/2/count") = 1;
    node(act + "item/2/prop") = 5;
    node(act + "skill/0/id") = 3100000;
    node(act + "skill/0/masterLevel") = 10;

    node("Say.img/" + id + "/1/0") = "The path is dark without the wisps' light. Will you help?";
    node("Say.img/" + id + "/0/0") = "Any luck with the wisps? The path is still dark.";
    node("Exclusive.img/medal/" + id) = "Lantern Keeper";
}

}  // namespace demo_quest_details_helpers
}  // namespace

void add_demo_quest_details(DemoArchiveSet& set) {
    using namespace demo_quest_details_helpers;
    add_panel(set);
    add_helper(set);
    add_quest(set);
}

}  // namespace pq::demo
