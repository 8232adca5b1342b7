// The class cards between character select and creation (UI.nx
// Login.img/RaceSelect_new): a dusk backdrop, a frame overlay, three cards
// with two layers each, the three class buttons and "make"; and the back
// button Login.img/Common/BtStart that the creation windows share.

#include <cmath>
#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace race_select_helpers {

constexpr const char* kBase = "Login.img/RaceSelect_new/";

struct ClassCard {
    const char* name;
    Rgba colour;
};

const ClassCard kClasses[] = {
    {"WANDERER", rgb(0x3F7F4A)},
    {"SCHOLAR", rgb(0x3F5FA5)},
    {"ARTISAN", rgb(0xA5673F)},
};

TextStyle card_text(Rgba colour) {
    TextStyle style;
    style.cell = 2.2f;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(colour);
    return style;
}

}  // namespace race_select_helpers
}  // namespace

void add_race_select(DemoArchiveSet& set) {
    using namespace race_select_helpers;
    Canvas back(800, 600);
    back.fill(vertical(0, rgb(0x2A3358), 600, rgb(0xC9875A)));
    set.image("UI.nx", std::string(kBase) + "Back/1/0", back, {0, 0});

    Canvas overlay(800, 600);
    overlay.rounded_border(20, 20, 780, 580, 18, 4, solid(rgb(0xF2E3C0, 0.8f)));
    set.image("UI.nx", std::string(kBase) + "Back1/0/0", overlay, {0, 0});

    for (int i = 0; i < 3; ++i) {
        const ClassCard& card = kClasses[i];
        const std::string n = std::to_string(i + 1);
        Canvas face(800, 600);
        face.rounded_rect(250, 80, 550, 440, 16, solid(with_alpha(card.colour, 0.85f)));
        set.image("UI.nx", std::string(kBase) + "Back0/" + n + "/0", face, {0, 0});

        Canvas emblem(800, 600);
        emblem.circle(400, 220, 70, solid(rgb(0xF7EBD0, 0.9f)));
        emblem.ring(400, 220, 70, 5, solid(scaled(card.colour, 0.6f)));
        set.image("UI.nx", std::string(kBase) + "Back2/" + n + "/0", emblem, {0, 0});

        Canvas title(800, 600);
        const TextStyle style = card_text(rgb(0xFFF6E0));
        BlockFont::draw(title, std::round(400 - BlockFont::measure(card.name, style) / 2), 340, card.name, style);
        set.image("UI.nx", std::string(kBase) + "Back3/" + n + "/0", title, {0, 0});

        add_button(set, "UI.nx", std::string(kBase) + "button/" + n, {110, 34, card.name, card.colour, 1.5f});
    }
    add_button(set, "UI.nx", std::string(kBase) + "make", {120, 40, "MAKE", rgb(0x3F8F3A), 2.0f, ButtonIcon::CHECK});
    add_button(set, "UI.nx", "Login.img/Common/BtStart", {90, 30, "BACK", rgb(0x6A6F7A), 1.6f});
}

}  // namespace pq::demo
