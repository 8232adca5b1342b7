// Art of the server's placed skill objects in Skill.nx 001.img: 0010005 a
// sentry that fires arrows, 0010006 twins that strike with frost, 0010007 a
// decoy doll, 0010008 lances, grenades and a shard burst, 0010009 an anchor
// with its bubble, chain links and drag sparks.

#include <cmath>
#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace custom_skills_objects_helpers {

constexpr float kObjectsTau = 6.2831853f;
const std::string kObjectsCustom = "001.img/skill/";

// A round burst of rays that grows with the frame; opaque, so that it
// shows the same on any background.
Canvas objects_burst(int frame, uint32_t colour, int size) {
    Canvas c(size, size);
    const float centre = static_cast<float>(size) / 2;
    const float r = centre * (0.35f + 0.15f * static_cast<float>(frame));
    c.circle(centre, centre, r * 0.5f, solid(rgb(colour)));
    for (int i = 0; i < 8; ++i) {
        const float a = kObjectsTau * static_cast<float>(i) / 8;
        c.capsule({centre, centre}, {centre + r * std::cos(a), centre + r * std::sin(a)}, 1.5f, solid(rgb(colour)));
    }
    return c;
}

// A wooden turret on three legs; shooting lifts the barrel (0..1).
Canvas objects_sentry(float recoil) {
    Canvas c(48, 56);
    c.polygon({{8, 54}, {24, 30}, {40, 54}}, solid(rgb(0x6A4A2A)));
    c.rounded_rect(10, 14, 38, 34, 6, solid(rgb(0x8A6A3A)));
    c.rect(2 + 4 * recoil, 20, 14, 26, solid(rgb(0x404040)));
    c.circle(28, 22, 4, solid(rgb(0xE0C050)));
    return c;
}

// A straw doll with button eyes.
Canvas objects_doll() {
    Canvas c(40, 64);
    c.rounded_rect(10, 20, 30, 60, 8, solid(rgb(0xD8C080)));
    c.circle(20, 14, 10, solid(rgb(0xE0CC90)));
    c.circle(16, 12, 2, solid(rgb(0x202020)));
    c.circle(24, 12, 2, solid(rgb(0x202020)));
    c.rect(4, 30, 36, 34, solid(rgb(0xC0A060)));
    return c;
}

// A long thin shape pointing left: arrows, lances and shards.
Canvas objects_dart(int length, uint32_t colour) {
    Canvas c(length, 12);
    const float l = static_cast<float>(length);
    c.capsule({4, 6}, {l - 2, 6}, 1.5f, solid(rgb(colour)));
    c.polygon({{0, 6}, {8, 1}, {8, 11}}, solid(rgb(colour)));
    return c;
}

// A sword standing point-down in the ground.
Canvas objects_sword() {
    Canvas c(24, 72);
    c.polygon({{9, 20}, {15, 20}, {12, 70}}, solid(rgb(0xD0D8E0)));
    c.rect(2, 16, 22, 20, solid(rgb(0x8A6A3A)));
    c.rect(10, 2, 14, 16, solid(rgb(0x5A3A1A)));
    return c;
}

void add_objects_effect(DemoArchiveSet& set, const std::string& node, const char* name, uint32_t colour, int size) {
    for (int i = 0; i < 4; ++i)
        set.frame("Skill.nx", node + "/" + name, i, objects_burst(i, colour, size),
                  {static_cast<float>(size) / 2, static_cast<float>(size) / 2}, 90);
}

void add_sentry(DemoArchiveSet& set) {
    const std::string node = kObjectsCustom + "0010005";
    set.node("Skill.nx", node + "/quillZone") = "sentry";
    set.frame("Skill.nx", node + "/sentry", 0, objects_sentry(0), {24, 54}, 200);
    for (int i = 0; i < 3; ++i)
        set.frame("Skill.nx", node + "/shoot", i, objects_sentry(static_cast<float>(i) / 2), {24, 54}, 80);
    add_objects_effect(set, node, "appear", 0xA0E0FF, 64);
    add_objects_effect(set, node, "break", 0x806040, 64);
    add_objects_effect(set, node, "spark", 0xFFE060, 32);
    set.frame("Skill.nx", node + "/arrow", 0, objects_dart(32, 0x806030), {16, 6}, 200);
    set.node("String.nx", "Skill.img/0010005/name") = "Sentry";
}

void add_twins(DemoArchiveSet& set) {
    const std::string node = kObjectsCustom + "0010006";
    set.node("Skill.nx", node + "/quillZone") = "twins";
    set.node("Skill.nx", node + "/impactTime") = 240;
    set.node("Skill.nx", node + "/twinPose") = "swingO1";
    // The body action the shard lance (which names these twins as its base) throws with.
    set.node("Skill.nx", node + "/action/0") = "stabO1";
    add_objects_effect(set, node, "puff", 0xC8D0E0, 56);
    add_objects_effect(set, node, "frost", 0x80C0FF, 72);
    add_objects_effect(set, node, "share", 0xFF80C0, 40);
    set.node("String.nx", "Skill.img/0010006/name") = "Twins";
}

void add_decoy(DemoArchiveSet& set) {
    const std::string node = kObjectsCustom + "0010007";
    set.node("Skill.nx", node + "/quillZone") = "decoy";
    set.frame("Skill.nx", node + "/doll", 0, objects_doll(), {20, 62}, 200);
    add_objects_effect(set, node, "appear", 0xFFF0A0, 64);
    add_objects_effect(set, node, "puff", 0xC8D0E0, 56);
    add_objects_effect(set, node, "boom", 0xFF8030, 80);
    set.node("String.nx", "Skill.img/0010007/name") = "Decoy";
}

void add_lancer(DemoArchiveSet& set) {
    const std::string node = kObjectsCustom + "0010008";
    set.node("Skill.nx", node + "/quillBase") = 10006;
    for (int level = 1; level <= 10; ++level)
        set.node("Skill.nx", node + "/level/" + std::to_string(level) + "/shardSpeed") = 600;
    set.frame("Skill.nx", node + "/lance", 0, objects_dart(56, 0xC0C8D8), {28, 6}, 200);
    for (int i = 0; i < 4; ++i) {
        Canvas grenade(20, 20);
        grenade.circle(10, 10, 8, solid(rgb(0x405030)));
        grenade.circle(10 + 4 * std::cos(kObjectsTau * static_cast<float>(i) / 4),
                       10 + 4 * std::sin(kObjectsTau * static_cast<float>(i) / 4), 2, solid(rgb(0xFFD040)));
        set.frame("Skill.nx", node + "/grenade", i, grenade, {10, 10}, 60);
    }
    add_objects_effect(set, node, "boom", 0xFF8030, 96);
    set.frame("Skill.nx", node + "/shard", 0, objects_dart(18, 0xA0F0FF), {9, 6}, 200);
    add_objects_effect(set, node, "pop", 0xA0F0FF, 40);
    add_objects_effect(set, node, "spark", 0xE0FFFF, 32);
    set.node("String.nx", "Skill.img/0010008/name") = "Shard Lance";
}

void add_anchor(DemoArchiveSet& set) {
    const std::string node = kObjectsCustom + "0010009";
    for (int level = 1; level <= 10; ++level)
        set.node("Skill.nx", node + "/level/" + std::to_string(level) + "/anchorReach") = 150;
    set.frame("Skill.nx", node + "/sword", 0, objects_sword(), {12, 70}, 200);
    for (int i = 0; i < 2; ++i) {
        Canvas bubble(96, 110);
        bubble.circle(48, 55, 44 + 2 * static_cast<float>(i), solid(rgb(0x80C0FF, 0.25f)));
        bubble.ring(48, 55, 44 + 2 * static_cast<float>(i), 2, solid(rgb(0xC0E0FF, 0.8f)));
        set.frame("Skill.nx", node + "/bubble", i, bubble, {48, 100}, 300);
    }
    add_objects_effect(set, node, "break", 0x80C0FF, 96);
    Canvas link(8, 6);
    link.ring(4, 3, 2.5f, 1.2f, solid(rgb(0x909090)));
    set.image("Skill.nx", node + "/link/0", set.picture("Skill.nx", link), {4, 3});
    add_objects_effect(set, node, "spark", 0xFFE060, 28);
    add_objects_effect(set, node, "dust", 0xA09070, 36);
    set.node("String.nx", "Skill.img/0010009/name") = "Anchor";
}

}  // namespace custom_skills_objects_helpers
}  // namespace

void add_custom_skills_objects(DemoArchiveSet& set) {
    using namespace custom_skills_objects_helpers;
    add_sentry(set);
    add_twins(set);
    add_decoy(set);
    add_lancer(set);
    add_anchor(set);
}

}  // namespace pq::demo
