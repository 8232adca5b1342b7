// The notice frame (UI.nx Basic.img/Notice6, pieces 262 pixels wide that
// the notices stack from top to bottom), the invitation card (UIWindow.img/
// FadeYesNo: "card", 280 x 96, and "cardTall", 280 x 140, for long texts,
// with the Yes and No buttons the card places 132 and 68 pixels left of its
// right edge, 28 above its bottom) and the frame of the idle death notice
// (UIWindow.img/Notice/0). Every notice is opaque, so nothing under it shows
// through its text. The card is light, since its text is dark grey; its top
// 20 pixels, where it is dragged, are a darker band.

#include <string>
#include <utility>

#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"
#include "demodata/content/notice_frame.h"

namespace pq::demo {

namespace {
namespace notices_helpers {

const Rgba kNoticeBody = rgb(0x2E3A4E);
const Rgba kNoticeEdge = rgb(0xC8B48C);
// The prompts draw their typed text in dark grey (0.25, 0.25, 0.25) on the
// input row: its box is light enough for that grey to read at well over
// 4.5 to 1.
const Rgba kInputBox = rgb(0xF7F3EA);
const Rgba kInputEdge = rgb(0x8A94A6);

const Rgba kCardBody = rgb(0xF6EEDA);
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

Canvas notice_piece(int height) {
    Canvas piece(262, height);
    const float h = static_cast<float>(height);
    piece.rect(0, 0, 262, h, solid(kNoticeBody));
    piece.rect(0, 0, 2, h, solid(kNoticeEdge));
    piece.rect(260, 0, 262, h, solid(kNoticeEdge));
    return piece;
}

// The top of a prompt's input row, which the prompt places its field on (from
// x 18 to 241, from 3 pixels below the row's top): the light box holds the
// field and the line of text and the caret it draws from 8 to 21 pixels below
// its top.
Canvas input_row() {
    Canvas row = notice_piece(28);
    row.rounded_rect(14, 1, 248, 27, 3, solid(kInputBox));
    row.rounded_border(14, 1, 248, 27, 3, 1, solid(kInputEdge));
    return row;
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
    frame.rounded_rect(0, 0, 262, 110, 6, solid(kNoticeBody));
    frame.rect(4, 3, 258, 20, solid(rgb(0x3C4A62)));
    frame.rounded_border(0, 0, 262, 110, 6, 2, solid(kNoticeEdge));
    set.image("UI.nx", "UIWindow.img/Notice/0", frame, {0, 0});
}

}  // namespace notices_helpers
}  // namespace

void add_notice_frame(DemoArchiveSet& set) {
    using namespace notices_helpers;
    const std::pair<const char*, int> pieces[] = {{"t", 12}, {"c", 8}, {"c_box", 8},
                                                  {"box", 30}, {"s", 10}, {"s_box", 8}};
    for (const auto& [name, height] : pieces)
        set.image("UI.nx", std::string("Basic.img/Notice6/") + name, notice_piece(height), {0, 0});
    set.image("UI.nx", "Basic.img/Notice6/box2", input_row(), {0, 0});
}

void add_notices(DemoArchiveSet& set) {
    using namespace notices_helpers;
    add_card(set);
    add_death_frame(set);
}

}  // namespace pq::demo
