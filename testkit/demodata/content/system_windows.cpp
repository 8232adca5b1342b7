// The system windows:
// - UI.nx UIWindow2.img/QuillWorldMap: the 640 x 480 world picture (sea,
//   two islands, the title), a spot for each demo map (100000000 and
//   100000001, both in the town region 100000000), the red "here" pin
//   (its point is its origin) and the golden ring under it.
// - UI.nx UIWindow2.img/Channel: the 370 x 168 channel window, the world
//   emblems of both demo worlds, the 20 channel labels, the marks of the
//   current (green) and chosen (blue) channel, Change and Cancel below the
//   grid (placed by their origins).
// - UI.nx UIWindow2.img/EventList/main: the 326 x 470 event list with its
//   title and clock frame, the row backgrounds, the reward slot, the four
//   kind icons and the running, upcoming and ended badges (placed at the
//   right of a row by their origins).
// - UI.nx UIWindow4.img/TimeEvent/Guage: the time gauge (placed at the
//   bottom of a row by its origin), its cover and its one-pixel fill.
// - UI.nx UIWindow.img/JoyPad: the 220 x 330 gamepad window with its row
//   titles and the Default button.
// The event list's clock draws the map clock's digits (content/hud_maps.cpp).

#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files.
namespace {
namespace system_windows_helpers {

const Rgba kBorder = rgb(0x8A6232);
const Rgba kInk = rgb(0x4A2E14);

TextStyle style(float cell, Rgba colour) {
    TextStyle s;
    s.cell = cell;
    s.paint = solid(colour);
    return s;
}

void title(Canvas& canvas, int width, const char* text) {
    const TextStyle s = style(1.6f, kInk);
    BlockFont::draw(canvas, (width - BlockFont::measure(text, s)) / 2, 6, text, s);
}

void add_world_map(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/QuillWorldMap/";
    Canvas picture(640, 480);
    picture.rounded_rect(0, 0, 640, 480, 8, vertical(0, rgb(0x2F6FA8), 480, rgb(0x1D4E7E)));
    picture.rounded_border(0, 0, 640, 480, 8, 3, solid(kBorder));
    picture.rect(3, 3, 637, 24, solid(rgb(0xE9D7AE)));
    title(picture, 640, "WORLD MAP");
    // Two islands with a sandy shore; the demo maps lie on the first.
    picture.circle(270, 250, 120, solid(rgb(0xD8C48A)));
    picture.circle(270, 250, 110, solid(rgb(0x4F9A48)));
    picture.circle(480, 330, 70, solid(rgb(0xD8C48A)));
    picture.circle(480, 330, 62, solid(rgb(0x5E8F3E)));
    picture.capsule({210, 260}, {330, 230}, 4, solid(rgb(0xB89A62)));
    for (const Vec2 spot : {Vec2{210, 260}, Vec2{330, 230}, Vec2{480, 330}}) {
        picture.circle(spot.x, spot.y, 7, solid(rgb(0xF4EBD0)));
        picture.ring(spot.x, spot.y, 7, 1.5f, solid(kInk));
    }
    set.image("UI.nx", base + "backgrnd", picture, {0, 0});

    set.node("UI.nx", base + "spot/100000000") = NxVector{210, 260};
    set.node("UI.nx", base + "spot/100000001") = NxVector{330, 230};
    set.node("UI.nx", base + "region/100000000") = 100000000;
    set.node("UI.nx", base + "region/100000001") = 100000000;

    Canvas pin(18, 26);
    pin.circle(9, 8, 8, solid(rgb(0xE8384F)));
    pin.polygon({{2, 11}, {16, 11}, {9, 26}}, solid(rgb(0xE8384F)));
    pin.circle(9, 8, 3, solid(rgb(0xFFFFFF)));
    set.image("UI.nx", base + "here", pin, {9, 26});

    Canvas ring(34, 34);
    ring.ring(17, 17, 14, 3, solid(rgb(0xF2C230)));
    set.image("UI.nx", base + "ring", ring, {17, 17});
}

void add_channel_window(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/Channel/";
    Canvas panel = parchment_panel(370, 168, 0, kBorder);
    set.image("UI.nx", base + "backgrnd", panel, {0, 0});
    Canvas header(370, 24);
    title(header, 370, "CHANNEL");
    set.image("UI.nx", base + "backgrnd2", header, {0, 0});
    // The grid of 5 x 4 cells of 70 x 20 from (12, 56).
    Canvas grid(370, 168);
    for (int row = 0; row <= 4; ++row)
        grid.rect(12, 56 + 20 * row, 362, 57 + 20 * row, solid(rgb(0xC9A66B)));
    for (int column = 0; column <= 5; ++column)
        grid.rect(12 + 70 * column, 56, 13 + 70 * column, 137, solid(rgb(0xC9A66B)));
    set.image("UI.nx", base + "backgrnd3", grid, {0, 0});

    const Rgba worlds[] = {rgb(0x7A9A3A), rgb(0x3A7A9A)};
    for (int world = 0; world < 2; ++world) {
        Canvas emblem(22, 22);
        emblem.circle(11, 11, 10, solid(worlds[world]));
        BlockFont::draw(emblem, 8, 7, world == 0 ? "B" : "H", style(1.2f, rgb(0xFFFFFF)));
        set.image("UI.nx", base + "world/" + std::to_string(world), emblem, {0, 0});
    }
    for (int i = 0; i < 20; ++i) {
        Canvas label(56, 12);
        BlockFont::draw(label, 0, 1, "CH " + std::to_string(i + 1), style(1.3f, kInk));
        set.image("UI.nx", base + "ch/" + std::to_string(i), label, {0, 0});
    }
    Canvas current(70, 20);
    current.rounded_rect(1, 1, 69, 19, 3, solid(rgb(0x4C8C3A, 0.45f)));
    set.image("UI.nx", base + "channel0", current, {0, 0});
    Canvas chosen(70, 20);
    chosen.rounded_border(1, 1, 69, 19, 3, 2, solid(rgb(0x2F6FD8)));
    set.image("UI.nx", base + "channel1", chosen, {0, 0});

    add_button(set, "UI.nx", base + "BtChange", {70, 20, "CHANGE", rgb(0x3F8F3A), 1.3f}, {-214, -142});
    add_button(set, "UI.nx", base + "BtCancel", {70, 20, "CANCEL", rgb(0x6A6F7A), 1.3f}, {-290, -142});
}

void add_event_list(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/EventList/main/";
    Canvas panel = parchment_panel(326, 470, 0, kBorder);
    set.image("UI.nx", base + "backgrnd", panel, {0, 0});
    Canvas header(326, 24);
    title(header, 326, "EVENTS");
    set.image("UI.nx", base + "backgrnd2", header, {0, 0});
    Canvas clock(326, 126);
    clock.rounded_rect(83, 86, 243, 124, 6, solid(rgb(0x3A2A1A)));
    set.image("UI.nx", base + "backgrnd3", clock, {0, 0});

    Canvas row(310, 78);
    row.rounded_rect(4, 0, 306, 76, 4, solid(rgb(0xF4EBD0)));
    set.image("UI.nx", base + "event/normal", row, {-8, -124});
    Canvas selected(310, 78);
    selected.rounded_rect(4, 0, 306, 76, 4, solid(rgb(0xFFF4C8)));
    selected.rounded_border(4, 0, 306, 76, 4, 2, solid(rgb(0xD89A2A)));
    set.image("UI.nx", base + "event/select", selected, {-8, -124});
    Canvas slot(36, 36);
    slot.rounded_rect(0, 0, 36, 36, 4, solid(rgb(0xDCCBA0)));
    slot.rounded_border(0, 0, 36, 36, 4, 1.5f, solid(kBorder));
    set.image("UI.nx", base + "event/slot", slot, {0, 0});
    const Rgba kinds[] = {rgb(0xD84A3A), rgb(0x3A8AD8), rgb(0x4CAF50), rgb(0xB07AD8)};
    for (int i = 0; i < 4; ++i) {
        Canvas icon(22, 22);
        icon.circle(11, 11, 10, solid(kinds[i]));
        set.image("UI.nx", base + "event/icon/" + std::to_string(i), icon, {0, -2});
    }
    const struct {
        const char* node;
        const char* text;
        Rgba colour;
    } badges[] = {{"BtIng", "NOW", rgb(0x3F8F3A)}, {"BtWill", "SOON", rgb(0x3F6FB5)}, {"BtClear", "DONE", rgb(0x8A8A8A)}};
    for (const auto& badge : badges) {
        Canvas art(40, 14);
        art.rounded_rect(0, 0, 40, 14, 7, solid(badge.colour));
        const TextStyle s = style(1.2f, rgb(0xFFFFFF));
        BlockFont::draw(art, (40 - BlockFont::measure(badge.text, s)) / 2, 3, badge.text, s);
        set.image("UI.nx", base + "event/" + badge.node + "/normal/0", art, {-246, -6});
    }

    const std::string gauge = "UIWindow4.img/TimeEvent/Guage/";
    Canvas back(200, 10);
    back.rounded_rect(0, 0, 200, 10, 4, solid(rgb(0x5A4A3A)));
    set.image("UI.nx", gauge + "backgrnd", back, {-8, -60});
    Canvas cover(200, 10);
    cover.rounded_border(0, 0, 200, 10, 4, 1.5f, solid(kBorder));
    set.image("UI.nx", gauge + "cover", cover, {-8, -60});
    Canvas fill(1, 8, rgb(0x6CC04A));
    set.image("UI.nx", gauge + "1/0", fill, {0, -1});
}

void add_joypad(DemoArchiveSet& set) {
    const std::string base = "UIWindow.img/JoyPad/";
    Canvas panel = parchment_panel(220, 330, 0, kBorder);
    set.image("UI.nx", base + "backgrnd_alternative", panel, {0, 0});
    title(panel, 220, "GAMEPAD");
    const TextStyle label = style(1.1f, rgb(0x6B4A2A));
    const char* rows[] = {"ATTACK", "JUMP", "PICK UP", "EQUIP", "ITEMS", "STATS",
                          "SKILLS", "USERS", "MAP", "MINIMAP", "QUESTS"};
    for (int i = 0; i < 11; ++i) {
        const int top = i < 3 ? 68 + 18 * i : 147 + 18 * (i - 3);
        BlockFont::draw(panel, 10, top + 5, rows[i], label);
    }
    panel.rect(10, 132, 210, 133, solid(rgb(0xC9A66B)));
    set.image("UI.nx", base + "backgrnd_classic", panel, {0, 0});
    add_button(set, "UI.nx", base + "BtDefault", {56, 18, "DEFAULT", rgb(0x3F6FB5), 1.2f});
}

}  // namespace system_windows_helpers
}  // namespace

void add_system_windows(DemoArchiveSet& set) {
    using namespace system_windows_helpers;
    add_world_map(set);
    add_channel_window(set);
    add_event_list(set);
    add_joypad(set);
}

}  // namespace pq::demo
