// The demo body (Character.nx 000020<skin>.img) and head (000120<skin>.img):
// skin 0 and its colour variants 1 to 3, every stance the client shows posed
// frame by frame, and the "handgun" action. Each frame has the parts body,
// arm and lHand (z texts body, arm, handBelowWeapon) and a head; climbing
// stances show the body and head from behind.

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "demodata/art/canvas.h"
#include "demodata/content/character_palette.h"
#include "demodata/content/character_poses.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace character_body_helpers {

// Pose points are pixels from the feet point, with negative y upwards and negative x ahead, where
// the stabbing hand reaches. Only the neck takes breathe: 1 lowers it from -40 to -39 while hip
// and feet stay, and the -1 in "heal" raises it to -41.
Pose standing(float breathe, Vec2 front_hand, Vec2 back_hand, int delay) {
    return {{0, -22}, {-1, -40 + breathe}, {-4, 0}, {4, 0}, front_hand, back_hand, delay};
}

// The sign of stride decides which foot leads: 7 puts the feet at x -7 and 7, -7 swaps them. bob
// moves hip, neck and back hand but not the feet, so a bob of -1 lifts the body a pixel over
// planted feet. The back hand mirrors the front one about x 1: 4 gives -2, and -7 gives 9.
Pose walking(float stride, float bob, Vec2 front_hand, int delay) {
    return {{0, -22 + bob}, {-2, -40 + bob}, {-stride, 0}, {stride, 0}, front_hand, {-front_hand.x + 2, -20 + bob},
            delay};
}

}  // namespace character_body_helpers
}  // namespace

// The order, names, frame counts and behind flags here must match demo_look_stances entry by
// entry, or add_character_body throws. A trailing true marks a stance seen from behind, and a
// delay of 0 means the frame gets no delay node.
std::vector<StanceArt> demo_body_stances() {
    using namespace character_body_helpers;
    std::vector<StanceArt> all;
    all.push_back({"stand1",
                   {standing(0, {-3, -20}, {5, -21}, 500), standing(1, {-3, -19}, {5, -20}, 500),
                    standing(0, {-3, -20}, {5, -21}, 500)}});
    all.push_back({"stand2",
                   {standing(0, {-9, -25}, {3, -24}, 500), standing(1, {-9, -24}, {3, -23}, 500),
                    standing(0, {-9, -25}, {3, -24}, 500)}});
    // Strides of 7 and -7 are the wide steps; 2 and -2 are the passing steps between them, raised
    // by one pixel. The front hand swings from x 4 to -7 here, while "walk2" holds it at x -9.
    all.push_back({"walk1",
                   {walking(7, 0, {4, -21}, 180), walking(2, -1, {-1, -20}, 180), walking(-7, 0, {-7, -21}, 180),
                    walking(-2, -1, {-1, -20}, 180)}});
    all.push_back({"walk2",
                   {walking(7, 0, {-9, -25}, 180), walking(2, -1, {-9, -24}, 180),
                    walking(-7, 0, {-9, -25}, 180), walking(-2, -1, {-9, -24}, 180)}});
    all.push_back({"alert",
                   {{{1, -19}, {-3, -37}, {-7, 0}, {7, 0}, {-10, -26}, {-2, -27}, 500},
                    {{1, -18}, {-3, -36}, {-7, 0}, {7, 0}, {-10, -25}, {-2, -26}, 500},
                    {{1, -19}, {-3, -37}, {-7, 0}, {7, 0}, {-10, -26}, {-2, -27}, 500}}});
    all.push_back({"jump", {{{0, -24}, {-1, -42}, {-6, -6}, {6, -3}, {-8, -40}, {8, -36}, 200}}});
    // Hip and neck are almost level, so the torso capsule lies flat. The feet reach x 30, which
    // the shared canvas has to hold to the right of the feet point.
    all.push_back({"prone", {{{12, -6}, {-8, -7}, {30, -2}, {28, -1}, {-14, -2}, {-4, -1}, 200}}});
    all.push_back({"proneStab",
                   {{{12, -6}, {-8, -7}, {30, -2}, {28, -1}, {-12, -3}, {-4, -1}, 300},
                    {{12, -6}, {-8, -7}, {30, -2}, {28, -1}, {-22, -4}, {-4, -1}, 400}}});
    all.push_back({"sit", {{{2, -12}, {0, -30}, {-10, -2}, {-8, 0}, {-6, -13}, {5, -12}, 0}}});
    all.push_back({"fly",
                   {{{0, -24}, {-3, -41}, {6, -4}, {9, -2}, {-14, -38}, {10, -38}, 300},
                    {{0, -25}, {-3, -42}, {7, -5}, {10, -3}, {-15, -34}, {11, -34}, 300}}});
    // From behind: the hands hold the rungs above the head.
    all.push_back({"ladder",
                   {{{0, -22}, {0, -40}, {-4, -2}, {4, 0}, {-6, -54}, {6, -50}, 250},
                    {{0, -22}, {0, -40}, {-4, 0}, {4, -2}, {-6, -50}, {6, -54}, 250}},
                   true});
    // Hands and feet stay within two pixels of the centre line, and the higher hand changes sides
    // between the frames.
    all.push_back({"rope",
                   {{{0, -22}, {0, -40}, {-1, -1}, {2, 0}, {-2, -54}, {2, -50}, 250},
                    {{0, -22}, {0, -40}, {-1, 0}, {2, -1}, {-2, -50}, {2, -54}, 250}},
                   true});
    all.push_back({"dead", {{{10, -4}, {-8, -4}, {26, -1}, {27, -3}, {-2, -1}, {14, -1}, 0}}});
    all.push_back({"heal",
                   {standing(0, {-9, -36}, {6, -30}, 150), standing(-1, {-10, -44}, {8, -38}, 150),
                    standing(0, {-8, -48}, {9, -42}, 400)}});
    // The wind-up keeps the front hand at x 2; the thrust carries it to -20 while the hip shifts
    // four pixels the same way.
    all.push_back({"stabO1",
                   {{{2, -21}, {0, -39}, {-6, 0}, {8, 0}, {2, -26}, {6, -22}, 350},
                    {{-2, -21}, {-5, -39}, {-10, 0}, {7, 0}, {-20, -28}, {4, -22}, 450}}});
    all.push_back({"swingO1",
                   {{{2, -22}, {1, -40}, {-5, 0}, {6, 0}, {6, -48}, {7, -24}, 300},
                    {{0, -22}, {-2, -40}, {-7, 0}, {6, 0}, {-10, -44}, {6, -24}, 150},
                    {{-2, -21}, {-4, -39}, {-9, 0}, {6, 0}, {-16, -20}, {5, -23}, 350}}});
    // The hands stay 4 pixels apart across and 2 in height through the whole swing, so they read
    // as gripping one shaft.
    all.push_back({"swingT1",
                   {{{3, -21}, {2, -39}, {-5, 0}, {7, 0}, {10, -46}, {6, -44}, 300},
                    {{0, -21}, {-2, -39}, {-8, 0}, {7, 0}, {-6, -50}, {-2, -48}, 150},
                    {{-3, -20}, {-5, -38}, {-10, 0}, {6, 0}, {-18, -22}, {-14, -24}, 350}}});
    all.push_back({"shoot1",
                   {{{1, -22}, {-1, -40}, {-6, 0}, {6, 0}, {-17, -32}, {4, -24}, 300},
                    {{2, -22}, {0, -40}, {-6, 0}, {6, 0}, {-15, -33}, {4, -24}, 300}}});
    all.push_back({"shot",
                   {{{1, -22}, {-1, -40}, {-5, 0}, {6, 0}, {-16, -30}, {-8, -29}, 300},
                    {{2, -22}, {0, -40}, {-5, 0}, {6, 0}, {-14, -30}, {-6, -29}, 300},
                    {{1, -22}, {-1, -40}, {-5, 0}, {6, 0}, {-16, -30}, {-8, -29}, 300}}});
    return all;
}


namespace {
namespace character_body_helpers {


// Body, arm and hand pictures share this canvas size and kFeet as their origin, so they line up
// without offsets of their own. A pose that reaches past these bounds has no pixels to land on.
constexpr int kWidth = demo_body_width;
constexpr int kHeight = demo_body_height;
const Vec2 kFeet = demo_body_feet;

// Rounds to the nearest pixel, halves away from zero, so -2.5 becomes -3; a plain cast would pull
// points towards zero.
NxVector vec(Vec2 p) {
    return {static_cast<int32_t>(std::lround(p.x)), static_cast<int32_t>(std::lround(p.y))};
}

// Turns a pose point into a canvas pixel for drawing. Map points skip this step, because they are
// stored relative to the image origin, which is already kFeet.
Vec2 at(Vec2 p) {
    return {kFeet.x + p.x, kFeet.y + p.y};
}

Vec2 mid(Vec2 a, Vec2 b, float dx, float dy) {
    return {(a.x + b.x) / 2 + dx, (a.y + b.y) / 2 + dy};
}

void limb(Canvas& c, Vec2 from, Vec2 joint, Vec2 to, float radius, Rgba colour) {
    c.capsules({{at(from), at(joint)}, {at(joint), at(to)}}, radius, solid(colour));
}

// The knee bends 2.5 pixels forward of the middle: hip (0, -22) and foot (-4, 0) give (-4.5, -11).
Vec2 knee(Vec2 hip, Vec2 foot) {
    return mid(hip, foot, -2.5f, 0);
}

// The elbow bends backwards and down by a fixed amount, so even a fully stretched arm keeps a
// slight bend.
Vec2 elbow(Vec2 shoulder, Vec2 hand) {
    return mid(shoulder, hand, 2, 1.5f);
}

// Paints from far to near, since later shapes cover earlier ones: back leg and arm in shade,
// torso, shorts, then the front leg and its shoe.
Canvas body_picture(const Pose& p, Rgba skin, bool from_behind) {
    const Rgba shade = scaled(skin, 0.8f);
    const Rgba shorts = rgb(0x3B5D8C);
    Canvas c(kWidth, kHeight);
    // The far limbs first, in shade.
    limb(c, p.hip, knee(p.hip, p.back_foot), p.back_foot, 2.6f, shade);
    // Stances from behind get no separate arm part, so the front arm has to be painted here,
    // before the torso that covers its shoulder end.
    if (from_behind) {
        limb(c, shoulder_of(p), elbow(shoulder_of(p), p.front_hand), p.front_hand, 2.2f, skin);
    }
    limb(c, shoulder_of(p), elbow(shoulder_of(p), p.back_hand), p.back_hand, 2.2f, shade);
    c.capsule(at(p.hip), at(p.neck), 6, solid(skin));
    // Thickens the lower half of the torso, from the hip to the midpoint; from behind it is shaded
    // to tell the back from the front.
    c.capsule(at(p.hip), at(mid(p.hip, p.neck, 0, 0)), 6.4f, from_behind ? solid(shade) : solid(skin));
    // Shorts around the hip, below the navel.
    c.capsule(at(p.hip), at({p.hip.x, p.hip.y + 1}), 6.6f, solid(shorts));
    limb(c, p.hip, knee(p.hip, p.front_foot), p.front_foot, 2.8f, skin);
    c.capsule(at({p.front_foot.x - 2, p.front_foot.y - 1}), at({p.front_foot.x + 1, p.front_foot.y - 1}), 1.6f,
              solid(rgb(0x4A3526)));
    return c;
}

Canvas arm_picture(const Pose& p, Rgba skin) {
    Canvas c(kWidth, kHeight);
    limb(c, shoulder_of(p), elbow(shoulder_of(p), p.front_hand), p.front_hand, 2.3f, skin);
    return c;
}

// Drawn apart from the arm so that it can have its own z. Its radius of 2.8 covers the rounded end
// of the arm, which is 2.3.
Canvas hand_picture(const Pose& p, Rgba skin) {
    Canvas c(kWidth, kHeight);
    c.circle(at(p.front_hand).x, at(p.front_hand).y, 2.8f, solid(scaled(skin, 0.95f)));
    return c;
}

// The head around its neck point (origin (20, 36) of a 40 x 40 canvas).
const Vec2 kNeck{20, 36};

// The skull centre is (18, 23), two pixels ahead of the neck. The neck stub runs down to y 37, one
// pixel past the neck point, so that it overlaps the torso.
Canvas head_picture(Rgba skin, bool from_behind) {
    Canvas c(40, 40);
    const float cx = kNeck.x - 2;
    const float cy = kNeck.y - 13;
    c.capsule({kNeck.x, kNeck.y - 4}, {kNeck.x, kNeck.y + 1}, 3.2f, solid(scaled(skin, 0.85f)));
    c.circle(cx, cy, 11.5f, solid(skin));
    // The ear on the far side of the face.
    c.circle(cx + (from_behind ? -9.5f : 4.5f), cy + 1, 2.4f, solid(scaled(skin, 0.88f)));
    // From behind both ears show, at x 8.5 and 27.5; from the side there is one, at 22.5.
    if (from_behind) c.circle(cx + 9.5f, cy + 1, 2.4f, solid(scaled(skin, 0.88f)));
    return c;
}

}  // namespace character_body_helpers
}  // namespace

void add_character_body(DemoArchiveSet& set) {
    using namespace character_body_helpers;
    const std::vector<StanceArt> art = demo_body_stances();
    // The hair is drawn for the same stances and frames.
    if (art.size() != std::size(demo_look_stances)) throw std::logic_error("demo body and stance list differ");
    // Compares by position, so merely reordering one of the lists throws too.
    for (size_t i = 0; i < art.size(); ++i) {
        const DemoLookStance& listed = demo_look_stances[i];
        if (std::string(listed.name) != art[i].name || static_cast<size_t>(listed.frames) != art[i].frames.size() ||
            listed.from_behind != art[i].from_behind) {
            throw std::logic_error(std::string("demo body and stance list differ at ") + listed.name);
        }
    }
    // The skin is appended as a single digit: skin 3 gives 00002003.img and 00012003.img. A tone
    // with index 10 would make the names one digit too long.
    for (int skin = 0; skin < static_cast<int>(skin_tones.size()); ++skin) {
        const Rgba tone = rgb(skin_tones[static_cast<size_t>(skin)]);
        const std::string body = "0000200" + std::to_string(skin) + ".img/";
        const std::string head = "0001200" + std::to_string(skin) + ".img/";
        // The head does not change with the pose, so each skin stores two pictures and its frames
        // refer to them.
        const NxBitmapRef side_head = set.picture("Character.nx", head_picture(tone, false));
        const NxBitmapRef back_head = set.picture("Character.nx", head_picture(tone, true));

        for (const StanceArt& stance : art) {
            for (size_t f = 0; f < stance.frames.size(); ++f) {
                const Pose& p = stance.frames[f];
                const std::string frame = body + stance.name + "/" + std::to_string(f) + "/";
                const Vec2 navel = navel_of(p);

                auto& torso = set.image("Character.nx", frame + "body", body_picture(p, tone, stance.from_behind), kFeet);
                torso["z"] = stance.from_behind ? "backBody" : "body";
                // Parts are joined by points of the same name: navel ties the arm to the body, and
                // neck ties the head to it. Both sides must come from the same pose, or the parts
                // drift apart.
                torso["map"]["navel"] = vec(navel);
                torso["map"]["neck"] = vec(p.neck);
                if (!stance.from_behind) {
                    auto& arm = set.image("Character.nx", frame + "arm", arm_picture(p, tone), kFeet);
                    arm["z"] = "arm";
                    arm["map"]["navel"] = vec(navel);
                    arm["map"]["hand"] = vec(p.front_hand);
                    auto& hand = set.image("Character.nx", frame + "lHand", hand_picture(p, tone), kFeet);
                    hand["z"] = "handBelowWeapon";
                    hand["map"]["handMove"] = vec(p.front_hand);
                }
                if (p.delay != 0) set.node("Character.nx", frame + "delay") = p.delay;

                auto& head_part = set.image("Character.nx", head + stance.name + "/" + std::to_string(f) + "/head",
                                            stance.from_behind ? back_head : side_head, kNeck);
                head_part["z"] = stance.from_behind ? "backHead" : "head";
                // The head image has its origin at kNeck, so its neck point is zero and the pose's
                // movement comes from the body's neck alone.
                head_part["map"]["neck"] = NxVector{0, 0};
                head_part["map"]["brow"] = NxVector{head_brow_x, head_brow_y};
            }
        }
    }

    // An action made of stance frames: aim, fire, recover.
    struct ActionFrame { const char* stance; int frame; int delay; NxVector move; };
    // These frames hold no pictures, only a stance name and frame index, which must exist in
    // demo_body_stances: "alert" has frames 0 to 2, "shoot1" 0 and 1. Shortening either stance
    // means changing this table as well.
    const ActionFrame handgun[] = {
        {"alert", 0, 120, {0, 0}}, {"shoot1", 0, 150, {0, 0}}, {"shoot1", 1, -240, {2, 0}}, {"alert", 1, 180, {0, 0}},
    };
    for (size_t f = 0; f < std::size(handgun); ++f) {
        // Written once, under the image of skin 0, outside the loop over the skins.
        auto& node = set.node("Character.nx", "00002000.img/handgun/" + std::to_string(f));
        node["action"] = handgun[f].stance;
        node["frame"] = handgun[f].frame;
        node["delay"] = handgun[f].delay;
        node["move"] = handgun[f].move;
    }
}

}  // namespace pq::demo
