// The demo hair (Character.nx Hair/000<id>.img): the styles 30000, 30030,
// 31000 and 31040, each in the eight colours id + 0 to 7, with the parts
// hair, hairOverHead, hairShade and hairBelowBody in the side view and
// backHair and backHairBelowCap from behind, and their names in String.nx.
// Every picture's map/brow is the head's brow; the fringe stays above it.

#include <algorithm>
#include <cmath>
#include <string>

#include "demodata/art/canvas.h"
#include "demodata/content/character_palette.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace character_hair_helpers {

constexpr int kWidth = 48;
constexpr int kHeight = 64;
const Vec2 kBrow{20, 20};  // the brow inside every hair canvas
// The head's centre and radius relative to the brow.
constexpr float kHeadX = 5;
constexpr float kHeadY = 2;
constexpr float kHeadRadius = 11.5f;

enum class Style { SPIKY, SWEPT, LONG, BOB };

struct HairStyle {
    int id;
    Style style;
    const char* name;
};

const char* const kColourNames[8] = {"Black", "Red", "Orange", "Blonde", "Green", "Blue", "Purple", "Brown"};

Paint hair_paint(Rgba colour) {
    return vertical(kBrow.y - 16, scaled(colour, 1.25f), kBrow.y + 10, scaled(colour, 0.85f));
}

// A circle around the head cut below the line y = cut (brow coordinates),
// except behind the head, where it reaches down to back_cut.
Sdf cap_shape(float radius, float cut, float back_cut) {
    return [=](float x, float y) {
        const float bx = x - kBrow.x;
        const float by = y - kBrow.y;
        const float circle = sd_circle(bx, by, kHeadX, kHeadY, radius);
        const float limit = bx > kHeadX + 2 ? back_cut : cut;
        return std::max(circle, by - limit);
    };
}

Canvas cap(Style style, Rgba colour) {
    Canvas c(kWidth, kHeight);
    const float back = style == Style::BOB ? 9.0f : style == Style::LONG ? 7.0f : 4.0f;
    c.fill_sdf(0, 0, kWidth, kHeight, cap_shape(kHeadRadius + 1.2f, -3.5f, back), hair_paint(colour));
    if (style == Style::SPIKY) {
        for (int i = 0; i < 4; ++i) {
            const float x = kBrow.x - 2 + 4.5f * static_cast<float>(i);
            c.polygon({{x - 2.5f, kBrow.y - 10}, {x + 2.5f, kBrow.y - 10}, {x + 3.5f, kBrow.y - 16 + static_cast<float>(i)}},
                      hair_paint(colour));
        }
    }
    return c;
}

Canvas fringe(Style style, Rgba colour) {
    Canvas c(kWidth, kHeight);
    const Paint paint = hair_paint(colour);
    switch (style) {
        case Style::SPIKY:
            for (int i = 0; i < 3; ++i) {
                const float x = kBrow.x - 5 + 3.5f * static_cast<float>(i);
                c.polygon({{x, kBrow.y - 9}, {x + 4, kBrow.y - 9}, {x - 1, kBrow.y - 3.5f}}, paint);
            }
            break;
        case Style::SWEPT:
            c.polygon({{kBrow.x - 7, kBrow.y - 5}, {kBrow.x + 8, kBrow.y - 10}, {kBrow.x + 6, kBrow.y - 6}}, paint);
            break;
        case Style::LONG:
        case Style::BOB:
            c.rounded_rect(kBrow.x - 6.5f, kBrow.y - 10, kBrow.x + 4, kBrow.y - 3.5f, 2.5f, paint);
            break;
    }
    return c;
}

Canvas shade() {
    Canvas c(kWidth, kHeight);
    c.fill_sdf(0, 0, kWidth, kHeight, cap_shape(kHeadRadius - 0.5f, -1.5f, 5.5f), solid(rgb(0x000000, 0.22f)));
    return c;
}

Canvas below_body(Style style, Rgba colour) {
    Canvas c(kWidth, kHeight);
    const float length = style == Style::LONG ? 30.0f : 14.0f;
    c.rounded_rect(kBrow.x + kHeadX - 2, kBrow.y + kHeadY - 6, kBrow.x + kHeadX + 12, kBrow.y + length, 5,
                   hair_paint(colour));
    return c;
}

Canvas back_hair(Style style, Rgba colour, float shrink) {
    Canvas c(kWidth, kHeight);
    const float down = style == Style::LONG ? 28.0f : style == Style::BOB ? 10.0f : 6.0f;
    c.fill_sdf(0, 0, kWidth, kHeight, cap_shape(kHeadRadius + 1.2f - shrink, down - shrink, down - shrink),
               hair_paint(colour));
    if (style == Style::LONG) {
        c.rounded_rect(kBrow.x + kHeadX - 9, kBrow.y + kHeadY, kBrow.x + kHeadX + 9, kBrow.y + down - shrink, 5,
                       hair_paint(colour));
    }
    return c;
}

void place(DemoArchiveSet& set, const std::string& path, NxBitmapRef picture) {
    auto& node = set.image("Character.nx", path, picture, kBrow);
    node["map"]["brow"] = NxVector{0, 0};
}

}  // namespace character_hair_helpers
}  // namespace

void add_character_hair(DemoArchiveSet& set) {
    using namespace character_hair_helpers;
    const HairStyle styles[] = {
        {30000, Style::SPIKY, "Spiky Cut"},
        {30030, Style::SWEPT, "Swept Cut"},
        {31000, Style::LONG, "Long Flow"},
        {31040, Style::BOB, "Round Bob"},
    };
    const NxBitmapRef shade_picture = set.picture("Character.nx", shade());
    for (const HairStyle& style : styles) {
        for (int tone = 0; tone < 8; ++tone) {
            const Rgba colour = rgb(hair_colours[static_cast<size_t>(tone)]);
            const int id = style.id + tone;
            const NxBitmapRef main = set.picture("Character.nx", cap(style.style, colour));
            const NxBitmapRef over = set.picture("Character.nx", fringe(style.style, colour));
            const NxBitmapRef behind = set.picture("Character.nx", back_hair(style.style, colour, 0));
            const NxBitmapRef behind_cap = set.picture("Character.nx", back_hair(style.style, colour, 2));
            const bool long_hair = style.style == Style::LONG || style.style == Style::BOB;
            const NxBitmapRef below =
                long_hair ? set.picture("Character.nx", below_body(style.style, colour)) : NxBitmapRef{};

            const std::string base = "Hair/000" + std::to_string(id) + ".img/";
            for (const DemoLookStance& stance : demo_look_stances) {
                for (int f = 0; f < stance.frames; ++f) {
                    const std::string frame = base + stance.name + "/" + std::to_string(f) + "/";
                    if (stance.from_behind) {
                        place(set, frame + "backHair", behind);
                        place(set, frame + "backHairBelowCap", behind_cap);
                        continue;
                    }
                    place(set, frame + "hair", main);
                    place(set, frame + "hairOverHead", over);
                    place(set, frame + "hairShade", shade_picture);
                    if (long_hair) place(set, frame + "hairBelowBody", below);
                }
            }
            set.node("String.nx", "Eqp.img/Eqp/Hair/" + std::to_string(id) + "/name") =
                std::string(kColourNames[tone]) + " " + style.name;
        }
    }
}

}  // namespace pq::demo
