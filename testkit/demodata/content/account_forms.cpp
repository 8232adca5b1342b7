// The account forms over the login window: sign-up (UI.nx Login.img/SignUp),
// recovery with its two pages (Login.img/Recovery) and the terms window
// (Login.img/Terms), plus the shared small pieces of Basic.img they use: the
// corner close button BtClose3, the notice frame Notice6 and its OK button
// BtOK4. Forms are 400 x 374 with their fields 20 pixels high; the terms
// window is 540 x 470. A field's box lies on the field's own bounds (2
// pixels wider on each side, a click there still reaching the field) and
// holds the text, which a field draws from 8 to 21 pixels below its top.

#include <cmath>
#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"
#include "demodata/content/notice_frame.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace account_forms_helpers {

const Rgba kPaper = rgb(0xF4E7C8);
const Rgba kBorder = rgb(0x8A6232);
const Rgba kInk = rgb(0x4A2E14);
const Rgba kField = rgb(0x3A2A20);
// Links on the paper: dark enough to read (a contrast above 6 to 1).
const Rgba kLink = rgb(0x1F4E96);

TextStyle ink(float cell = 1.4f, Rgba colour = kInk) {
    TextStyle style;
    style.cell = cell;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(colour);
    return style;
}

Canvas panel(int width, int height, const char* title) {
    Canvas c(width, height);
    c.rounded_rect(0, 0, static_cast<float>(width), static_cast<float>(height), 12, solid(kPaper));
    c.rounded_border(0, 0, static_cast<float>(width), static_cast<float>(height), 12, 3, solid(kBorder));
    if (title[0] != '\0') {
        const TextStyle style = ink(1.8f);
        BlockFont::draw(c, std::round((width - BlockFont::measure(title, style)) / 2), 8, title, style);
    }
    return c;
}

// A labelled text box for the field whose bounds are (24, top)-(376, top +
// 20): its pixels run from x 22 to 378 and from top - 2 to top + 22.
void field_box(Canvas& c, int top, const char* label) {
    BlockFont::draw(c, 24, static_cast<float>(top - 16), label, ink(1.2f));
    c.rounded_rect(22, static_cast<float>(top - 2), 379, static_cast<float>(top + 23), 3, solid(kField));
}

// A text link of the given label at (x, y) of its window.
void add_link(DemoArchiveSet& set, const std::string& path, const char* label, float x, float y) {
    const TextStyle style = ink(1.2f);
    const int width = static_cast<int>(std::ceil(BlockFont::measure(label, style))) + 6;
    add_button(set, "UI.nx", path, {width, 14, label, kLink, 1.2f, ButtonIcon::NONE, true, kLink}, {-x, -y});
}

// A tab with its top-left corner at (x, y) of its window.
void add_tab(DemoArchiveSet& set, const std::string& path, const char* label, bool on, float x, float y) {
    Canvas tab(140, 26);
    tab.rounded_rect(0, 0, 140, 26, 6, solid(on ? kPaper : rgb(0xC8B48C)));
    tab.rounded_border(0, 0, 140, 26, 6, 2, solid(kBorder));
    const TextStyle style = ink(1.3f);
    BlockFont::draw(tab, std::round((140 - BlockFont::measure(label, style)) / 2), 8, label, style);
    set.image("UI.nx", path, tab, {-x, -y});
}

void add_hints(DemoArchiveSet& set) {
    const std::string base = "Login.img/SignUp/hint/";
    const std::pair<const char*, uint32_t> kinds[] = {{"info", 0x3F6FB5}, {"bad", 0xB0443A}, {"ok", 0x3F8F3A}};
    for (const auto& [name, colour] : kinds) {
        Canvas icon(26, 26);
        icon.circle(13, 13, 11, solid(rgb(colour)));
        set.image("UI.nx", base + name, icon, {0, -5});
    }
}

void add_sign_up(DemoArchiveSet& set) {
    const std::string base = "Login.img/SignUp/";
    Canvas back = panel(400, 374, "NEW ACCOUNT");
    const char* labels[] = {"ACCOUNT NAME", "PASSWORD", "PASSWORD AGAIN", "EMAIL (OPTIONAL)"};
    for (int i = 0; i < 4; ++i)
        field_box(back, 54 + 52 * i, labels[i]);
    // The tick box's click area runs from x 14 to 220 and holds the box and
    // its words; the two links stand right of it, where it does not reach.
    const TextStyle words = ink(1.2f);
    BlockFont::draw(back, 36, 250, "I HAVE READ AND ACCEPT THE", words);
    const float terms_x = 226;
    const float and_x = terms_x + std::ceil(BlockFont::measure("TERMS", words)) + 8;
    const float privacy_x = and_x + std::ceil(BlockFont::measure("AND", words)) + 4;
    BlockFont::draw(back, and_x, 250, "AND", words);
    set.image("UI.nx", base + "backgrnd", back, {0, 0});

    Canvas focus(372, 32);
    focus.rounded_border(0, 0, 372, 32, 6, 2, solid(rgb(0xE0A030)));
    set.image("UI.nx", base + "fieldFocus", focus, {0, 0});

    for (const bool ticked : {false, true})
        for (const bool hover : {false, true}) {
            Canvas box(14, 14);
            box.rounded_rect(0, 0, 14, 14, 3, solid(hover ? rgb(0xFFF6E0) : rgb(0xFFFFFF)));
            box.rounded_border(0, 0, 14, 14, 3, 1.5f, solid(kBorder));
            if (ticked)
                draw_icon(box, ButtonIcon::CHECK, 2, 2, 10, rgb(0x3F8F3A));
            const std::string name = std::string(ticked ? "on" : "off") + (hover ? "Hover" : "");
            set.image("UI.nx", base + "check/" + name, box, {0, 0});
        }
    add_button(set, "UI.nx", base + "BtCreate", {100, 28, "CREATE", rgb(0x3F8F3A), 1.5f});
    add_button(set, "UI.nx", base + "BtCancel", {100, 28, "CANCEL", rgb(0x6A6F7A), 1.5f});
    add_link(set, base + "BtTerms", "TERMS", terms_x - 2, 247);
    add_link(set, base + "BtPrivacy", "PRIVACY", privacy_x - 2, 247);
}

void add_recovery(DemoArchiveSet& set) {
    const std::string base = "Login.img/Recovery/";
    Canvas mail = panel(400, 374, "");
    BlockFont::draw(mail, 24, 80, "WE MAIL YOU A RESET CODE.", ink(1.2f));
    field_box(mail, 150, "EMAIL OF YOUR ACCOUNT");
    set.image("UI.nx", base + "page/0", mail, {0, 0});

    Canvas code = panel(400, 374, "");
    const char* labels[] = {"ACCOUNT NAME", "RESET CODE", "NEW PASSWORD", "NEW PASSWORD AGAIN"};
    for (int i = 0; i < 4; ++i)
        field_box(code, 88 + 52 * i, labels[i]);
    set.image("UI.nx", base + "page/1", code, {0, 0});

    const char* tabs[] = {"SEND A CODE", "I HAVE A CODE"};
    for (int t = 0; t < 2; ++t) {
        add_tab(set, base + "Tab/on/" + std::to_string(t), tabs[t], true, 16.0f + 144.0f * t, 30);
        add_tab(set, base + "Tab/off/" + std::to_string(t), tabs[t], false, 16.0f + 144.0f * t, 30);
    }
    add_button(set, "UI.nx", base + "BtSend", {100, 28, "SEND", rgb(0x3F8F3A), 1.5f});
    add_button(set, "UI.nx", base + "BtReset", {100, 28, "RESET", rgb(0x3F8F3A), 1.5f});
    add_button(set, "UI.nx", base + "BtCancel", {100, 28, "CANCEL", rgb(0x6A6F7A), 1.5f});
    add_link(set, base + "BtHaveCode", "I HAVE A CODE", 140, 200);
}

void add_terms(DemoArchiveSet& set) {
    const std::string base = "Login.img/Terms/";
    Canvas back = panel(540, 470, "");
    back.rounded_rect(16, 62, 500, 416, 6, solid(rgb(0xFFFBF0)));
    set.image("UI.nx", base + "backgrnd", back, {0, 0});
    const char* tabs[] = {"TERMS OF USE", "PRIVACY"};
    for (int t = 0; t < 2; ++t) {
        add_tab(set, base + "Tab/on/" + std::to_string(t), tabs[t], true, 12.0f + 144.0f * t, 32);
        add_tab(set, base + "Tab/off/" + std::to_string(t), tabs[t], false, 12.0f + 144.0f * t, 32);
    }
    add_button(set, "UI.nx", base + "BtClose", {110, 28, "CLOSE", rgb(0x6A6F7A), 1.5f});
}

void add_basic(DemoArchiveSet& set) {
    add_button(set, "UI.nx", "Basic.img/BtClose3", {16, 16, "X", rgb(0xB0443A), 1.3f});
    add_button(set, "UI.nx", "Basic.img/BtOK4", {40, 18, "OK", rgb(0x3F8F3A), 1.3f});

    add_notice_frame(set);
}

}  // namespace account_forms_helpers
}  // namespace

void add_account_forms(DemoArchiveSet& set) {
    using namespace account_forms_helpers;
    add_hints(set);
    add_sign_up(set);
    add_recovery(set);
    add_terms(set);
    add_basic(set);
}

}  // namespace pq::demo
