// The mouse cursor (UI.nx Basic.img/Cursor/0..73): one animation per cursor
// look. The framework gives meaning to a few looks (idle, can click, can
// grab, slider, slider held, carrying, clicking); every other look shows the
// plain arrow, so no look is ever invisible. The origin of every picture is
// the arrow's tip.

#include <cmath>
#include <string>

#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace cursor_helpers {

constexpr int kLooks = 74;
constexpr int kSize = 28;
const Vec2 kTip{2, 2};

std::vector<Vec2> arrow(float scale) {
    const Vec2 shape[] = {{0, 0}, {0, 17}, {4.2f, 13.2f}, {7, 19.5f}, {9.8f, 18.3f}, {7.1f, 12.2f}, {12.4f, 12.2f}};
    std::vector<Vec2> points;
    for (Vec2 p : shape) {
        points.push_back({kTip.x + p.x * scale, kTip.y + p.y * scale});
    }
    return points;
}

// The arrow with a dark outline: the outline is the shape stamped around
// its own position.
void draw_arrow(Canvas& c, float scale, const Paint& fill, Rgba outline) {
    std::vector<Vec2> shape = arrow(scale);
    Canvas border(c.width(), c.height());
    for (int i = 0; i < 12; ++i) {
        float a = 2 * 3.14159265f * static_cast<float>(i) / 12;
        std::vector<Vec2> moved = shape;
        for (Vec2& p : moved) {
            p.x += 1.1f * std::cos(a);
            p.y += 1.1f * std::sin(a);
        }
        border.polygon(moved, solid(outline));
    }
    Canvas shadow = border.tinted({0, 0, 0, 0.35f});
    c.draw(shadow.blurred(1), 1, 2);
    c.draw(border, 0, 0);
    c.polygon(shape, fill);
}

Canvas plain_arrow() {
    Canvas c(kSize, kSize);
    draw_arrow(c, 1, vertical(2, rgb(0xFFFFFF), 22, rgb(0xDCE4F0)), rgb(0x1A1F2B));
    return c;
}

Canvas lit_arrow(float glow) {
    Canvas c(kSize, kSize);
    Rgba top = mix(rgb(0xFFFFFF), rgb(0xFFF1B8), glow);
    Rgba bottom = mix(rgb(0xDCE4F0), rgb(0xF2B83A), glow);
    draw_arrow(c, 1, vertical(2, top, 22, bottom), rgb(0x3A2410));
    return c;
}

Canvas pressed_arrow() {
    Canvas c(kSize, kSize);
    draw_arrow(c, 0.88f, vertical(2, rgb(0xF2C24E), 20, rgb(0xC8861E)), rgb(0x3A2410));
    return c;
}

// The arrow with a small badge at its lower right.
Canvas badge_arrow(void (*badge)(Canvas&)) {
    Canvas c = plain_arrow();
    badge(c);
    return c;
}

void grab_badge(Canvas& c) {
    c.circle(20, 20, 5.5f, solid(rgb(0x1A1F2B)));
    c.circle(20, 20, 4.5f, solid(rgb(0x4FA3E0)));
    c.capsules({{{17.5f, 20}, {22.5f, 20}}, {{20, 17.5f}, {20, 22.5f}}}, 0.8f, solid(rgb(0xFFFFFF)));
}

void carry_badge(Canvas& c) {
    c.rounded_rect(14, 14, 26, 26, 2, solid(rgb(0x1A1F2B)));
    c.rounded_rect(15, 15, 25, 25, 1.5f, vertical(15, rgb(0xF6D36B), 25, rgb(0xC88A20)));
}

void slider_badge(Canvas& c) {
    c.capsule({21, 13}, {21, 26}, 2.4f, solid(rgb(0x1A1F2B)));
    c.capsule({21, 14}, {21, 25}, 1.2f, solid(rgb(0xFFFFFF)));
    c.polygon({{17, 16}, {21, 11}, {25, 16}}, solid(rgb(0xFFFFFF)));
    c.polygon({{17, 23}, {21, 28}, {25, 23}}, solid(rgb(0xFFFFFF)));
}

void slider_held_badge(Canvas& c) {
    slider_badge(c);
    c.circle(21, 19.5f, 2.2f, solid(rgb(0xF2B83A)));
}

}  // namespace cursor_helpers
}  // namespace

void add_cursor(DemoArchiveSet& set) {
    using namespace cursor_helpers;
    const std::string base = "Basic.img/Cursor/";
    NxBitmapRef plain = set.picture("UI.nx", plain_arrow());
    for (int look = 0; look < kLooks; ++look) {
        std::string path = base + std::to_string(look);
        switch (look) {
            case 1: {  // over something clickable: a slow golden pulse
                int frame = 0;
                for (float glow : {0.55f, 0.8f, 1.0f, 0.8f}) {
                    set.frame("UI.nx", path, frame++, lit_arrow(glow), kTip, 140);
                }
                break;
            }
            case 5:  // over something that can be picked up
                set.frame("UI.nx", path, 0, badge_arrow(grab_badge), kTip, 0);
                break;
            case 7:  // over a slider
                set.frame("UI.nx", path, 0, badge_arrow(slider_badge), kTip, 0);
                break;
            case 9:  // holding a slider
                set.frame("UI.nx", path, 0, badge_arrow(slider_held_badge), kTip, 0);
                break;
            case 11:  // carrying an icon
                set.frame("UI.nx", path, 0, badge_arrow(carry_badge), kTip, 0);
                break;
            case 12:  // button held
                set.frame("UI.nx", path, 0, pressed_arrow(), kTip, 0);
                break;
            default:
                set.frame("UI.nx", path, 0, plain, kTip, 0);
                break;
        }
    }
}

}  // namespace pq::demo
