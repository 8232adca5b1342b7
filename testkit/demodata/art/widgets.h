#pragma once

// Shared pieces of the interface art: rounded buttons with their four states
// (normal, a short brightening mouse-over animation, pressed, disabled),
// text-link buttons, small icons and the parchment panel of the notices.

#include <string>
#include <string_view>
#include <vector>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/demo_archive_set.h"

namespace pq::demo {

enum class ButtonIcon { NONE, CHECK, CROSS };

struct ButtonLook {
    int width = 60;
    int height = 20;
    std::string label;
    Rgba base = rgb(0x3F6FB5);
    float text_cell = 1.6f;
    ButtonIcon icon = ButtonIcon::NONE;
    // A text link instead of a filled button (no body, the label lights up).
    bool link = false;
    Rgba text = rgb(0xFFFFFF);
};

struct ButtonArt {
    Canvas normal;
    std::vector<Canvas> mouse_over;  // all of one size, played once
    Canvas pressed;
    Canvas disabled;
};

ButtonArt draw_button(const ButtonLook& look);

// Stores the states under path: "normal/0", "mouseOver/0".. (an animation),
// "pressed/0" and "disabled/0", each with the given origin.
void add_button(DemoArchiveSet& set, std::string_view file, std::string_view path, const ButtonLook& look,
                Vec2 origin = {0, 0});

// A check mark or a cross inside the box (x, y, size).
void draw_icon(Canvas& canvas, ButtonIcon icon, float x, float y, float size, Rgba colour);

// The notices' parchment: a rounded panel with a border, its top-left corner
// at (0, 0), on a transparent canvas margin pixels wider and taller for a
// soft shadow to the lower right.
Canvas parchment_panel(int width, int height, int margin, Rgba border);

}  // namespace pq::demo
