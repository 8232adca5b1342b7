// The city siege's art (UI.nx UIWindow2.img/QuillCity): the monument plate
// (a 216-pixel top, a middle that stretches down, a bottom), its HP bar
// (track, frame, a red fill and a blue shield fill, both stretched) and the
// owner-change banner (a left cap with room for the emblem, a middle that
// stretches across, a right cap). Plain colours, each piece its own.

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace quill_city_helpers {

const Rgba kPlate = rgb(0x26303C, 0.92f);
const Rgba kPlateEdge = rgb(0xC9A227);
const Rgba kBanner = rgb(0x1C2A48, 0.94f);
const Rgba kBannerEdge = rgb(0xE8C547);

// One slice of a panel framed left and right, and on top or at the bottom
// when it is that end.
Canvas panel_slice(int width, int height, Rgba fill, Rgba edge, bool top, bool bottom) {
    Canvas c(width, height);
    c.rect(0, 0, static_cast<float>(width), static_cast<float>(height), solid(fill));
    c.rect(0, 0, 2, static_cast<float>(height), solid(edge));
    c.rect(static_cast<float>(width - 2), 0, static_cast<float>(width), static_cast<float>(height), solid(edge));
    if (top)
        c.rect(0, 0, static_cast<float>(width), 2, solid(edge));
    if (bottom)
        c.rect(0, static_cast<float>(height - 2), static_cast<float>(width), static_cast<float>(height), solid(edge));
    return c;
}

Canvas plain(int width, int height, Rgba colour) {
    Canvas c(width, height);
    c.rect(0, 0, static_cast<float>(width), static_cast<float>(height), solid(colour));
    return c;
}

Canvas bar_frame() {
    Canvas c(192, 8);
    c.rounded_border(0, 0, 192, 8, 2, 1.2f, solid(kPlateEdge));
    return c;
}

// A banner cap: framed on top, at the bottom and on its outer side.
Canvas banner_cap(int width, bool left) {
    Canvas c(width, 56);
    c.rect(0, 0, static_cast<float>(width), 56, solid(kBanner));
    c.rect(0, 0, static_cast<float>(width), 2, solid(kBannerEdge));
    c.rect(0, 54, static_cast<float>(width), 56, solid(kBannerEdge));
    if (left)
        c.rect(0, 0, 3, 56, solid(kBannerEdge));
    else
        c.rect(static_cast<float>(width - 3), 0, static_cast<float>(width), 56, solid(kBannerEdge));
    return c;
}

Canvas banner_mid() {
    Canvas c(4, 56);
    c.rect(0, 0, 4, 56, solid(kBanner));
    c.rect(0, 0, 4, 2, solid(kBannerEdge));
    c.rect(0, 54, 4, 56, solid(kBannerEdge));
    return c;
}

}  // namespace quill_city_helpers
}  // namespace

void add_quill_city(DemoArchiveSet& set) {
    using namespace quill_city_helpers;
    const std::string city = "UIWindow2.img/QuillCity/";
    set.image("UI.nx", city + "plate/top", panel_slice(216, 12, kPlate, kPlateEdge, true, false), {0, 0});
    set.image("UI.nx", city + "plate/mid", panel_slice(216, 4, kPlate, kPlateEdge, false, false), {0, 0});
    set.image("UI.nx", city + "plate/bottom", panel_slice(216, 18, kPlate, kPlateEdge, false, true), {0, 0});
    set.image("UI.nx", city + "bar/track", plain(192, 8, rgb(0x101418)), {0, 0});
    set.image("UI.nx", city + "bar/frame", bar_frame(), {0, 0});
    set.image("UI.nx", city + "bar/fill", plain(2, 6, rgb(0xD8413A)), {0, 0});
    set.image("UI.nx", city + "bar/shield", plain(2, 6, rgb(0x4AA8FF)), {0, 0});
    set.image("UI.nx", city + "announce/left", banner_cap(58, true), {0, 0});
    set.image("UI.nx", city + "announce/mid", banner_mid(), {0, 0});
    set.image("UI.nx", city + "announce/right", banner_cap(14, false), {0, 0});
}

}  // namespace pq::demo
