// The statistics window (UI.nx UIWindow4.img/Stat): the 212 x 318 main panel
// with the labels of its rows, the detail panel to its right, the detail
// open, close and back buttons and the small "+" button of the custom-class
// page. The window's texts are drawn by the client beside these labels, on
// the same line.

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
namespace stats_window_helpers {

const Rgba kStatsBorder = rgb(0x8A6232);

TextStyle stats_label_style() {
    TextStyle style;
    style.cell = 1;
    style.paint = solid(rgb(0x6B4A2A));
    return style;
}

// The window writes a row's value in 11 px text placed at the row's y, whose
// capitals fill the pixel rows y + 9 to y + 16; the labels' 7 px capitals
// end on the same row. The detail panel is drawn one pixel higher than the
// main one, so the shift is 10 on the main panel and 11 on the detail panel.
void draw_stats_labels(Canvas& canvas, float shift, std::initializer_list<std::pair<const char*, float>> labels) {
    for (const auto& [text, y] : labels)
        BlockFont::draw(canvas, 12, y + shift, text, stats_label_style());
}

}  // namespace stats_window_helpers
}  // namespace

void add_stats_window(DemoArchiveSet& set) {
    using namespace stats_window_helpers;
    const std::string base = "UIWindow4.img/Stat/";

    Canvas main = parchment_panel(212, 318, 0, kStatsBorder);
    draw_stats_labels(main, 10, {{"NAME", 26}, {"JOB", 44}, {"DAMAGE", 63}, {"HP", 81}, {"MP", 99}});
    set.image("UI.nx", base + "main/backgrnd", main, {0, 0});
    TextStyle title;
    title.cell = 1.4f;
    title.paint = solid(rgb(0x4A2E14));
    Canvas header(212, 20);
    BlockFont::draw(header, 12, 5, "CHARACTER", title);
    set.image("UI.nx", base + "main/backgrnd2", header, {0, 0});
    set.image("UI.nx", base + "main/backgrnd3", Canvas(1, 1), {0, 0});

    Canvas detail = parchment_panel(211, 318, 0, kStatsBorder);
    draw_stats_labels(detail, 11,
                      {{"DAMAGE", 34}, {"CRIT", 52}, {"RATES", 70}, {"BONUS", 88}, {"EXTRA", 106}, {"W DEF", 124},
                       {"M DEF", 142}, {"ACC", 160}, {"ACC 2", 178}, {"AVOID", 196}, {"AVD 2", 214}});
    set.image("UI.nx", base + "detail/backgrnd", detail, {0, 0});
    for (const char* name : {"backgrnd2", "backgrnd3", "backgrnd4"})
        set.image("UI.nx", base + "detail/" + name, Canvas(1, 1), {0, 0});

    // The buttons place themselves through their origins.
    add_button(set, "UI.nx", base + "main/BtDetailOpen", {56, 16, "DETAIL", rgb(0x3F6FB5), 1}, {-146, -292});
    add_button(set, "UI.nx", base + "main/BtDetailClose", {56, 16, "CLOSE", rgb(0x3F6FB5), 1}, {-146, -292});
    add_button(set, "UI.nx", base + "main/BtStatUp", {12, 12, "+", rgb(0x4C8C3A), 1}, {0, 0});
    add_button(set, "UI.nx", base + "detail/BtHpUp", {16, 16, "<", rgb(0x3F6FB5), 1}, {-188, -6});
}

}  // namespace pq::demo
