// Demo equipment worn on the demo body (Character.nx), with item info, names
// (String.nx) and weapon sounds (Sound.nx): two tops with sleeves, an
// overall, two pants, shoes, gloves with wrist bands, a cape, a shield, three
// caps that cover the hair in three ways, a sword, a two-handed sword and a
// bow. Every sprite is drawn in look coordinates over the body's own frame
// and anchored like the body: clothes by the navel, caps by the brow,
// weapons by the hand, so each lands where it was drawn.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "demodata/audio/synth.h"
#include "demodata/art/canvas.h"
#include "demodata/content/character_palette.h"
#include "demodata/content/character_poses.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace character_equipment_helpers {

// Anchors are stored as whole pixels. lround rounds halves away from zero, so 2.5 becomes 3 and
// -2.5 becomes -3, while a plain cast would drop the fraction and shift anchors towards the
// origin.
NxVector vec(Vec2 p) {
    return {static_cast<int32_t>(std::lround(p.x)), static_cast<int32_t>(std::lround(p.y))};
}

// Moves a point from look coordinates, where the feet are (0, 0) and y grows downwards, to canvas
// pixels. The same demo_body_feet is given as the origin of every sprite, so the two offsets
// cancel out. Geometry passed to the canvas has to go through here exactly once; anchors must not
// go through here at all.
Vec2 at(Vec2 p) {
    return {demo_body_feet.x + p.x, demo_body_feet.y + p.y};
}

Vec2 plus(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}

// The midpoint of the leg, pushed 2.5 px towards -x so that the leg bends. With the hip at (0,
// -14) and the foot at (4, 0) the knee is at (-0.5, -7).
Vec2 knee_of(Vec2 hip, Vec2 foot) {
    return {(hip.x + foot.x) / 2 - 2.5f, (hip.y + foot.y) / 2};
}

// Bends the arm the opposite way from the knee, towards +x and slightly down. sleeve() and wrist()
// both use it, so the sleeve's end and the wrist band follow the same bent arm.
Vec2 elbow_of(Vec2 shoulder, Vec2 hand) {
    return {(shoulder.x + hand.x) / 2 + 2, (shoulder.y + hand.y) / 2 + 1.5f};
}

// The head's centre and the brow (the face point) in look coordinates.
Vec2 head_centre(const Pose& p) {
    return {p.neck.x - 2, p.neck.y - 13};
}

Vec2 brow_of(const Pose& p) {
    return {p.neck.x + head_brow_x, p.neck.y + head_brow_y};
}

using PartArt = std::function<Canvas(const Pose&, bool from_behind)>;

// One sprite of an item, drawn anew for each frame. With both flags false it appears in every
// stance the item has; setting both would leave it out everywhere, since the two tests exclude
// each other.
struct Part {
    const char* name;
    const char* z;  // nullptr: the category's own layer
    // Any text other than "brow" or "hand" is treated as the navel, so a misspelt anchor gives no
    // error.
    const char* anchor;  // "navel", "brow" or "hand"
    PartArt art;
    bool behind_only = false;  // only in the climbing stances
    bool side_only = false;
};

// One item: where it is stored, what it is called and the parts that make up its look.
struct ItemArt {
    const char* folder;
    int32_t id;
    const char* name;
    // Written to both info/vslot and info/islot.
    const char* vslot;
    std::vector<Part> parts;
    // Stances drawn; empty = every stance of the body.
    std::vector<std::string> stances;
    // 0 leaves the info/attack node out instead of writing a zero.
    int attack = 0;
};

// Every part starts from a canvas as large as the body's, which lets all of them share one origin.
// Parts are not cropped to their own drawing.
Canvas blank() {
    return Canvas(demo_body_width, demo_body_height);
}

// A torso from the neck down to the hip (further for a long coat).
PartArt torso(uint32_t colour, float below_hip) {
    return [colour, below_hip](const Pose& p, bool behind) {
        Canvas c = blank();
        const Rgba cloth = behind ? scaled(rgb(colour), 0.85f) : rgb(colour);
        // below_hip only lengthens the lower end: 0 stops a tunic at the hip, 12 carries the robe
        // further down.
        c.capsule(at({p.neck.x, p.neck.y + 3}), at({p.hip.x, p.hip.y + below_hip}), 6.9f, solid(cloth));
        // The belt stays at the hip whatever the coat's length, and is drawn after the cloth so
        // that it shows. It is shaded from cloth, not from the raw colour, so it also darkens when
        // seen from behind.
        c.capsule(at({p.hip.x - 1, p.hip.y - 1}), at({p.hip.x + 1, p.hip.y - 1}), 7.2f,
                  solid(scaled(cloth, 0.8f)));
        return c;
    };
}

PartArt sleeve(uint32_t colour) {
    return [colour](const Pose& p, bool) {
        Canvas c = blank();
        const Vec2 s = shoulder_of(p);
        // Covers the front arm only, and only from the shoulder to the elbow.
        c.capsule(at(s), at(elbow_of(s, p.front_hand)), 2.9f, solid(rgb(colour)));
        return c;
    };
}

PartArt legs(uint32_t colour) {
    return [colour](const Pose& p, bool) {
        Canvas c = blank();
        for (const Vec2 foot : {p.back_foot, p.front_foot}) {
            const Vec2 knee = knee_of(p.hip, foot);
            // The leg stops 3 px above the foot point because the rounded end adds its radius of
            // 3.1 below that; ending at the foot itself would push the trousers past the sole.
            const Vec2 ankle{foot.x, foot.y - 3};
            c.capsules({{at(p.hip), at(knee)}, {at(knee), at(ankle)}}, 3.1f, solid(rgb(colour)));
        }
        // Joins the two legs at the top, where they would otherwise part in a wide stance.
        c.capsule(at({p.hip.x - 2, p.hip.y}), at({p.hip.x + 2, p.hip.y}), 6.8f, solid(rgb(colour)));
        return c;
    };
}

PartArt shoes(uint32_t colour) {
    return [colour](const Pose& p, bool) {
        Canvas c = blank();
        for (const Vec2 foot : {p.back_foot, p.front_foot}) {
            // The shoe reaches 3 px towards -x but only 1.5 px towards +x, which makes the toe
            // point the way the knees bend.
            c.capsule(at({foot.x - 3, foot.y - 1}), at({foot.x + 1.5f, foot.y - 1}), 2.0f, solid(rgb(colour)));
        }
        return c;
    };
}

PartArt glove(uint32_t colour) {
    return [colour](const Pose& p, bool behind) {
        Canvas c = blank();
        c.circle(at(p.front_hand).x, at(p.front_hand).y, 3.1f, solid(rgb(colour)));
        // The back hand gets its glove only in the stances seen from behind; from the side only
        // the front hand is covered.
        if (behind) c.circle(at(p.back_hand).x, at(p.back_hand).y, 3.1f, solid(rgb(colour)));
        return c;
    };
}

PartArt wrist(uint32_t colour) {
    return [colour](const Pose& p, bool) {
        Canvas c = blank();
        const Vec2 s = shoulder_of(p);
        const Vec2 e = elbow_of(s, p.front_hand);
        // 30% of the way from the hand back to the elbow. With the hand at x = -10 and the elbow
        // at x = -4 the band sits at x = -8.2.
        const Vec2 w{p.front_hand.x + (e.x - p.front_hand.x) * 0.3f, p.front_hand.y + (e.y - p.front_hand.y) * 0.3f};
        c.circle(at(w).x, at(w).y, 2.6f, solid(rgb(colour)));
        return c;
    };
}

PartArt cape(uint32_t colour) {
    return [colour](const Pose& p, bool behind) {
        Canvas c = blank();
        const Vec2 top = at({p.neck.x + (behind ? 0.0f : 3.0f), p.neck.y + 2});
        // The hem's height is fixed at 6 px above the feet and does not follow the hip; only its x
        // does. From the side the hem is moved further to +x than the top (6 against 3), so the
        // cape trails behind the body.
        const Vec2 bottom = at({p.hip.x + (behind ? 0.0f : 6.0f), -6});
        c.polygon({{top.x - 5, top.y}, {top.x + 5, top.y}, {bottom.x + 9, bottom.y}, {bottom.x - 9, bottom.y}},
                  solid(rgb(colour)));
        return c;
    };
}

PartArt shield(uint32_t colour) {
    return [colour](const Pose& p, bool behind) {
        Canvas c = blank();
        // From behind the shield hangs on the back, 8 px above the hip; otherwise it is held at
        // the back hand. The "shield" and "shieldBack" parts share this function, and their flags
        // decide which branch each one reaches.
        const Vec2 centre = behind ? at({p.hip.x, p.hip.y - 8}) : at({p.back_hand.x + 2, p.back_hand.y - 2});
        c.rounded_rect(centre.x - 6, centre.y - 8, centre.x + 6, centre.y + 8, 4, solid(rgb(colour)));
        c.circle(centre.x, centre.y, 2, solid(rgb(0xE8C860)));
        return c;
    };
}

// Caps around the head; cover 0 a cap over the crown, 1 a band, 2 a helmet.
PartArt cap(uint32_t colour, int cover) {
    return [colour, cover](const Pose& p, bool) {
        Canvas c = blank();
        const Vec2 h = at(head_centre(p));
        if (cover == 1) {
            c.capsule({h.x - 11, h.y - 3}, {h.x + 11, h.y - 3}, 2.2f, solid(rgb(colour)));
            return c;
        }
        const float radius = cover == 2 ? 13.5f : 12.5f;
        // The height of the rim relative to the head's centre, positive being lower. The helmet's
        // dome runs from 7.5 px above the centre (6 - 13.5) to 6 below it; the felt cap's runs
        // from 15.5 above to 3 above, leaving the face free.
        const float cut = cover == 2 ? 6.0f : -3.0f;
        std::vector<Vec2> dome;
        for (int i = 0; i <= 16; ++i) {
            const float a = 3.1415927f * static_cast<float>(i) / 16.0f;
            // Walks half a circle from the -x side over the top to the +x side in 17 points; the
            // polygon's closing edge forms the straight rim. The min keeps rounding of the sine at
            // the last point from dipping below that rim.
            dome.push_back({h.x - radius * std::cos(a), std::min(h.y + cut, h.y - radius * std::sin(a) + cut)});
        }
        c.polygon(dome, solid(rgb(colour)));
        // The brim, only for the crown cap and only on the -x side.
        if (cover == 0) c.capsule({h.x - 15, h.y + cut}, {h.x - 8, h.y + cut}, 1.6f, solid(scaled(rgb(colour), 0.7f)));
        return c;
    };
}

// A straight blade from the hand: upright while resting, along the arm in
// attacks.
PartArt blade(float length, float width, uint32_t colour) {
    return [length, width, colour](const Pose& p, bool) {
        Canvas c = blank();
        const Vec2 s = shoulder_of(p);
        Vec2 dir{p.front_hand.x - s.x, p.front_hand.y - s.y};
        // A hand more than 8 px below the shoulder counts as hanging down. Following the arm would
        // then point the blade at the ground, so a fixed, slightly tilted upward direction
        // replaces it.
        const bool resting = p.front_hand.y > s.y + 8;
        if (resting) dir = {-0.45f, -1};
        // The direction is scaled to length 1 so that length, pommel and guard are in pixels. The
        // resting direction becomes about (-0.41, -0.91), which puts the tip of a 24 px blade near
        // (-9.8, -21.9) from the hand. Outside the resting case the pose must keep hand and
        // shoulder apart, or there is no direction to scale.
        const float n = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        dir = {dir.x / n, dir.y / n};
        const Vec2 tip = plus(p.front_hand, {dir.x * length, dir.y * length});
        const Vec2 pommel = plus(p.front_hand, {-dir.x * 4, -dir.y * 4});
        c.capsule(at(pommel), at(tip), width, solid(rgb(colour)));
        const Vec2 guard = plus(p.front_hand, {dir.x * 3, dir.y * 3});
        // (-dir.y, dir.x) is the blade's direction turned by a right angle, so the guard crosses
        // the blade at any angle.
        c.capsule(at({guard.x - dir.y * 4, guard.y + dir.x * 4}), at({guard.x + dir.y * 4, guard.y - dir.x * 4}),
                  1.3f, solid(rgb(0x6B4426)));
        return c;
    };
}

PartArt bow() {
    return [](const Pose& p, bool) {
        Canvas c = blank();
        const Vec2 h = at(p.front_hand);
        std::vector<std::pair<Vec2, Vec2>> arc;
        Vec2 last{h.x - 2, h.y - 14};
        for (int i = 1; i <= 8; ++i) {
            const float t = static_cast<float>(i) / 8.0f;
            // The bow is 28 px tall and bulges most at its middle: at i = 4 the point is 7 px to
            // -x of the hand and level with it. Both ends lie 2 px to -x, where the string is
            // drawn. It stays upright whatever the arm does.
            const Vec2 next{h.x - 2 - 5 * std::sin(3.1415927f * t), h.y - 14 + 28 * t};
            arc.push_back({last, next});
            last = next;
        }
        c.capsules(arc, 1.4f, solid(rgb(0x8A5A2B)));
        c.capsule({h.x - 2, h.y - 14}, {h.x - 2, h.y + 14}, 0.5f, solid(rgb(0xE8E0D0)));
        return c;
    };
}

// The item table, built on the first call and kept for the whole run, so the returned reference
// stays valid. In a part the two trailing flags are behind_only and then side_only: "false, true"
// means side only, a lone "true" means from behind only.
const std::vector<ItemArt>& items() {
    static const std::vector<ItemArt> all = {
        {"Coat", 1040002, "Blue Tunic", "Ma",
         {{"mail", nullptr, "navel", torso(0x3A62B8, 0)}, {"mailArm", nullptr, "navel", sleeve(0x3A62B8), false, true}},
         {}},
        {"Coat", 1041002, "Red Tunic", "Ma",
         {{"mail", nullptr, "navel", torso(0xB0342A, 0)}, {"mailArm", nullptr, "navel", sleeve(0xB0342A), false, true}},
         {}},
        {"Longcoat", 1050000, "Green Robe", "MaPn",
         {{"mail", nullptr, "navel", torso(0x4E8F3A, 12)}, {"mailArm", nullptr, "navel", sleeve(0x4E8F3A), false, true}},
         {}},
        {"Pants", 1060002, "Brown Trousers", "Pn", {{"pants", nullptr, "navel", legs(0x6B4426)}}, {}},
        {"Pants", 1061002, "Grey Trousers", "Pn", {{"pants", nullptr, "navel", legs(0x6A6A72)}}, {}},
        {"Shoes", 1072001, "Leather Boots", "So", {{"shoes", nullptr, "navel", shoes(0x3A2418)}}, {}},
        {"Glove", 1082002, "Work Gloves", "Gv",
         {{"lGlove", nullptr, "navel", glove(0xD9822B)}, {"lWrist", "gloveWrist", "navel", wrist(0x7A4AA8), false, true}},
         {}},
        {"Cape", 1102000, "Travel Cape", "Sr", {{"cape", nullptr, "navel", cape(0x7A4AA8)}}, {}},
        {"Shield", 1092000, "Round Shield", "Si",
         {{"shield", nullptr, "navel", shield(0x8A6A3A), false, true},
          {"shieldBack", "backShield", "navel", shield(0x8A6A3A), true}},
         {}},
        {"Cap", 1002000, "Felt Cap", "CpH1H5", {{"default", nullptr, "brow", cap(0x2E7A78, 0)}}, {}},
        {"Cap", 1002001, "Headband", "CpH5", {{"default", nullptr, "brow", cap(0xB0342A, 1)}}, {}},
        {"Cap", 1002002, "Iron Helmet", "CpAs", {{"default", nullptr, "brow", cap(0x9AA0A8, 2)}}, {}},
        {"Weapon", 1302000, "Short Sword", "Wp",
         {{"weapon", nullptr, "hand", blade(24, 1.5f, 0xC8CCD4), false, true},
          {"weaponBack", "backWeaponOverShield", "navel", blade(24, 1.5f, 0xC8CCD4), true}},
         {"stand1", "walk1", "alert", "jump", "stabO1", "swingO1", "swingT1", "ladder", "rope"}, 1},
        {"Weapon", 1402000, "Great Sword", "Wp",
         {{"weapon", nullptr, "hand", blade(36, 2.3f, 0xB8BCC8), false, true},
          {"weaponBack", "backWeaponOverShield", "navel", blade(36, 2.3f, 0xB8BCC8), true}},
         {"stand2", "walk2", "alert", "jump", "swingT1", "stabO1", "ladder", "rope"}, 0},
        {"Weapon", 1452000, "Hunting Bow", "Wp", {{"weapon", nullptr, "hand", bow(), false, true}},
         {"stand1", "walk1", "alert", "jump", "shoot1"}, 3},
    };
    return all;
}

// Names must match exactly. The caller loops over the body's stances, so a listed stance the body
// lacks is silently passed over.
bool wanted(const ItemArt& item, const std::string& stance) {
    if (item.stances.empty()) return true;
    for (const std::string& s : item.stances) {
        if (s == stance) return true;
    }
    return false;
}

}  // namespace character_equipment_helpers
}  // namespace

// Draws each item part for each frame of each stance it is wanted in, then writes the item's info
// and name once.
void add_character_equipment(DemoArchiveSet& set) {
    using namespace character_equipment_helpers;
    // Taking the poses from the body gives every item the same stance names and frame counts as
    // the body.
    const std::vector<StanceArt> stances = demo_body_stances();
    for (const ItemArt& item : items()) {
        // Item files carry an extra leading zero: id 1040002 in "Coat" becomes
        // "Coat/01040002.img/". The name path in String.nx uses the id without it.
        const std::string img = std::string(item.folder) + "/0" + std::to_string(item.id) + ".img/";
        for (const StanceArt& stance : stances) {
            if (!wanted(item, stance.name)) continue;
            for (std::size_t f = 0; f < stance.frames.size(); ++f) {
                const Pose& p = stance.frames[f];
                for (const Part& part : item.parts) {
                    if (part.behind_only && !stance.from_behind) continue;
                    if (part.side_only && stance.from_behind) continue;
                    const std::string path = img + stance.name + "/" + std::to_string(f) + "/" + part.name;
                    auto& node = set.image("Character.nx", path, part.art(p, stance.from_behind), demo_body_feet);
                    if (part.z != nullptr) node["z"] = part.z;
                    // Copied into a string so that == compares the text and not the pointers.
                    const std::string anchor = part.anchor;
                    if (anchor == "brow") {
                        // The anchors are pose points relative to the feet, and the feet are the
                        // sprite's origin, so they can be stored without at(). Each must come from
                        // the same pose the sprite was drawn from, or the part drifts away from
                        // the body in that frame.
                        node["map"]["brow"] = vec(brow_of(p));
                    } else if (anchor == "hand") {
                        node["map"]["hand"] = vec(p.front_hand);
                    } else {
                        node["map"]["navel"] = vec(navel_of(p));
                    }
                }
            }
        }
        auto& info = set.node("Character.nx", img + "info");
        info["vslot"] = item.vslot;
        info["islot"] = item.vslot;
        info["reqLevel"] = 1;
        info["price"] = 100;
        if (item.attack != 0) info["attack"] = item.attack;
        if (std::string(item.folder) == "Weapon") info["attackSpeed"] = 6;
        set.node("String.nx", "Eqp.img/Eqp/" + std::string(item.folder) + "/" + std::to_string(item.id) + "/name") =
            item.name;
    }

    // Swing sounds of the folders the weapons name by their type: a swish
    // of filtered noise, and a twang for the bow.
    const std::vector<Note> swish = {{0, 0.16f, 2400, 700, Wave::NOISE, 0.5f, 0.01f, 14}};
    const std::vector<Note> swish2 = {{0, 0.2f, 3000, 500, Wave::NOISE, 0.5f, 0.01f, 10}};
    // Two notes in one list make a single clip: a triangle tone for the string and a burst of
    // noise over it.
    const std::vector<Note> twang = {{0, 0.25f, 330, 300, Wave::TRIANGLE, 0.45f, 0.002f, 16, 18, 0.01f},
                                     {0, 0.08f, 2000, 900, Wave::NOISE, 0.2f, 0.002f, 30}};
    set.sound("Sound.nx", "Weapon.img/swordL/Attack", wav_file(synthesize(swish)));
    set.sound("Sound.nx", "Weapon.img/swordL/Attack2", wav_file(synthesize(swish2)));
    set.sound("Sound.nx", "Weapon.img/bow/Attack", wav_file(synthesize(twang)));
}

}  // namespace pq::demo
