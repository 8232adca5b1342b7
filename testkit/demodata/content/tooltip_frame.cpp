// The tooltip frame (UI.nx UIToolTip.img/Item/Frame2): nine pieces of a
// rounded dark box, cut from one drawn box so that they join without seams,
// and the "cover" sheen drawn over its top-left corner. The box is drawn
// around its content area: the corners and edges lie outside it, so their
// origins point back into it.

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

void add_tooltip_frame(DemoArchiveSet& set) {
    constexpr int border = 6;  // width of the corner and edge pieces
    constexpr int tile = 8;    // width of "n" and "s", height of "w" and "e"
    constexpr int size = border * 2 + tile;
    Canvas box(size, size);
    box.rounded_rect(0, 0, size, size, 5, solid(rgb(0xA9BCE0, 0.95f)));
    box.rounded_rect(1, 1, size - 1, size - 1, 4, solid(rgb(0x18223A, 0.92f)));

    struct Piece {
        const char* name;
        int x;
        int y;
        int width;
        int height;
        Vec2 origin;
    };
    const float b = border;
    const Piece pieces[] = {
        {"nw", 0, 0, border, border, {b, b}},
        {"n", border, 0, tile, border, {0, b}},
        {"ne", border + tile, 0, border, border, {0, b}},
        {"w", 0, border, border, tile, {b, 0}},
        {"c", border, border, tile, tile, {0, 0}},
        {"e", border + tile, border, border, tile, {0, 0}},
        {"sw", 0, border + tile, border, border, {b, 0}},
        {"s", border, border + tile, tile, border, {0, 0}},
        {"se", border + tile, border + tile, border, border, {0, 0}},
    };
    const std::string base = "UIToolTip.img/Item/Frame2/";
    for (const Piece& p : pieces) {
        set.image("UI.nx", base + p.name, box.crop(p.x, p.y, p.width, p.height), p.origin);
    }

    // The cover: a faint light from the top-left corner.
    Canvas cover(120, 36);
    cover.fill([](float x, float y) {
        float t = x / 120.0f + y / 36.0f;
        return Rgba{0.75f, 0.85f, 1.0f, 0.16f * std::max(0.0f, 1 - t)};
    });
    set.image("UI.nx", base + "cover", cover, {0, 0});
}

}  // namespace pq::demo
