// Equipment effects: the item effect of ring 1112000 (Effect.nx
// ItemEff.img/1112000, also its use animation), the set effects of caps
// 1002940 and 1002959 (SetEff.img/37 and /100), the per-item effects of
// CharEff.img, and the "effect" keys in the worn items' info nodes that name
// them and say how they are drawn (pivot, blend, priority, show, scale, drag,
// opacity, tint).

#include <cmath>
#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace equipment_effects_helpers {

constexpr float kPi = 3.14159265f;

// Motes circling at radius r, turned by phase.
Canvas motes(int size, int count, float r, float phase, Rgba colour, float dot) {
    Canvas c(size, size);
    const float m = size / 2.0f;
    for (int i = 0; i < count; ++i) {
        const float a = phase + i * 2 * kPi / count;
        c.circle(m + std::cos(a) * r, m + std::sin(a) * r * 0.45f, dot, radial({0, 0}, 1, colour, colour));
        c.circle(m + std::cos(a) * r, m + std::sin(a) * r * 0.45f, dot * 2.2f, solid(with_alpha(colour, 0.25f)));
    }
    return c;
}

// A halo ellipse seen from the front, brighter at phase.
Canvas halo(float phase) {
    Canvas c(40, 16);
    c.fill_sdf(0, 0, 40, 16,
               [](float x, float y) {
                   const float dx = (x - 20) / 16;
                   const float dy = (y - 8) / 5;
                   return std::fabs(std::sqrt(dx * dx + dy * dy) - 1) * 5 - 1.2f;
               },
               [phase](float x, float) {
                   const float glow = 0.6f + 0.4f * std::sin(x / 40 * 2 * kPi + phase);
                   return rgb(0xFFE68A, glow);
               });
    return c;
}

// The half of a ring of light behind (back) or in front of the body.
Canvas aura_half(bool front, float phase) {
    Canvas c(64, 30);
    for (int i = 0; i < 40; ++i) {
        const float a = i * kPi / 40 + (front ? 0 : kPi);
        const float x = 32 + std::cos(a + phase) * 28;
        const float y = 15 + std::sin(a + phase) * 9;
        if ((std::sin(a + phase) > 0) == front) {
            c.circle(x, y, 2.2f, solid(rgb(front ? 0x9FE0FF : 0x4F88D8, 0.8f)));
        }
    }
    return c;
}

// A rising wisp of a set effect.
Canvas wisp(int frame, Rgba colour) {
    Canvas c(50, 70);
    for (int i = 0; i < 5; ++i) {
        const float t = std::fmod(frame * 0.2f + i * 0.2f, 1.0f);
        const float x = 25 + std::sin(t * 2 * kPi + i) * 14;
        c.circle(x, 66 - t * 60, 3 * (1 - t) + 1, solid(with_alpha(colour, 1 - t)));
    }
    return c;
}

}  // namespace equipment_effects_helpers
}  // namespace

void add_equipment_effects(DemoArchiveSet& set) {
    using namespace equipment_effects_helpers;
    // The ring's glitter, also played once when the ring is used.
    for (int i = 0; i < 6; ++i) {
        set.frame("Effect.nx", "ItemEff.img/1112000", i, motes(56, 5, 22, i * kPi / 15, rgb(0xFFF0A0), 1.8f),
                  {28, 52}, 90);
    }
    // The two cap sets.
    for (int i = 0; i < 5; ++i) {
        set.frame("Effect.nx", "SetEff.img/37/effect", i, wisp(i, rgb(0xB088FF)), {25, 70}, 110);
        set.frame("Effect.nx", "SetEff.img/100/effect", i, wisp(i, rgb(0x7FF0B0)), {25, 70}, 110);
    }
    // CharEff.img/1: a halo over the head. CharEff.img/2: a ring of light in
    // two layers, its back half behind the body and its front half before it.
    for (int i = 0; i < 4; ++i) {
        set.frame("Effect.nx", "CharEff.img/1", i, halo(i * kPi / 2), {20, 8}, 120);
    }
    for (int i = 0; i < 6; ++i) {
        const std::string frame = "CharEff.img/2/" + std::to_string(i);
        set.image("Effect.nx", frame + "/0", aura_half(false, i * kPi / 18), {32, 15});
        set.image("Effect.nx", frame + "/1", aura_half(true, i * kPi / 18), {32, 15});
        set.node("Effect.nx", frame)["delay"] = 100;
    }

    // The items that name them.
    auto& cap = set.node("Character.nx", "Cap/01002940.img/info");
    cap["effect"] = "1";
    cap["effectPivot"] = 1;   // on the head, following its bob
    cap["effectBlend"] = 1;   // glowing
    cap["effectPrio"] = 3;
    cap["effectShow"] = 1;    // not while climbing
    auto& other_cap = set.node("Character.nx", "Cap/01002959.img/info");
    other_cap["effect"] = "SetEff/100";
    other_cap["effectPivot"] = 2;
    other_cap["effectShow"] = 2;  // only standing or sitting
    other_cap["effectScale"] = 0.8;
    auto& ring = set.node("Character.nx", "Ring/01112000.img/info");
    ring["effect"] = "2";
    ring["effectPrio"] = 1;
    ring["effectScale"] = 1.1;
    ring["effectDrag"] = 1.5;
    ring["effectOpacity"] = 0.85;
    ring["effectTintColor"] = 0xA8E0FF;
    ring["effectFlip"] = 1;
}

}  // namespace pq::demo
