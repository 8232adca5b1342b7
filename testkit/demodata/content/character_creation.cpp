// Character creation: the board art of Login.img/Common/CustomizeChar/000
// (gender board, gender buttons, the look panel with its six rows, arrows,
// hair colour swatches, random, yes and no, the name board), the sky, clouds
// and pedestal of Map.nx Back/login.img/back 2, 27 and 14, and the candidate
// lists of Etc.nx MakeCharInfo.img with the forbidden names of
// ForbiddenName.img. The lists name the demo faces and hairs, the hair
// colours 0 to 7, the skins 0 to 3 and clothes per gender.

#include <cmath>
#include <string>
#include <vector>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/content/character_palette.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace character_creation_helpers {

constexpr const char* kArt = "Login.img/Common/CustomizeChar/000/";
const Rgba kBoard = rgb(0xF4E7C8);
const Rgba kInk = rgb(0x4A2E14);


TextStyle ink(float cell = 1.6f) {
    TextStyle style;
    style.cell = cell;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(kInk);
    return style;
}

Canvas board(int width, int height, const char* title) {
    Canvas c(width, height);
    c.rounded_rect(0, 0, static_cast<float>(width), static_cast<float>(height), 12, solid(kBoard));
    c.rounded_border(0, 0, static_cast<float>(width), static_cast<float>(height), 12, 3, solid(rgb(0x8A6232)));
    const TextStyle style = ink(1.8f);
    BlockFont::draw(c, std::round((width - BlockFont::measure(title, style)) / 2), 10, title, style);
    return c;
}

struct Gender {
    const char* node;
    std::vector<int> faces, hairs, tops, bottoms, shoes, weapons;
};

void add_lists(DemoArchiveSet& set) {
    const Gender genders[] = {
        {"CharFemale", {21000, 21001}, {31000, 31040}, {1041900}, {1061900, 1061901}, {1071900}, {1302900}},
        {"CharMale", {20000, 20001}, {30000, 30030}, {1040900}, {1060900, 1060901}, {1070900}, {1302900}},
    };
    for (const Gender& g : genders) {
        const std::string base = std::string("MakeCharInfo.img/Info/") + g.node + "/";
        const std::vector<std::pair<int, const std::vector<int>*>> categories = {
            {0, &g.faces}, {1, &g.hairs}, {4, &g.tops}, {5, &g.bottoms}, {6, &g.shoes}, {7, &g.weapons}};
        for (const auto& [number, list] : categories)
            for (size_t i = 0; i < list->size(); ++i)
                set.node("Etc.nx", base + std::to_string(number) + "/" + std::to_string(i)) = (*list)[i];
        for (int c = 0; c < 8; ++c)
            set.node("Etc.nx", base + "2/" + std::to_string(c)) = c;
        for (int s = 0; s < 4; ++s)
            set.node("Etc.nx", base + "3/" + std::to_string(s)) = s;
    }
    const char* forbidden[] = {"admin", "staff", "gamemaster"};
    for (size_t i = 0; i < std::size(forbidden); ++i)
        set.node("Etc.nx", "ForbiddenName.img/" + std::to_string(i)) = forbidden[i];

    // The clothes of the lists have their names; the composed preview draws them.
    const std::pair<const char*, std::pair<int, const char*>> names[] = {
        {"Coat", {1040900, "Plain Shirt"}},      {"Coat", {1041900, "Plain Blouse"}},
        {"Pants", {1060900, "Work Trousers"}},   {"Pants", {1060901, "Field Trousers"}},
        {"Pants", {1061900, "Linen Skirt"}},     {"Pants", {1061901, "Wool Skirt"}},
        {"Shoes", {1070900, "Leather Boots"}},   {"Shoes", {1071900, "Soft Shoes"}},
        {"Weapon", {1302900, "Training Sword"}},
    };
    for (const auto& [folder, item] : names)
        set.node("String.nx", std::string("Eqp.img/Eqp/") + folder + "/" + std::to_string(item.first) + "/name") =
            item.second;
}

// A 16 x 16 round button with a white arrow pointing left or right.
void add_arrow_button(DemoArchiveSet& set, const std::string& path, bool left) {
    ButtonArt art = draw_button({16, 16, "", rgb(0x8A6232), 1.4f});
    auto arrow = [left](Canvas& c, Rgba colour) {
        const float tip = left ? 4.0f : 12.0f;
        const float base = left ? 11.0f : 5.0f;
        c.polygon({{tip, 8}, {base, 3.5f}, {base, 12.5f}}, solid(colour));
    };
    const Rgba white = rgb(0xFFFFFF);
    arrow(art.normal, white);
    for (Canvas& frame : art.mouse_over)
        arrow(frame, white);
    arrow(art.pressed, rgb(0xF0E6D8));
    arrow(art.disabled, rgb(0xC8C8C8));
    set.frame("UI.nx", path + "/normal", 0, art.normal, {0, 0}, 0);
    for (size_t i = 0; i < art.mouse_over.size(); ++i)
        set.frame("UI.nx", path + "/mouseOver", static_cast<int>(i), art.mouse_over[i], {0, 0}, 50);
    set.frame("UI.nx", path + "/pressed", 0, art.pressed, {0, 0}, 0);
    set.frame("UI.nx", path + "/disabled", 0, art.disabled, {0, 0}, 0);
}

void add_board_art(DemoArchiveSet& set) {
    const std::string art = kArt;
    set.image("UI.nx", art + "board/genderTop", board(200, 110, "WHO ARE YOU?"), {0, 0});
    add_button(set, "UI.nx", art + "genderSelect/male", {80, 30, "MALE", rgb(0x3F6FB5), 1.5f}, {-10, -50});
    add_button(set, "UI.nx", art + "genderSelect/female", {80, 30, "FEMALE", rgb(0xB54F7F), 1.5f}, {-100, -50});

    // Tall enough for the random button, whose art ends 251 pixels down.
    Canvas panel = board(240, 262, "YOUR LOOK");
    const char* rows[] = {"FACE", "HAIR", "COLOUR", "SKIN", "TOP", "SHOES", "WEAPON"};
    const int row_y[] = {45, 71, 98, 123, 149, 175, 201};
    // Right of the row marks (x 14 to 24), left of the arrows (from x 68).
    for (size_t i = 0; i < std::size(rows); ++i)
        BlockFont::draw(panel, 27, static_cast<float>(row_y[i]) + 1, rows[i], ink(1.0f));
    set.image("UI.nx", art + "charSet", panel, {0, 0});
    for (int k = 0; k < 6; ++k) {
        Canvas mark(10, 10);
        mark.circle(5, 5, 4, solid(rgb(0x8A6232)));
        set.image("UI.nx", art + "avatarSel/" + std::to_string(k) + "/normal/0", mark, {0, 0});
    }
    add_arrow_button(set, art + "BtLeft", true);
    add_arrow_button(set, art + "BtRight", false);
    // Swatch k gives hair colour digit k: it shows the colour the hair art
    // of that digit is drawn in.
    for (int k = 0; k < 8; ++k) {
        const std::string node = art + "hairSelect/" + std::to_string(k) + "/";
        Canvas swatch(12, 12);
        swatch.rounded_rect(0, 0, 12, 12, 3, solid(rgb(hair_colours[static_cast<size_t>(k)])));
        Canvas lit = swatch;
        lit.rounded_border(0, 0, 12, 12, 3, 1.5f, solid(rgb(0xFFFFFF)));
        for (const char* state : {"normal", "disabled"})
            set.image("UI.nx", node + state + "/0", swatch, {0, 0});
        for (const char* state : {"mouseOver", "pressed"})
            set.image("UI.nx", node + state + "/0", lit, {0, 0});
    }
    add_button(set, "UI.nx", art + "BtRandom", {80, 22, "RANDOM", rgb(0x7F5FB5), 1.4f});
    add_button(set, "UI.nx", art + "BtYes", {60, 24, "OK", rgb(0x3F8F3A), 1.5f, ButtonIcon::CHECK});
    add_button(set, "UI.nx", art + "BtNo", {60, 24, "BACK", rgb(0xB0443A), 1.5f, ButtonIcon::CROSS});

    // The name field spans (51, 70)-(199, 90) of the board, its text 8 to 21
    // pixels below its top: the box lies on those bounds, clear of the
    // frame, and the board holds the OK and BACK buttons (down to y 158).
    Canvas name = board(220, 172, "YOUR NAME");
    name.rounded_rect(50, 69, 200, 93, 3, solid(rgb(0x3A2A20)));
    set.image("UI.nx", art + "charName", name, {0, 0});
}

void add_backdrop(DemoArchiveSet& set) {
    Canvas sky(256, 600);
    sky.fill(vertical(0, rgb(0x6FA8DC), 600, rgb(0xF3D9A4)));
    set.image("Map.nx", "Back/login.img/back/2", sky, {0, 0});

    Canvas clouds(800, 160);
    for (int i = 0; i < 6; ++i) {
        const float x = 60.0f + 130.0f * static_cast<float>(i);
        const float y = 50.0f + 30.0f * static_cast<float>(i % 3);
        for (int puff = 0; puff < 3; ++puff)
            clouds.circle(x + 22.0f * static_cast<float>(puff), y - 6.0f * static_cast<float>(puff % 2), 22,
                          solid(rgb(0xFFFFFF, 0.75f)));
    }
    set.image("Map.nx", "Back/login.img/back/27", clouds, {0, 0});

    Canvas pedestal(110, 36);
    pedestal.rounded_rect(0, 8, 110, 36, 14, solid(rgb(0x7A6A58)));
    pedestal.rounded_rect(6, 0, 104, 18, 9, solid(rgb(0xA8967E)));
    set.image("Map.nx", "Back/login.img/back/14", pedestal, {0, 0});
}

}  // namespace character_creation_helpers
}  // namespace

void add_character_creation(DemoArchiveSet& set) {
    using namespace character_creation_helpers;
    add_lists(set);
    add_board_art(set);
    add_backdrop(set);
}

}  // namespace pq::demo
