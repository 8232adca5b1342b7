// The world-select scene. It shows only when no world has a channel open, so
// its scroll says so; the player can only go back. Laid out on the 800 x 600
// frame: the night town backdrop (Map.nx Obj/login.img/WorldSelect/neoCity)
// fills the frame, its lamps and houses stand at their fixed points, the
// signboard hangs at (400, 80), the scroll at (143, 100), the view buttons at
// (8, 53) and the exit button at (8, 515). The login road's step markers
// (Login.img/Common/step/1 and 2) live here too: world select shows the first,
// character select the second, both at the top left corner.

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
namespace world_select_helpers {

constexpr const char* kCity = "Obj/login.img/WorldSelect/neoCity";
constexpr const char* kWorldSelect = "Login.img/WorldSelect";

TextStyle lettering(float cell, Rgba colour) {
    TextStyle style;
    style.cell = cell;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(colour);
    style.shadow = {0, 1};
    style.shadow_colour = {0, 0, 0, 0.55f};
    return style;
}

void centred_text(Canvas& c, float y, const std::string& text, const TextStyle& style) {
    const float w = BlockFont::measure(text, style);
    BlockFont::draw(c, std::round((static_cast<float>(c.width()) - w) / 2), y, text, style);
}

// A town at dusk: a violet sky with stars, a row of dark roofs and a road.
void add_backdrop(DemoArchiveSet& set) {
    constexpr int width = 800;
    constexpr int height = 600;
    Canvas c(width, height);
    c.fill(vertical(0, rgb(0x1B1640), 420, rgb(0x6A4A7E)));
    for (int i = 0; i < 90; ++i) {
        const auto x = static_cast<float>(hash32(static_cast<uint32_t>(i) * 7919U) % 800U);
        const auto y = static_cast<float>(hash32(static_cast<uint32_t>(i) * 104729U) % 300U);
        c.circle(x, y, 0.6f + static_cast<float>(i % 3) * 0.3f, solid({1, 0.95f, 0.85f, 0.5f + 0.1f * static_cast<float>(i % 5)}));
    }
    c.circle(640, 110, 34, radial({630, 100}, 40, rgb(0xFFF6D8), rgb(0xE8D8A8)));
    std::vector<Vec2> roofs;
    for (int x = 0; x <= width; x += 40) {
        const float h = 360 + 40 * fbm(static_cast<float>(x) / 70.0f, 3.0f, 17, 3);
        roofs.push_back({static_cast<float>(x), h});
        roofs.push_back({static_cast<float>(x) + 20, h - 18});
    }
    roofs.push_back({width, height});
    roofs.push_back({0, height});
    c.polygon(roofs, solid(rgb(0x241A33)));
    for (int i = 0; i < 40; ++i) {
        const auto x = static_cast<float>(12 + hash32(static_cast<uint32_t>(i) * 31U) % 760U);
        const auto y = static_cast<float>(420 + hash32(static_cast<uint32_t>(i) * 57U) % 90U);
        c.rect(x, y, x + 6, y + 8, solid(rgb(0xF2C96A, 0.85f)));
    }
    c.rect(0, 520, width, height, vertical(520, rgb(0x3B3042), 600, rgb(0x1E1824)));
    c.rect(0, 540, width, 544, solid(rgb(0x8C7A5A, 0.6f)));
    set.image("Map.nx", std::string(kCity) + "/0/0", c, {400, 300});
}

// A street lamp whose light flickers: two frames, the bulb's glow apart.
void add_lamp(DemoArchiveSet& set, const std::string& name) {
    for (int frame = 0; frame < 2; ++frame) {
        Canvas c(30, 90);
        c.circle(15, 12, frame == 0 ? 12.0f : 10.0f, radial({15, 12}, 13, rgb(0xFFE9A0, 0.8f), rgb(0xFFE9A0, 0)));
        c.rounded_rect(13, 12, 17, 88, 2, solid(rgb(0x2C2630)));
        c.rounded_rect(8, 6, 22, 18, 3, solid(rgb(0x2C2630)));
        c.rect(10, 8, 20, 16, solid(rgb(0xFFF1B8)));
        c.rect(6, 84, 24, 90, solid(rgb(0x2C2630)));
        set.frame("Map.nx", std::string(kCity) + "/" + name, frame, c, {15, 90}, 400);
    }
}

// A small house with lit windows, standing on its foot point.
void add_house(DemoArchiveSet& set, const std::string& name, int width, Rgba wall) {
    const int height = width;
    Canvas c(width, height);
    const float w = static_cast<float>(width);
    c.polygon({{0, w * 0.45f}, {w / 2, 2}, {w, w * 0.45f}}, solid(rgb(0x5A2E2E)));
    c.rect(w * 0.1f, w * 0.45f, w * 0.9f, w, solid(wall));
    c.rect(w * 0.2f, w * 0.55f, w * 0.38f, w * 0.72f, solid(rgb(0xF6D27A)));
    c.rect(w * 0.6f, w * 0.55f, w * 0.78f, w * 0.72f, solid(rgb(0xF6D27A)));
    c.rect(w * 0.42f, w * 0.7f, w * 0.58f, w, solid(rgb(0x3A2418)));
    set.frame("Map.nx", std::string(kCity) + "/" + name, 0, c, {w / 2, w}, 0);
}

// "WORLD SELECT" on a hanging board.
void add_signboard(DemoArchiveSet& set) {
    Canvas c(300, 70);
    c.rect(40, 0, 44, 14, solid(rgb(0x3A2412)));
    c.rect(256, 0, 260, 14, solid(rgb(0x3A2412)));
    c.rounded_rect(4, 12, 296, 66, 10, solid(rgb(0x3A2412)));
    c.rounded_rect(7, 15, 293, 63, 8, vertical(15, rgb(0x9A6A3C), 63, rgb(0x6A4424)));
    centred_text(c, 28, "WORLD SELECT", lettering(3, rgb(0xFFF0C8)));
    set.image("UI.nx", std::string(kWorldSelect) + "/signboard/0/0", c, {150, 0});
}

// The parchment where the worlds would be listed: none has a channel open.
void add_scroll(DemoArchiveSet& set) {
    Canvas c(514, 300);
    c.rounded_rect(0, 0, 514, 300, 14, solid(rgb(0x5A3A1C)));
    c.rounded_rect(4, 4, 510, 296, 12, vertical(4, rgb(0xF4E6C2), 296, rgb(0xE0CB98)));
    c.rect(24, 70, 490, 72, solid(rgb(0x8A6A3A, 0.6f)));
    centred_text(c, 30, "WORLDS", lettering(3, rgb(0x6A4420)));
    TextStyle body = lettering(2, rgb(0x4A2E14));
    body.shadow = {0, 0};
    centred_text(c, 120, "NO CHANNEL IS OPEN RIGHT NOW.", body);
    centred_text(c, 160, "PLEASE COME BACK LATER.", body);
    set.image("UI.nx", std::string(kWorldSelect) + "/scroll/0/0", c, {0, 0});
}

// "STEP 1" and "STEP 2" tags of the login road.
void add_steps(DemoArchiveSet& set) {
    for (int step = 1; step <= 2; ++step) {
        Canvas c(120, 34);
        c.rounded_rect(0, 0, 120, 34, 8, solid(rgb(0x2A3D5C)));
        c.rounded_rect(2, 2, 118, 32, 7, vertical(2, rgb(0x4F74A8), 32, rgb(0x35527C)));
        centred_text(c, 10, "STEP " + std::to_string(step), lettering(2, rgb(0xFFFFFF)));
        // Character select draws its tag 6 pixels higher.
        set.image("UI.nx", "Login.img/Common/step/" + std::to_string(step), c, {0, step == 2 ? -14.0f : -8.0f});
    }
}

}  // namespace world_select_helpers
}  // namespace

void add_world_select(DemoArchiveSet& set) {
    using namespace world_select_helpers;
    add_backdrop(set);
    add_lamp(set, "1");
    add_lamp(set, "2");
    add_house(set, "3", 80, rgb(0x8C7A9A));
    add_house(set, "4", 64, rgb(0x7A8C9A));
    add_house(set, "5", 72, rgb(0x9A8A7A));
    add_signboard(set);
    add_scroll(set);
    add_steps(set);
    add_button(set, "UI.nx", std::string(kWorldSelect) + "/BtViewAll", {110, 24, "VIEW ALL", rgb(0x4F6A8F), 1.5f},
               {-4, -4});
    add_button(set, "UI.nx", std::string(kWorldSelect) + "/BtViewChoice", {110, 24, "VIEW CHOICE", rgb(0x4F6A8F), 1.5f},
               {-4, -4});
    add_button(set, "UI.nx", "Login.img/Common/BtExit", {90, 30, "BACK", rgb(0xB0443A), 1.7f}, {-4, 0});
}

}  // namespace pq::demo
