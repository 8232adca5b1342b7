// The outposts' art (UI.nx UIWindow2.img/QuillOutpost): a free (white) and a
// held (orange) flag that wave in two frames, ground rings in three pieces
// (grey free, green held), the capture box, the bonus pill, the capture bar
// (track, frame and a green, yellow and red fill) and the mini map's free
// and held markers. Plain colours, each piece its own.

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace quill_outposts_helpers {

const Rgba kPole = rgb(0x5A4632);
const Rgba kFree = rgb(0xF2F2F2);
const Rgba kHeld = rgb(0xF08A24);
const Rgba kRingFree = rgb(0xB8BEC6);
const Rgba kRingHeld = rgb(0x3FBF5F);
const Rgba kBox = rgb(0x1E2630, 0.9f);
const Rgba kBoxEdge = rgb(0x8FA3B8);
const Rgba kPill = rgb(0x1F5130, 0.95f);
const Rgba kPillEdge = rgb(0x7BE08F);

// A pole 64 pixels high with its cloth, which sags a little in the second
// frame.
Canvas flag(Rgba cloth, bool waved) {
    Canvas c(34, 64);
    c.rect(2, 0, 5, 64, solid(kPole));
    const float sag = waved ? 3.0f : 0.0f;
    c.polygon({{5, 2}, {33, 6 + sag}, {31, 14 + sag}, {33, 22 + sag}, {5, 24}}, solid(cloth));
    return c;
}

Canvas ring_piece(int width, Rgba colour, int cap) {
    Canvas c(width, 10);
    if (cap == 0) {
        c.rect(0, 2, static_cast<float>(width), 8, solid(colour));
    } else {
        // A rounded end towards the outside.
        const float x0 = cap < 0 ? 0.0f : -static_cast<float>(width);
        const float x1 = cap < 0 ? static_cast<float>(2 * width) : static_cast<float>(width);
        c.rounded_rect(x0, 2, x1, 8, 3, solid(colour));
    }
    return c;
}

Canvas framed(int width, int height, Rgba fill, Rgba edge, int side) {
    Canvas c(width, height);
    c.rect(0, 0, static_cast<float>(width), static_cast<float>(height), solid(fill));
    c.rect(0, 0, static_cast<float>(width), 1, solid(edge));
    c.rect(0, static_cast<float>(height - 1), static_cast<float>(width), static_cast<float>(height), solid(edge));
    if (side < 0)
        c.rect(0, 0, 1, static_cast<float>(height), solid(edge));
    if (side > 0)
        c.rect(static_cast<float>(width - 1), 0, static_cast<float>(width), static_cast<float>(height), solid(edge));
    return c;
}

Canvas pill_left() {
    Canvas c = framed(28, 22, kPill, kPillEdge, -1);
    // A small flag mark before the text.
    c.rect(9, 5, 11, 17, solid(kPole));
    c.polygon({{11, 5}, {20, 8}, {11, 11}}, solid(kHeld));
    return c;
}

Canvas plain(int width, int height, Rgba colour) {
    Canvas c(width, height);
    c.rect(0, 0, static_cast<float>(width), static_cast<float>(height), solid(colour));
    return c;
}

Canvas bar_frame() {
    Canvas c(120, 8);
    c.rounded_border(0, 0, 120, 8, 2, 1.2f, solid(kBoxEdge));
    return c;
}

Canvas marker(Rgba colour) {
    Canvas c(9, 9);
    c.circle(4.5f, 4.5f, 4, solid(colour));
    return c;
}

}  // namespace quill_outposts_helpers
}  // namespace

void add_quill_outposts(DemoArchiveSet& set) {
    using namespace quill_outposts_helpers;
    const std::string art = "UIWindow2.img/QuillOutpost/";
    for (int i = 0; i < 2; ++i) {
        set.frame("UI.nx", art + "flag/free", i, flag(kFree, i == 1), {3, 64}, 400);
        set.frame("UI.nx", art + "flag/held", i, flag(kHeld, i == 1), {3, 64}, 400);
    }
    // The ring lies on the ground line: its origin is its middle row.
    const struct {
        const char* look;
        Rgba colour;
    } rings[] = {{"free", kRingFree}, {"held", kRingHeld}};
    for (const auto& ring : rings) {
        const std::string path = art + "ring/" + ring.look + "/";
        set.image("UI.nx", path + "left", ring_piece(16, ring.colour, -1), {0, 5});
        set.image("UI.nx", path + "mid", ring_piece(4, ring.colour, 0), {0, 5});
        set.image("UI.nx", path + "right", ring_piece(16, ring.colour, 1), {0, 5});
    }
    set.image("UI.nx", art + "box/left", framed(12, 52, kBox, kBoxEdge, -1), {0, 0});
    set.image("UI.nx", art + "box/mid", framed(4, 52, kBox, kBoxEdge, 0), {0, 0});
    set.image("UI.nx", art + "box/right", framed(12, 52, kBox, kBoxEdge, 1), {0, 0});
    set.image("UI.nx", art + "pill/left", pill_left(), {0, 0});
    set.image("UI.nx", art + "pill/mid", framed(4, 22, kPill, kPillEdge, 0), {0, 0});
    set.image("UI.nx", art + "pill/right", framed(10, 22, kPill, kPillEdge, 1), {0, 0});
    set.image("UI.nx", art + "bar/track", plain(120, 8, rgb(0x101418)), {0, 0});
    set.image("UI.nx", art + "bar/frame", bar_frame(), {0, 0});
    set.image("UI.nx", art + "bar/fill/1", plain(2, 6, rgb(0x4CD964)), {0, 0});
    set.image("UI.nx", art + "bar/fill/2", plain(2, 6, rgb(0xE0C030)), {0, 0});
    set.image("UI.nx", art + "bar/fill/3", plain(2, 6, rgb(0xD04040)), {0, 0});
    set.image("UI.nx", art + "mini/free", marker(kFree), {4, 4});
    set.image("UI.nx", art + "mini/held", marker(kHeld), {4, 4});
}

}  // namespace pq::demo
