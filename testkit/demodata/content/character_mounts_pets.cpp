// A mount and a pet. The mount (Character.nx TamingMob/01902000.img) is a
// stocky ram with all seven animations, every frame carrying the rider's
// seat in "0/map/navel". The pet (Item.nx Pet/5000000.img) is a round fox
// cub with the seven stances, its balloon style in "info/chatBalloon", the
// food and interaction reactions and their acts; its warp is in Effect.nx
// PetEff.img/5000000/warp and its balloon style in UI.nx ChatBalloon.img/pet/0.

#include <cmath>
#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace character_mounts_pets_helpers {

constexpr float kPi = 3.14159265f;

// The ram, facing left, its feet on the bottom row; bob lifts the body, step
// swings the legs, lean tilts it for jumps and climbs.
Canvas ram(float bob, float step, float lean, bool prone) {
    Canvas c(72, 56);
    const Rgba wool = rgb(0xF1E9D8);
    const Rgba shade = rgb(0xC9BCA2);
    const Rgba horn = rgb(0x8A6A48);
    const Rgba hoof = rgb(0x4A3A2E);
    const float body_y = prone ? 38 : 26 - bob;
    // Legs first, behind the fleece.
    if (!prone) {
        for (const float x : {20.0f, 30.0f, 44.0f, 54.0f}) {
            const float swing = (x < 40 ? step : -step) * (static_cast<int>(x) % 20 == 0 ? 1.0f : -1.0f);
            c.capsule({x, body_y + 8}, {x + swing, 52}, 3, solid(shade));
            c.capsule({x + swing, 51}, {x + swing, 54}, 3, solid(hoof));
        }
    }
    c.rounded_rect(14, body_y - 12 - lean, 64, body_y + 12 + lean, 12, vertical(body_y - 12, wool, body_y + 12, shade));
    for (int i = 0; i < 5; ++i) {  // fleece curls
        c.circle(20 + i * 10.0f, body_y - 10 - lean * 0.5f, 5, solid(wool));
    }
    // Head with a curled horn.
    const float hy = body_y - 10 - lean * 2;
    c.rounded_rect(2, hy - 8, 20, hy + 10, 7, solid(wool));
    c.ring(15, hy - 2, 6, 3, solid(horn));
    c.circle(7, hy, 1.6f, solid(rgb(0x2A2018)));
    // A saddle on the back.
    c.rounded_rect(30, body_y - 16 - lean, 50, body_y - 8 - lean, 3, solid(rgb(0xA0402A)));
    return c;
}

// The fox cub, facing left, feet on the bottom row.
Canvas fox(float bob, float step, float ears, float tail, bool eyes_closed, bool hanging) {
    Canvas c(44, 40);
    const Rgba fur = rgb(0xF08A3C);
    const Rgba cream = rgb(0xFFF1DC);
    const Rgba dark = rgb(0x3A2418);
    const float y = 24 - bob;
    c.capsule({34, y}, {42, y - 8 - tail}, 5, solid(fur));  // tail
    c.circle(42, y - 9 - tail, 3.5f, solid(cream));
    c.rounded_rect(14, y - 6, 36, y + 8, 7, solid(fur));  // body
    c.rounded_rect(18, y, 30, y + 8, 4, solid(cream));
    if (!hanging) {
        for (const float x : {17.0f, 32.0f}) {
            c.capsule({x, y + 6}, {x + step, 38}, 2.5f, solid(dark));
        }
    } else {
        c.capsule({16, y - 4}, {14, 2}, 2.5f, solid(dark));  // paws up on the rope
    }
    c.circle(12, y - 6, 10, solid(fur));  // head
    c.polygon({{4, y - 12}, {8, y - 22 - ears}, {12, y - 13}}, solid(fur));
    c.polygon({{13, y - 14}, {18, y - 23 - ears}, {20, y - 12}}, solid(fur));
    c.circle(6, y - 2, 4, solid(cream));  // muzzle
    c.circle(3, y - 3, 1.5f, solid(dark));
    if (eyes_closed) {
        c.capsule({8, y - 8}, {11, y - 8}, 0.8f, solid(dark));
    } else {
        c.circle(9, y - 8, 1.6f, solid(dark));
    }
    return c;
}

Canvas sparkle_ring(int frame) {
    Canvas c(48, 48);
    for (int i = 0; i < 6; ++i) {
        const float a = i * kPi / 3 + frame * 0.5f;
        const float r = 8 + frame * 4.0f;
        c.circle(24 + std::cos(a) * r, 24 + std::sin(a) * r, 3.0f - frame * 0.5f,
                 solid(rgb(0xBFE6FF, 1.0f - frame * 0.2f)));
    }
    return c;
}

// A cream balloon piece of side 8 (corners rounded on their outer side).
Canvas balloon_piece(bool round_left, bool round_right, bool round_top, bool round_bottom) {
    Canvas c(8, 8);
    const Rgba border = rgb(0xB0702E);
    const Rgba inside = rgb(0xFFF6E4);
    const float x0 = round_left ? 0 : -8;
    const float x1 = round_right ? 8 : 16;
    const float y0 = round_top ? 0 : -8;
    const float y1 = round_bottom ? 8 : 16;
    c.rounded_rect(x0, y0, x1, y1, 5, solid(border));
    c.rounded_rect(x0 + 1.5f, y0 + 1.5f, x1 - 1.5f, y1 - 1.5f, 3.5f, solid(inside));
    return c;
}

}  // namespace character_mounts_pets_helpers
}  // namespace

void add_character_mounts_pets(DemoArchiveSet& set) {
    using namespace character_mounts_pets_helpers;
    // The mount: two frames a slot; the seat follows the bob.
    const std::string mount = "TamingMob/01902000.img/";
    struct Slot { const char* name; float bob[2]; float step[2]; float lean; bool prone; };
    const Slot slots[] = {
        {"stand1", {0, 1}, {0, 0}, 0, false}, {"walk1", {0, 2}, {-4, 4}, 0, false},
        {"jump", {3, 3}, {-5, -5}, 3, false}, {"rope", {1, 2}, {2, -2}, 5, false},
        {"ladder", {1, 2}, {-2, 2}, 5, false}, {"prone", {0, 0}, {0, 0}, 0, true},
        {"fly", {4, 6}, {-6, -6}, 2, false},
    };
    for (const Slot& slot : slots) {
        for (int i = 0; i < 2; ++i) {
            const std::string frame = mount + slot.name + "/" + std::to_string(i);
            set.image("Character.nx", frame + "/0", ram(slot.bob[i], slot.step[i], slot.lean, slot.prone), {36, 55});
            auto& node = set.node("Character.nx", frame);
            node["delay"] = 180;
            const int seat_y = slot.prone ? -26 : -40 - static_cast<int>(slot.bob[i]) - static_cast<int>(slot.lean);
            node["0"]["map"]["navel"] = NxVector{4, seat_y};
        }
    }

    // The pet's stances.
    const std::string pet = "Pet/5000000.img/";
    struct Stance { const char* name; float bob[2]; float step[2]; float ears[2]; float tail[2]; bool hanging; };
    const Stance stances[] = {
        {"move", {0, 1}, {-3, 3}, {0, 1}, {0, 2}, false}, {"stand0", {0, 1}, {0, 0}, {0, 1}, {0, 1}, false},
        {"jump", {4, 4}, {-4, -4}, {2, 2}, {3, 3}, false}, {"alert", {0, 0}, {0, 0}, {3, 3}, {4, 4}, false},
        {"prone", {-4, -4}, {0, 0}, {-2, -2}, {-2, -2}, false}, {"fly", {3, 5}, {-3, -3}, {1, 2}, {3, 5}, false},
        {"hang", {0, 1}, {0, 0}, {0, 1}, {-4, -3}, true},
    };
    for (const Stance& s : stances) {
        for (int i = 0; i < 2; ++i) {
            set.frame("Item.nx", pet + s.name, i, fox(s.bob[i], s.step[i], s.ears[i], s.tail[i], false, s.hanging),
                      {22, 39}, 200);
        }
    }
    // Reactions: food, a petting that pleases or annoys, each with its act.
    for (int i = 0; i < 3; ++i) {
        set.frame("Item.nx", pet + "chew", i, fox(i % 2, 0, 0, i, true, false), {22, 39}, 150);
        set.frame("Item.nx", pet + "happy", i, fox(i * 3.0f, 0, 2, 4, true, false), {22, 39}, 150);
        set.frame("Item.nx", pet + "angry", i, fox(0, 0, -3, -3, false, false).tinted(rgb(0xE0503C)), {22, 39}, 150);
    }
    set.node("Item.nx", pet + "info/chatBalloon") = 0;
    set.node("Item.nx", pet + "food/0/success/0/act") = "chew";
    set.node("Item.nx", pet + "interact/1/success/0/act") = "happy";
    set.node("Item.nx", pet + "interact/1/fail/0/act") = "angry";
    set.node("Item.nx", pet + "interact/2/fail/0/act") = "angry";

    for (int i = 0; i < 4; ++i) {
        set.frame("Effect.nx", "PetEff.img/5000000/warp", i, sparkle_ring(i), {24, 40}, 90);
    }

    // The pet balloon: nine pieces, an arrow below.
    const std::string style = "ChatBalloon.img/pet/0/";
    const struct { const char* name; bool l, r, t, b; } pieces[] = {
        {"nw", true, false, true, false}, {"n", false, false, true, false},  {"ne", false, true, true, false},
        {"w", true, false, false, false}, {"c", false, false, false, false}, {"e", false, true, false, false},
        {"sw", true, false, false, true}, {"s", false, false, false, true},  {"se", false, true, false, true},
    };
    for (const auto& p : pieces) {
        set.image("UI.nx", style + p.name, balloon_piece(p.l, p.r, p.t, p.b), {0, 0});
    }
    Canvas arrow(10, 7);
    arrow.polygon({{0, 0}, {10, 0}, {5, 7}}, solid(rgb(0xB0702E)));
    arrow.polygon({{1.5f, 0}, {8.5f, 0}, {5, 5}}, solid(rgb(0xFFF6E4)));
    set.image("UI.nx", style + "arrow", arrow, {5, 0});
    set.node("UI.nx", style + "clr") = static_cast<int64_t>(0xFF5A3414);
}

}  // namespace pq::demo
