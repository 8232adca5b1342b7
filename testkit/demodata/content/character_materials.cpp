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

#include <cmath>
#include <string>
#include <vector>

#include "demodata/art/canvas.h"
#include "demodata/art/noise.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {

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

// Stances of the top with their frame count, and the lean and sleeve swing
// of each frame.
struct StanceArt {
    const char* name;
    int frames;
};

const StanceArt kStances[] = {
    {"stand1", 3},  {"stand2", 3}, {"walk1", 4}, {"walk2", 4},  {"alert", 3},   {"jump", 1},
    {"sit", 1},     {"prone", 1},  {"proneStab", 2}, {"swingO1", 3}, {"stabO1", 2}, {"ladder", 2},
    {"rope", 2},
};

// One torso part ("mail") and one sleeve part ("mailArm") per frame. The
// torso's navel sits at (11, 17) of its image, the sleeve hangs 9 px above
// the navel on the character's front side.
void add_top_sprites(DemoArchiveSet& set) {
    const std::string base = kTop;
    for (const StanceArt& stance : kStances) {
        for (int f = 0; f < stance.frames; ++f) {
            const float phase = static_cast<float>(f) / static_cast<float>(stance.frames);
            const float lean = std::string(stance.name).starts_with("swing") || std::string(stance.name).starts_with("stab")
                                   ? -1.5f + 1.5f * static_cast<float>(f)
                                   : std::round(std::sin(phase * kTau));
            const std::string frame = base + "/" + stance.name + "/" + std::to_string(f);
            auto& mail = set.image("Character.nx", frame + "/mail", torso(lean), {11, 8});
            mail["map"]["navel"] = NxVector{0, 9};
            mail["z"] = "mailChest";
            const int swing = static_cast<int>(std::round(2 * std::sin(phase * kTau)));
            auto& arm = set.image("Character.nx", frame + "/mailArm", sleeve(), {3, 2});
            arm["map"]["navel"] = NxVector{4 + swing, 13};
            arm["z"] = "mailArm";
            set.node("Character.nx", frame + "/delay") = 180;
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

    // The body-wear parts the shell stands for: a plain "mail" per frame.
    for (const StanceArt& stance : kStances) {
        for (int f = 0; f < stance.frames; ++f) {
            const std::string frame = std::string(kOverall) + "/" + stance.name + "/" + std::to_string(f);
            auto& mail = set.image("Character.nx", frame + "/mail", torso(0), {11, 8});
            mail["map"]["navel"] = NxVector{0, 9};
            mail["z"] = "mailChest";
            set.node("Character.nx", frame + "/delay") = 180;
        }
    }
    set.node("String.nx", "Eqp.img/Eqp/Longcoat/1052900/name") = "Wayfarer's Robe";
}

}  // namespace

void add_character_materials(DemoArchiveSet& set) {
    add_top(set);
    add_overall(set);
}

}  // namespace pq::demo
