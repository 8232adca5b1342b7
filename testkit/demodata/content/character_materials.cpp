// Equipment dressed in generated material skins (Character.nx): a top whose
// neutral grey art takes a woven cloth, a knitted sleeve material, a crest
// decal and a gold trim, and an overall drawn as one "aiShell" image per pose
// in a wool material. The art is grey on purpose: the client keeps each
// pixel's brightness and takes its colour from the material, so grey around
// luminance 0.74 shades neutrally, lighter grey makes highlights and near
// black stays an outline.
//
// Sprite parts carry the usual anchors: the torso and sleeve parts put their
// "navel" map point on the body's navel; every shell image has its origin on
// the neck.
//
// Beside them, caps and weapons drawn from one picture each: a hat with a
// back view and a sparkle, a lantern head that replaces the head, a sword and
// a spear.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "demodata/art/canvas.h"
#include "demodata/art/noise.h"
#include "demodata/content/character_poses.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace character_materials_helpers {

constexpr float kTau = 6.2831853f;

constexpr const char* kTop = "Coat/01042900.img";
constexpr const char* kOverall = "Longcoat/01052900.img";

// Art greys: a body tone that shades to 1, a fold, a highlight and the
// outline (below 0.1, which the shading keeps dark).
const Rgba kBody = {0.74f, 0.74f, 0.74f, 1};
const Rgba kFold = {0.52f, 0.52f, 0.52f, 1};
const Rgba kLight = {0.88f, 0.88f, 0.88f, 1};
const Rgba kOutline = {0.06f, 0.06f, 0.06f, 1};

// A colour in 0..1 from a periodic wave, so the tiles repeat without seams.
float wave(float x, float y, int fx, int fy, float size) {
    return 0.5f + 0.5f * std::sin(kTau * (static_cast<float>(fx) * x + static_cast<float>(fy) * y) / size);
}

// A twill of 4-pixel threads, warp and weft crossing on a diagonal, with a
// slow tileable colour drift.
Canvas woven_cloth() {
    constexpr int size = 64;
    Canvas c(size, size);
    const Rgba warp = rgb(0x2E7A78);
    const Rgba weft = rgb(0x245C6E);
    c.fill([&](float x, float y) {
        const int cx = static_cast<int>(x) / 4;
        const int cy = static_cast<int>(y) / 4;
        const bool over = ((cx + cy) % 4) < 2;
        // Across a thread it is rounded: bright in the middle, dark at its sides.
        const float across = over ? std::fmod(x, 4.0f) : std::fmod(y, 4.0f);
        const float round = 0.78f + 0.22f * std::sin(across / 4.0f * 3.1415927f);
        const float drift = 0.92f + 0.08f * wave(x, y, 1, 2, size) * wave(x, y, 3, -1, size);
        return scaled(over ? warp : weft, round * drift);
    });
    return c;
}

// A ribbed knit for the sleeves: vertical ribs of small V stitches.
Canvas knit() {
    constexpr int size = 32;
    Canvas c(size, size);
    const Rgba yarn = rgb(0x2B6A73);
    c.fill([&](float x, float y) {
        const float rib = std::fmod(x, 4.0f);
        const float stitch = std::fabs(std::fmod(y + std::fabs(rib - 2.0f), 4.0f) - 2.0f) / 2.0f;
        const float light = 0.7f + 0.3f * stitch * (rib > 0.5f ? 1.0f : 0.6f);
        return scaled(yarn, light * (0.95f + 0.05f * wave(x, y, 0, 1, size)));
    });
    return c;
}

// A heather wool: a deep red with tileable speckles.
Canvas wool() {
    constexpr int size = 48;
    Canvas c(size, size);
    const Rgba base = rgb(0x8A2F3C);
    const Rgba fleck = rgb(0xB45A4A);
    c.fill([&](float x, float y) {
        const auto ix = static_cast<int32_t>(x);
        const auto iy = static_cast<int32_t>(y);
        const float speck = lattice(ix % size, iy % size, 77);
        const float drift = wave(x, y, 2, 1, size) * 0.5f + wave(x, y, -1, 3, size) * 0.5f;
        Rgba colour = mix(base, fleck, speck > 0.86f ? 0.7f : 0.0f);
        return scaled(colour, 0.85f + 0.15f * drift);
    });
    return c;
}

// A small round badge: gold ring, dark field, a light chevron; its corners
// stay transparent so only the badge replaces the cloth.
Canvas crest() {
    Canvas c(7, 7);
    c.circle(3.5f, 3.5f, 3.5f, solid(rgb(0xE0B848)));
    c.circle(3.5f, 3.5f, 2.3f, solid(rgb(0x1E2A44)));
    c.polygon({{1.8f, 3.6f}, {3.5f, 2.0f}, {5.2f, 3.6f}, {5.2f, 4.6f}, {3.5f, 3.2f}, {1.8f, 4.6f}},
              solid(rgb(0xF4E6B0)));
    return c;
}

// A shape outlined in dark: the polygon drawn dark, then again slightly
// shrunk towards its centre in the given paint.
void outlined(Canvas& c, const std::vector<Vec2>& points, const Paint& inside) {
    c.polygon(points, solid(kOutline));
    Vec2 centre;
    for (const Vec2& p : points) {
        centre.x += p.x / static_cast<float>(points.size());
        centre.y += p.y / static_cast<float>(points.size());
    }
    std::vector<Vec2> inner;
    for (const Vec2& p : points) {
        const float dx = centre.x - p.x;
        const float dy = centre.y - p.y;
        const float length = std::max(1.0f, std::hypot(dx, dy));
        inner.push_back({p.x + dx / length * 1.2f, p.y + dy / length * 1.2f});
    }
    c.polygon(inner, inside);
}

// The top's torso, 22 x 19: shoulders to waist, a collar and two folds.
// lean shifts the shoulders sideways (walking and attacking).
Canvas torso(float lean) {
    Canvas c(22, 19);
    outlined(c, {{1 + lean, 1}, {21 + lean, 1}, {19, 18}, {3, 18}}, vertical(1, kLight, 18, kBody));
    c.polygon({{8 + lean, 1.5f}, {14 + lean, 1.5f}, {11 + lean * 0.5f, 6}}, solid(kOutline));  // collar
    c.capsule({7 + lean * 0.6f, 8}, {6.5f, 16}, 0.5f, solid(kFold));
    c.capsule({15 + lean * 0.6f, 8}, {15.5f, 16}, 0.5f, solid(kFold));
    return c;
}

// A sleeve, 7 x 12, hanging from the shoulder.
Canvas sleeve() {
    Canvas c(7, 12);
    c.capsule({3.5f, 3}, {3.5f, 9}, 3.4f, solid(kOutline));
    c.capsule({3.5f, 3}, {3.5f, 9}, 2.3f, vertical(0, kLight, 12, kBody));
    return c;
}

// The torso lying on its back, 22 x 13, the shoulders on the left (the art
// faces left, so a lying body has its neck on that side).
Canvas lying_torso() {
    Canvas c(22, 13);
    outlined(c, {{1, 2}, {21, 1}, {21, 12}, {1, 11}}, vertical(1, kLight, 12, kBody));
    c.polygon({{1.5f, 4.5f}, {1.5f, 8.5f}, {6, 6.5f}}, solid(kOutline));  // collar
    c.capsule({8, 4}, {17, 3.5f}, 0.5f, solid(kFold));
    c.capsule({8, 9}, {17, 9.5f}, 0.5f, solid(kFold));
    return c;
}

// A sleeve lying along the body, 12 x 7, the shoulder end on the left.
Canvas lying_sleeve() {
    Canvas c(12, 7);
    c.capsule({3, 3.5f}, {9, 3.5f}, 3.4f, solid(kOutline));
    c.capsule({3, 3.5f}, {9, 3.5f}, 2.3f, vertical(1, kLight, 6, kBody));
    return c;
}

NxVector rounded(Vec2 v) {
    return {static_cast<int32_t>(std::lround(v.x)), static_cast<int32_t>(std::lround(v.y))};
}

// The torso part ("mail") of one frame of the demo body, fitted to its pose:
// upright, its navel at (11, 17) of the image, the shoulders shifted by lean
// (walking and attacking); lying, its navel 40 % of the way from the waist
// to the shoulders, as the body's is.
void add_mail(DemoArchiveSet& set, const std::string& frame, const Pose& pose, float lean) {
    auto& mail = lying(pose) ? set.image("Character.nx", frame + "/mail", lying_torso(), {13, 6})
                             : set.image("Character.nx", frame + "/mail", torso(lean), {11, 8});
    mail["map"]["navel"] = lying(pose) ? NxVector{0, 0} : NxVector{0, 9};
    mail["z"] = "mailChest";
    set.node("Character.nx", frame + "/delay") = 180;
}

// One torso part and one sleeve part ("mailArm") for every frame the demo
// body has. An upright sleeve hangs 9 px above the navel on the character's
// front side; a lying one starts at the body's shoulder.
void add_top_sprites(DemoArchiveSet& set) {
    const std::string base = kTop;
    for (const StanceArt& stance : demo_body_stances()) {
        const std::string name = stance.name;
        const auto frames = static_cast<int>(stance.frames.size());
        for (int f = 0; f < frames; ++f) {
            const Pose& pose = stance.frames[static_cast<size_t>(f)];
            const float phase = static_cast<float>(f) / static_cast<float>(frames);
            const float lean = name.starts_with("swing") || name.starts_with("stab")
                                   ? -1.5f + 1.5f * static_cast<float>(f)
                                   : std::round(std::sin(phase * kTau));
            const std::string frame = base + "/" + name + "/" + std::to_string(f);
            add_mail(set, frame, pose, lean);
            if (lying(pose)) {
                auto& arm = set.image("Character.nx", frame + "/mailArm", lying_sleeve(), {3, 3});
                arm["map"]["navel"] = rounded({navel_of(pose).x - shoulder_of(pose).x,
                                               navel_of(pose).y - shoulder_of(pose).y});
                arm["z"] = "mailArm";
            } else {
                const int swing = static_cast<int>(std::round(2 * std::sin(phase * kTau)));
                auto& arm = set.image("Character.nx", frame + "/mailArm", sleeve(), {3, 2});
                arm["map"]["navel"] = NxVector{4 + swing, 13};
                arm["z"] = "mailArm";
            }
        }
    }
}

// Item icons in the same neutral art: the torso with both sleeves.
Canvas top_icon(int size) {
    Canvas c(size, size);
    const float s = static_cast<float>(size) / 32.0f;
    outlined(c, {{6 * s, 6 * s}, {26 * s, 6 * s}, {24 * s, 27 * s}, {8 * s, 27 * s}}, vertical(6 * s, kLight, 27 * s, kBody));
    c.capsule({5 * s, 8 * s}, {3 * s, 20 * s}, 2.6f * s, solid(kOutline));
    c.capsule({5 * s, 8 * s}, {3 * s, 20 * s}, 1.6f * s, solid(kBody));
    c.capsule({27 * s, 8 * s}, {29 * s, 20 * s}, 2.6f * s, solid(kOutline));
    c.capsule({27 * s, 8 * s}, {29 * s, 20 * s}, 1.6f * s, solid(kBody));
    c.polygon({{13 * s, 6.5f * s}, {19 * s, 6.5f * s}, {16 * s, 11 * s}}, solid(kOutline));
    return c;
}

void add_top(DemoArchiveSet& set) {
    const std::string info = std::string(kTop) + "/info";
    set.image("Character.nx", info + "/aiSkin", woven_cloth(), {0, 0});
    set.image("Character.nx", info + "/aiSkinArm", knit(), {0, 0});
    set.image("Character.nx", info + "/aiSkinDecal", crest(), {0, 0});
    // The badge sits on one side of the chest, 10 px above the navel.
    set.node("Character.nx", info + "/aiSkinDecalPos") = NxVector{-5, -10};
    set.node("Character.nx", info + "/aiSkinTrim") = 0xD8B060;
    set.node("Character.nx", info + "/aiSkinBands") = 5;
    set.node("Character.nx", info + "/aiSkinScale") = 40.0;
    set.image("Character.nx", info + "/icon", top_icon(32), {0, 32});
    set.image("Character.nx", info + "/iconRaw", top_icon(32), {0, 32});
    set.node("Character.nx", info + "/islot") = "Ma";
    set.node("Character.nx", info + "/vslot") = "Ma";
    set.node("Character.nx", info + "/reqLevel") = 10;
    add_top_sprites(set);
    set.node("String.nx", "Eqp.img/Eqp/Coat/1042900/name") = "Weaver's Tunic";
}

// A robe hanging from the neck, drawn at its origin (the neck) with the hem
// swung sideways by sway and spread by flare.
Canvas robe(int width, int height, float neck_x, float sway, float flare, bool back) {
    Canvas c(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float hem = (w - 4) / 2 + flare;
    outlined(c,
             {{neck_x - 5, 0.5f}, {neck_x + 5, 0.5f}, {neck_x + 9, 6}, {neck_x + hem + sway, h - 1},
              {neck_x - hem + sway, h - 1}, {neck_x - 9, 6}},
             vertical(0, kLight, h, kBody));
    if (!back) {
        c.polygon({{neck_x - 3, 1}, {neck_x + 3, 1}, {neck_x, 7}}, solid(kOutline));  // collar
    } else {
        c.capsule({neck_x - 4, 3}, {neck_x + 4, 3}, 0.6f, solid(kFold));  // hood seam
    }
    // Folds down to the hem.
    for (float t : {-0.5f, 0.0f, 0.5f}) {
        c.capsule({neck_x + t * 8, 10}, {neck_x + t * hem * 1.4f + sway, h - 3}, 0.5f, solid(kFold));
    }
    c.capsule({neck_x - hem + 2 + sway, h - 2.5f}, {neck_x + hem - 2 + sway, h - 2.5f}, 0.6f, solid(kFold));
    return c;
}

void add_overall(DemoArchiveSet& set) {
    const std::string info = std::string(kOverall) + "/info";
    set.image("Character.nx", info + "/aiSkin", wool(), {0, 0});
    set.node("Character.nx", info + "/aiSkinScale") = 32.0;
    set.node("Character.nx", info + "/islot") = "MaPn";
    set.node("Character.nx", info + "/vslot") = "MaPn";
    set.node("Character.nx", info + "/reqLevel") = 15;

    const std::string shell = info + "/aiShell";
    set.image("Character.nx", shell + "/upright", robe(28, 44, 14, 0, 0, false), {14, 1});
    // Attack: two frames, the hem swinging behind the blow.
    set.frame("Character.nx", shell + "/attack", 0, robe(32, 44, 16, 3, 1, false), {16, 1}, 0);
    set.frame("Character.nx", shell + "/attack", 1, robe(32, 44, 16, -3, 1, false), {16, 1}, 0);
    set.image("Character.nx", shell + "/jump", robe(34, 38, 17, 0, 4, false), {17, 1});
    set.image("Character.nx", shell + "/sit", robe(36, 30, 18, 0, 6, false), {18, 1});
    set.image("Character.nx", shell + "/back", robe(28, 44, 14, 0, 0, true), {14, 1});
    set.image("Character.nx", shell + "/uprightBehind", robe(30, 46, 15, 0, 1, true), {15, 1});
    // Lying: the robe turned, neck on the left (art faces left).
    Canvas lying(46, 24);
    outlined(lying, {{1, 4}, {7, 1}, {44, 5}, {44, 22}, {7, 22}, {1, 19}}, vertical(0, kLight, 24, kBody));
    lying.capsule({10, 9}, {42, 10}, 0.5f, solid(kFold));
    lying.capsule({10, 16}, {42, 17}, 0.5f, solid(kFold));
    set.image("Character.nx", shell + "/prone", lying, {2, 11});

    // The body-wear parts the shell stands for: a plain "mail" for every
    // frame the demo body has.
    for (const StanceArt& stance : demo_body_stances()) {
        for (size_t f = 0; f < stance.frames.size(); ++f) {
            add_mail(set, std::string(kOverall) + "/" + stance.name + "/" + std::to_string(f), stance.frames[f], 0);
        }
    }
    set.node("String.nx", "Eqp.img/Eqp/Longcoat/1052900/name") = "Wayfarer's Robe";
}


// Single-image caps and weapons: one picture under "default" each, placed and
// turned by the client for every stance and frame.

constexpr const char* kWizardHat = "Cap/01002900.img";
constexpr const char* kLanternHead = "Cap/01002901.img";
constexpr const char* kSword = "Weapon/01302900.img";
constexpr const char* kSpear = "Weapon/01432900.img";

// An ellipse filled with paint (an approximate distance is enough for the
// anti-aliased edge).
void ellipse(Canvas& c, float cx, float cy, float rx, float ry, const Paint& paint) {
    c.fill_sdf(cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1,
               [=](float x, float y) {
                   return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * std::min(rx, ry);
               },
               paint);
}

// A four-pointed sparkle.
void sparkle(Canvas& c, float x, float y, float size, Rgba colour) {
    c.polygon({{x, y - size}, {x + size * 0.3f, y - size * 0.3f}, {x + size, y}, {x + size * 0.3f, y + size * 0.3f},
               {x, y + size}, {x - size * 0.3f, y + size * 0.3f}, {x - size, y}, {x - size * 0.3f, y - size * 0.3f}},
              solid(colour));
}

// The wizard hat, 34 x 32 with its origin (16, 28) in the brim's middle. Seen
// from the side (facing left) the cone leans back; from behind it stands
// straight and shows no star.
Canvas wizard_hat(bool back) {
    Canvas c(34, 32);
    const Rgba cloth = rgb(0x2C3E8C);
    const Rgba dark = rgb(0x1A2456);
    const Rgba band = rgb(0xD8B048);
    const float tip_x = back ? 16.0f : 23.0f;
    c.polygon({{5, 27}, {27, 27}, {tip_x + 1.5f, 1}, {tip_x - 1.5f, 1}}, solid(kOutline));
    c.polygon({{6.5f, 26.5f}, {25.5f, 26.5f}, {tip_x + 0.5f, 2.5f}, {tip_x - 0.5f, 2.5f}},
              vertical(2, scaled(cloth, 1.2f), 27, cloth));
    c.rect(6, 22, 26, 25.5f, solid(band));
    ellipse(c, 16, 28.5f, 15.5f, 3.2f, solid(kOutline));
    ellipse(c, 16, 28.2f, 14.3f, 2.2f, solid(back ? dark : cloth));
    if (!back) {
        sparkle(c, 14, 15, 3.2f, rgb(0xF4E6B0));
    }
    return c;
}

// The hat's effect: a sparkle circling the tip, drawn on the hat's own frame.
Canvas hat_sparkle(int frame) {
    Canvas c(34, 32);
    const float angle = static_cast<float>(frame) * kTau / 3.0f;
    sparkle(c, 23 + 6 * std::cos(angle), 6 + 3 * std::sin(angle), 2.5f, rgb(0xFFF2A0, 0.9f));
    return c;
}

// A lantern head that stands for the whole head: a carved gourd on a ruff,
// 30 x 40 with its origin at the top-left corner.
Canvas lantern_head() {
    Canvas c(30, 40);
    const Rgba rind = rgb(0xE07A1E);
    ellipse(c, 15, 30.5f, 12, 5.5f, solid(kOutline));  // ruff
    ellipse(c, 15, 30.5f, 11, 4.5f, solid(rgb(0xF0EEE4)));
    ellipse(c, 15, 14, 13.5f, 12.5f, solid(kOutline));
    ellipse(c, 15, 14, 12.5f, 11.5f, radial({11, 10}, 14, scaled(rind, 1.15f), scaled(rind, 0.8f)));
    for (float rib : {9.0f, 15.0f, 21.0f}) {
        c.capsule({rib, 4}, {rib + (rib - 15) * 0.2f, 24}, 0.5f, solid(scaled(rind, 0.7f)));
    }
    c.capsule({15, 2.5f}, {17, -1}, 1.4f, solid(rgb(0x3E6B2A)));  // stem
    // The face is carved on the front (left) side and glows.
    const Rgba glow = rgb(0xFFE27A);
    c.polygon({{5, 11}, {9, 9}, {9, 13}}, solid(glow));
    c.polygon({{11, 11}, {14, 9}, {14, 13}}, solid(glow));
    c.polygon({{5, 18}, {14, 18}, {12, 21}, {7, 21}}, solid(glow));
    return c;
}

void add_caps(DemoArchiveSet& set) {
    const std::string hat = kWizardHat;
    auto& front = set.image("Character.nx", hat + "/default/cap", wizard_hat(false), {16, 28});
    // The brow sits at the brim's front edge; the top at the cone's tip.
    front["map"]["brow"] = NxVector{-5, 3};
    front["map"]["top"] = NxVector{7, -27};
    front["z"] = "cap";
    for (int f = 0; f < 3; ++f) {
        set.frame("Character.nx", hat + "/default/cap/effect", f, hat_sparkle(f), {16, 28}, 150);
    }
    auto& back = set.image("Character.nx", hat + "/default/capBack", wizard_hat(true), {16, 28});
    back["map"]["brow"] = NxVector{-5, 3};
    back["map"]["top"] = NxVector{0, -27};
    Canvas hat_icon(32, 32);
    hat_icon.draw(wizard_hat(false), -1, 0);
    set.image("Character.nx", hat + "/info/icon", hat_icon, {0, 32});
    set.image("Character.nx", hat + "/info/iconRaw", hat_icon, {0, 32});
    set.node("Character.nx", hat + "/info/islot") = "Cp";
    set.node("Character.nx", hat + "/info/vslot") = "Cp";
    set.node("Character.nx", hat + "/info/reqLevel") = 8;
    set.node("String.nx", "Eqp.img/Eqp/Cap/1002900/name") = "Starlit Hat";

    const std::string lantern = kLanternHead;
    auto& head = set.image("Character.nx", lantern + "/default/cap", lantern_head(), {0, 0});
    // The middle of these two points goes slightly below and behind the
    // head's brow, which puts the gourd where the head was.
    head["map"]["brow"] = NxVector{13, 36};
    head["map"]["top"] = NxVector{15, 8};
    head["z"] = "cap";
    Canvas lantern_icon(32, 32);
    lantern_icon.draw(lantern_head(), 1, 1);
    set.image("Character.nx", lantern + "/info/icon", lantern_icon, {0, 32});
    set.image("Character.nx", lantern + "/info/iconRaw", lantern_icon, {0, 32});
    set.node("Character.nx", lantern + "/info/replaceHead") = 1;
    set.node("Character.nx", lantern + "/info/islot") = "Cp";
    set.node("Character.nx", lantern + "/info/vslot") = "CpH1H5";
    set.node("String.nx", "Eqp.img/Eqp/Cap/1002901/name") = "Lantern Head";
}

// An upright sword, 10 x 44: blade, cross guard, wrapped hilt and pommel.
Canvas upright_sword() {
    Canvas c(10, 44);
    const Rgba steel = rgb(0xC8D0DA);
    c.polygon({{5, 0.5f}, {7.5f, 4}, {7.5f, 31}, {2.5f, 31}, {2.5f, 4}}, solid(kOutline));
    c.polygon({{5, 1.8f}, {6.6f, 4.5f}, {6.6f, 30.5f}, {3.4f, 30.5f}, {3.4f, 4.5f}},
              [steel](float x, float) { return scaled(steel, x < 5 ? 1.1f : 0.85f); });
    c.rounded_rect(0.5f, 30.5f, 9.5f, 34, 1, solid(kOutline));
    c.rounded_rect(1.3f, 31.2f, 8.7f, 33.3f, 0.8f, solid(rgb(0xC89A3A)));
    c.rect(3, 34, 7, 41, solid(kOutline));
    for (int y = 34; y < 41; y += 2) {
        c.rect(3.6f, static_cast<float>(y) + 0.3f, 6.4f, static_cast<float>(y) + 1.4f, solid(rgb(0x6A3E22)));
    }
    c.circle(5, 41.8f, 2.1f, solid(kOutline));
    c.circle(5, 41.8f, 1.3f, solid(rgb(0xC89A3A)));
    return c;
}

// An upright spear, 8 x 70: a leaf-shaped head on a long ash shaft.
Canvas upright_spear() {
    Canvas c(8, 70);
    c.rect(2.8f, 12, 5.2f, 69.5f, solid(kOutline));
    c.rect(3.4f, 12, 4.6f, 69, vertical(12, rgb(0xB08A5A), 69, rgb(0x8A6A42)));
    c.polygon({{4, 0.5f}, {7.5f, 8}, {5.5f, 14}, {2.5f, 14}, {0.5f, 8}}, solid(kOutline));
    c.polygon({{4, 2}, {6.5f, 8}, {5, 13}, {3, 13}, {1.5f, 8}}, solid(rgb(0xD0D6DE)));
    c.rect(2.5f, 14, 5.5f, 16.5f, solid(rgb(0x7A4A2A)));
    return c;
}

// A weapon with one upright picture; the grip point is also its origin.
void add_single_image_weapon(DemoArchiveSet& set, const std::string& item, int32_t id, const Canvas& picture,
                             NxVector grip, const char* name, int attack_speed) {
    auto& image = set.image("Character.nx", item + "/default/weapon", picture,
                            {static_cast<float>(grip.x), static_cast<float>(grip.y)});
    image["map"]["grip"] = grip;
    image["z"] = "weapon";
    set.node("Character.nx", item + "/info/islot") = "Wp";
    set.node("Character.nx", item + "/info/vslot") = "Wp";
    set.node("Character.nx", item + "/info/attackSpeed") = attack_speed;
    set.node("Character.nx", item + "/info/reqLevel") = 10;
    set.node("String.nx", "Eqp.img/Eqp/Weapon/" + std::to_string(id) + "/name") = name;
}

void add_weapons(DemoArchiveSet& set) {
    // Rests at the demo sword's measured angle when that weapon is present,
    // at the one-handed sword's fixed angle otherwise.
    add_single_image_weapon(set, kSword, 1302900, upright_sword(), NxVector{5, 37}, "Plain Arming Sword", 5);
    // Spears have no reference weapon: fixed angles, held 20 px up the shaft
    // while resting.
    add_single_image_weapon(set, kSpear, 1432900, upright_spear(), NxVector{4, 52}, "Ash Spear", 6);
}

}  // namespace character_materials_helpers
}  // namespace

void add_character_materials(DemoArchiveSet& set) {
    using namespace character_materials_helpers;
    add_top(set);
    add_overall(set);
    add_caps(set);
    add_weapons(set);
}

}  // namespace pq::demo
