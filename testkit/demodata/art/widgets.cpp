/*
 * Draws interface art onto float canvases and stores button states in an archive set. A ButtonLook
 * holds what stays the same across a button, a StateLook what differs per state; draw_state sends
 * the pair to the filled or the link painter. Both painters share draw_label, whose returned x
 * tells the link painter where its underline ends. Shapes are blended in call order, so each
 * painter works from the back layer to the front.
 */
#include "demodata/art/widgets.h"

#include <algorithm>
#include <cmath>

#include "demodata/art/noise.h"

namespace pq::demo {

namespace {

const Rgba kGlow = rgb(0xFFE08A);

// draw_button fills this by position, so the field order matters: swapping pressed and disabled
// would compile and exchange the two looks.
struct StateLook {
    float light = 1;     // brightness of the body
    bool pressed = false;
    bool disabled = false;
    float glow = 0;      // opacity of the light rim
};

float icon_size(const ButtonLook& look) {
    return look.icon == ButtonIcon::NONE ? 0.0f : std::round(look.text_cell * 7);
}

// Draws the icon and label; returns the x just past the label.
float draw_label(Canvas& c, const ButtonLook& look, const StateLook& state, Rgba text) {
    TextStyle style;
    style.cell = look.text_cell;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(text);
    if (!state.disabled) {
        style.shadow = {0, 1};
        style.shadow_colour = {0, 0, 0, look.link ? 0.6f : 0.45f};
    }
    float icon = icon_size(look);
    // At the default cell of 1.6 the icon is round(11.2) = 11 pixels and the gap 4.8. An icon
    // without a label gets no gap, which would otherwise push it off centre.
    float gap = icon > 0 && !look.label.empty() ? look.text_cell * 3 : 0;
    float text_width = BlockFont::measure(look.label, style);
    float total = icon + gap + text_width;
    // Links sit at the left of their area, filled buttons centre their label.
    float x = look.link ? 2.0f : std::round((static_cast<float>(look.width) - total) / 2);
    float y = std::round((static_cast<float>(look.height) - BlockFont::line_height(style)) / 2);
    if (state.pressed) {
        y += 1;
    }
    if (icon > 0) {
        draw_icon(c, look.icon, x, y, icon, text);
    }
    BlockFont::draw(c, x + icon + gap, y, look.label, style);
    return x + total;
}

Canvas draw_filled(const ButtonLook& look, const StateLook& state) {
    float w = static_cast<float>(look.width);
    float h = static_cast<float>(look.height);
    Canvas c(look.width, look.height);
    // Keeps the corners within half the height: h = 20 gives min(9, 7) = 7, h = 14 gives 6. The
    // inner shapes subtract their inset from r to stay parallel to the outline.
    float r = std::min(h / 2 - 1, 7.0f);
    Rgba base = state.disabled ? greyed(scaled(look.base, 0.9f), 0.85f) : look.base;
    // Normally the gradient runs from light at the top to dark at the bottom; pressed reverses it
    // (0.72 above 0.98), so the body looks sunk. The light factor has no effect while pressed.
    Rgba top = state.pressed ? scaled(base, 0.72f) : scaled(base, 1.22f * state.light);
    Rgba bottom = state.pressed ? scaled(base, 0.98f) : scaled(base, 0.78f * state.light);
    // The dark shape goes down first and the body covers all but its outer pixel, which remains as
    // the outline.
    c.rounded_rect(0.5f, 0.5f, w - 0.5f, h - 0.5f, r, solid(scaled(base, 0.42f)));
    c.rounded_rect(1.5f, 1.5f, w - 1.5f, h - 1.5f, r - 1, vertical(1.5f, top, h - 1.5f, bottom));
    if (!state.pressed && !state.disabled) {
        c.rounded_rect(2.5f, 2.0f, w - 2.5f, h * 0.52f, std::max(1.0f, r - 2),
                       vertical(2.0f, {1, 1, 1, 0.38f}, h * 0.52f, {1, 1, 1, 0.06f}));
    }
    if (state.pressed) {
        c.rounded_border(1.5f, 1.5f, w - 1.5f, h - 1.5f, r - 1, 1.5f, solid({0, 0, 0, 0.25f}));
    }
    if (state.glow > 0) {
        c.rounded_border(0.5f, 0.5f, w - 0.5f, h - 0.5f, r, 1.6f, solid(with_alpha(kGlow, state.glow)));
    }
    Rgba text = state.disabled ? rgb(0xC8C8C8) : look.text;
    draw_label(c, look, state, text);
    return c;
}

Canvas draw_link(const ButtonLook& look, const StateLook& state) {
    Canvas c(look.width, look.height);
    Rgba text = look.text;
    // The first match wins: disabled overrides the glow, and the glow overrides pressed. Links
    // ignore the light factor and the base colour.
    if (state.disabled) {
        text = greyed(scaled(text, 0.7f), 0.9f);
    } else if (state.glow > 0) {
        text = mix(text, kGlow, state.glow);
    } else if (state.pressed) {
        text = scaled(text, 0.8f);
    }
    float end = draw_label(c, look, state, text);
    if (state.glow > 0.5f || state.pressed) {
        // Underline under the label while it is lit.
        float h = static_cast<float>(look.height);
        c.rect(2, h - 2, end, h - 1, solid(with_alpha(text, 0.8f)));
    }
    return c;
}

Canvas draw_state(const ButtonLook& look, const StateLook& state) {
    return look.link ? draw_link(look, state) : draw_filled(look, state);
}

}  // namespace

ButtonArt draw_button(const ButtonLook& look) {
    ButtonArt art;
    art.normal = draw_state(look, {});
    // Light rises by 0.06 and glow by 0.35 per frame. A link's underline needs a glow above 0.5,
    // so it is missing in the first frame (0.35) and appears in the second (0.70).
    for (int i = 1; i <= 3; ++i) {
        art.mouse_over.push_back(draw_state(look, {1.0f + 0.06f * static_cast<float>(i), false, false,
                                                   0.35f * static_cast<float>(i)}));
    }
    art.pressed = draw_state(look, {1, true, false, 0});
    art.disabled = draw_state(look, {1, false, true, 0});
    return art;
}

void add_button(DemoArchiveSet& set, std::string_view file, std::string_view path, const ButtonLook& look,
                Vec2 origin) {
    ButtonArt art = draw_button(look);
    // A string copy, since a string_view cannot be joined to a literal with +.
    std::string base(path);
    set.frame(file, base + "/normal", 0, art.normal, origin, 0);
    for (size_t i = 0; i < art.mouse_over.size(); ++i) {
        set.frame(file, base + "/mouseOver", static_cast<int>(i), art.mouse_over[i], origin, 50);
    }
    set.frame(file, base + "/pressed", 0, art.pressed, origin, 0);
    set.frame(file, base + "/disabled", 0, art.disabled, origin, 0);
}

void draw_icon(Canvas& canvas, ButtonIcon icon, float x, float y, float size, Rgba colour) {
    float pen = std::max(1.0f, size * 0.13f);
    auto at = [&](float u, float v) { return Vec2{x + u * size, y + v * size}; };
    switch (icon) {
        // Both strokes go into one capsules call; separate calls would blend a translucent colour
        // twice where they meet.
        case ButtonIcon::CHECK:
            canvas.capsules({{at(0.12f, 0.55f), at(0.4f, 0.82f)}, {at(0.4f, 0.82f), at(0.9f, 0.18f)}}, pen,
                            solid(colour));
            break;
        case ButtonIcon::CROSS:
            canvas.capsules({{at(0.2f, 0.2f), at(0.8f, 0.8f)}, {at(0.8f, 0.2f), at(0.2f, 0.8f)}}, pen, solid(colour));
            break;
        case ButtonIcon::NONE:
            break;
    }
}

Canvas parchment_panel(int width, int height, int margin, Rgba border) {
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    // The shadow is blurred alone before the panel is drawn on the result, so the panel's edges
    // stay sharp. It reaches down to h + 4, so a margin below 4 cuts it off.
    Canvas shadow(width + margin, height + margin);
    shadow.rounded_rect(2, 4, w + 2, h + 4, 10, solid({0.1f, 0.06f, 0.02f, 0.55f}));
    Canvas c = shadow.blurred(std::max(1, margin / 2));
    c.rounded_rect(0, 0, w, h, 10, solid(scaled(border, 0.8f)));
    Rgba top = rgb(0xFBF3DC);
    Rgba bottom = rgb(0xEBD9AE);
    c.rounded_rect(2, 2, w - 2, h - 2, 8, [&](float x, float y) {
        // The unequal scales stretch the grain sideways: a noise cell of the first octave is 20
        // pixels wide but about 9 high. Brightness varies between 0.94 and 1.04, and the fixed
        // seed repeats the same pattern on each call.
        float grain = fbm(x * 0.05f, y * 0.11f, 77, 4);
        return scaled(mix(top, bottom, y / h), 0.94f + 0.1f * grain);
    });
    c.rounded_border(5, 5, w - 5, h - 5, 6, 1, solid(with_alpha(border, 0.45f)));
    return c;
}

}  // namespace pq::demo
