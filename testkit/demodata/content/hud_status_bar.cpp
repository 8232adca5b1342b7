// The status bar along the bottom of the game screen (UI.nx
// StatusBar2.img/mainBar), the energy bar above it (UIWindow.img/EnergyBar)
// and the toast card (UIWindow.img/FadeYesNo: background, icon and the OK
// and Cancel buttons). The bar's pictures are placed from its anchor, the
// bottom edge 512 pixels from the left: the body 36 pixels high, the level
// panel from x -490 to -276 and 36 pixels up to 2 above the edge, the HP
// gauge at (-261, -31), the MP gauge at (-90, -31), both 137 long, the EXP
// gauge at (-261, -15), 308 long, the numbers ending at x -124 and +47.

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
namespace hud_status_bar_helpers {

const Rgba kBarBody = rgb(0x1F2535);
const Rgba kBarEdge = rgb(0xC8B48C);
const Rgba kTrough = rgb(0x0E121C);
const Rgba kDigit = rgb(0xF6F0DC);
// The height of the bar's body above the bottom edge.
constexpr int kBodyHeight = 36;

TextStyle bar_text(float cell, Rgba colour) {
    TextStyle style;
    style.cell = cell;
    style.paint = solid(colour);
    return style;
}

// One glyph of the gauge numbers or of the level: block digits, with the
// brackets and the percent sign drawn by hand (the block font has none).
Canvas number_glyph(char c, int height, Rgba colour) {
    const float cell = static_cast<float>(height) / 7.0f;
    if (c == '[' || c == ']') {
        Canvas glyph(3, height);
        glyph.rect(c == '[' ? 0 : 2, 0, c == '[' ? 1 : 3, static_cast<float>(height), solid(colour));
        glyph.rect(0, 0, 3, 1, solid(colour));
        glyph.rect(0, static_cast<float>(height - 1), 3, static_cast<float>(height), solid(colour));
        return glyph;
    }
    if (c == '%') {
        const int width = height;
        Canvas glyph(width, height);
        glyph.circle(1.5f, 1.5f, 1.5f, solid(colour));
        glyph.circle(static_cast<float>(width) - 1.5f, static_cast<float>(height) - 1.5f, 1.5f, solid(colour));
        glyph.capsule({static_cast<float>(width) - 1, 0.5f}, {1, static_cast<float>(height) - 0.5f}, 0.6f, solid(colour));
        return glyph;
    }
    const std::string text(1, c);
    const TextStyle style = bar_text(cell, colour);
    Canvas glyph(static_cast<int>(BlockFont::measure(text, style)) + 1, height);
    BlockFont::draw(glyph, 0, 0, text, style);
    return glyph;
}

// The glyphs under a node, named by their character ("\" for the slash).
void add_glyphs(DemoArchiveSet& set, const std::string& base, const std::string& characters, int height, Rgba colour) {
    for (const char c : characters) {
        const std::string name = c == '/' ? std::string("\\") : std::string(1, c);
        set.image("UI.nx", base + name, number_glyph(c, height, colour), {0, 0});
    }
}

// A gauge is drawn from three images: a 2-pixel rounded start, a 1-pixel fill column
// (stretched by the client) and a 2-pixel end.
void add_gauge(DemoArchiveSet& set, const std::string& base, int height, Rgba light, Rgba dark) {
    const Paint shade = vertical(0, light, static_cast<float>(height), dark);
    Canvas start(2, height);
    start.rounded_rect(0, 0, 4, static_cast<float>(height), 1, shade);
    Canvas fill(1, height);
    fill.rect(0, 0, 1, static_cast<float>(height), shade);
    Canvas end(2, height);
    end.rounded_rect(-2, 0, 2, static_cast<float>(height), 1, shade);
    set.image("UI.nx", base + "0", start, {0, 0});
    set.image("UI.nx", base + "1", fill, {0, 0});
    set.image("UI.nx", base + "2", end, {0, 0});
}

// The trough behind the three gauges, in the given colour.
Canvas gauge_panel(Rgba body, Rgba edge) {
    Canvas c(324, 32);
    c.rounded_rect(0, 0, 324, 32, 5, solid(body));
    c.rounded_border(0, 0, 324, 32, 5, 1, solid(edge));
    c.rect(6, 4, 143, 14, solid(kTrough));
    c.rect(177, 4, 314, 14, solid(kTrough));
    c.rect(6, 20, 314, 28, solid(kTrough));
    return c;
}

// The panel origin: the trough's top-left corner at (-267, -35) from the anchor.
constexpr Vec2 kPanelOrigin = {267, 35};

void add_main_bar(DemoArchiveSet& set) {
    const std::string base = "StatusBar2.img/mainBar/";

    // The bar's body takes the bottom 36 pixels, under the chat bar's input
    // row (39 to 59 above the bottom edge, its text's descenders to 38),
    // which the chat bar draws inside the bar's 84-pixel strip and the bar
    // paints over: nothing of the bar may reach into that row at the chat's
    // side of the screen.
    Canvas background(64, kBodyHeight);
    background.rect(0, 0, 64, kBodyHeight, vertical(0, rgb(0x2A3348, 0.45f), kBodyHeight, rgb(0x161B28, 0.95f)));
    background.rect(0, 0, 64, 1, solid(kBarEdge));
    set.image("UI.nx", base + "backgrnd", background, {512, kBodyHeight});

    set.image("UI.nx", base + "gaugeBackgrd", gauge_panel(kBarBody, rgb(0x5A6478)), kPanelOrigin);
    Canvas cover(324, 32);
    cover.rounded_border(0, 0, 324, 32, 5, 2, solid(kBarEdge));
    BlockFont::draw(cover, 146, 5, "HP", bar_text(1, rgb(0xFF8070)));
    BlockFont::draw(cover, 159, 5, "MP", bar_text(1, rgb(0x80B0FF)));
    set.image("UI.nx", base + "gaugeCover", cover, kPanelOrigin);

    Canvas level_panel(214, 34);
    level_panel.rounded_rect(0, 0, 214, 34, 6, solid(kBarBody));
    level_panel.rounded_border(0, 0, 214, 34, 6, 2, solid(kBarEdge));
    set.image("UI.nx", base + "lvBacktrnd", level_panel, {490, kBodyHeight});
    Canvas level_cover(24, 10);
    BlockFont::draw(level_cover, 2, 1, "LV", bar_text(1.2f, rgb(0xFFD060)));
    set.image("UI.nx", base + "lvCover", level_cover, {484, 34});

    // Job ranges tint the trough: each its own colour.
    set.image("UI.nx", base + "gaugeBackgrdAB", gauge_panel(rgb(0x4A2A48), rgb(0xD070C0)), kPanelOrigin);
    set.image("UI.nx", base + "gaugeBackgrdDemon", gauge_panel(rgb(0x3C1418), rgb(0xE04040)), kPanelOrigin);
    set.image("UI.nx", base + "gaugeBackgrdKanna", gauge_panel(rgb(0x14323A), rgb(0x40C8C0)), kPanelOrigin);
    set.image("UI.nx", base + "gaugeBackgrdZero", gauge_panel(rgb(0x30301A), rgb(0xE0D060)), kPanelOrigin);
    Canvas ab_cover(324, 32);
    ab_cover.rounded_border(0, 0, 324, 32, 5, 2, solid(rgb(0xF0A0E0)));
    set.image("UI.nx", base + "gaugeCoverAB", ab_cover, kPanelOrigin);

    add_gauge(set, base + "gauge/hp/", 10, rgb(0xFF7A6A), rgb(0xB01E1E));
    add_gauge(set, base + "gauge/mp/", 10, rgb(0x7AB0FF), rgb(0x1E48B0));
    add_gauge(set, base + "gauge/exp/", 8, rgb(0xF8E070), rgb(0xB89018));
    add_glyphs(set, base + "gauge/number/", "0123456789[]/%.", 7, kDigit);
    add_glyphs(set, base + "lvNumber/", "0123456789", 14, rgb(0xFFD060));

    // The low-HP and low-MP flashes: three frames of a pulsing wash over the
    // gauge, 100 ms each.
    const float pulse[] = {0.75f, 0.35f, 0.05f};
    for (int frame = 0; frame < 3; ++frame) {
        Canvas hp(137, 10);
        hp.rounded_rect(0, 0, 137, 10, 2, solid(rgb(0xFF2020, pulse[frame])));
        set.frame("UI.nx", base + "aniHPGauge", frame, hp, {0, 0}, 100);
        Canvas mp(137, 10);
        mp.rounded_rect(0, 0, 137, 10, 2, solid(rgb(0x40A0FF, pulse[frame])));
        set.frame("UI.nx", base + "aniMPGauge", frame, mp, {0, 0}, 100);
    }

    // Unspent skill points: a star blinking at the level panel's right end.
    for (int frame = 0; frame < 2; ++frame) {
        Canvas star(14, 14);
        star.circle(7, 7, frame == 0 ? 6.0f : 4.5f, solid(rgb(0xFFE060)));
        BlockFont::draw(star, 6, 4, "!", bar_text(0.85f, rgb(0x603000)));
        set.frame("UI.nx", base + "SpNotify", frame, star, {300, 35}, 400);
    }

    // The notification mark: a red dot on the notification button's top-left
    // corner (280 right of and 36 above the bar's place), where the auto-play
    // bar of a narrow screen does not cover it.
    Canvas notice(14, 14);
    notice.circle(7, 7, 6.5f, solid(rgb(0xE03A2A)));
    BlockFont::draw(notice, 6, 4, "!", bar_text(0.85f, rgb(0xFFFFFF)));
    set.image("UI.nx", base + "notice", notice, {-268, 50});
}

void add_energy_bar(DemoArchiveSet& set) {
    const std::string base = "UIWindow.img/EnergyBar/";
    Canvas track(1, 10);
    track.rect(0, 0, 1, 10, solid(kTrough));
    track.rect(0, 0, 1, 1, solid(kBarEdge));
    track.rect(0, 9, 1, 10, solid(kBarEdge));
    set.image("UI.nx", base + "c", track, {0, 0});
    Canvas cap(4, 10);
    cap.rounded_rect(0, 0, 4, 10, 2, solid(kBarEdge));
    set.image("UI.nx", base + "e", cap, {0, 0});
    Canvas fill(1, 6);
    fill.rect(0, 0, 1, 6, vertical(0, rgb(0xA0F0FF), 6, rgb(0x2090D0)));
    set.image("UI.nx", base + "Gage/1/0", fill, {0, 0});
    for (int frame = 0; frame < 3; ++frame) {
        Canvas glow(40, 16);
        glow.rounded_rect(0, 0, 40, 16, 8, solid(rgb(0xC0F8FF, 0.25f + 0.2f * static_cast<float>(frame))));
        set.frame("UI.nx", base + "effect", frame, glow, {20, 3}, 120);
    }
}

void add_toast_card(DemoArchiveSet& set) {
    const std::string base = "UIWindow.img/FadeYesNo/";
    Canvas card(218, 66);
    card.rounded_rect(0, 0, 218, 66, 7, solid(rgb(0x262D40, 0.92f)));
    card.rounded_border(0, 0, 218, 66, 7, 2, solid(kBarEdge));
    set.image("UI.nx", base + "backgrnd", card, {0, 0});
    Canvas icon(24, 24);
    icon.rounded_rect(0, 4, 24, 20, 2, solid(rgb(0xF4E7C8)));
    icon.polygon({{0, 4}, {12, 13}, {24, 4}}, solid(rgb(0xC8B48C)));
    set.image("UI.nx", base + "icon0", icon, {0, 0});
    add_button(set, "UI.nx", base + "BtOK", {12, 12, "", rgb(0x3F9F5F), 1.0f, ButtonIcon::CHECK});
    add_button(set, "UI.nx", base + "BtCancel", {12, 12, "", rgb(0xB5473F), 1.0f, ButtonIcon::CROSS});
}

}  // namespace hud_status_bar_helpers
}  // namespace

void add_hud_status_bar(DemoArchiveSet& set) {
    using namespace hud_status_bar_helpers;
    add_main_bar(set);
    add_energy_bar(set);
    add_toast_card(set);
}

}  // namespace pq::demo
