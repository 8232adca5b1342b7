// The demo character's attack skill, a heavy sword strike (Skill.nx
// 100.img/skill/1001004): 20 levels of damage, targets, hits, MP cost and
// reach, the swing it plays, a glow on the user, a burst on each mob hit,
// its name and its use and hit sounds; and the borrowed "Flying" effect of
// Effect.nx BasicEff.img. 100.img also holds 1001005's afterimage, written
// by the afterimages; only 1001004's nodes are written here.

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
namespace demo_skills_helpers {

constexpr float kPi = 3.14159265f;
const std::string kSkill = "100.img/skill/1001004";

// A ring of light that widens and fades over the frames.
Canvas glow(int frame, int frames, Rgba inner, Rgba outer) {
    const float t = static_cast<float>(frame) / static_cast<float>(frames);
    Canvas c(80, 80);
    c.circle(40, 40, 10 + 26 * t, radial({40, 40}, 10 + 26 * t, inner, outer));
    c.ring(40, 40, 12 + 26 * t, 3, solid(outer));
    c.fade(1.0f - 0.7f * t);
    return c;
}

// Spikes bursting from the centre.
Canvas burst(int frame, Rgba colour) {
    Canvas c(64, 64);
    const float reach = 10.0f + 8.0f * static_cast<float>(frame);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4 + 0.2f * static_cast<float>(frame);
        c.capsule({32, 32}, {32 + reach * std::cos(a), 32 + reach * std::sin(a)}, 2.5f - 0.5f * static_cast<float>(frame),
                  solid(colour));
    }
    c.circle(32, 32, 6, solid(rgb(0xFFFFFF, 0.9f)));
    return c;
}

void add_levels(DemoArchiveSet& set) {
    for (int level = 1; level <= 20; ++level) {
        const std::string node = kSkill + "/level/" + std::to_string(level);
        set.node("Skill.nx", node + "/damage") = 160 + 5 * level;
        set.node("Skill.nx", node + "/mobCount") = 1 + level / 10;
        set.node("Skill.nx", node + "/attackCount") = 1;
        set.node("Skill.nx", node + "/mpCon") = 4 + level / 4;
        set.node("Skill.nx", node + "/lt") = NxVector{-90 - 2 * level, -40};
        set.node("Skill.nx", node + "/rb") = NxVector{-10, 10};
    }
}

void add_art(DemoArchiveSet& set) {
    set.node("Skill.nx", kSkill + "/action/0") = "swingO1";
    for (int i = 0; i < 4; ++i)
        set.frame("Skill.nx", kSkill + "/effect", i, glow(i, 4, rgb(0xFFF6C8, 0.8f), rgb(0xFF9A30, 0.6f)), {40, 60}, 90);
    for (int i = 0; i < 3; ++i)
        set.frame("Skill.nx", kSkill + "/hit/0", i, burst(i, rgb(0xFFC040)), {32, 32}, 80);
    set.node("Skill.nx", kSkill + "/hit/0/pos") = 0;
    set.node("Skill.nx", kSkill + "/hit/0/z") = 1;

    Canvas icon(32, 32);
    icon.rounded_rect(2, 2, 30, 30, 5, vertical(2, rgb(0xFFB040), 30, rgb(0xB04010)));
    icon.capsule({8, 24}, {24, 8}, 2.5f, solid(rgb(0xE8F0FF)));
    const NxBitmapRef picture = set.picture("Skill.nx", icon);
    for (const char* name : {"/icon", "/iconMouseOver", "/iconDisabled"})
        set.image("Skill.nx", kSkill + name, picture, {0, 32});

    set.node("String.nx", "Skill.img/1001004/name") = "Heavy Strike";
    set.node("String.nx", "Skill.img/1001004/desc") = "A two-fisted swing that hits harder than a plain attack.";
}

void add_sounds(DemoArchiveSet& set) {
    using W = Wave;
    set.sound("Sound.nx", "Skill.img/1001004/Use",
              wav_file(synthesize({{0, 0.18f, 300, 900, W::NOISE, 0.35f, 0.01f, 8}, {0, 0.12f, 220, 440, W::TRIANGLE, 0.3f, 0.004f, 10}})));
    set.sound("Sound.nx", "Skill.img/1001004/Hit",
              wav_file(synthesize({{0, 0.1f, 3000, 500, W::NOISE, 0.45f, 0.001f, 20}, {0, 0.12f, 160, 80, W::SINE, 0.4f, 0.002f, 15}})));
}

// Effect.nx BasicEff.img/Flying: a swirl of feathers that skills may borrow.
void add_flying(DemoArchiveSet& set) {
    for (int i = 0; i < 4; ++i) {
        Canvas c(60, 60);
        for (int k = 0; k < 3; ++k) {
            const float a = static_cast<float>(i) * 0.8f + static_cast<float>(k) * 2.1f;
            const Vec2 at{30 + 18 * std::cos(a), 30 + 12 * std::sin(a)};
            c.capsule(at, {at.x + 6 * std::cos(a + 1.2f), at.y + 6 * std::sin(a + 1.2f)}, 2, solid(rgb(0xF4FAFF, 0.85f)));
        }
        set.frame("Effect.nx", "BasicEff.img/Flying", i, c, {30, 50}, 100);
    }
}

}  // namespace demo_skills_helpers
}  // namespace

void add_demo_skills(DemoArchiveSet& set) {
    using namespace demo_skills_helpers;
    add_levels(set);
    add_art(set);
    add_sounds(set);
    add_flying(set);
}

}  // namespace pq::demo
