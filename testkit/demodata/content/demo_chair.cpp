// What the demo character's items show when used: the Oak Stool's seat art
// (Item.nx Install/0301.img/03010000: a stool behind the sitter and a cushion
// on its lap, placed by the pictures' origins with a seat height), the
// tonics' rising sparkles (Effect.nx ItemEff.img/2000000 and 2000001), the
// gulp every use item plays (Sound.nx Item.img/02000000/Use) and the notices'
// Cancel button (UI.nx Basic.img/BtCancel4).

#include <cmath>
#include <string>

#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/audio/synth.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace demo_chair_helpers {

constexpr float kPi = 3.14159265f;
constexpr int kStoolW = 44;
constexpr int kStoolH = 40;
constexpr int kFrames = 4;

// The stool: a round wooden top on three legs; the top breathes a little so
// the seat looks alive.
Canvas stool(int frame) {
    Canvas c(kStoolW, kStoolH);
    const float lift = std::sin(frame * kPi / 2) * 0.8f;
    c.capsule({10, 16 + lift}, {6, 38}, 2.0f, solid(rgb(0x7E5228)));
    c.capsule({34, 16 + lift}, {38, 38}, 2.0f, solid(rgb(0x7E5228)));
    c.capsule({22, 16 + lift}, {22, 36}, 2.0f, solid(rgb(0x6A4420)));
    c.rounded_rect(2, 8 + lift, 42, 17 + lift, 4, vertical(8, rgb(0xC8904E), 17, rgb(0x9A6530)));
    c.rounded_border(2, 8 + lift, 42, 17 + lift, 4, 1, solid(rgb(0x5E3C1C)));
    return c;
}

// A cushion held on the lap, drawn over the sitter: the front picture's
// bottom lands at the height of the stool's picture above the feet.
Canvas cushion() {
    Canvas c(28, 9);
    c.rounded_rect(1, 1, 27, 8, 3.5f, vertical(1, rgb(0xE06A8A), 8, rgb(0xB04466)));
    c.circle(14, 4.5f, 1.2f, solid(rgb(0xFFD0DC)));
    return c;
}

// Bubbles rising from the drinker, in the tonic's colour.
Canvas sparkle(int frame, Rgba colour) {
    Canvas c(40, 60);
    for (int i = 0; i < 6; ++i) {
        const float t = std::fmod(frame * 0.18f + i * 0.17f, 1.0f);
        const float x = 20 + std::sin(t * 2 * kPi + i * 1.7f) * 12;
        c.circle(x, 56 - t * 50, 2.6f * (1 - t) + 1, solid(with_alpha(colour, 1 - t * 0.8f)));
    }
    return c;
}

}  // namespace demo_chair_helpers
}  // namespace

void add_demo_chair(DemoArchiveSet& set) {
    using namespace demo_chair_helpers;
    const std::string chair = "Install/0301.img/03010000/";
    // The pictures hang from their bottom centre; the seat is 10 px below
    // the top of the stool.
    for (int i = 0; i < kFrames; ++i)
        set.frame("Item.nx", chair + "effect", i, stool(i), {kStoolW / 2, kStoolH}, 150);
    set.frame("Item.nx", chair + "effect2", 0, cushion(), {14, 9}, 0);
    set.node("Item.nx", chair + "info/ai") = 1;
    set.node("Item.nx", chair + "info/seat") = NxVector{0, 10};

    const std::pair<int32_t, uint32_t> tonics[] = {{2000000, 0xFF6A5A}, {2000001, 0x6A9AFF}};
    for (const auto& [id, colour] : tonics) {
        for (int i = 0; i < 6; ++i)
            set.frame("Effect.nx", "ItemEff.img/" + std::to_string(id), i, sparkle(i, rgb(colour)), {20, 60}, 80);
    }

    set.sound("Sound.nx", "Item.img/02000000/Use",
              wav_file(synthesize({{0, 0.08f, 300, 520, Wave::SINE, 0.4f, 0.004f, 18},
                                   {0.1f, 0.1f, 280, 560, Wave::SINE, 0.35f, 0.004f, 16}})));

    add_button(set, "UI.nx", "Basic.img/BtCancel4", {56, 18, "CANCEL", rgb(0x6A6F7A), 1.3f});
}

}  // namespace pq::demo
