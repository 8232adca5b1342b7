// The corners of the game screen: each demo map's mini map (Map.nx
// Map/Map1/<id>.img/miniMap: a canvas drawn from the map's own footholds
// under a title strip, with its projection quillScaleX/Y, quillX/Y and clamp
// box quillBoxLT/RB), the mini map's dots (UI.nx
// UIWindow2.img/QuillMiniMap/dot: me, player, npc) and the clock's art
// (UIWindow.img/muruengRaid: the panel clock/0, the digits number/0 to 9 and
// the separator number/bar). The buff icon is the heavy strike's own.

#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/content/demo_map_ground.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace hud_maps_helpers {

// The maps span x -100..3100; the canvas shows them at 6 %, the ground
// (y 0) 66 px down, under the 24 px title strip that is also the grab strip.
constexpr int kCanvasWidth = 200;
constexpr int kCanvasHeight = 80;
constexpr int kStrip = 24;
constexpr double kScale = 0.06;
constexpr double kOffsetX = 10;
constexpr double kOffsetY = 66;

float to_canvas_x(int x) { return static_cast<float>(x * kScale + kOffsetX); }
float to_canvas_y(int y) { return static_cast<float>(y * kScale + kOffsetY); }

Canvas mini_map_canvas() {
    Canvas canvas(kCanvasWidth, kCanvasHeight, rgb(0x102848, 0.88f));
    canvas.rect(0, 0, kCanvasWidth, kStrip, solid(rgb(0x1E3A66, 0.95f)));
    canvas.rect(0, kStrip - 1, kCanvasWidth, kStrip, solid(rgb(0x6F8DB8)));
    canvas.rounded_border(0, 0, kCanvasWidth, kCanvasHeight, 3, 1, solid(rgb(0x6F8DB8)));
    // The sky fades toward the ground.
    canvas.rect(2, kStrip, kCanvasWidth - 2, static_cast<float>(kOffsetY),
                vertical(kStrip, rgb(0x183660, 0.9f), static_cast<float>(kOffsetY), rgb(0x24507A, 0.9f)));
    for (const DemoGroundLine& line : demo_map_ground()) {
        const bool wall = line.x1 == line.x2;
        canvas.capsule({to_canvas_x(line.x1), to_canvas_y(line.y1)}, {to_canvas_x(line.x2), to_canvas_y(line.y2)},
                       wall ? 0.8f : 1.2f, solid(wall ? rgb(0x8C96A4) : rgb(0xA8D27A)));
    }
    return canvas;
}

Canvas dot(Rgba colour) {
    Canvas canvas(7, 7);
    canvas.circle(3.5f, 3.5f, 3.4f, solid(rgb(0x0A0A0A)));
    canvas.circle(3.5f, 3.5f, 2.5f, solid(colour));
    return canvas;
}

// The clock: a dark panel whose middle sits on the clock's x, digits and the
// separator with their origin at their own middle, 7 px into the panel.
constexpr int kPanelWidth = 140;
constexpr int kPanelHeight = 40;
constexpr int kDigitWidth = 18;
constexpr int kDigitHeight = 26;
constexpr int kBarWidth = 8;
constexpr int kDigitTop = 7;

void add_clock(DemoArchiveSet& set) {
    const std::string base = "UIWindow.img/muruengRaid/";
    Canvas panel(kPanelWidth, kPanelHeight, rgb(0x142850, 0.85f));
    panel.rounded_border(0, 0, kPanelWidth, kPanelHeight, 6, 1.5f, solid(rgb(0xE0B040)));
    set.image("UI.nx", base + "clock/0", panel, {kPanelWidth / 2, 0});

    TextStyle style;
    style.cell = 3;
    style.paint = solid(rgb(0xFFD34A));
    style.outline = 1;
    style.outline_colour = rgb(0x3A2200);
    for (int digit = 0; digit <= 9; ++digit) {
        Canvas glyph(kDigitWidth, kDigitHeight);
        const std::string text = std::to_string(digit);
        const float width = BlockFont::measure(text, style);
        BlockFont::draw(glyph, (kDigitWidth - width) / 2, 2, text, style);
        set.image("UI.nx", base + "number/" + text, glyph, {kDigitWidth / 2, -kDigitTop});
    }
    Canvas bar(kBarWidth, kDigitHeight);
    bar.circle(4, 8, 2.2f, solid(rgb(0xFFD34A)));
    bar.circle(4, 18, 2.2f, solid(rgb(0xFFD34A)));
    set.image("UI.nx", base + "number/bar", bar, {kBarWidth / 2, -kDigitTop});
}

}  // namespace hud_maps_helpers
}  // namespace

void add_hud_maps(DemoArchiveSet& set) {
    using namespace hud_maps_helpers;
    const Canvas canvas = mini_map_canvas();
    for (const int map : {100000000, 100000001}) {
        const std::string mini = "Map/Map1/" + std::to_string(map) + ".img/miniMap/";
        set.image("Map.nx", mini + "canvas", canvas, {0, 0});
        set.node("Map.nx", mini + "quillScaleX") = kScale;
        set.node("Map.nx", mini + "quillScaleY") = kScale;
        set.node("Map.nx", mini + "quillX") = kOffsetX;
        set.node("Map.nx", mini + "quillY") = kOffsetY;
        set.node("Map.nx", mini + "quillBoxLT") = NxVector{4, kStrip + 4};
        set.node("Map.nx", mini + "quillBoxRB") = NxVector{kCanvasWidth - 4, kCanvasHeight - 4};
    }

    const std::string dots = "UIWindow2.img/QuillMiniMap/dot/";
    set.image("UI.nx", dots + "me", dot(rgb(0xFFE14A)), {3, 6});
    set.image("UI.nx", dots + "player", dot(rgb(0x5AD0FF)), {3, 6});
    set.image("UI.nx", dots + "npc", dot(rgb(0xFF9A3C)), {3, 6});

    add_clock(set);
}

}  // namespace pq::demo
