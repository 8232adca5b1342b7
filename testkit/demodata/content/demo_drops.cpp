// What the server places on the demo map besides monsters: the four gold
// drops by amount (Item.nx Special/0900.img/0900000{0..3}/iconRaw, a coin,
// a gold coin, a stack and a bag, each turning in 2 to 4 frames), a wooden
// box reactor (Reactor.nx 2000000.img: state 0 whole with its "event" and
// "hit" shake, state 1 cracked with its "hit" burst) with its hit and break
// sounds (Sound.nx Reactor.img/2000000), and the door art of a character's
// door and the town portal (Map.nx MapHelper.img/portal/game/portal). Item
// drops show the tonics' icons of the demo items.

#include <cmath>
#include <string>

#include "demodata/art/canvas.h"
#include "demodata/audio/synth.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace demo_drops_helpers {

constexpr float kPi = 3.14159265f;

// A coin seen turning: its width shrinks with the cosine of the turn.
void coin(Canvas& c, float cx, float cy, float radius, float turn, uint32_t face, uint32_t rim) {
    const float squeeze = std::max(0.25f, std::fabs(std::cos(turn)));
    const float rx = radius * squeeze;
    c.fill_sdf(cx - rx - 1, cy - radius - 1, cx + rx + 1, cy + radius + 1,
               [=](float x, float y) {
                   const float dx = (x - cx) / rx;
                   const float dy = (y - cy) / radius;
                   return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, radius);
               },
               radial({cx - rx / 3, cy - radius / 3}, radius * 1.4f, rgb(0xFFF4B0), rgb(face)));
    c.rect(cx - rx * 0.15f, cy - radius * 0.5f, cx + rx * 0.15f, cy + radius * 0.5f, solid(rgb(rim)));
}

Canvas gold_frame(int kind, int frame, int frames) {
    const float turn = frame * kPi / static_cast<float>(frames);
    Canvas c(26, 26);
    switch (kind) {
    case 0:
        coin(c, 13, 15, 7, turn, 0xC07A3A, 0x7A4A20);
        break;
    case 1:
        coin(c, 13, 14, 9, turn, 0xF0C030, 0x9A7010);
        break;
    case 2:
        for (int i = 0; i < 3; ++i) coin(c, 13, 20 - i * 5.0f, 9, turn + i * 0.6f, 0xF0C030, 0x9A7010);
        break;
    default:
        c.rounded_rect(4, 8, 22, 25, 6, vertical(8, rgb(0xC89A50), 25, rgb(0x8A6028)));
        c.capsule({9, 8}, {17, 8}, 2.5f, solid(rgb(0x6A4418)));
        coin(c, 13, 17, 5, turn, 0xF0C030, 0x9A7010);
        break;
    }
    return c;
}

// A wooden box; crack 0 is whole, 1 split; shake tilts it a little.
Canvas box(int crack, float shake) {
    Canvas c(44, 40);
    const float dx = shake;
    c.rounded_rect(4 + dx, 6, 40 + dx, 38, 3, vertical(6, rgb(0xC08A4A), 38, rgb(0x8A5A2A)));
    c.rounded_border(4 + dx, 6, 40 + dx, 38, 3, 2, solid(rgb(0x4E3014)));
    c.rect(4 + dx, 20, 40 + dx, 23, solid(rgb(0x5E3C1C)));
    if (crack > 0) {
        c.capsules({{{22 + dx, 6}, {18 + dx, 16}}, {{18 + dx, 16}, {25 + dx, 27}}, {{25 + dx, 27}, {20 + dx, 38}}}, 1.2f,
                   solid(rgb(0x2A1808)));
    }
    return c;
}

// Splinters flying apart.
Canvas burst(int frame) {
    Canvas c(60, 50);
    const float t = (frame + 1) / 4.0f;
    for (int i = 0; i < 8; ++i) {
        const float angle = i * kPi / 4 + 0.3f;
        const float x = 30 + std::cos(angle) * 22 * t;
        const float y = 30 + std::sin(angle) * 18 * t - 6 * t;
        c.capsule({x - 3, y - 1}, {x + 3, y + 1}, 1.6f, solid(with_alpha(rgb(0xA06A34), 1 - t * 0.7f)));
    }
    return c;
}

// A swirling blue door.
Canvas door(int frame) {
    Canvas c(60, 80);
    c.rounded_rect(8, 4, 52, 78, 20, radial({30, 40}, 40, rgb(0xD0F0FF, 0.95f), rgb(0x2050C0, 0.7f)));
    for (int i = 0; i < 3; ++i) {
        const float a = frame * kPi / 3 + i * 2 * kPi / 3;
        c.circle(30 + std::cos(a) * 12, 40 + std::sin(a) * 20, 3, solid(rgb(0xFFFFFF, 0.8f)));
    }
    c.rounded_border(8, 4, 52, 78, 20, 2, solid(rgb(0x102870)));
    return c;
}

}  // namespace demo_drops_helpers
}  // namespace

void add_demo_drops(DemoArchiveSet& set) {
    using namespace demo_drops_helpers;
    // Coins hang from their bottom centre, like a lying item's icon.
    for (int kind = 0; kind < 4; ++kind) {
        const int frames = 2 + kind % 3;
        const std::string path = "Special/0900.img/0900000" + std::to_string(kind) + "/iconRaw";
        for (int f = 0; f < frames; ++f) set.frame("Item.nx", path, f, gold_frame(kind, f, frames), {13, 26}, 120);
    }

    // A reactor is drawn lifted by the origin height of its state-0 frame, so
    // its frames hang from their middle: the box then stands on its point.
    const std::string reactor = "2000000.img/";
    for (int f = 0; f < 2; ++f) set.frame("Reactor.nx", reactor + "0", f, box(0, 0), {22, 20}, 200);
    set.node("Reactor.nx", reactor + "0/event/0/type") = 0;
    for (int f = 0; f < 3; ++f) set.frame("Reactor.nx", reactor + "0/hit", f, box(0, f % 2 ? 2.0f : -2.0f), {22, 20}, 80);
    for (int f = 0; f < 2; ++f) set.frame("Reactor.nx", reactor + "1", f, box(1, 0), {22, 20}, 200);
    for (int f = 0; f < 4; ++f) set.frame("Reactor.nx", reactor + "1/hit", f, burst(f), {30, 40}, 90);
    set.sound("Sound.nx", "Reactor.img/2000000/hit",
              wav_file(synthesize({{0, 0.08f, 180, 120, Wave::NOISE, 0.5f, 0.002f, 30},
                                   {0, 0.1f, 160, 110, Wave::TRIANGLE, 0.35f, 0.002f, 25}})));
    set.sound("Sound.nx", "Reactor.img/2000000/break",
              wav_file(synthesize({{0, 0.25f, 900, 200, Wave::NOISE, 0.55f, 0.002f, 12},
                                   {0.05f, 0.2f, 140, 70, Wave::TRIANGLE, 0.4f, 0.002f, 14}})));

    for (int f = 0; f < 6; ++f) set.frame("Map.nx", "MapHelper.img/portal/game/portal", f, door(f), {30, 80}, 100);
}

}  // namespace pq::demo
