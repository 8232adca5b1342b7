// The monster windows: the battle collection (UI.nx
// UIWindowBT.img/MonsterBattleCollection: a 600 x 390 panel, the three slot
// frames, the detail labels, the arrows, the set-team and close buttons), the
// farm (FarmUI.img/myHome: a 440 x 550 panel with its field, the selection
// cover, the default monster and the close and remove buttons), the monster
// card (UIWindow2.img/QuillMobCard: top, a middle that stretches, bottom,
// the drops line, the boss band and badge), the rock-paper-scissors game
// (UIWindow.img/RpsGame: a 360 x 320 panel, the two sets of hands, the
// banners, the character pictures and seven buttons placed by their
// origins), the cards of the farm's units 9300000 to 9300004
// (FamiliarCard.img) and the card data of the demo monsters (Mob.nx
// info/card of the slime 0100100 and of the boss 0100110). Plain colours,
// each part its own, so the end-to-end tests can find them.

#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace quill_monsters_helpers {

const Rgba kBattlePanel = rgb(0xD3DCEA);
const Rgba kBattleEdge = rgb(0x4A5F82);
const Rgba kFarmPanel = rgb(0x6B8F3A);
const Rgba kFarmField = rgb(0x9CC25A);
const Rgba kCardPanel = rgb(0xF4EBD6);
const Rgba kRpsPanel = rgb(0x5A3B6E);

TextStyle label_text(Rgba colour, float cell = 1.4f) {
    TextStyle style;
    style.cell = cell;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(colour);
    return style;
}

Canvas plain(int width, int height, Rgba colour) {
    Canvas c(width, height);
    c.rect(0, 0, static_cast<float>(width), static_cast<float>(height), solid(colour));
    return c;
}

Canvas framed(int width, int height, Rgba fill, Rgba edge) {
    Canvas c(width, height);
    c.rounded_rect(0, 0, static_cast<float>(width), static_cast<float>(height), 6, solid(fill));
    c.rounded_border(0, 0, static_cast<float>(width), static_cast<float>(height), 6, 2, solid(edge));
    return c;
}

Canvas battle_panel() {
    Canvas c = framed(600, 390, kBattlePanel, kBattleEdge);
    c.rect(2, 2, 598, 22, solid(rgb(0x33456A)));
    BlockFont::draw(c, 10, 6, "MONSTER BATTLE", label_text(rgb(0xE8EEF8)));
    // The detail area on the left, the slot grid on the right; light, so
    // the window's grey texts read on them.
    c.rounded_rect(20, 80, 300, 380, 6, solid(rgb(0xE9EEF6)));
    c.rounded_rect(350, 82, 570, 322, 6, solid(rgb(0xB9C6DB)));
    return c;
}

Canvas slot_frame(Rgba colour, float width) {
    Canvas c(29, 40);
    c.rounded_border(0, 0, 29, 40, 3, width, solid(colour));
    return c;
}

Canvas label(int width, const std::string& text, Rgba colour) {
    Canvas c(width, 14);
    c.rounded_rect(0, 0, static_cast<float>(width), 14, 3, solid(colour));
    BlockFont::draw(c, 4, 2, text, label_text(rgb(0xFFFFFF), 1.3f));
    return c;
}

Canvas unit_card(Rgba colour) {
    Canvas c(26, 36);
    c.rounded_rect(0, 0, 26, 36, 3, solid(colour));
    c.circle(13, 15, 7, solid(scaled(colour, 1.5f)));
    c.rect(5, 27, 21, 31, solid(scaled(colour, 0.6f)));
    return c;
}

Canvas farm_panel() {
    Canvas c = framed(440, 550, kFarmPanel, rgb(0x3C5220));
    c.rect(2, 2, 438, 24, solid(rgb(0x4A6626)));
    // The strip under the title and the field below it.
    c.rounded_rect(12, 124, 412, 164, 4, solid(rgb(0x55742D)));
    c.rect(9, 186, 437, 522, solid(kFarmField));
    return c;
}

Canvas farm_cover() {
    Canvas c(36, 44);
    c.rounded_border(0, 0, 36, 44, 5, 3, solid(rgb(0xFFD23C)));
    return c;
}

Canvas default_monster() {
    Canvas c(24, 32);
    c.rounded_rect(0, 6, 24, 32, 8, solid(rgb(0x8A7F6E)));
    c.circle(8, 14, 2, solid(rgb(0x1E1E1E)));
    c.circle(16, 14, 2, solid(rgb(0x1E1E1E)));
    return c;
}

Canvas card_top() {
    Canvas c(272, 30);
    c.rounded_rect(0, 0, 272, 40, 8, solid(rgb(0x3D3350)));
    return c;
}

Canvas card_bottom() {
    Canvas c(272, 10);
    c.rounded_rect(0, -10, 272, 10, 8, solid(kCardPanel));
    c.rect(0, 0, 2, 4, solid(kCardPanel));
    return c;
}

Canvas rps_panel() {
    Canvas c = framed(360, 320, kRpsPanel, rgb(0xD8B4F0));
    BlockFont::draw(c, 12, 8, "ROCK PAPER SCISSORS", label_text(rgb(0xF3E6FF)));
    return c;
}

Canvas hand(Rgba colour, int kind) {
    Canvas c(60, 60);
    c.rounded_rect(0, 0, 60, 60, 10, solid(colour));
    const Rgba mark = scaled(colour, 0.45f);
    if (kind == 0) {
        c.circle(30, 30, 16, solid(mark));
    } else if (kind == 1) {
        c.rect(14, 10, 46, 50, solid(mark));
    } else {
        c.capsule({16, 14}, {44, 46}, 4, solid(mark));
        c.capsule({44, 14}, {16, 46}, 4, solid(mark));
    }
    return c;
}

Canvas banner(const std::string& text, Rgba colour) {
    Canvas c(120, 26);
    c.rounded_rect(0, 0, 120, 26, 6, solid(colour));
    BlockFont::draw(c, 10, 6, text, label_text(rgb(0xFFFFFF), 1.8f));
    return c;
}

Canvas character(Rgba colour) {
    Canvas c(30, 36);
    c.circle(15, 9, 8, solid(rgb(0xF2C9A0)));
    c.rounded_rect(5, 17, 25, 36, 5, solid(colour));
    return c;
}

void add_battle(DemoArchiveSet& set) {
    const std::string art = "UIWindowBT.img/MonsterBattleCollection/";
    set.image("UI.nx", art + "backgrnd", battle_panel(), {0, 0});
    set.image("UI.nx", art + "newSlot", slot_frame(rgb(0x5C6A84), 1.5f), {0, 0});
    set.image("UI.nx", art + "select", slot_frame(rgb(0xF2A900), 2.5f), {0, 0});
    set.image("UI.nx", art + "selectedSlot", slot_frame(rgb(0x3CE07A), 3), {0, 0});
    set.image("UI.nx", art + "bamonMark", label(60, "UNIT", rgb(0xC0504D)), {0, 0});
    set.image("UI.nx", art + "bamonName", label(60, "NAME", rgb(0x4F81BD)), {0, 0});
    set.image("UI.nx", art + "tierTitle", label(50, "TIER", rgb(0x8064A2)), {0, 0});
    add_button(set, "UI.nx", art + "BtClose", {22, 16, "X", rgb(0xB0443A), 1.3f});
    add_button(set, "UI.nx", art + "arrowLeft", {22, 18, "<", rgb(0x4F6D9A), 1.6f});
    add_button(set, "UI.nx", art + "arrowRight", {22, 18, ">", rgb(0x4F6D9A), 1.6f});
    add_button(set, "UI.nx", art + "BtSetBamon", {120, 24, "SET TEAM", rgb(0x2E8B57), 1.4f});

    // The farm's units, one colour each.
    const uint32_t colours[] = {0xE4572E, 0x29A3D6, 0xF3A712, 0x8E44AD, 0x17BEBB};
    for (int i = 0; i < 5; ++i)
        set.image("UI.nx", "FamiliarCard.img/" + std::to_string(9300000 + i) + "/normal/0", unit_card(rgb(colours[i])),
                  {0, 0});
}

void add_farm(DemoArchiveSet& set) {
    const std::string art = "FarmUI.img/myHome/";
    set.image("UI.nx", art + "backgrnd", farm_panel(), {0, 0});
    set.image("UI.nx", art + "cover", farm_cover(), {0, 0});
    set.image("UI.nx", art + "default", default_monster(), {0, 0});
    add_button(set, "UI.nx", art + "btClose", {18, 16, "X", rgb(0xB0443A), 1.3f});
    add_button(set, "UI.nx", art + "btModify", {80, 22, "REMOVE", rgb(0x7A5230), 1.3f});
}

void add_card(DemoArchiveSet& set) {
    const std::string art = "UIWindow2.img/QuillMobCard/";
    set.image("UI.nx", art + "top", card_top(), {0, 0});
    set.image("UI.nx", art + "mid", plain(272, 1, kCardPanel), {0, 0});
    set.image("UI.nx", art + "bottom", card_bottom(), {0, 0});
    set.image("UI.nx", art + "line", plain(244, 2, rgb(0xB8A98A)), {0, 0});
    set.image("UI.nx", art + "band", framed(252, 42, rgb(0xF6D7A7), rgb(0xC98B3A)), {0, 0});
    set.image("UI.nx", art + "badge", label(24, "B", rgb(0xD6336C)), {0, 0});

    // The slime: two attacks and drops with an indented line.
    NxWriter::Node& slime = set.node("Mob.nx", "0100100.img/info/card");
    slime["attack"]["0"]["damage"] = 12;
    slime["attack"]["0"]["kind"] = "touch";
    slime["attack"]["1"]["damage"] = 18;
    slime["attack"]["1"]["kind"] = "close strike";
    slime["drops"]["0"] = "Meadow Tonic";
    slime["drops"]["1"] = "  from any slime, often";
    slime["drops"]["2"] = "Fox Pelt";

    // The boss: one attack, a drop and its notes.
    NxWriter::Node& boss = set.node("Mob.nx", "0100110.img/info/card");
    boss["attack"]["0"]["damage"] = 240;
    boss["attack"]["0"]["kind"] = "thorn burst";
    boss["drops"]["0"] = "Thorn Crown";
    boss["boss"]["0"] = "Warns before its thorn burst.";
    boss["boss"]["1"] = "Stay behind it while it glows.";
}

void add_rps(DemoArchiveSet& set) {
    const std::string art = "UIWindow.img/RpsGame/";
    set.image("UI.nx", art + "backgrnd", rps_panel(), {0, 0});
    const char* first[] = {"rock", "paper", "scissor"};
    const char* second[] = {"Frock", "Fpaper", "Fscissor"};
    for (int i = 0; i < 3; ++i) {
        set.image("UI.nx", art + first[i], hand(rgb(0x3FA7D6), i), {0, 0});
        set.image("UI.nx", art + second[i], hand(rgb(0xF29E4C), i), {0, 0});
    }
    // Banners are centred on their place.
    set.image("UI.nx", art + "win", banner("WIN", rgb(0x2EC45A)), {60, 0});
    set.image("UI.nx", art + "lose", banner("LOSE", rgb(0xD63C3C)), {60, 0});
    set.image("UI.nx", art + "draw", banner("DRAW", rgb(0x8C8C8C)), {60, 0});
    set.image("UI.nx", art + "charWin", character(rgb(0x2EC45A)), {0, 0});
    set.image("UI.nx", art + "charLose", character(rgb(0xD63C3C)), {0, 0});

    // The buttons stand at (0, 0) of the window: their origins place them.
    const struct {
        const char* name;
        const char* text;
        float x;
        float y;
        uint32_t colour;
    } buttons[] = {
        {"BtRock", "ROCK", 40, 180, 0x3F7FBF},   {"BtPaper", "PAPER", 140, 180, 0x3F7FBF},
        {"BtScissor", "SCISSORS", 240, 180, 0x3F7FBF}, {"BtStart", "START", 140, 180, 0x2E8B57},
        {"BtContinue", "GO ON", 40, 216, 0x2E8B57}, {"BtRetry", "RETRY", 140, 216, 0xC7852B},
        {"BtExit", "EXIT", 240, 216, 0x8C4646},
    };
    for (const auto& b : buttons)
        add_button(set, "UI.nx", art + b.name, {84, 26, b.text, rgb(b.colour), 1.3f}, {-b.x, -b.y});
}

}  // namespace quill_monsters_helpers
}  // namespace

void add_quill_monsters(DemoArchiveSet& set) {
    using namespace quill_monsters_helpers;
    add_battle(set);
    add_farm(set);
    add_card(set);
    add_rps(set);
}

}  // namespace pq::demo
