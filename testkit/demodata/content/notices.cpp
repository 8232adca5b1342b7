// The invitation card (UI.nx UIWindow.img/FadeYesNo: "card", 280 x 96, and
// "cardTall", 280 x 140, for long texts, with the Yes and No buttons the
// card places 132 and 68 pixels left of its right edge, 28 above its bottom)
// and the frame of the idle death notice (UIWindow.img/Notice/0). The card
// is light, since its text is dark grey; its top 20 pixels, where it is
// dragged, are a darker band.

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace notices_helpers {

const Rgba kCardBody = rgb(0xF6EEDA, 0.96f);
const Rgba kCardBand = rgb(0xD9C9A3);
const Rgba kCardEdge = rgb(0x8C6D3F);

Canvas invitation_card(int width, int height) {
    Canvas card(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    card.rounded_rect(0, 0, w, h, 8, solid(kCardBody));
    card.rect(4, 3, w - 4, 20, solid(kCardBand));
    // A small envelope in the band tells what kind of card it is.
    card.rect(10, 6, 24, 16, solid(rgb(0xFFFBF0)));
    card.polygon({{10, 6}, {17, 12}, {24, 6}}, solid(kCardEdge));
    card.rounded_border(0, 0, w, h, 8, 2, solid(kCardEdge));
    return card;
}

void add_card(DemoArchiveSet& set) {
    const std::string base = "UIWindow.img/FadeYesNo/";
    set.image("UI.nx", base + "card", invitation_card(280, 96), {0, 0});
    set.image("UI.nx", base + "cardTall", invitation_card(280, 140), {0, 0});
    add_button(set, "UI.nx", base + "BtYes", {56, 20, "YES", rgb(0x3F8F3A), 1.4f, ButtonIcon::CHECK});
    add_button(set, "UI.nx", base + "BtNo", {56, 20, "NO", rgb(0xB0443A), 1.4f, ButtonIcon::CROSS});
}

void add_death_frame(DemoArchiveSet& set) {
    Canvas frame(262, 110);
    frame.rounded_rect(0, 0, 262, 110, 6, solid(rgb(0x2E3A4E, 0.94f)));
    frame.rect(4, 3, 258, 20, solid(rgb(0x3C4A62)));
    frame.rounded_border(0, 0, 262, 110, 6, 2, solid(rgb(0xC8B48C)));
    set.image("UI.nx", "UIWindow.img/Notice/0", frame, {0, 0});
}

}  // namespace notices_helpers
}  // namespace

void add_notices(DemoArchiveSet& set) {
    using namespace notices_helpers;
    add_card(set);
    add_death_frame(set);
}

}  // namespace pq::demo
