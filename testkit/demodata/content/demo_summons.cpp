// The demo character's summon, a small ember hawk (Skill.nx
// 311.img/skill/3111005): it flies beside its owner and dives at up to two
// monsters within 180 px. Its "summon" node holds the hovering "stand", the
// "summoned" burst it appears with, the "die" puff it leaves with and the
// "attack1" dive, whose info gives its range, targets and hit delay; 20
// levels of time and MP cost, and its name.

#include <cmath>
#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace demo_summons_helpers {

constexpr float kSummonPi = 3.14159265f;
const std::string kSummon = "311.img/skill/3111005";
// The hawk's body: a bright teal that nothing else of the demo map shows,
// so pictures of the map can find it.
const Rgba kHawkBody = rgb(0x18E0D0);
const Rgba kHawkWing = rgb(0x0A8F9C);
const Rgba kHawkBeak = rgb(0xFFB020);

// The hawk facing left, its wings raised by lift (-1 down .. 1 up).
Canvas hawk(float lift, float tilt = 0.0f) {
    Canvas c(48, 40);
    const Vec2 body{26, 22 + 3 * tilt};
    c.polygon({{body.x + 2, body.y}, {body.x + 16, body.y - 16 * lift - 2}, {body.x + 20, body.y - 14 * lift + 4}},
              solid(kHawkWing));
    c.capsule({body.x - 8, body.y}, {body.x + 10, body.y + 2 + 2 * tilt}, 6, solid(kHawkBody));
    c.circle(body.x - 10, body.y - 3, 5, solid(kHawkBody));
    c.polygon({{body.x - 15, body.y - 4}, {body.x - 21, body.y - 1}, {body.x - 15, body.y}}, solid(kHawkBeak));
    c.circle(body.x - 11, body.y - 5, 1.2f, solid(rgb(0x101010)));
    c.polygon({{body.x + 10, body.y + 1}, {body.x + 20, body.y + 6}, {body.x + 18, body.y - 2}}, solid(kHawkWing));
    return c;
}

// A ring of sparks that opens (appearing) or a puff that fades (leaving).
Canvas sparks(int frame, int frames, bool fading) {
    const float t = static_cast<float>(frame + 1) / static_cast<float>(frames);
    Canvas c(48, 48);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kSummonPi / 4;
        const float r = 6 + 14 * t;
        c.circle(24 + r * std::cos(a), 24 + r * std::sin(a), 3, solid(with_alpha(kHawkBeak, fading ? 1 - t * 0.8f : 0.9f)));
    }
    if (!fading)
        c.draw(hawk(0.5f), 0, 4, t);
    return c;
}

void add_summon_art(DemoArchiveSet& set) {
    const std::string node = kSummon + "/summon";
    for (int i = 0; i < 4; ++i)
        set.frame("Skill.nx", node + "/stand", i, hawk(std::sin(static_cast<float>(i) * kSummonPi / 2)), {24, 36}, 120);
    for (int i = 0; i < 3; ++i)
        set.frame("Skill.nx", node + "/summoned", i, sparks(i, 3, false), {24, 40}, 100);
    for (int i = 0; i < 3; ++i)
        set.frame("Skill.nx", node + "/die", i, sparks(i, 3, true), {24, 40}, 100);
    // The dive: wings folded, down and back up, 600 ms in all.
    const float lifts[] = {1.0f, 0.2f, -0.6f, -1.0f, -0.2f, 0.6f};
    for (int i = 0; i < 6; ++i)
        set.frame("Skill.nx", node + "/attack1", i, hawk(lifts[i], static_cast<float>(i < 3 ? i : 5 - i)), {24, 36}, 100);
    const std::string info = node + "/attack1/info";
    set.node("Skill.nx", info + "/range/r") = 180;
    set.node("Skill.nx", info + "/mobCount") = 2;
    set.node("Skill.nx", info + "/attackAfter") = 300;

    Canvas icon(32, 32);
    icon.rounded_rect(2, 2, 30, 30, 5, vertical(2, rgb(0x40D8E0), 30, rgb(0x105868)));
    icon.draw(hawk(0.6f), -8, -4);
    const NxBitmapRef picture = set.picture("Skill.nx", icon);
    for (const char* name : {"/icon", "/iconMouseOver", "/iconDisabled"})
        set.image("Skill.nx", kSummon + name, picture, {0, 32});
}

void add_summon_levels(DemoArchiveSet& set) {
    for (int level = 1; level <= 20; ++level) {
        const std::string node = kSummon + "/level/" + std::to_string(level);
        set.node("Skill.nx", node + "/time") = 60 + 6 * level;
        set.node("Skill.nx", node + "/mpCon") = 10 + level;
        set.node("Skill.nx", node + "/damage") = 100 + 5 * level;
    }
    set.node("String.nx", "Skill.img/3111005/name") = "Ember Hawk";
    set.node("String.nx", "Skill.img/3111005/desc") = "Calls a hawk of embers that follows you and dives at nearby monsters.";
}

}  // namespace demo_summons_helpers
}  // namespace

void add_demo_summons(DemoArchiveSet& set) {
    using namespace demo_summons_helpers;
    add_summon_art(set);
    add_summon_levels(set);
}

}  // namespace pq::demo
