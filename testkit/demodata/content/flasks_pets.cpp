// The flasks and the pets' panels: the flask filling window (UI.nx
// UIWindow2.img/QuillFlask: a 300 x 222 panel, the HP and MP bar fills, the
// bar frame, the auto box in four looks, the fill and cancel buttons and the
// "autoTag" mark of the item window), the pet pick-up panel of the
// auto-play bar (QuillPet: the 104 x 20 base off and on, its glow, the paw
// and the pause and play buttons) and the pet loot menu (QuillPetFilter: top,
// a middle that stretches, bottom and the row backgrounds); the two flasks
// (Item.nx 2009000 HP and 2009001 MP, with names in String.nx).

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
namespace flasks_pets_helpers {

const Rgba kPanel = rgb(0xEFE6D2);
const Rgba kPanelEdge = rgb(0x8A6A3E);
const Rgba kStrip = rgb(0xC9A66B);
const Rgba kHp = rgb(0xD8413A);
const Rgba kMp = rgb(0x3A6FD8);
const Rgba kPetOn = rgb(0x2E7D4F);
const Rgba kPetOff = rgb(0x4A4F5C);

TextStyle small_text(Rgba colour) {
    TextStyle style;
    style.cell = 1.2f;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(colour);
    return style;
}

Canvas flask_panel() {
    Canvas c(300, 222);
    c.rounded_rect(0, 0, 300, 222, 8, solid(kPanel));
    c.rounded_border(0, 0, 300, 222, 8, 2, solid(kPanelEdge));
    c.rounded_rect(2, 2, 298, 22, 6, solid(kStrip));
    BlockFont::draw(c, 10, 7, "FLASK", small_text(rgb(0x3A2A14)));
    // Wells behind the flask and potion icons.
    c.rounded_rect(14, 38, 50, 74, 4, solid(rgb(0xD8CBB0)));
    c.rounded_rect(14, 108, 50, 144, 4, solid(rgb(0xD8CBB0)));
    // A dark band under the status line, whose text is white or amber.
    c.rounded_rect(12, 151, 288, 175, 4, solid(rgb(0x3A3F4C)));
    return c;
}

Canvas bar_fill(Rgba colour) {
    Canvas c(272, 10);
    c.rect(0, 0, 272, 10, vertical(0, scaled(colour, 1.25f), 10, colour));
    return c;
}

Canvas bar_frame() {
    Canvas c(276, 14);
    c.rounded_border(0, 0, 276, 14, 3, 2, solid(kPanelEdge));
    return c;
}

Canvas check_box(bool on, bool hover) {
    Canvas c(16, 16);
    c.rounded_rect(0, 0, 16, 16, 3, solid(hover ? rgb(0xFFF6DC) : rgb(0xFFFFFF)));
    c.rounded_border(0, 0, 16, 16, 3, 1.5f, solid(hover ? rgb(0xD9782E) : kPanelEdge));
    if (on)
        draw_icon(c, ButtonIcon::CHECK, 2, 2, 12, rgb(0x2E7D4F));
    return c;
}

Canvas auto_tag() {
    Canvas c(10, 8);
    c.rounded_rect(0, 0, 10, 8, 2, solid(rgb(0x2E7D4F)));
    c.rect(3, 2, 7, 3, solid(rgb(0xFFFFFF)));
    c.rect(3, 4, 7, 5, solid(rgb(0xFFFFFF)));
    return c;
}

Canvas flask_icon(Rgba liquid) {
    Canvas c(26, 26);
    c.rounded_rect(10, 2, 16, 6, 1.5f, solid(rgb(0x5E5E66)));              // cap
    c.rounded_rect(4, 6, 22, 25, 6, solid(rgb(0xB8C2CC)));                 // metal
    c.rounded_rect(6.5f, 10, 19.5f, 22.5f, 4, vertical(10, scaled(liquid, 1.2f), 22, liquid));
    c.circle(9, 12, 1.4f, solid(rgb(0xFFFFFF, 0.7f)));
    return c;
}

Canvas pet_base(bool on) {
    Canvas c(104, 20);
    c.rounded_rect(0, 0, 104, 20, 6, solid(on ? kPetOn : kPetOff));
    c.rounded_border(0, 0, 104, 20, 6, 1.5f, solid(on ? rgb(0x9BE3B4) : rgb(0x8A8F9C)));
    return c;
}

Canvas pet_glow() {
    Canvas c(104, 20);
    c.rounded_border(0, 0, 104, 20, 6, 3, solid(rgb(0xB8FFD0)));
    return c;
}

Canvas paw(bool on) {
    Canvas c(16, 16);
    const Rgba colour = on ? rgb(0xF2D1A8) : rgb(0x9A9AA0);
    c.circle(8, 10.5f, 4, solid(colour));
    c.circle(3.5f, 5.5f, 2, solid(colour));
    c.circle(7, 3.5f, 2, solid(colour));
    c.circle(10.5f, 3.5f, 2, solid(colour));
    c.circle(13.5f, 6, 2, solid(colour));
    return c;
}

Canvas pet_button(bool pause, Rgba colour) {
    Canvas c(20, 16);
    c.rounded_rect(0, 0, 20, 16, 4, solid(scaled(colour, 0.6f)));
    if (pause) {
        c.rect(6, 4, 9, 12, solid(colour));
        c.rect(11, 4, 14, 12, solid(colour));
    } else {
        c.polygon({{7, 3.5f}, {7, 12.5f}, {14.5f, 8}}, solid(colour));
    }
    return c;
}

Canvas menu_part(int height, bool top, bool bottom) {
    Canvas c(200, height);
    c.rect(0, top ? 8.0f : 0.0f, 200, static_cast<float>(bottom ? height - 8 : height), solid(kPanel));
    if (top) {
        c.rounded_rect(0, 0, 200, 16, 8, solid(kPanel));
        c.rounded_rect(2, 2, 198, 22, 6, solid(kStrip));
    }
    if (bottom)
        c.rounded_rect(0, static_cast<float>(height - 16), 200, static_cast<float>(height), 8, solid(kPanel));
    c.rect(0, top ? 8.0f : 0.0f, 2, static_cast<float>(bottom ? height - 8 : height), solid(kPanelEdge));
    c.rect(198, top ? 8.0f : 0.0f, 200, static_cast<float>(bottom ? height - 8 : height), solid(kPanelEdge));
    return c;
}

Canvas menu_row(Rgba colour) {
    Canvas c(176, 22);
    c.rounded_rect(0, 0, 176, 22, 4, solid(colour));
    return c;
}

}  // namespace flasks_pets_helpers
}  // namespace

void add_flasks_pets(DemoArchiveSet& set) {
    using namespace flasks_pets_helpers;
    const std::string flask = "UIWindow2.img/QuillFlask/";
    set.image("UI.nx", flask + "backgrnd", flask_panel(), {0, 0});
    set.image("UI.nx", flask + "bar/hp", bar_fill(kHp), {0, 0});
    set.image("UI.nx", flask + "bar/mp", bar_fill(kMp), {0, 0});
    set.image("UI.nx", flask + "bar/frame", bar_frame(), {0, 0});
    set.image("UI.nx", flask + "check/off", check_box(false, false), {0, 0});
    set.image("UI.nx", flask + "check/on", check_box(true, false), {0, 0});
    set.image("UI.nx", flask + "check/offHover", check_box(false, true), {0, 0});
    set.image("UI.nx", flask + "check/onHover", check_box(true, true), {0, 0});
    set.image("UI.nx", flask + "autoTag", auto_tag(), {0, 0});
    add_button(set, "UI.nx", flask + "BtFill1", {88, 26, "FILL 1", rgb(0x3F8F3A), 1.4f});
    add_button(set, "UI.nx", flask + "BtFillAll", {88, 26, "FILL ALL", rgb(0x3F8F3A), 1.4f});
    add_button(set, "UI.nx", flask + "BtCancel", {88, 26, "CANCEL", rgb(0x6A6F7A), 1.4f});

    const std::string pet = "UIWindow2.img/QuillPet/";
    set.image("UI.nx", pet + "base/on", pet_base(true), {0, 0});
    set.image("UI.nx", pet + "base/off", pet_base(false), {0, 0});
    set.image("UI.nx", pet + "glow", pet_glow(), {0, 0});
    set.image("UI.nx", pet + "paw/on", paw(true), {0, 0});
    set.image("UI.nx", pet + "paw/off", paw(false), {0, 0});
    set.image("UI.nx", pet + "bt/pause/normal", pet_button(true, rgb(0xE8E8E8)), {0, 0});
    set.image("UI.nx", pet + "bt/pause/mouseOver", pet_button(true, rgb(0xFFE08A)), {0, 0});
    set.image("UI.nx", pet + "bt/play/normal", pet_button(false, rgb(0xE8E8E8)), {0, 0});
    set.image("UI.nx", pet + "bt/play/mouseOver", pet_button(false, rgb(0xFFE08A)), {0, 0});
    set.image("UI.nx", pet + "bt/play/disabled", pet_button(false, rgb(0x6A6A6A)), {0, 0});

    const std::string menu = "UIWindow2.img/QuillPetFilter/";
    set.image("UI.nx", menu + "top", menu_part(50, true, false), {0, 0});
    set.image("UI.nx", menu + "mid", menu_part(4, false, false), {0, 0});
    // Taller than the 46 pixels below the rows: the note under them takes
    // three lines.
    set.image("UI.nx", menu + "bottom", menu_part(62, false, true), {0, 0});
    set.image("UI.nx", menu + "row/off", menu_row(rgb(0xE2D6BC)), {0, 0});
    set.image("UI.nx", menu + "row/hover", menu_row(rgb(0xF3D9A4)), {0, 0});
    set.image("UI.nx", menu + "row/on", menu_row(rgb(0xB9DDB0)), {0, 0});

    const struct {
        int32_t id;
        const char* name;
        const char* desc;
        Rgba liquid;
    } flasks[] = {
        {2009000, "HP Flask", "A refillable flask of HP. Fill it with HP potions.", kHp},
        {2009001, "MP Flask", "A refillable flask of MP. Fill it with MP potions.", kMp},
    };
    for (const auto& f : flasks) {
        const std::string path = "Consume/0" + std::to_string(f.id / 10000) + ".img/0" + std::to_string(f.id);
        set.node("Item.nx", path + "/info/slotMax") = 1;
        const NxBitmapRef picture = set.picture("Item.nx", flask_icon(f.liquid));
        set.image("Item.nx", path + "/info/icon", picture, {0, 26});
        set.image("Item.nx", path + "/info/iconRaw", picture, {0, 26});
        const std::string text = "Consume.img/" + std::to_string(f.id);
        set.node("String.nx", text + "/name") = f.name;
        set.node("String.nx", text + "/desc") = f.desc;
    }
}

}  // namespace pq::demo
