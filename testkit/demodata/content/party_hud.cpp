// The party panel's pictures (UI.nx UIWindow2.img/QuillParty): its top with
// the title strip, a one-pixel middle the panel stretches per row, its
// bottom, the HP track and fill, and the small weapon icons under "weaponS"
// (none, sword, bow, staff), each in its own colour.

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

void add_party_hud(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/QuillParty/";
    const Rgba body = rgb(0x1C2433, 0.85f);
    const Rgba edge = rgb(0x7F95C0);

    Canvas top(156, 24, body);
    top.rect(0, 0, 156, 1, solid(edge));
    top.rect(0, 0, 1, 24, solid(edge));
    top.rect(155, 0, 156, 24, solid(edge));
    top.rect(6, 19, 150, 20, solid(rgb(0x7F95C0, 0.5f)));
    set.image("UI.nx", base + "hudTop", top, {0, 0});

    Canvas middle(156, 1, body);
    middle.set(0, 0, edge);
    middle.set(155, 0, edge);
    set.image("UI.nx", base + "hudMid", middle, {0, 0});

    Canvas bottom(156, 8, body);
    bottom.rect(0, 7, 156, 8, solid(edge));
    bottom.rect(0, 0, 1, 8, solid(edge));
    bottom.rect(155, 0, 156, 8, solid(edge));
    set.image("UI.nx", base + "hudBottom", bottom, {0, 0});

    Canvas track(120, 7, rgb(0x0B0F18));
    track.rect(0, 0, 120, 1, solid(rgb(0x44506A)));
    set.image("UI.nx", base + "hudTrack", track, {0, 0});
    set.image("UI.nx", base + "hpFill", Canvas(1, 5, rgb(0xE0403A)), {0, 0});

    Canvas none(14, 14);
    none.ring(7, 7, 5, 1.5f, solid(rgb(0x9A9A9A)));
    set.image("UI.nx", base + "weaponS/none", none, {0, 0});
    Canvas sword(14, 14);
    sword.capsule({3, 11}, {11, 3}, 1.2f, solid(rgb(0xB8C8E0)));
    sword.capsule({3, 7}, {7, 11}, 1, solid(rgb(0x8A6232)));
    set.image("UI.nx", base + "weaponS/sword", sword, {0, 0});
    Canvas bow(14, 14);
    bow.ring(4, 7, 6, 1.3f, solid(rgb(0x5FBF4A)));
    bow.rect(4, 1, 5, 13, solid(rgb(0xE8E8D0)));
    set.image("UI.nx", base + "weaponS/bow", bow, {0, 0});
    Canvas staff(14, 14);
    staff.capsule({4, 12}, {10, 4}, 1, solid(rgb(0x9A6A3A)));
    staff.circle(10.5f, 3.5f, 2.5f, solid(rgb(0xB05FE0)));
    set.image("UI.nx", base + "weaponS/staff", staff, {0, 0});
}

}  // namespace pq::demo
