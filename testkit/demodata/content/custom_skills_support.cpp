// Art and values of the server's door, siphon and support skills in Skill.nx
// 001.img, each in a colour of its own so that the end-to-end tests can find
// it: 0010013 a door (door, wait, enter; doorReach 40), 0010014 a mana
// siphon, 0010015 a war cry ring (ringRx 100, ringRy 50; aidRange 300,
// aidHeight 120), 0010016 a roar (mark over the monsters, waves), 0010017 a
// mending chain (link, hook), 0010018 a revival pillar; and the demo decoy's
// lure (puppetLure 300 on 0010007).

#include <cmath>
#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace custom_skills_support_helpers {

constexpr float kSupportTau = 6.2831853f;
const std::string kSupportSkills = "001.img/skill/";

// A burst of rays that grows with the frame.
Canvas support_burst(int frame, uint32_t colour, int size) {
    Canvas c(size, size);
    const float centre = static_cast<float>(size) / 2;
    const float r = centre * (0.4f + 0.15f * static_cast<float>(frame));
    c.circle(centre, centre, r * 0.45f, solid(rgb(colour)));
    for (int i = 0; i < 6; ++i) {
        const float a = kSupportTau * static_cast<float>(i) / 6;
        c.capsule({centre, centre}, {centre + r * std::cos(a), centre + r * std::sin(a)}, 2.0f, solid(rgb(colour)));
    }
    return c;
}

void add_support_effect(DemoArchiveSet& set, const std::string& node, const char* name, uint32_t colour, int size) {
    for (int i = 0; i < 4; ++i)
        set.frame("Skill.nx", node + "/" + name, i, support_burst(i, colour, size),
                  {static_cast<float>(size) / 2, static_cast<float>(size) / 2}, 90);
}

// A door arch standing on its bottom centre; the waiting end is paler.
Canvas support_door(uint32_t frame_colour, uint32_t inside, int glow) {
    Canvas c(56, 88);
    c.rounded_rect(2, 2, 54, 88, 24, solid(rgb(frame_colour)));
    c.rounded_rect(10, 10 + glow, 46, 88, 18, solid(rgb(inside)));
    return c;
}

void add_door(DemoArchiveSet& set) {
    const std::string node = kSupportSkills + "0010013";
    set.node("Skill.nx", node + "/quillZone") = "door";
    for (int i = 0; i < 2; ++i) {
        set.frame("Skill.nx", node + "/door", i, support_door(0x6020C0, 0xB070FF, 2 * i), {28, 88}, 200);
        set.frame("Skill.nx", node + "/wait", i, support_door(0x9080B0, 0xD8D0F0, 2 * i), {28, 88}, 200);
    }
    add_support_effect(set, node, "enter", 0xE0B0FF, 72);
    for (int level = 1; level <= 10; ++level)
        set.node("Skill.nx", node + "/level/" + std::to_string(level) + "/doorReach") = 40;
    set.node("String.nx", "Skill.img/0010013/name") = "Door";
}

void add_siphon(DemoArchiveSet& set) {
    const std::string node = kSupportSkills + "0010014";
    add_support_effect(set, node, "siphon", 0x40A0FF, 56);
    set.node("String.nx", "Skill.img/0010014/name") = "Mana Siphon";
}

void add_warcry_ring(DemoArchiveSet& set) {
    const std::string node = kSupportSkills + "0010015";
    set.node("Skill.nx", node + "/quillZone") = "warcry";
    // An ellipse of radii 100 x 50 around its centre.
    for (int i = 0; i < 2; ++i) {
        Canvas ring(208, 108);
        ring.fill_sdf(0, 0, 208, 108,
                      [i](float x, float y) {
                          const float nx = (x - 104) / 100;
                          const float ny = (y - 54) / 50;
                          return std::abs(std::sqrt(nx * nx + ny * ny) - 1.0f) * 50 - 2.5f - static_cast<float>(i);
                      },
                      solid(rgb(0x30E060)));
        set.frame("Skill.nx", node + "/ring", i, ring, {104, 54}, 150);
    }
    set.node("Skill.nx", node + "/ringRx") = 100;
    set.node("Skill.nx", node + "/ringRy") = 50;
    for (int level = 1; level <= 10; ++level) {
        set.node("Skill.nx", node + "/level/" + std::to_string(level) + "/aidRange") = 300;
        set.node("Skill.nx", node + "/level/" + std::to_string(level) + "/aidHeight") = 120;
    }
    set.node("String.nx", "Skill.img/0010015/name") = "Rallying Cry";
}

void add_roar(DemoArchiveSet& set) {
    const std::string node = kSupportSkills + "0010016";
    set.node("Skill.nx", node + "/quillZone") = "roar";
    for (int i = 0; i < 2; ++i) {
        Canvas mark(28, 28);
        mark.circle(14, 14, 12 - 2 * static_cast<float>(i), solid(rgb(0xFF3030)));
        mark.circle(14, 14, 5, solid(rgb(0xFFFFFF)));
        set.frame("Skill.nx", node + "/mark", i, mark, {14, 28}, 200);
    }
    for (int i = 0; i < 3; ++i) {
        Canvas wave(24, 48);
        wave.capsule({18, 4}, {18, 44}, 3.0f + static_cast<float>(i), solid(rgb(0xFF9040)));
        set.frame("Skill.nx", node + "/wave", i, wave, {12, 24}, 100);
    }
    set.node("String.nx", "Skill.img/0010016/name") = "Roar";
}

void add_mend(DemoArchiveSet& set) {
    const std::string node = kSupportSkills + "0010017";
    set.node("Skill.nx", node + "/quillZone") = "mend";
    Canvas link(10, 10);
    link.ring(5, 5, 3.5f, 1.8f, solid(rgb(0xFF40E0)));
    set.image("Skill.nx", node + "/link/0", link, {5, 5});
    Canvas hook(20, 20);
    hook.circle(10, 10, 9, solid(rgb(0xFF40E0)));
    hook.circle(10, 10, 4, solid(rgb(0xFFFFFF)));
    set.image("Skill.nx", node + "/hook/0", hook, {10, 10});
    for (int level = 1; level <= 10; ++level) {
        set.node("Skill.nx", node + "/level/" + std::to_string(level) + "/aidRange") = 300;
        set.node("Skill.nx", node + "/level/" + std::to_string(level) + "/aidHeight") = 120;
    }
    set.node("String.nx", "Skill.img/0010017/name") = "Mending Chain";
}

void add_revive(DemoArchiveSet& set) {
    const std::string node = kSupportSkills + "0010018";
    set.node("Skill.nx", node + "/quillZone") = "revive";
    for (int i = 0; i < 3; ++i) {
        Canvas pillar(40, 160);
        pillar.rounded_rect(6 - 2 * static_cast<float>(i), 0, 34 + 2 * static_cast<float>(i), 160, 10,
                            solid(rgb(0xFFD020)));
        pillar.rect(16, 0, 24, 160, solid(rgb(0xFFF4B0)));
        set.frame("Skill.nx", node + "/pillar", i, pillar, {20, 160}, 120);
    }
    for (int level = 1; level <= 10; ++level) {
        set.node("Skill.nx", node + "/level/" + std::to_string(level) + "/aidRange") = 300;
        set.node("Skill.nx", node + "/level/" + std::to_string(level) + "/aidHeight") = 120;
    }
    set.node("String.nx", "Skill.img/0010018/name") = "Revival Pillar";
}

}  // namespace custom_skills_support_helpers
}  // namespace

void add_custom_skills_support(DemoArchiveSet& set) {
    using namespace custom_skills_support_helpers;
    add_door(set);
    add_siphon(set);
    add_warcry_ring(set);
    add_roar(set);
    add_mend(set);
    add_revive(set);
    // The decoy doll of the placed objects draws monsters within 300 px.
    for (int level = 1; level <= 10; ++level)
        set.node("Skill.nx", kSupportSkills + "0010007/level/" + std::to_string(level) + "/puppetLure") = 300;
}

}  // namespace pq::demo
