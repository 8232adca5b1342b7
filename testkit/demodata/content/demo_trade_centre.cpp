// The trade centre window (UI.nx UIWindow2.img/QuillTrade), 500 x 452: a
// slate frame with a title strip, a list row of cream, the bag cell and its
// picked frame, the gold coin, the two field boxes, the four tab headers
// (tab), the three My Trades sub-tabs (sub), the four browse categories
// (cat) and the four auction times (hour), each "on" lit and "off" dim, and
// the window's buttons. The window draws every picture at a place of its
// own, so each has its top-left corner at its origin, except the coin,
// which stands on its baseline like an item icon.

#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace trade_centre_art {

constexpr int kWidth = 500;
constexpr int kHeight = 452;
const std::string kBase = "UIWindow2.img/QuillTrade/";

TextStyle label_style(float cell, Rgba colour) {
    TextStyle style;
    style.cell = cell;
    style.paint = solid(colour);
    return style;
}

Canvas panel(int width, int height, Rgba body, Rgba border) {
    Canvas canvas(width, height, body);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    canvas.rect(0, 0, w, 1, solid(border));
    canvas.rect(0, h - 1, w, h, solid(border));
    canvas.rect(0, 0, 1, h, solid(border));
    canvas.rect(w - 1, 0, w, h, solid(border));
    return canvas;
}

// The box of a text field of the given width. The window draws it 5 pixels
// left of and 3 above its field, whose 20 rows then run from y 3 to 22; the
// white reaches two pixels past the field on every side, so that the caret
// (a pixel left of the text) and the descenders (two rows below the field)
// stay inside while a click on any corner of the box still lands on the
// field. Its rim is only a shade darker than the white, so that the
// scaled picture keeps the white's edge where it was drawn instead of
// blending its last row into a dark frame.
Canvas field_box(int field_width) {
    const auto w = static_cast<float>(field_width);
    Canvas canvas(field_width + 10, 26);
    canvas.rect(2, 0, w + 8, 26, solid(rgb(0xE4E4E4)));
    canvas.rect(3, 1, w + 7, 25, solid(rgb(0xFFFFFF)));
    return canvas;
}

// A header of the given size with its label centred.
Canvas header(int width, int height, const char* label, bool on) {
    Canvas canvas = panel(width, height, rgb(on ? 0xE0B84A : 0x5A6478), rgb(on ? 0xFFF0B0 : 0x3A4458));
    const TextStyle style = label_style(1.0f, rgb(on ? 0x2A2010 : 0xD8DCE4));
    const float x = (static_cast<float>(width) - BlockFont::measure(label, style)) / 2;
    BlockFont::draw(canvas, x, (static_cast<float>(height) - BlockFont::line_height(style)) / 2, label, style);
    return canvas;
}

void add_headers(DemoArchiveSet& set, const std::string& group, const char* const* labels, int count, int width) {
    for (int i = 0; i < count; ++i) {
        const std::string index = std::to_string(i);
        set.image("UI.nx", kBase + group + "/on/" + index, header(width, 24, labels[i], true), {0, 0});
        set.image("UI.nx", kBase + group + "/off/" + index, header(width, 24, labels[i], false), {0, 0});
    }
}

void add_frame(DemoArchiveSet& set) {
    Canvas back = panel(kWidth, kHeight, rgb(0x2E3A4E), rgb(0xC8B48C));
    back.rect(1, 1, kWidth - 1, 20, solid(rgb(0x46587A)));
    BlockFont::draw(back, 10, 6, "TRADE CENTRE", label_style(1.2f, rgb(0xFFFFFF)));
    // The message strip along the bottom.
    back.rect(12, 414, kWidth - 12, 440, solid(rgb(0x243042)));
    set.image("UI.nx", kBase + "backgrnd", back, {0, 0});

    set.image("UI.nx", kBase + "row", panel(476, 44, rgb(0xE8E0C8), rgb(0xB8A880)), {0, 0});
    set.image("UI.nx", kBase + "cell", panel(36, 36, rgb(0xD0D8E4), rgb(0x8090A8)), {0, 0});
    Canvas picked(36, 36);
    picked.rect(0, 0, 36, 3, solid(rgb(0xF0C020)));
    picked.rect(0, 33, 36, 36, solid(rgb(0xF0C020)));
    picked.rect(0, 0, 3, 36, solid(rgb(0xF0C020)));
    picked.rect(33, 0, 36, 36, solid(rgb(0xF0C020)));
    set.image("UI.nx", kBase + "cellSel", picked, {0, 0});

    Canvas coin(28, 28);
    coin.circle(14, 14, 13, solid(rgb(0xC89020)));
    coin.circle(14, 14, 10, solid(rgb(0xF0C040)));
    BlockFont::draw(coin, 11, 10, "G", label_style(1.0f, rgb(0x805810)));
    set.image("UI.nx", kBase + "coin", coin, {-2, 32});

    // field160 lies under the search and the price fields, 152 pixels wide,
    // field120 under the amount field, 112 wide.
    set.image("UI.nx", kBase + "field160", field_box(152), {0, 0});
    set.image("UI.nx", kBase + "field120", field_box(112), {0, 0});
}

void add_buttons(DemoArchiveSet& set) {
    struct Look {
        const char* name;
        int width;
        int height;
        const char* label;
        uint32_t colour;
    };
    const Look looks[] = {
        {"BtSearch", 76, 24, "SEARCH", 0x3F6FB5},   {"BtPrev", 60, 22, "PREV", 0x6A6F7A},
        {"BtNext", 60, 22, "NEXT", 0x6A6F7A},       {"BtClaimAll", 100, 24, "CLAIM ALL", 0x3F8F3A},
        {"BtList", 110, 26, "LIST", 0x3F8F3A},      {"BtAuction", 110, 26, "AUCTION", 0x8F5F3A},
        {"BtBuy", 72, 22, "BUY", 0x3F8F3A},         {"BtBid", 72, 22, "BID", 0x8F5F3A},
        {"BtCancel", 72, 22, "CANCEL", 0xB0443A},   {"BtClaim", 72, 22, "CLAIM", 0x3F8F3A},
        {"BtSellNow", 70, 22, "SELL NOW", 0x3F6FB5},
    };
    for (const Look& look : looks)
        add_button(set, "UI.nx", kBase + look.name, {look.width, look.height, look.label, rgb(look.colour), 1.2f});
}

}  // namespace trade_centre_art
}  // namespace

void add_trade_centre(DemoArchiveSet& set) {
    using namespace trade_centre_art;
    add_frame(set);
    const char* tabs[] = {"BROWSE", "SELL", "AUCTION", "MY TRADES"};
    add_headers(set, "tab", tabs, 4, 112);
    const char* subs[] = {"LISTINGS", "BIDS", "PICKUP"};
    add_headers(set, "sub", subs, 3, 110);
    const char* categories[] = {"ALL", "EQUIP", "USE", "ETC"};
    add_headers(set, "cat", categories, 4, 54);
    const char* hours[] = {"1H", "6H", "12H", "24H"};
    add_headers(set, "hour", hours, 4, 54);
    add_buttons(set);
}

}  // namespace pq::demo
