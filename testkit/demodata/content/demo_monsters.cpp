// The demo monsters: Mob.nx 0100100.img, the slime that quest 1000 counts (a
// walker that hurts on touch, with a close strike), 0100101.img, a wisp
// that flies and throws a ball, and 0100300.img, the town's monument stone
// that alliances besiege; their names in String.nx Mob.img and
// their Damage and Die sounds in Sound.nx Mob.img.

#include <cmath>
#include <string>
#include <vector>

#include "demodata/art/canvas.h"
#include "demodata/art/mob_image.h"
#include "demodata/audio/synth.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace demo_monsters_helpers {

constexpr float kPi = 3.14159265f;
constexpr int kSlimeW = 48;
constexpr int kSlimeH = 40;
constexpr int kWispW = 36;
constexpr int kWispH = 36;

// A green jelly that squashes by squash (0 round, 1 flat), tinted by shade.
Canvas slime(float squash, float shade) {
    Canvas c(kSlimeW, kSlimeH);
    const float top = 6 + squash * 10;
    c.rounded_rect(3, top, 45, 39, 14 - squash * 4,
                   vertical(top, scaled(rgb(0x7EE07A), shade), 39, scaled(rgb(0x2E9A3C), shade)));
    c.rounded_border(3, top, 45, 39, 14 - squash * 4, 1.5f, solid(rgb(0x1C5C24)));
    c.circle(17, top + 12, 3, solid(rgb(0x10240F)));
    c.circle(31, top + 12, 3, solid(rgb(0x10240F)));
    c.circle(13, top + 6, 2.5f, solid(rgb(0xFFFFFF, 0.7f)));
    return c;
}

Canvas wisp(float phase, Rgba colour) {
    Canvas c(kWispW, kWispH);
    const float bob = std::sin(phase * 2 * kPi) * 2;
    c.circle(18, 18 + bob, 13, radial({18, 18 + bob}, 13, colour, with_alpha(colour, 0)));
    c.circle(18, 18 + bob, 7, solid(rgb(0xFFFFFF, 0.85f)));
    return c;
}

Canvas ball(int frame) {
    Canvas c(14, 14);
    c.circle(7, 7, 5.5f + (frame % 2) * 0.8f, radial({7, 7}, 6.5f, rgb(0xFFF2A0), rgb(0xFF7A20, 0.2f)));
    return c;
}

// The frames of one animation, standing on the bottom centre of each picture.
std::vector<MobFrame> frames(DemoArchiveSet& set, const std::vector<Canvas>& canvases, int delay) {
    std::vector<MobFrame> out;
    for (const Canvas& canvas : canvases)
        out.push_back(standing_frame(set.picture("Mob.nx", canvas), delay));
    return out;
}

void put(DemoArchiveSet& set, const std::string& path, const std::vector<Canvas>& canvases, int delay) {
    put_mob_frames(set.node("Mob.nx", path), frames(set, canvases, delay));
}

void add_slime(DemoArchiveSet& set) {
    const std::string img = "0100100.img";
    NxWriter::Node& info = set.node("Mob.nx", img + "/info");
    info["level"] = 5;
    info["maxHP"] = 80;
    info["speed"] = -40;
    info["PADamage"] = 12;
    info["MADamage"] = 0;
    info["PDDamage"] = 10;
    info["MDDamage"] = 10;
    info["acc"] = 20;
    info["eva"] = 5;
    info["pushed"] = 1;
    info["bodyAttack"] = 1;
    info["undead"] = 0;
    info["boss"] = 0;
    put(set, img + "/stand", {slime(0, 1), slime(0.15f, 1), slime(0.25f, 1), slime(0.15f, 1)}, 180);
    put(set, img + "/move", {slime(0.3f, 1), slime(0, 1), slime(0.3f, 1), slime(0.1f, 1)}, 120);
    put(set, img + "/hit1", {slime(0.5f, 1.3f)}, 500);
    put(set, img + "/die1", {slime(0.6f, 0.8f), slime(0.8f, 0.6f), slime(1, 0.4f)}, 150);
    MobAttackInfo strike{{-70, -40}, {0, 5}, 400, 2500};
    put_mob_attack(set.node("Mob.nx", img + "/attack1"),
                   frames(set, {slime(0.4f, 1.1f), slime(0, 1.2f), slime(0.2f, 1.1f)}, 160), strike);
    set.node("String.nx", "Mob.img/100100/name") = "Meadow Slime";
}

void add_wisp(DemoArchiveSet& set) {
    const std::string img = "0100101.img";
    NxWriter::Node& info = set.node("Mob.nx", img + "/info");
    info["level"] = 8;
    info["maxHP"] = 120;
    info["flySpeed"] = 20;
    info["PADamage"] = 15;
    info["PDDamage"] = 12;
    info["MDDamage"] = 20;
    info["acc"] = 30;
    info["eva"] = 12;
    info["pushed"] = 10;
    std::vector<Canvas> glow;
    for (int i = 0; i < 4; ++i) glow.push_back(wisp(i / 4.0f, rgb(0x7AB8FF)));
    put(set, img + "/fly", glow, 120);
    put(set, img + "/hit1", {wisp(0, rgb(0xFF9A9A))}, 500);
    put(set, img + "/die1", {wisp(0.25f, rgb(0x7AB8FF, 0.6f)), wisp(0.5f, rgb(0x7AB8FF, 0.3f))}, 150);
    MobAttackInfo throw_ball{{-250, -150}, {0, 60}, 480, 3000};
    throw_ball.ball = frames(set, {ball(0), ball(1)}, 80);
    put_mob_attack(set.node("Mob.nx", img + "/attack1"), frames(set, glow, 120), throw_ball);
    set.node("String.nx", "Mob.img/100101/name") = "Lantern Wisp";
}

// A grey standing stone with a carved band, lit by shade, 64 x 150.
Canvas monument_stone(float shade) {
    Canvas c(64, 150);
    c.rect(4, 136, 60, 150, solid(scaled(rgb(0x5A5248), shade)));
    c.rounded_rect(10, 8, 54, 138, 18, vertical(8, scaled(rgb(0xB8B4AC), shade), 138, scaled(rgb(0x6E6A62), shade)));
    c.rounded_border(10, 8, 54, 138, 18, 1.5f, solid(rgb(0x3A362F)));
    c.rect(14, 96, 50, 102, solid(scaled(rgb(0x8A8478), shade)));
    c.circle(32, 34, 13, solid(scaled(rgb(0x9A958B), shade)));
    return c;
}

void add_monument(DemoArchiveSet& set) {
    const std::string img = "0100300.img";
    NxWriter::Node& info = set.node("Mob.nx", img + "/info");
    info["level"] = 30;
    info["maxHP"] = 50000;
    info["speed"] = -100;
    info["PDDamage"] = 50;
    info["MDDamage"] = 50;
    info["pushed"] = 30000;
    info["noFlip"] = 1;
    // Where the owner's emblem sits: on the round face near the top.
    info["crest"] = NxVector{0, -116};
    put(set, img + "/stand", {monument_stone(1)}, 1000);
    put(set, img + "/hit1", {monument_stone(1.25f)}, 300);
    put(set, img + "/die1", {monument_stone(0.7f)}, 300);
    set.node("String.nx", "Mob.img/100300/name") = "Town Monument";
}

void add_mob_sounds(DemoArchiveSet& set, const std::string& id, float pitch) {
    set.sound("Sound.nx", "Mob.img/" + id + "/Damage",
              wav_file(synthesize({{0, 0.12f, pitch, pitch * 0.6f, Wave::TRIANGLE, 0.5f, 0.002f, 18}})));
    set.sound("Sound.nx", "Mob.img/" + id + "/Die",
              wav_file(synthesize({{0, 0.35f, pitch, pitch * 0.3f, Wave::SQUARE, 0.35f, 0.004f, 8}})));
}

}  // namespace demo_monsters_helpers
}  // namespace

void add_demo_monsters(DemoArchiveSet& set) {
    using namespace demo_monsters_helpers;
    add_slime(set);
    add_wisp(set);
    add_monument(set);
    add_mob_sounds(set, "0100100", 420);
    add_mob_sounds(set, "0100101", 760);
}

}  // namespace pq::demo
