// The demo faces (Character.nx Face/000<id>.img): 20000 and 20001, 21000 and
// 21001, each with the default look, a three-frame blink and a few
// expressions, and their names in String.nx. Every face's brow point lies in
// the middle of its eyebrow.

#include <string>
#include <vector>
#include <utility>

#include "demodata/art/canvas.h"
#include "demodata/content/character_palette.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace character_faces_helpers {

constexpr int kSize = 26;
const Vec2 kOrigin{13, 13};
const Vec2 kBrow{9, 8};  // in the canvas; the face's map/brow is kBrow - kOrigin

struct FaceStyle {
    int id;
    const char* name;
    Rgba iris;
    float eye_height;  // 1 round, less narrow
    bool lashes;
};

// How the features of one frame look.
struct Features {
    float open = 1;       // eye opening, 0 closed
    float brow_tilt = 0;  // positive: the inner end down (angry)
    float mouth = 0;      // positive smiles, negative frowns
    bool mouth_open = false;
    bool happy_eyes = false;
    bool tear = false;
};

Vec2 p(float x, float y) {
    return {kBrow.x + x, kBrow.y + y};
}

Canvas face_picture(const FaceStyle& style, const Features& f) {
    Canvas c(kSize, kSize);
    const Rgba brow = rgb(eyebrow_colour);
    const Rgba dark = rgb(0x2B1D18);
    // The eyebrow, through the brow point.
    c.capsule(p(-3, f.brow_tilt), p(3, -f.brow_tilt), 1.3f, solid(brow));
    // The eye, below the brow.
    const Vec2 eye = p(-0.5f, 4.5f);
    if (f.happy_eyes) {
        c.capsules({{{eye.x - 2, eye.y + 0.5f}, {eye.x, eye.y - 1}}, {{eye.x, eye.y - 1}, {eye.x + 2, eye.y + 0.5f}}},
                   0.7f, solid(dark));
    } else if (f.open < 0.2f) {
        c.capsule({eye.x - 2.2f, eye.y}, {eye.x + 2.2f, eye.y}, 0.7f, solid(dark));
    } else {
        const float h = 2.6f * style.eye_height * f.open;
        c.rounded_rect(eye.x - 2.2f, eye.y - h, eye.x + 2.2f, eye.y + h, 1.5f, solid(rgb(0xFFFFFF)));
        c.rounded_rect(eye.x - 2.0f, eye.y - h + 0.4f, eye.x + 0.6f, eye.y + h - 0.4f, 1.2f, solid(style.iris));
        c.circle(eye.x - 1.2f, eye.y - h * 0.3f, 0.6f, solid(rgb(0xFFFFFF)));
    }
    if (style.lashes && f.open >= 0.2f && !f.happy_eyes) {
        c.capsule({eye.x - 3.2f, eye.y - 1.5f}, {eye.x - 2.2f, eye.y - 2.4f}, 0.5f, solid(dark));
    }
    if (f.tear) c.capsule({eye.x, eye.y + 3}, {eye.x - 0.5f, eye.y + 6}, 0.8f, solid(rgb(0x8FC8F0)));
    // The mouth.
    const Vec2 mouth = p(0.5f, 11);
    if (f.mouth_open) {
        c.circle(mouth.x, mouth.y, 1.8f, solid(rgb(0x7A2A26)));
    } else {
        c.capsules({{{mouth.x - 2, mouth.y - f.mouth}, {mouth.x, mouth.y}}, {{mouth.x, mouth.y}, {mouth.x + 2, mouth.y - f.mouth}}},
                   0.6f, solid(rgb(0x8A4A3A)));
    }
    return c;
}

void add_frame(DemoArchiveSet& set, const std::string& path, const Canvas& picture, int delay) {
    auto& face = set.image("Character.nx", path + "/face", picture, kOrigin);
    face["map"]["brow"] = NxVector{static_cast<int32_t>(kBrow.x - kOrigin.x), static_cast<int32_t>(kBrow.y - kOrigin.y)};
    if (delay != 0) set.node("Character.nx", path + "/delay") = delay;
}

}  // namespace character_faces_helpers
}  // namespace

void add_character_faces(DemoArchiveSet& set) {
    using namespace character_faces_helpers;
    const FaceStyle styles[] = {
        {20000, "Bright Gaze", rgb(0x3A2A20), 1.0f, false},
        {20001, "Steady Gaze", rgb(0x2E4A6A), 0.7f, false},
        {21000, "Soft Gaze", rgb(0x5A3A26), 1.0f, true},
        {21001, "Wide Gaze", rgb(0x2F6A4A), 1.2f, true},
    };
    struct Expression {
        const char* name;
        std::vector<std::pair<Features, int>> frames;  // features and delay
    };
    const std::vector<Expression> expressions = {
        {"blink", {{{.open = 0.5f}, 60}, {{.open = 0}, 60}, {{.open = 0.5f}, 60}}},
        {"hit", {{{.open = 0, .brow_tilt = 1, .mouth_open = true}, 0}}},
        {"smile", {{{.mouth = 1.5f, .happy_eyes = true}, 1500}, {{.mouth = 1.2f, .happy_eyes = true}, 500}}},
        {"angry", {{{.brow_tilt = 1.5f, .mouth = -1}, 1200}, {{.brow_tilt = 1.8f, .mouth = -1.2f}, 800}}},
        {"cry", {{{.open = 0.4f, .mouth = -1, .tear = true}, 600}, {{.open = 0.3f, .mouth = -1.2f, .tear = true}, 600}}},
        {"wink", {{{.open = 0, .mouth = 1}, 0}}},
        {"troubled", {{{.brow_tilt = -1.2f, .mouth = -0.6f}, 0}}},
    };
    for (const FaceStyle& style : styles) {
        const std::string base = "Face/000" + std::to_string(style.id) + ".img/";
        add_frame(set, base + "default", face_picture(style, {}), 0);
        for (const Expression& expression : expressions) {
            for (size_t f = 0; f < expression.frames.size(); ++f) {
                add_frame(set, base + expression.name + "/" + std::to_string(f),
                          face_picture(style, expression.frames[f].first), expression.frames[f].second);
            }
        }
        set.node("String.nx", "Eqp.img/Eqp/Face/" + std::to_string(style.id) + "/name") = style.name;
    }

    // The rest of the chat bar's emoticon picker, one frame each, on the
    // face the picker shows.
    const std::vector<std::pair<const char*, Features>> picker_faces = {
        {"cheers", {.mouth = 1.8f, .mouth_open = true, .happy_eyes = true}},
        {"love", {.mouth = 1.2f, .happy_eyes = true}},
        {"glitter", {.open = 1.2f, .mouth = 1.0f}},
        {"chu", {.open = 0.3f, .mouth = 0.4f, .mouth_open = true}},
        {"hum", {.open = 0.5f, .mouth = 0.2f}},
        {"shine", {.open = 1.1f, .mouth = 1.4f, .happy_eyes = true}},
        {"despair", {.open = 0.6f, .brow_tilt = -1.5f, .mouth = -1.5f}},
        {"oops", {.open = 1.2f, .brow_tilt = -0.8f, .mouth_open = true}},
        {"bewildered", {.open = 1.3f, .brow_tilt = -1.0f, .mouth = -0.3f}},
        {"stunned", {.open = 1.4f, .mouth_open = true}},
        {"pain", {.open = 0.2f, .brow_tilt = 1.2f, .mouth = -1.0f}},
        {"dam", {.open = 0.4f, .brow_tilt = 1.0f, .mouth = -0.8f, .tear = true}},
        {"blaze", {.open = 0.8f, .brow_tilt = 2.0f, .mouth = -1.4f, .mouth_open = true}},
        {"hot", {.open = 0.5f, .mouth = -0.4f, .mouth_open = true}},
        {"vomit", {.open = 0.3f, .brow_tilt = -0.6f, .mouth = -1.2f, .mouth_open = true}},
        {"bowing", {.open = 0.1f, .mouth = 0.6f}},
        {"info", {.open = 1.0f, .brow_tilt = -0.4f, .mouth = 0.3f}},
    };
    for (const auto& [name, features] : picker_faces)
        add_frame(set, std::string("Face/00020000.img/") + name + "/0", face_picture(styles[0], features), 0);
}

}  // namespace pq::demo
