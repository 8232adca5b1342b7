// The character information window (UI.nx UIWindow2.img/UserInfo/character):
// a 530 x 250 panel with the labels of its five rows, a light stage where
// the character stands, the boxes of the eleven equipment slots and the
// party, report and sighting buttons. The client writes the name, the rows
// and the equipment names over it. Its bot page takes the item window's
// production panels and tabs (inventory_windows.cpp).

#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

void add_char_info_window(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/UserInfo/character/";
    constexpr int kWidth = 530;
    constexpr int kHeight = 250;

    Canvas panel = parchment_panel(kWidth, kHeight, 0, rgb(0x8A6232));
    TextStyle title;
    title.cell = 1.4f;
    title.paint = solid(rgb(0x4A2E14));
    BlockFont::draw(panel, 12, 6, "CHARACTER", title);
    panel.rect(6, 22, kWidth - 6, 24, solid(rgb(0xC9A66B)));

    // Where the look stands (its feet at (105, 108)).
    panel.rounded_rect(60, 30, 150, 112, 6, solid(rgb(0xFBF3DF)));

    TextStyle label;
    label.cell = 1;
    label.paint = solid(rgb(0x6B4A2A));
    const char* rows[] = {"NAME", "NO.", "WEAPON", "VALUE", "VALUE"};
    for (int row = 0; row < 5; ++row)
        BlockFont::draw(panel, 14, 126 + 18 * row, rows[row], label);

    // The equipment boxes: 148 x 32 from (218, 28), two columns 156 apart,
    // lines 36 apart; the icon sits at the box's left, the name right of it.
    for (int slot = 0; slot < 11; ++slot) {
        const int x = 218 + 156 * (slot / 6);
        const int y = 28 + 36 * (slot % 6);
        panel.rounded_rect(x, y, x + 148, y + 32, 4, solid(rgb(0xE9D8B0)));
        panel.rounded_rect(x + 3, y + 2, x + 35, y + 30, 3, solid(rgb(0xD8C293)));
    }
    set.image("UI.nx", base + "backgrnd", panel, {0, 0});

    add_button(set, "UI.nx", base + "BtParty", {60, 20, "PARTY", rgb(0x3F6FB5), 1}, {0, 0});
    add_button(set, "UI.nx", base + "BtReport", {60, 20, "REPORT", rgb(0xB5473F), 1}, {0, 0});
    add_button(set, "UI.nx", base + "BtSpotted", {70, 20, "SPOTTED", rgb(0x4C8C3A), 1}, {0, 0});
}

}  // namespace pq::demo
