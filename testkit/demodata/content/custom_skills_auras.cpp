// The art of the custom skills' auras, crystals and status marks (Skill.nx
// 001.img): the five status marks under status/ (chill, snow, stun, freeze,
// lance), the "warcry" support skill 0010011 with its aura behind and in
// front of the character, and the "recall" skill 0010012 with the crystal
// that circles its user. Each carries one flat colour that the end-to-end
// probes look for: the aura's ring kAuraRing, the freeze's ice kFreezeIce,
// the crystal's core kCrystalCore.

#include <cmath>
#include <string>

#include "demodata/content/custom_skills_auras.h"

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace custom_skills_auras_helpers {

constexpr float kAuraTau = 6.2831853f;
const std::string kStatus = "001.img/status/";
const std::string kWarcry = "001.img/skill/0010011";
const std::string kRecall = "001.img/skill/0010012";

// A cold mist about the feet, drifting by frame.
Canvas chill_mist(int frame) {
    Canvas c(96, 32);
    for (int i = 0; i < 6; ++i) {
        const float x = 12 + 14.4f * static_cast<float>(i) + 3 * std::sin(static_cast<float>(frame + i));
        c.circle(x, 18, 9, solid(rgb(0xA8DCFF, 0.45f)));
    }
    return c;
}

// Flakes falling further on each frame.
Canvas snow_burst(int frame) {
    Canvas c(96, 100);
    for (int i = 0; i < 9; ++i) {
        const float x = 8 + 10 * static_cast<float>(i);
        const float y = 8 + 16 * static_cast<float>(frame) + 7 * static_cast<float>(i % 3);
        c.circle(x, std::fmod(y, 96.0f), 3, solid(rgb(0xFFFFFF, 0.9f - 0.12f * static_cast<float>(frame))));
    }
    return c;
}

// Three stars turning over the head.
Canvas stun_stars(int frame) {
    Canvas c(56, 24);
    for (int i = 0; i < 3; ++i) {
        const float a = kAuraTau * (static_cast<float>(i) / 3 + static_cast<float>(frame) / 12);
        const float x = 28 + 20 * std::cos(a);
        const float y = 12 + 6 * std::sin(a);
        c.polygon({{x, y - 5}, {x + 2, y - 1}, {x + 5, y}, {x + 2, y + 1}, {x, y + 5}, {x - 2, y + 1}, {x - 5, y},
                   {x - 2, y - 1}},
                  solid(rgb(0xFFE040)));
    }
    return c;
}

// A block of ice about the body, its core of one flat colour.
Canvas ice_block(int frame) {
    Canvas c(84, 100);
    c.rounded_rect(4, 4, 80, 98, 10, solid(rgb(kFreezeIce, 0.55f)));
    c.rect(24, 30, 60, 80, solid(rgb(kFreezeIce)));
    c.capsule({14, 14 + 4 * static_cast<float>(frame)}, {30, 10}, 2, solid(rgb(0xFFFFFF, 0.8f)));
    c.rounded_border(4, 4, 80, 98, 10, 2, solid(rgb(0xE8FFFF)));
    return c;
}

// A lance of ice standing over the target.
Canvas ice_lance() {
    Canvas c(20, 80);
    c.polygon({{10, 0}, {17, 20}, {13, 80}, {7, 80}, {3, 20}}, vertical(0, rgb(0xFFFFFF), 80, rgb(0x70C8F0)));
    return c;
}

// The warcry's ring about the feet, pulsing by frame.
Canvas aura_ring(int frame) {
    Canvas c(140, 140);
    const float r = 52 + 3 * static_cast<float>(frame % 2);
    c.circle(70, 70, r, radial({70, 70}, r, rgb(kAuraRing, 0.05f), rgb(kAuraRing, 0.35f)));
    c.ring(70, 70, r, 6, solid(rgb(kAuraRing)));
    return c;
}

// Sparks rising in front of the body.
Canvas aura_sparks(int frame) {
    Canvas c(120, 60);
    for (int i = 0; i < 5; ++i) {
        const float x = 12 + 24 * static_cast<float>(i);
        const float y = 50 - 10 * static_cast<float>((frame + i) % 4);
        c.capsule({x, y}, {x, y - 8}, 2, solid(rgb(0xFFB0E8, 0.9f)));
    }
    return c;
}

// A crystal, a violet diamond with a flat core.
Canvas crystal(int frame) {
    Canvas c(20, 28);
    c.polygon({{10, 0}, {19, 14}, {10, 27}, {1, 14}}, solid(rgb(0xC0B0FF, 0.8f + 0.1f * static_cast<float>(frame))));
    c.polygon({{10, 5}, {15, 14}, {10, 22}, {5, 14}}, solid(rgb(kCrystalCore)));
    return c;
}

}  // namespace custom_skills_auras_helpers
}  // namespace

void add_custom_skills_auras(DemoArchiveSet& set) {
    using namespace custom_skills_auras_helpers;
    for (int i = 0; i < 2; ++i)
        set.frame("Skill.nx", kStatus + "chill", i, chill_mist(i), {48, 24}, 240);
    for (int i = 0; i < 5; ++i)
        set.frame("Skill.nx", kStatus + "snow", i, snow_burst(i), {48, 96}, 120);
    for (int i = 0; i < 4; ++i)
        set.frame("Skill.nx", kStatus + "stun", i, stun_stars(i), {28, 24}, 100);
    for (int i = 0; i < 2; ++i)
        set.frame("Skill.nx", kStatus + "freeze", i, ice_block(i), {42, 96}, 300);
    set.frame("Skill.nx", kStatus + "lance", 0, ice_lance(), {10, 120}, 200);

    set.node("Skill.nx", kWarcry + "/quillZone") = "warcry";
    for (int i = 0; i < 2; ++i)
        set.frame("Skill.nx", kWarcry + "/aura", i, aura_ring(i), {70, 100}, 200);
    for (int i = 0; i < 4; ++i)
        set.frame("Skill.nx", kWarcry + "/auraFront", i, aura_sparks(i), {60, 50}, 120);
    set.node("String.nx", "Skill.img/0010011/name") = "War Cry";

    set.node("Skill.nx", kRecall + "/quillZone") = "recall";
    for (int i = 0; i < 2; ++i)
        set.frame("Skill.nx", kRecall + "/crystal", i, crystal(i), {10, 14}, 250);
    set.node("String.nx", "Skill.img/0010012/name") = "Frost Recall";
}

}  // namespace pq::demo
