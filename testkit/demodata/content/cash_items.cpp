// The cash items of the demo's cash tab (an appearance ticket, a super
// megaphone, an item megaphone and a pet name tag: Item.nx records with
// icons, names in String.nx) and the two megaphone dialogs (UI.nx
// UIWindow2.img/Megaphone and UIWindow2.img/ItemMegaphone). The client
// draws the dialogs' titles, text lines and item box itself; the art holds
// the panels, the whisper boxes with their labels, the tick, the buttons and
// white grounds under the dialogs' lines.
// The plain dialog is 420 x 150 with its whisper box at (10, 80) to
// (22, 92); the item dialog is 260 x 200 with its box at (10, 154).

#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace cash_items_helpers {

const Rgba kInk = rgb(0x2A2A36);
constexpr int kIcon = 32;

TextStyle ink(float cell, Rgba colour = kInk) {
    TextStyle style;
    style.cell = cell;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(colour);
    return style;
}

// A light panel with a coloured grab strip of 24 pixels along the top.
Canvas dialog_panel(int width, int height, Rgba strip) {
    Canvas c(width, height);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    c.rounded_rect(0, 0, w, h, 7, solid(rgb(0xF1EADA)));
    c.rounded_rect(0, 0, w, 24, 7, solid(strip));
    c.rect(0, 16, w, 24, solid(strip));
    c.rounded_border(0, 0, w, h, 7, 2, solid(rgb(0x6B5A3E)));
    return c;
}

// An empty tick box and its label to the right of it, below the lines.
void whisper_box(Canvas& c, int left, int top) {
    const auto x = static_cast<float>(left);
    const auto y = static_cast<float>(top);
    c.rect(x, y, x + 12, y + 12, solid(rgb(0xFFFFFF)));
    c.rect(x, y, x + 12, y + 1, solid(kInk));
    c.rect(x, y + 11, x + 12, y + 12, solid(kInk));
    c.rect(x, y, x + 1, y + 12, solid(kInk));
    c.rect(x + 11, y, x + 12, y + 12, solid(kInk));
    BlockFont::draw(c, x + 16, y + 2, "WHISPER", ink(1.0f));
}

Canvas tick() {
    Canvas c(12, 12);
    draw_icon(c, ButtonIcon::CHECK, 1, 1, 10, rgb(0x1E8C3A));
    return c;
}

void add_dialog_buttons(DemoArchiveSet& set, const std::string& base, int ok_x, int cancel_x, int y) {
    add_button(set, "UI.nx", base + "BtOK", {52, 18, "OK", rgb(0x3F6FB5), 1.1f},
               {static_cast<float>(-ok_x), static_cast<float>(-y)});
    add_button(set, "UI.nx", base + "BtCancle", {52, 18, "CANCEL", rgb(0x8A5A3A), 1.1f},
               {static_cast<float>(-cancel_x), static_cast<float>(-y)});
}

void add_megaphone(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/Megaphone/";
    for (const bool super : {false, true}) {
        Canvas panel = dialog_panel(420, 150, super ? rgb(0xC8502E) : rgb(0x4D7FBF));
        // The dialog lays a white box on each line's bounds, 18 rows high
        // from y 32, 54 and 76 and from x 16 to 296; the caret stands a
        // pixel left of them and the descenders hang two rows below. White
        // ground under each box reaches two pixels left and two rows lower,
        // as far as a click on its corners (2 pixels in) still lands on the
        // line, with a row of the panel left between the lines.
        for (int line = 0; line < 3; ++line) {
            const auto top = static_cast<float>(32 + 22 * line);
            panel.rect(14, top, 296, top + 21, solid(rgb(0xFFFFFF)));
        }
        whisper_box(panel, 10, 80);
        set.image("UI.nx", base + (super ? "backgrnd_super" : "backgrnd"), panel, {0, 0});
    }
    set.image("UI.nx", base + "check", tick(), {-10, -80});
    add_dialog_buttons(set, base, 290, 352, 122);
}

void add_item_megaphone(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/ItemMegaphone/";
    Canvas panel = dialog_panel(260, 200, rgb(0x7A4FB0));
    // The dialog lays a white box on its line's bounds, (16, 60) to (244,
    // 78); this one lies under it and reaches two pixels further, so that
    // the caret (a pixel left of the text) and the descenders (a pixel
    // below the bounds) stay on white while a click on any corner of it
    // still lands on the line.
    panel.rect(14, 58, 247, 81, solid(rgb(0xFFFFFF)));
    BlockFont::draw(panel, 56, 100, "DROP AN ITEM", ink(1.0f));
    whisper_box(panel, 10, 154);
    set.image("UI.nx", base + "backgrnd", panel, {0, 0});
    set.image("UI.nx", base + "check", tick(), {-10, -154});
    add_dialog_buttons(set, base, 130, 192, 174);
}

Canvas ticket_icon() {
    Canvas c(kIcon, kIcon);
    c.rounded_rect(3, 8, 29, 24, 3, solid(rgb(0xE8C14A)));
    c.capsule({11, 12}, {11, 20}, 2, solid(rgb(0x7A3E9D)));
    c.capsule({17, 12}, {22, 20}, 2, solid(rgb(0x7A3E9D)));
    return c;
}

Canvas megaphone_icon(Rgba body) {
    Canvas c(kIcon, kIcon);
    c.polygon({{6, 13}, {24, 5}, {24, 27}, {6, 19}}, solid(body));
    c.rect(3, 12, 8, 20, solid(rgb(0x555555)));
    c.ring(26, 16, 3, 1.5f, solid(rgb(0xF0E0A0)));
    return c;
}

Canvas name_tag_icon() {
    Canvas c(kIcon, kIcon);
    c.rounded_rect(5, 9, 27, 23, 3, solid(rgb(0xF4F0E6)));
    c.rounded_border(5, 9, 27, 23, 3, 1.5f, solid(rgb(0x8A6232)));
    c.circle(9, 16, 1.8f, solid(rgb(0x8A6232)));
    c.capsule({13, 16}, {23, 16}, 1, solid(kInk));
    return c;
}

struct CashRecord {
    int32_t id;
    const char* name;
    const char* desc;
};

void add_cash_records(DemoArchiveSet& set) {
    const CashRecord records[] = {
        {5150001, "Appearance Ticket", "Choose a new hair style, hair colour, face and skin."},
        {5072000, "Super Megaphone", "Shouts a line to every channel of the world."},
        {5076000, "Item Megaphone", "Shouts a line to the world and shows an item with it."},
        {5170000, "Pet Name Tag", "Gives your pet a new name."},
    };
    const Canvas icons[] = {ticket_icon(), megaphone_icon(rgb(0xD8413A)), megaphone_icon(rgb(0x7A4FB0)),
                            name_tag_icon()};
    for (std::size_t i = 0; i < std::size(records); ++i) {
        const CashRecord& item = records[i];
        const std::string path =
            "Cash/0" + std::to_string(item.id / 10000) + ".img/0" + std::to_string(item.id) + "/info";
        set.node("Item.nx", path + "/cash") = 1;
        set.node("Item.nx", path + "/slotMax") = 1;
        const NxBitmapRef picture = set.picture("Item.nx", icons[i]);
        set.image("Item.nx", path + "/icon", picture, {0, kIcon});
        set.image("Item.nx", path + "/iconRaw", picture, {0, kIcon});
        set.node("String.nx", "Cash.img/" + std::to_string(item.id) + "/name") = item.name;
        set.node("String.nx", "Cash.img/" + std::to_string(item.id) + "/desc") = item.desc;
    }
}

}  // namespace cash_items_helpers
}  // namespace

void add_cash_items(DemoArchiveSet& set) {
    using namespace cash_items_helpers;
    add_cash_records(set);
    add_megaphone(set);
    add_item_megaphone(set);
}

}  // namespace pq::demo
