// Weapon afterimages (Character.nx Afterimage/<set>.img/<level / 10>/<stance>:
// frames under the first stance frame they show from, with the hit range in
// "lt" and "rb") for the sets the demo's weapon kinds name, one skill's own
// afterimage (Skill.nx 100.img/skill/1001005), and the ghost that rises over
// a dead character (Character.nx 00002000.img/ghoststand/1).

#include <algorithm>
#include <cmath>
#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace character_afterimages_helpers {

constexpr float kPi = 3.14159265f;

// A crescent swoosh swept from angle a0 to a1 (radians, 0 = right, clockwise
// on screen), thick in the middle and fading at both ends.
Canvas swoosh(int size, float a0, float a1, float radius, float width, Rgba inner, Rgba outer, float fade) {
    Canvas c(size, size);
    const float cx = size / 2.0f;
    const float cy = size / 2.0f;
    c.fill_sdf(0, 0, static_cast<float>(size), static_cast<float>(size),
               [=](float x, float y) {
                   const float dx = x - cx;
                   const float dy = y - cy;
                   float a = std::atan2(dy, dx);
                   while (a < a0) a += 2 * kPi;
                   if (a > a1) return 1.0f;
                   const float t = (a - a0) / (a1 - a0);
                   const float half = width * std::sin(t * kPi) * 0.5f + 0.5f;
                   return std::fabs(std::sqrt(dx * dx + dy * dy) - radius) - half;
               },
               [=](float x, float y) {
                   const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
                   const float k = std::clamp((d - radius + width / 2) / width, 0.0f, 1.0f);
                   return with_alpha(mix(outer, inner, k), fade);
               });
    return c;
}

// A straight thrust: a tapered streak pointing left.
Canvas thrust(int length, Rgba colour, float fade) {
    Canvas c(length, 14);
    c.polygon({{0, 7}, {static_cast<float>(length), 2}, {static_cast<float>(length), 12}},
              [=](float x, float) { return with_alpha(colour, fade * (1.0f - x / length * 0.8f)); });
    c.capsule({2, 7}, {length * 0.7f, 7}, 1.2f, solid(rgb(0xFFFFFF, fade)));
    return c;
}

// Three frames of a swing afterimage from first_frame on, with its range.
void swing_set(DemoArchiveSet& set, const std::string& path, int first_frame, Rgba inner, Rgba outer, float reach) {
    const std::string stance = path + "/" + std::to_string(first_frame);
    for (int i = 0; i < 3; ++i) {
        const float a0 = -kPi * 0.9f + i * 0.35f;
        const Canvas c = swoosh(96, a0, a0 + kPi * 0.85f, 30 + reach * 0.1f, 9, inner, outer, 1.0f - i * 0.3f);
        set.frame("Character.nx", stance, i, c, {70, 78}, 60);
    }
    auto& node = set.node("Character.nx", path);
    node["lt"] = NxVector{static_cast<int32_t>(-reach), -70};
    node["rb"] = NxVector{-10, 5};
}

void stab_set(DemoArchiveSet& set, const std::string& path, int first_frame, Rgba colour, float reach) {
    const std::string stance = path + "/" + std::to_string(first_frame);
    for (int i = 0; i < 3; ++i) {
        set.frame("Character.nx", stance, i, thrust(static_cast<int>(reach * 0.6f), colour, 1.0f - i * 0.3f),
                  {std::floor(reach * 0.6f) + 8, 30}, 60);
    }
    auto& node = set.node("Character.nx", path);
    node["lt"] = NxVector{static_cast<int32_t>(-reach), -40};
    node["rb"] = NxVector{-10, -10};
}

// A ghost body: a pale, rounded figure trailing into a wisp, its neck on top.
Canvas ghost_body(float sway) {
    Canvas c(40, 52);
    const Rgba pale = rgb(0xE8F2FF);
    const Rgba edge = rgb(0x9FB8E0);
    c.polygon({{9, 14}, {31, 14}, {33 + sway, 34}, {28 + sway * 2, 46}, {20 + sway * 3, 51}, {14 + sway * 2, 44},
               {7 + sway, 34}},
              vertical(14, pale, 51, with_alpha(edge, 0.2f)));
    c.capsule({12, 18}, {4 - sway, 30}, 3, solid(pale));   // arms
    c.capsule({28, 18}, {36 - sway, 29}, 3, solid(pale));
    c.rounded_rect(14, 9, 26, 16, 3, solid(pale));         // collar under the head
    return c;
}

}  // namespace character_afterimages_helpers
}  // namespace

void add_character_afterimages(DemoArchiveSet& set) {
    using namespace character_afterimages_helpers;
    const Rgba steel = rgb(0xDDEEFF);
    const Rgba blue = rgb(0x6FA8FF, 0.6f);
    // Levels 0-9 and 30-39 of the one-handed sword, the axe and the spear.
    for (const auto& [level, reach] : {std::pair{0, 80.0f}, std::pair{3, 100.0f}}) {
        const std::string lv = std::to_string(level);
        // All five stances a one-handed attack may pick, each with its reach.
        for (const char* swing : {"swingO1", "swingO2", "swingO3"})
            swing_set(set, "Afterimage/swordOL.img/" + lv + "/" + swing, 1, steel, blue, reach);
        for (const char* stab : {"stabO1", "stabO2"})
            stab_set(set, "Afterimage/swordOL.img/" + lv + "/" + stab, 1, steel, reach);
        swing_set(set, "Afterimage/axe.img/" + lv + "/swingO1", 1, rgb(0xFFE2B0), rgb(0xD08030, 0.6f), reach);
        stab_set(set, "Afterimage/spear.img/" + lv + "/stabT1", 1, rgb(0xE0FFE0), reach + 20);
    }

    // The skill's own afterimage: a hotter, wider arc from stance frame 0.
    const std::string skill = "100.img/skill/1001005/afterimage/swordOL/swingO1";
    for (int i = 0; i < 4; ++i) {
        const float a0 = -kPi + i * 0.3f;
        set.frame("Skill.nx", skill + "/0", i,
                  swoosh(120, a0, a0 + kPi, 42, 13, rgb(0xFFF4C0), rgb(0xFF6020, 0.7f), 1.0f - i * 0.2f), {90, 96},
                  50);
    }
    auto& range = set.node("Skill.nx", skill);
    range["lt"] = NxVector{-120, -80};
    range["rb"] = NxVector{-10, 10};

    // The ghost: two frames that sway, the neck on top of the collar.
    for (int i = 0; i < 2; ++i) {
        const std::string frame = "00002000.img/ghoststand/1/" + std::to_string(i);
        set.image("Character.nx", frame + "/body", ghost_body(i == 0 ? 0.0f : 1.5f), {20, 50});
        auto& node = set.node("Character.nx", frame);
        node["body"]["map"]["neck"] = NxVector{0, -40};
        node["delay"] = 400;
    }
}

}  // namespace pq::demo
