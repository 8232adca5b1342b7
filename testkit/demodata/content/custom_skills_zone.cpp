// Art and values of four of the server's own skills that the zone packet
// shows, in Skill.nx 001.img, each part in a plain colour of its own so that
// the end-to-end tests can find it by colour: 0010001 a hex (its mark),
// 0010002 a trap (trap, toss, wheels, snap), 0010003 a charged hammer (head,
// chain link, slam, shock wave, dust, five charge glows, its charge action)
// and 0010004 a charged sweep.

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace custom_skills_zone_helpers {

const std::string kZoneSkills = "001.img/skill/";

// The colours, one per part.
constexpr uint32_t kMarkColour = 0xFF00FF;   // magenta
constexpr uint32_t kTrapColour = 0x00FFFF;   // cyan
constexpr uint32_t kTossColour = 0xFF8000;   // orange
constexpr uint32_t kWheelColour = 0x404040;  // dark grey
constexpr uint32_t kSnapColour = 0xFFFF00;   // yellow
constexpr uint32_t kHeadColour = 0x0000FF;   // blue
constexpr uint32_t kLinkColour = 0x00C000;   // green
constexpr uint32_t kSlamColour = 0xFF0000;   // red
constexpr uint32_t kWaveColour = 0x8000FF;   // violet
constexpr uint32_t kDustColour = 0xA06030;   // brown
constexpr uint32_t kGlowColour = 0xFFFFFF;   // white, stronger with the charge
constexpr uint32_t kSweepColour = 0x0080FF;  // azure

Canvas block(int width, int height, uint32_t colour, float alpha = 1) {
    Canvas c(width, height);
    c.rect(0, 0, static_cast<float>(width), static_cast<float>(height), solid(rgb(colour, alpha)));
    return c;
}

Canvas disc(int side, uint32_t colour) {
    Canvas c(side, side);
    const float r = static_cast<float>(side) / 2;
    c.circle(r, r, r, solid(rgb(colour)));
    return c;
}

// A diamond that floats over a marked head.
Canvas diamond() {
    Canvas c(20, 20);
    c.polygon({{10, 0}, {20, 10}, {10, 20}, {0, 10}}, solid(rgb(kMarkColour)));
    return c;
}

// A ring around the charging character's feet.
Canvas glow(int stage) {
    Canvas c(60, 20);
    c.ring(30, 10, 8 + 4 * static_cast<float>(stage), 2, solid(rgb(kGlowColour, 0.3f + 0.15f * static_cast<float>(stage))));
    return c;
}

void add_hex(DemoArchiveSet& set) {
    const std::string node = kZoneSkills + "0010001";
    set.node("Skill.nx", node + "/quillZone") = "hex";
    set.frame("Skill.nx", node + "/mark", 0, diamond(), {10, 20}, 150);
    set.frame("Skill.nx", node + "/mark", 1, diamond(), {10, 22}, 150);
    set.node("String.nx", "Skill.img/0010001/name") = "Hex";
}

void add_trap(DemoArchiveSet& set) {
    const std::string node = kZoneSkills + "0010002";
    set.node("Skill.nx", node + "/quillZone") = "trap";
    set.frame("Skill.nx", node + "/trap", 0, block(32, 12, kTrapColour), {16, 12}, 200);
    set.frame("Skill.nx", node + "/toss", 0, block(16, 16, kTossColour), {8, 16}, 200);
    set.frame("Skill.nx", node + "/wheel", 0, disc(10, kWheelColour), {5, 5}, 100);
    set.frame("Skill.nx", node + "/snap", 0, block(40, 24, kSnapColour), {20, 24}, 300);
    set.node("String.nx", "Skill.img/0010002/name") = "Snare";
}

void add_hammer(DemoArchiveSet& set) {
    const std::string node = kZoneSkills + "0010003";
    set.node("Skill.nx", node + "/quillZone") = "hammer";
    NxWriter::Node& level = set.node("Skill.nx", node + "/level/1");
    level["chargeMax"] = 1000;
    level["quakeNear"] = 100;
    level["quakeFar"] = 300;
    level["slamTime"] = 400;
    level["bounce"] = 40;
    set.frame("Skill.nx", node + "/hammer", 0, block(24, 24, kHeadColour), {12, 12}, 200);
    set.frame("Skill.nx", node + "/link", 0, disc(6, kLinkColour), {3, 3}, 200);
    set.frame("Skill.nx", node + "/slam", 0, block(80, 20, kSlamColour), {40, 20}, 400);
    set.frame("Skill.nx", node + "/wave", 0, block(30, 16, kWaveColour), {15, 16}, 200);
    set.frame("Skill.nx", node + "/dust", 0, disc(16, kDustColour), {8, 16}, 200);
    for (int stage = 0; stage <= 4; ++stage)
        set.frame("Skill.nx", node + "/glow", stage, glow(stage), {30, 10}, 200);
    set.node("Skill.nx", node + "/action/0") = "swingT1";
    set.node("String.nx", "Skill.img/0010003/name") = "Quake Hammer";
}

void add_sweep(DemoArchiveSet& set) {
    const std::string node = kZoneSkills + "0010004";
    set.node("Skill.nx", node + "/quillZone") = "sweep";
    NxWriter::Node& level = set.node("Skill.nx", node + "/level/1");
    level["chargeMax"] = 800;
    level["sweepNear"] = 120;
    level["sweepFar"] = 260;
    level["sweepOut"] = 200;
    level["sweepAcross"] = 300;
    level["sweepBack"] = 200;
    set.frame("Skill.nx", node + "/hammer", 0, disc(20, kSweepColour), {10, 10}, 200);
    set.frame("Skill.nx", node + "/link", 0, disc(6, kLinkColour), {3, 3}, 200);
    set.frame("Skill.nx", node + "/dust", 0, disc(16, kDustColour), {8, 16}, 200);
    for (int stage = 0; stage <= 4; ++stage)
        set.frame("Skill.nx", node + "/glow", stage, glow(stage), {30, 10}, 200);
    set.node("Skill.nx", node + "/action/0") = "swingT1";
    set.node("String.nx", "Skill.img/0010004/name") = "Sweep";
}

}  // namespace custom_skills_zone_helpers
}  // namespace

void add_custom_skills_zone(DemoArchiveSet& set) {
    using namespace custom_skills_zone_helpers;
    add_hex(set);
    add_trap(set);
    add_hammer(set);
    add_sweep(set);
}

}  // namespace pq::demo
