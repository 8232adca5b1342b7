// The character-select scene. Its layout is left-aligned on the 800 x 600
// frame (a wider screen shows more of the sky to the right): the sky strip
// (Map.nx Back/login.img/back/1) is tiled across the screen, two cloud bands
// (back/3, back/5) drift over it, far hills (back/10), a tree (back/15), the
// stage the characters stand on (back/14), a grass edge (back/13) and the
// signboard (Obj/login.img/CharSelect/signboard/0) are placed at the fixed
// points of the window, each picture's origin putting it where it belongs.
// UI.nx Login.img/CharSelect holds the buttons at x 521, the slot panel at
// (589, 106), the page box at (247, 462), the page arrows at (188, 337) and
// (499, 337), the name tags, the free-slot marker and the selection effects
// drawn at the characters' feet (278 + 72 k, 374), the info panel and the
// world badge at (8, 90).

#include <cmath>
#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/noise.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace character_select_helpers {

constexpr const char* kBack = "Back/login.img/back/";
constexpr const char* kSelect = "Login.img/CharSelect/";

// The names of the demo server's worlds, by id, as the badge shows them.
const char* const kWorldNames[] = {"BRAMBLE", "HEATHFELL", "MOSSGATE", "FERNDALE"};
constexpr int kChannels = 20;

TextStyle lettering(float cell, Rgba colour, bool shadow = true) {
    TextStyle style;
    style.cell = cell;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(colour);
    if (shadow) {
        style.shadow = {0, 1};
        style.shadow_colour = {0, 0, 0, 0.55f};
    }
    return style;
}

void centred_text(Canvas& c, float y, const std::string& text, const TextStyle& style) {
    const float w = BlockFont::measure(text, style);
    BlockFont::draw(c, std::round((static_cast<float>(c.width()) - w) / 2), y, text, style);
}

// A wooden panel filling the canvas.
void wood_panel(Canvas& c, float radius) {
    const auto w = static_cast<float>(c.width());
    const auto h = static_cast<float>(c.height());
    c.rounded_rect(0, 0, w, h, radius, solid(rgb(0x3A2412)));
    c.rounded_rect(2, 2, w - 2, h - 2, radius - 1, vertical(2, rgb(0x9A6A3C), h - 2, rgb(0x6A4424)));
}

// ---- Map.nx: the scene ----

void add_scene(DemoArchiveSet& set) {
    // The sky strip: stretched to the screen's height and tiled across.
    Canvas sky(64, 600);
    sky.fill(vertical(0, rgb(0x6FB4E8), 600, rgb(0xD6ECF6)));
    set.image("Map.nx", std::string(kBack) + "1", sky, {0, 0});

    // Clouds that drift to the right; they wrap around the screen.
    auto cloud = [](int width, int height, float opacity) {
        Canvas c(width, height);
        const auto w = static_cast<float>(width);
        const auto h = static_cast<float>(height);
        for (int i = 0; i < 6; ++i) {
            const float x = w * (0.15f + 0.14f * static_cast<float>(i));
            const float r = h * (0.25f + 0.1f * static_cast<float>(i % 3));
            c.circle(x, h - r - 2, r, solid({1, 1, 1, opacity}));
        }
        return c;
    };
    set.image("Map.nx", std::string(kBack) + "3", cloud(180, 60, 0.9f), {0, 0});
    set.image("Map.nx", std::string(kBack) + "5", cloud(260, 50, 0.55f), {0, 0});

    // Far hills, top-left at (0, 232).
    // Wide enough for the 1280-pixel layout the window also serves.
    Canvas hills(1400, 260);
    std::vector<Vec2> ridge;
    for (int x = 0; x <= 1400; x += 6) {
        const auto fx = static_cast<float>(x);
        ridge.push_back({fx, 60 + 40 * std::sin(fx / 110.0f) + 30 * fbm(fx / 80.0f, 1.0f, 5, 4)});
    }
    ridge.push_back({1400, 260});
    ridge.push_back({0, 260});
    hills.polygon(ridge, vertical(0, rgb(0x7FA8C8), 260, rgb(0x5C8A6A)));
    set.image("Map.nx", std::string(kBack) + "10", hills, {77, -200});

    // A tree at the left, top-left at (10, 120).
    Canvas tree(180, 400);
    tree.rounded_rect(78, 150, 102, 400, 6, vertical(150, rgb(0x6A4424), 400, rgb(0x4A2E18)));
    for (int i = 0; i < 9; ++i) {
        const float x = 40 + static_cast<float>((i * 37) % 100);
        const float y = 40 + static_cast<float>((i * 53) % 130);
        tree.circle(x, y, 38, radial({x - 10, y - 10}, 46, rgb(0x6FAF4A), rgb(0x3F7F2E)));
    }
    set.image("Map.nx", std::string(kBack) + "15", tree, {133, -39});

    // The stage under the three characters, top-left at (210, 350).
    Canvas stage(290, 80);
    stage.rounded_rect(0, 10, 290, 80, 14, solid(rgb(0x5A5048)));
    stage.rounded_rect(3, 12, 287, 77, 12, vertical(12, rgb(0xB8AC98), 77, rgb(0x8A7E6C)));
    for (int k = 0; k < 3; ++k) {
        const float x = 68 + 72 * static_cast<float>(k);
        stage.fill_sdf(x - 30, 14, x + 30, 34,
                       [x](float px, float py) {
                           const float dx = (px - x) / 28;
                           const float dy = (py - 24) / 8;
                           return (std::sqrt(dx * dx + dy * dy) - 1) * 8;
                       },
                       solid(rgb(0xD8CCB6)));
    }
    set.image("Map.nx", std::string(kBack) + "14", stage, {105, 43});

    // Grass along the bottom edge, top-left at (0, 520).
    Canvas grass(1400, 90);
    std::vector<Vec2> blades;
    for (int x = 0; x <= 1400; x += 5)
        blades.push_back({static_cast<float>(x), (x / 5) % 2 == 0 ? 6.0f : 18.0f});
    blades.push_back({1400, 90});
    blades.push_back({0, 90});
    grass.polygon(blades, vertical(0, rgb(0x5FA040), 90, rgb(0x3A6A28)));
    set.image("Map.nx", std::string(kBack) + "13", grass, {141, 175});

    // The signboard on a post, top-left at (660, 300).
    Canvas sign(130, 200);
    sign.rect(60, 60, 70, 200, solid(rgb(0x4A2E18)));
    Canvas board(130, 64);
    wood_panel(board, 10);
    centred_text(board, 14, "CHOOSE", lettering(2, rgb(0xFFF0C8)));
    centred_text(board, 34, "A HERO", lettering(2, rgb(0xFFF0C8)));
    sign.draw(board, 0, 0);
    set.image("Map.nx", "Obj/login.img/CharSelect/signboard/0", sign, {-89, -43});
}

// ---- UI.nx: the window's art ----

void add_buttons(DemoArchiveSet& set) {
    add_button(set, "UI.nx", std::string(kSelect) + "BtSelect", {120, 32, "SELECT", rgb(0xD98A1C), 1.7f});
    add_button(set, "UI.nx", std::string(kSelect) + "BtNew", {120, 32, "NEW", rgb(0x4E8F2F), 1.7f});
    add_button(set, "UI.nx", std::string(kSelect) + "BtDelete", {120, 32, "DELETE", rgb(0xB0443A), 1.7f});
    // Drawn at (-6, 515): the origin moves it onto the screen.
    add_button(set, "UI.nx", "Login.img/Common/BtStart", {90, 30, "QUIT", rgb(0xB0443A), 1.7f}, {-14, 0});

    // The page arrows: pointing left or right, plain and lit.
    for (int right = 0; right <= 1; ++right) {
        for (int lit = 0; lit <= 1; ++lit) {
            Canvas c(24, 30);
            const Rgba colour = lit == 1 ? rgb(0xFFD25A) : rgb(0xE0A030);
            if (right == 1)
                c.polygon({{3, 2}, {22, 15}, {3, 28}}, solid(colour));
            else
                c.polygon({{21, 2}, {2, 15}, {21, 28}}, solid(colour));
            set.image("UI.nx",
                      std::string(kSelect) + (right == 1 ? "pageR/" : "pageL/") + std::to_string(lit) + "/0", c,
                      {0, 0});
        }
    }
}

void add_panels(DemoArchiveSet& set) {
    // The slot count panel: the count is written at (702, 111).
    Canvas slots(160, 26);
    wood_panel(slots, 8);
    BlockFont::draw(slots, 12, 7, "SLOTS", lettering(1.6f, rgb(0xFFF0C8)));
    set.image("UI.nx", std::string(kSelect) + "charSlot/0", slots, {0, 0});

    // The page box: "PAGE 01 / 02" with the digits drawn at numberpos.
    Canvas page(120, 26);
    wood_panel(page, 8);
    BlockFont::draw(page, 8, 7, "PG", lettering(1.6f, rgb(0xFFF0C8)));
    BlockFont::draw(page, 66, 7, "/", lettering(1.6f, rgb(0xFFF0C8)));
    set.image("UI.nx", std::string(kSelect) + "pageNew/base/0", page, {0, 0});
    const int places[4][2] = {{36, 7}, {48, 7}, {80, 7}, {92, 7}};
    for (int k = 0; k < 4; ++k) {
        auto& place = set.node("UI.nx", std::string(kSelect) + "pageNew/numberpos/" + std::to_string(k));
        place = NxVector{places[k][0], places[k][1]};
    }
    for (int digit = 0; digit <= 9; ++digit) {
        Canvas c(10, 13);
        BlockFont::draw(c, 0, 0, std::to_string(digit), lettering(1.6f, rgb(0xFFFFFF), false));
        set.image("UI.nx", std::string(kSelect) + "pageNew/number/" + std::to_string(digit), c, {0, 0});
    }

    // The selected character's panel, behind its name (info + (89, 50)) and
    // level (right edge at info + (160, 81)).
    Canvas info(180, 92);
    info.rounded_rect(0, 0, 180, 92, 12, solid(rgb(0x2A3D5C, 0.9f)));
    info.rounded_border(0, 0, 180, 92, 12, 2, solid(rgb(0xE2B86A)));
    set.image("UI.nx", std::string(kSelect) + "charInfo", info, {89, 110});

    // The world badge: panel, the world's gem and name, the channel.
    Canvas badge(170, 46);
    badge.rounded_rect(0, 0, 170, 46, 10, solid(rgb(0x2A3D5C, 0.92f)));
    badge.rounded_border(0, 0, 170, 46, 10, 2, solid(rgb(0xE2B86A)));
    set.image("UI.nx", "Login.img/Common/selectWorld", badge, {0, 0});
    const uint32_t gems[] = {0x8A5AC8, 0x3FA86A, 0xC8783A, 0x3A8AC8};
    for (int world = 0; world < 4; ++world) {
        Canvas icon(24, 24);
        icon.circle(12, 12, 11, radial({9, 9}, 13, rgb(0xFFFFFF), rgb(gems[world])));
        const std::string id = std::to_string(world);
        set.image("UI.nx", std::string(kSelect) + "selectedWorld/icon/" + id, icon, {-16, -8});
        const TextStyle style = lettering(1.6f, rgb(0xFFF0C8));
        Canvas name(static_cast<int>(BlockFont::measure(kWorldNames[world], style)) + 2, 14);
        BlockFont::draw(name, 0, 1, kWorldNames[world], style);
        set.image("UI.nx", std::string(kSelect) + "selectedWorld/name/" + id, name, {-44, -6});
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        const std::string text = "CH " + std::to_string(channel + 1);
        const TextStyle style = lettering(1.4f, rgb(0xBFD8FF));
        Canvas c(static_cast<int>(BlockFont::measure(text, style)) + 2, 12);
        BlockFont::draw(c, 0, 1, text, style);
        set.image("UI.nx", std::string(kSelect) + "selectedWorld/ch/" + std::to_string(channel), c, {-36, -24});
    }
}

// Name tags: a left cap, a middle stretched to the name's width, a right cap;
// "0" plain, "1" for the selected character.
void add_name_tags(DemoArchiveSet& set) {
    for (int selected = 0; selected <= 1; ++selected) {
        const Rgba body = selected == 1 ? rgb(0xC8901C) : rgb(0x4A3420);
        const std::string base = std::string(kSelect) + "nameTag/" + std::to_string(selected) + "/";
        Canvas left(6, 18);
        left.rounded_rect(0, 0, 12, 18, 5, solid(body));
        set.image("UI.nx", base + "0", left, {0, 0});
        Canvas middle(1, 18, body);
        set.image("UI.nx", base + "1", middle, {0, 0});
        Canvas right(6, 18);
        right.rounded_rect(-6, 0, 6, 18, 5, solid(body));
        set.image("UI.nx", base + "2", right, {0, 0});
    }
}

// The marker of a free slot: a stone plate with a plus, standing on the
// slot's foot point; its halo pulses (the plate itself is the same in both
// frames).
void add_free_slot(DemoArchiveSet& set) {
    for (int frame = 0; frame < 2; ++frame) {
        Canvas c(64, 84);
        c.rounded_rect(0, 0, 64, 84, 14, solid(rgb(0xFFF2C0, frame == 0 ? 0.25f : 0.45f)));
        c.rounded_rect(6, 6, 58, 78, 10, solid(rgb(0x5A5048)));
        c.rounded_rect(8, 8, 56, 76, 8, vertical(8, rgb(0xE8DCC4), 76, rgb(0xB8AC98)));
        c.rounded_rect(28, 18, 36, 50, 2, solid(rgb(0x4E8F2F)));
        c.rounded_rect(16, 30, 48, 38, 2, solid(rgb(0x4E8F2F)));
        BlockFont::draw(c, 13, 58, "FREE", lettering(1.3f, rgb(0x4A3420), false));
        set.frame("UI.nx", std::string(kSelect) + "character/1", frame, c, {32, 84}, 600);
    }
}

// The selection's light: a soft column behind the character ("effect/1") and
// sparkles in front ("effect/0"). Drawn 385 pixels above the foot point, so
// the origins bring them back down around the character.
void add_effects(DemoArchiveSet& set) {
    for (int frame = 0; frame < 3; ++frame) {
        Canvas column(60, 96);
        column.fill([frame](float x, float y) {
            const float across = 1 - std::fabs(x - 30) / 30;
            const float pulse = 0.25f + 0.1f * static_cast<float>(frame);
            return Rgba{1, 0.95f, 0.7f, std::max(0.0f, across) * pulse * (y / 96)};
        });
        set.frame("UI.nx", std::string(kSelect) + "effect/1", frame, column, {30, -289}, 150);

        Canvas sparkles(60, 96);
        for (int i = 0; i < 5; ++i) {
            const float x = 8 + static_cast<float>((i * 23 + frame * 11) % 44);
            const float y = 10 + static_cast<float>((i * 31 + frame * 17) % 76);
            sparkles.circle(x, y, 2, solid(rgb(0xFFF6C8, 0.9f)));
        }
        set.frame("UI.nx", std::string(kSelect) + "effect/0", frame, sparkles, {30, -289}, 150);
    }
}

}  // namespace character_select_helpers
}  // namespace

void add_character_select(DemoArchiveSet& set) {
    using namespace character_select_helpers;
    add_scene(set);
    add_buttons(set);
    add_panels(set);
    add_name_tags(set);
    add_free_slot(set);
    add_effects(set);
}

}  // namespace pq::demo
