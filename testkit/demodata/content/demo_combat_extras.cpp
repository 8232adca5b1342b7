// Art for the server's combat displays and the moving skills: a boss
// (Mob.nx 0100110.img, the Thornback) with its warning art and a screen
// shake; three of the server's own skills in Skill.nx 001.img (0010101 a
// blink with its puff and sparks, 0010102 a grapple with its hook and rope
// end, 0010103 a dome with its drain); the grapple's rope end
// (1310.img/skill/13101003/ball) and the dash's trail
// (112.img/skill/1121006/effect).

#include <cmath>
#include <string>
#include <vector>

#include "demodata/art/canvas.h"
#include "demodata/art/mob_image.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace demo_combat_extras_helpers {

constexpr float kTau = 6.2831853f;
const std::string kBoss = "0100110.img";
const std::string kCustom = "001.img/skill/";

// A hunched beast with a ridge of thorns, breathing by lift (0..1).
Canvas thornback(float lift, float shade) {
    Canvas c(96, 72);
    const float top = 20 - 4 * lift;
    c.rounded_rect(6, top, 90, 70, 22, vertical(top, scaled(rgb(0x8A6A4A), shade), 70, scaled(rgb(0x4A3222), shade)));
    c.rounded_border(6, top, 90, 70, 22, 2, solid(rgb(0x2A1A10)));
    for (int i = 0; i < 6; ++i) {
        const float x = 18 + 12 * static_cast<float>(i);
        c.polygon({{x - 5, top + 4}, {x, top - 14 + 3 * (i % 2)}, {x + 5, top + 4}}, solid(rgb(0xC8C0A0)));
    }
    c.circle(22, top + 20, 4, solid(rgb(0xFFD040)));
    c.circle(22, top + 20, 1.8f, solid(rgb(0x200800)));
    return c;
}

// A red ring that swells and fades: the warning painted where the boss strikes.
Canvas warning(int frame) {
    const float t = static_cast<float>(frame) / 4.0f;
    Canvas c(120, 60);
    c.circle(60, 30, 18 + 36 * t, radial({60, 30}, 18 + 36 * t, rgb(0xFF3020, 0.05f), rgb(0xFF3020, 0.55f)));
    c.ring(60, 30, 18 + 36 * t, 3, solid(rgb(0xFF6040, 0.9f - 0.5f * t)));
    return c;
}

// A soft cloud of smoke, bigger on later frames.
Canvas puff(int frame) {
    Canvas c(48, 48);
    const float r = 8 + 5 * static_cast<float>(frame);
    for (int i = 0; i < 5; ++i) {
        const float a = kTau * static_cast<float>(i) / 5;
        c.circle(24 + r * 0.5f * std::cos(a), 24 + r * 0.5f * std::sin(a), r * 0.45f,
                 solid(rgb(0xC8D0E0, 0.6f - 0.12f * static_cast<float>(frame))));
    }
    return c;
}

Canvas spark(int frame) {
    Canvas c(16, 16);
    const float r = 6 - 1.5f * static_cast<float>(frame);
    c.capsule({8 - r, 8}, {8 + r, 8}, 1.2f, solid(rgb(0xA0E8FF)));
    c.capsule({8, 8 - r}, {8, 8 + r}, 1.2f, solid(rgb(0xA0E8FF)));
    c.circle(8, 8, 2, solid(rgb(0xFFFFFF)));
    return c;
}

// A claw of three prongs, pointing left (mirrored when thrown to the right).
Canvas hook(Rgba colour) {
    Canvas c(24, 24);
    c.capsule({20, 12}, {6, 12}, 2, solid(colour));
    c.capsule({6, 12}, {2, 4}, 1.6f, solid(colour));
    c.capsule({6, 12}, {2, 20}, 1.6f, solid(colour));
    c.circle(20, 12, 3, solid(scaled(colour, 0.7f)));
    return c;
}

// The half dome drawn over the fighters: a glassy arch standing on its base.
Canvas dome() {
    Canvas c(200, 100);
    c.circle(100, 100, 98, radial({100, 100}, 98, rgb(0x60A0FF, 0.05f), rgb(0x60A0FF, 0.35f)));
    c.ring(100, 100, 97, 3, solid(rgb(0xA0D0FF, 0.8f)));
    return c.crop(0, 0, 200, 100);
}

// Red motes drawn out of the target.
Canvas drain(int frame) {
    Canvas c(40, 60);
    for (int i = 0; i < 4; ++i) {
        const float y = 50 - 10 * static_cast<float>(frame) - 6 * static_cast<float>(i);
        c.circle(12 + 6 * static_cast<float>(i), y, 3, solid(rgb(0xE03040, 0.8f)));
    }
    return c;
}

// A streak of wind left behind by the dash.
Canvas trail(int frame) {
    Canvas c(90, 40);
    for (int i = 0; i < 3; ++i) {
        const float y = 10 + 10 * static_cast<float>(i);
        c.capsule({10 + 10 * static_cast<float>(frame), y}, {80, y}, 1.5f, solid(rgb(0xE8F4FF, 0.7f)));
    }
    return c;
}

std::vector<MobFrame> boss_frames(DemoArchiveSet& set, const std::vector<float>& lifts, float shade, int delay) {
    std::vector<MobFrame> out;
    for (const float lift : lifts)
        out.push_back(standing_frame(set.picture("Mob.nx", thornback(lift, shade)), delay));
    return out;
}

void add_boss(DemoArchiveSet& set) {
    NxWriter::Node& info = set.node("Mob.nx", kBoss + "/info");
    info["level"] = 30;
    info["maxHP"] = 5000;
    info["speed"] = -60;
    info["PADamage"] = 40;
    info["PDDamage"] = 30;
    info["MDDamage"] = 30;
    info["acc"] = 60;
    info["eva"] = 10;
    info["pushed"] = 200;
    info["bodyAttack"] = 1;
    info["boss"] = 1;
    info["warnShake"] = 5;
    put_mob_frames(set.node("Mob.nx", kBoss + "/stand"), boss_frames(set, {0, 0.5f, 1, 0.5f}, 1, 200));
    put_mob_frames(set.node("Mob.nx", kBoss + "/move"), boss_frames(set, {0.3f, 0.8f, 0.3f, 0}, 1, 150));
    put_mob_frames(set.node("Mob.nx", kBoss + "/hit1"), boss_frames(set, {0.2f}, 1.3f, 400));
    put_mob_frames(set.node("Mob.nx", kBoss + "/die1"), boss_frames(set, {0, 0, 0}, 0.6f, 200));
    for (int i = 0; i < 5; ++i)
        set.frame("Mob.nx", kBoss + "/warn", i, warning(i), {60, 30}, 120);
    set.node("String.nx", "Mob.img/100110/name") = "Thornback";
}

void add_blink(DemoArchiveSet& set) {
    const std::string node = kCustom + "0010101";
    set.node("Skill.nx", node + "/quillMove") = "blink";
    for (int level = 1; level <= 10; ++level) {
        set.node("Skill.nx", node + "/level/" + std::to_string(level) + "/range") = 100 + 10 * level;
        set.node("Skill.nx", node + "/level/" + std::to_string(level) + "/mpCon") = 10;
    }
    for (int i = 0; i < 4; ++i)
        set.frame("Skill.nx", node + "/puff", i, puff(i), {24, 40}, 80);
    for (int i = 0; i < 3; ++i)
        set.frame("Skill.nx", node + "/spark", i, spark(i), {8, 8}, 70);
    set.node("String.nx", "Skill.img/0010101/name") = "Blink";
}

void add_grapple(DemoArchiveSet& set) {
    const std::string node = kCustom + "0010102";
    set.node("Skill.nx", node + "/quillMove") = "grapple";
    for (int level = 1; level <= 10; ++level)
        set.node("Skill.nx", node + "/level/" + std::to_string(level) + "/range") = 200 + 20 * level;
    set.frame("Skill.nx", node + "/hook", 0, hook(rgb(0xD0D8E0)), {12, 12}, 200);
    set.frame("Skill.nx", node + "/ball", 0, hook(rgb(0xB09060)), {12, 12}, 200);
    set.node("String.nx", "Skill.img/0010102/name") = "Grapple";
}

void add_dome(DemoArchiveSet& set) {
    const std::string node = kCustom + "0010103";
    set.frame("Skill.nx", node + "/dome", 0, dome(), {100, 100}, 200);
    set.node("Skill.nx", node + "/artRadius") = 100;
    set.node("Skill.nx", node + "/artHeight") = 100;
    for (int i = 0; i < 4; ++i)
        set.frame("Skill.nx", node + "/drain", i, drain(i), {20, 60}, 90);
    set.node("String.nx", "Skill.img/0010103/name") = "Warding Dome";
}

void add_rope_end_and_trail(DemoArchiveSet& set) {
    set.frame("Skill.nx", "1310.img/skill/13101003/ball", 0, hook(rgb(0xB09060)), {12, 12}, 200);
    for (int i = 0; i < 4; ++i)
        set.frame("Skill.nx", "112.img/skill/1121006/effect", i, trail(i), {80, 30}, 60);
}

}  // namespace demo_combat_extras_helpers
}  // namespace

void add_demo_combat_extras(DemoArchiveSet& set) {
    using namespace demo_combat_extras_helpers;
    add_boss(set);
    add_blink(set);
    add_grapple(set);
    add_dome(set);
    add_rope_end_and_trail(set);
}

}  // namespace pq::demo
