// The on-screen keyboard of the second password (UI.nx
// Login.img/Common/SoftKey), 150 x 274. Every piece is placed from the
// window's top-left corner: the title band (backgrnd2) over the panel
// (backgrnd), the masked field's frame at (16, 44) (backgrnd3), the three tabs
// (digits, small and capital letters) at (12 + 40 n, 70), the keys in three
// columns at (8 + 44 column, 95 + 37 row), the delete key in the free place
// beside "0", cancel at (8, 245) and OK at (75, 245). The window draws the
// delete key at (-3, 8); its origin brings it into the grid.

#include <cmath>
#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace soft_keyboard_helpers {

constexpr const char* kSoftKey = "Login.img/Common/SoftKey/";
constexpr int kWidth = 150;
constexpr int kHeight = 274;
constexpr int kKeyWidth = 40;
constexpr int kKeyHeight = 33;

const char* const kLetterGroups[10] = {"abc", "def", "ghi", "jkl", "mno", "pqr", "stu", "vwx", "yz", ""};
const char* const kDigits[10] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};

void add_panels(DemoArchiveSet& set) {
    Canvas panel(kWidth, kHeight);
    panel.rounded_rect(0, 0, kWidth, kHeight, 12, solid(rgb(0x3A2412)));
    panel.rounded_rect(2, 2, kWidth - 2, kHeight - 2, 10, vertical(2, rgb(0xF4E6C2), kHeight - 2, rgb(0xDCC692)));
    panel.rect(6, 90, kWidth - 6, 91, solid(rgb(0x8A6A3A, 0.5f)));
    set.image("UI.nx", std::string(kSoftKey) + "backgrnd", panel, {0, 0});

    Canvas title(kWidth, 40);
    title.rounded_rect(2, 2, kWidth - 2, 38, 10, vertical(2, rgb(0x4F74A8), 38, rgb(0x35527C)));
    TextStyle style;
    style.cell = 2;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(rgb(0xFFFFFF));
    style.shadow = {0, 1};
    style.shadow_colour = {0, 0, 0, 0.5f};
    const char* text = "PIC";
    BlockFont::draw(title, std::round((kWidth - BlockFont::measure(text, style)) / 2), 13, text, style);
    set.image("UI.nx", std::string(kSoftKey) + "backgrnd2", title, {0, 0});

    Canvas field(kWidth, kHeight);
    field.rounded_rect(14, 42, 135, 66, 4, solid(rgb(0x2A1A0C)));
    field.rounded_rect(15, 43, 134, 65, 3, solid(rgb(0xFFFFFF)));
    set.image("UI.nx", std::string(kSoftKey) + "backgrnd3", field, {0, 0});
}

void add_tabs(DemoArchiveSet& set) {
    const char* labels[3] = {"123", "abc", "ABC"};
    for (int n = 0; n < 3; ++n) {
        for (int selected = 0; selected <= 1; ++selected) {
            Canvas c(39, 17);
            c.rounded_rect(0, 0, 39, 17, 4, solid(selected == 1 ? rgb(0xD98A1C) : rgb(0x8A7A5A)));
            TextStyle style;
            style.cell = n == 1 ? 1.1f : 1.4f;
            style.round = true;
            style.pen = 0.55f;
            style.paint = solid(rgb(0xFFFFFF));
            const float w = BlockFont::measure(labels[n], style);
            BlockFont::draw(c, std::round((39 - w) / 2), std::round((17 - BlockFont::line_height(style)) / 2),
                            labels[n], style);
            set.image("UI.nx", std::string(kSoftKey) + "Tab/" + (selected == 1 ? "selected/" : "normal/") +
                                   std::to_string(n),
                      c, {-(12.0f + 40.0f * static_cast<float>(n)), -70});
        }
    }
}

void add_keys(DemoArchiveSet& set) {
    const Rgba key = rgb(0x4F6A8F);
    for (int k = 0; k < 10; ++k) {
        add_button(set, "UI.nx", std::string(kSoftKey) + "BtNum/" + kDigits[k],
                   {kKeyWidth, kKeyHeight, kDigits[k], key, 2.2f});
        // Small letters in a small hand: the block letters have one case.
        add_button(set, "UI.nx", std::string(kSoftKey) + "BtLowCase/" + std::to_string(k),
                   {kKeyWidth, kKeyHeight, kLetterGroups[k], rgb(0x3F8A86), 1.2f});
        add_button(set, "UI.nx", std::string(kSoftKey) + "BtHighCase/" + std::to_string(k),
                   {kKeyWidth, kKeyHeight, kLetterGroups[k], rgb(0x2F5F8A), 1.7f});
    }
    add_button(set, "UI.nx", std::string(kSoftKey) + "BtDel", {kKeyWidth, kKeyHeight, "DEL", rgb(0xB0443A), 1.5f},
               {-99, -198});
    add_button(set, "UI.nx", std::string(kSoftKey) + "BtCancel", {64, 22, "CANCEL", rgb(0xB0443A), 1.4f});
    add_button(set, "UI.nx", std::string(kSoftKey) + "BtOK", {64, 22, "OK", rgb(0x4E8F2F), 1.6f});
}

}  // namespace soft_keyboard_helpers
}  // namespace

void add_soft_keyboard(DemoArchiveSet& set) {
    using namespace soft_keyboard_helpers;
    add_panels(set);
    add_tabs(set);
    add_keys(set);
}

}  // namespace pq::demo
