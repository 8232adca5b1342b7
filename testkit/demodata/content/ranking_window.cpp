// The ranking window (UI.nx UIWindow2.img/Ranking/backgrnd, 303 x 340) and
// the separator line under its rows (UIWindow2.img/MemoInGame/Get/line),
// which the window stretches to 255 pixels.

#include <cmath>
#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

void add_ranking_window(DemoArchiveSet& set) {
    constexpr int kWidth = 303;
    Canvas panel = parchment_panel(kWidth, 340, 0, rgb(0x8A6232));
    panel.rect(6, 25, kWidth - 6, 27, solid(rgb(0xC9A66B)));
    TextStyle title;
    title.cell = 1.6f;
    title.paint = solid(rgb(0x4A2E14));
    const char* text = "RANKING";
    BlockFont::draw(panel, std::round((kWidth - BlockFont::measure(text, title)) / 2), 8, text, title);
    set.image("UI.nx", "UIWindow2.img/Ranking/backgrnd", panel, {0, 0});

    Canvas line(16, 1, rgb(0xC9A66B));
    set.image("UI.nx", "UIWindow2.img/MemoInGame/Get/line", line, {0, 0});
}

}  // namespace pq::demo
