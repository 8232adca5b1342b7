// The balloons over characters that have opened a mini room (UI.nx
// ChatBalloon.img/miniroom/PSSkin/0..6) and the bounty feature's art (UI.nx
// UIWindow2.img/QuillBounty: the mark over a wanted character and the wanted
// poster's paper, cross and coin).
//
// A balloon's bottom edge sits 78 px above the owner's feet and the client
// writes the room's title into it: 9 px below the top of the plain balloon
// (style 0), 68 px below the top of the six shop signs (styles 1 to 6),
// which keep their upper part for an emblem.

#include <cmath>
#include <string>
#include <vector>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace room_balloons_helpers {

constexpr const char* kSkins = "ChatBalloon.img/miniroom/PSSkin/";
constexpr const char* kBounty = "UIWindow2.img/QuillBounty/";
constexpr int kBalloonWidth = 132;

// Style 0: a cream speech balloon with a small tail below its middle.
Canvas plain_balloon() {
    constexpr int box = 28;
    Canvas c(kBalloonWidth, box + 6);
    const float w = kBalloonWidth;
    const float mid = w / 2;
    const Rgba border = rgb(0x5A3E22);
    c.polygon({{mid - 6, box - 2}, {mid + 6, box - 2}, {mid, box + 6}}, solid(border));
    c.rounded_rect(0, 0, w, box, 8, solid(border));
    c.rounded_rect(1.5f, 1.5f, w - 1.5f, box - 1.5f, 6.5f, vertical(0, rgb(0xFFFBEF), box, rgb(0xF2E6C8)));
    c.polygon({{mid - 4.5f, box - 2}, {mid + 4.5f, box - 2}, {mid, box + 3.5f}}, solid(rgb(0xF2E6C8)));
    return c;
}

struct Sign {
    uint32_t colour;
    int emblem;  // which shape sits in the upper part
};

// Styles 1 to 6: a sign board with an emblem above a light band for the title.
Canvas shop_sign(const Sign& sign) {
    constexpr int height = 86;
    const float w = kBalloonWidth;
    const Rgba base = rgb(sign.colour);
    Canvas c(kBalloonWidth, height);
    c.rounded_rect(0, 0, w, height, 10, solid(scaled(base, 0.55f)));
    c.rounded_rect(2, 2, w - 2, height - 2, 8, vertical(0, scaled(base, 1.15f), height, base));
    // The title band.
    c.rounded_rect(6, 63, w - 6, height - 4, 5, solid(rgb(0x3A2A18)));
    c.rounded_rect(7, 64, w - 7, height - 5, 4, solid(rgb(0xFFF8E6)));

    const float cx = w / 2;
    const float cy = 33;
    const Rgba light = rgb(0xFFF4D0);
    const Rgba dark = scaled(base, 0.45f);
    switch (sign.emblem) {
    case 0:  // a coin: a general store
        c.circle(cx, cy, 19, solid(dark));
        c.circle(cx, cy, 17, radial({cx - 5, cy - 6}, 22, rgb(0xFFE27A), rgb(0xD19A1E)));
        c.ring(cx, cy, 11, 2, solid(rgb(0xA87512)));
        break;
    case 1:  // a diamond: a jewel shop
        c.polygon({{cx, cy - 20}, {cx + 18, cy}, {cx, cy + 20}, {cx - 18, cy}}, solid(dark));
        c.polygon({{cx, cy - 16}, {cx + 14, cy}, {cx, cy + 16}, {cx - 14, cy}}, solid(light));
        break;
    case 2:  // two stones: a board game
        c.circle(cx - 11, cy, 12, solid(rgb(0x1A1A1A)));
        c.circle(cx + 11, cy, 12, solid(dark));
        c.circle(cx + 11, cy, 10.5f, solid(rgb(0xF6F6F0)));
        break;
    case 3: {  // a star
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) {
            const float radius = i % 2 == 0 ? 20.0f : 8.5f;
            const float angle = -1.5707964f + static_cast<float>(i) * 0.62831855f;
            star.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
        }
        c.polygon(star, solid(light));
        break;
    }
    case 4:  // cards
        c.rounded_rect(cx - 20, cy - 16, cx - 2, cy + 16, 3, solid(dark));
        c.rounded_rect(cx - 19, cy - 15, cx - 3, cy + 15, 2, solid(light));
        c.rounded_rect(cx + 2, cy - 16, cx + 20, cy + 16, 3, solid(dark));
        c.rounded_rect(cx + 3, cy - 15, cx + 19, cy + 15, 2, solid(light));
        break;
    default:  // a bag
        c.rounded_rect(cx - 17, cy - 8, cx + 17, cy + 18, 6, solid(dark));
        c.rounded_rect(cx - 15, cy - 6, cx + 15, cy + 16, 5, solid(light));
        c.ring(cx, cy - 9, 8, 2.5f, solid(dark));
        break;
    }
    return c;
}

// The mark over a wanted character: a red target on a pin, its tip the origin.
Canvas bounty_mark() {
    Canvas c(22, 27);
    const Rgba red = rgb(0xC8241C);
    c.polygon({{4, 13}, {18, 13}, {11, 26.5f}}, solid(scaled(red, 0.8f)));
    c.circle(11, 10, 10, solid(rgb(0x5E0E0A)));
    c.circle(11, 10, 8.5f, radial({8, 7}, 12, rgb(0xFF6A55), red));
    c.ring(11, 10, 4.5f, 1.5f, solid(rgb(0xFFF1E8)));
    c.rect(10.25f, 3, 11.75f, 17, solid(rgb(0xFFF1E8)));
    c.rect(4, 9.25f, 18, 10.75f, solid(rgb(0xFFF1E8)));
    return c;
}

// The wanted poster: parchment with a heading and a frame for the portrait.
Canvas poster_paper() {
    Canvas c = parchment_panel(64, 84, 4, rgb(0x7A5A30));
    TextStyle heading;
    heading.cell = 1;
    heading.paint = solid(rgb(0x5A2A12));
    const float width = BlockFont::measure("WANTED", heading);
    BlockFont::draw(c, (64 - width) / 2, 6, "WANTED", heading);
    c.rect(12, 17, 52, 60, solid(rgb(0x8A6A40, 0.55f)));
    c.rect(13, 18, 51, 59, solid(rgb(0xF3E6C4)));
    return c;
}

// Drawn over a poster whose bounty was taken.
Canvas poster_cross() {
    Canvas c(44, 44);
    const Paint red = solid(rgb(0xB0140E, 0.85f));
    c.capsule({6, 6}, {38, 38}, 3.5f, red);
    c.capsule({38, 6}, {6, 38}, 3.5f, red);
    return c;
}

Canvas poster_coin() {
    Canvas c(14, 14);
    c.circle(7, 7, 6.5f, solid(rgb(0x9A6A10)));
    c.circle(7, 7, 5.5f, radial({5, 5}, 8, rgb(0xFFE68A), rgb(0xD9A326)));
    c.ring(7, 7, 3, 1, solid(rgb(0xB07D14, 0.8f)));
    return c;
}

}  // namespace room_balloons_helpers
}  // namespace

void add_room_balloons(DemoArchiveSet& set) {
    using namespace room_balloons_helpers;
    set.image("UI.nx", std::string(kSkins) + "0", plain_balloon(), {0, 0});
    const Sign signs[] = {
        {0xE0802C, 0}, {0x3F78C8, 1}, {0x4E9A48, 2}, {0x8A5AB8, 3}, {0xC84848, 4}, {0x2E9A94, 5},
    };
    for (int style = 1; style <= 6; ++style) {
        set.image("UI.nx", std::string(kSkins) + std::to_string(style), shop_sign(signs[style - 1]), {0, 0});
    }

    set.image("UI.nx", std::string(kBounty) + "mark", bounty_mark(), {11, 27});
    set.image("UI.nx", std::string(kBounty) + "poster/paper", poster_paper(), {0, 0});
    set.image("UI.nx", std::string(kBounty) + "poster/cross", poster_cross(), {0, 0});
    set.image("UI.nx", std::string(kBounty) + "poster/coin", poster_coin(), {0, 0});
}

}  // namespace pq::demo
