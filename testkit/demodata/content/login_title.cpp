// The login window's own art: the title logo and the signboard that carries
// the account fields (Map.nx Obj/login.img/Title), and the buttons, the
// remember-account tick box and the twinkling effects of UI.nx
// Login.img/Title. The window is laid out on an 800 x 600 frame: the logo
// is drawn at (400, 144), the signboard at (400, 330) and the buttons at
// their fixed points. The account field spans (345, 235)-(495, 280) and the
// password field (345, 265)-(475, 310); the password takes the clicks where
// they overlap, and each draws its text 8 pixels below its top: the boxes
// lie where a click reaches their field and around the text. No button lies
// over a field's area, which is asked before the buttons.

#include <cmath>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/noise.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace login_title_helpers {

constexpr const char* kTitle = "Login.img/Title";

// The logo: the name in gold round-pen letters with a dark outline, between
// two bracken fronds.
void add_logo(DemoArchiveSet& set) {
    constexpr int width = 720;
    constexpr int height = 120;
    Canvas c(width, height);

    TextStyle style;
    style.cell = 8;
    style.round = true;
    style.pen = 0.56f;
    style.tracking = 1.4f;
    const char* name = "BRACKENHOLME";
    float text_width = BlockFont::measure(name, style);
    float x = std::round((width - text_width) / 2);
    float y = std::round((height - BlockFont::line_height(style)) / 2) - 4;

    // A soft dark glow behind the letters so they read on any sky.
    Canvas glow(width, height);
    TextStyle glow_style = style;
    glow_style.paint = solid({0.1f, 0.07f, 0.03f, 0.7f});
    glow_style.outline = 0;
    BlockFont::draw(glow, x, y + 3, name, glow_style);
    c.draw(glow.blurred(4), 0, 0);

    TextStyle outline = style;
    outline.paint = solid(rgb(0x3B2410));
    outline.outline = 0;
    // The outline is the same letters drawn with a wider pen.
    outline.pen = style.pen + 0.36f;
    BlockFont::draw(c, x, y, name, outline);

    style.paint = [y](float px, float py) {
        float t = (py - y) / (7 * 8.0f);
        Rgba top = rgb(0xFFF4C2);
        Rgba middle = rgb(0xF2C040);
        Rgba bottom = rgb(0xC07A18);
        Rgba base = t < 0.45f ? mix(top, middle, t / 0.45f) : mix(middle, bottom, (t - 0.45f) / 0.55f);
        // A faint diagonal sheen.
        float sheen = 0.5f + 0.5f * std::sin((px + py) * 0.08f);
        return scaled(base, 0.95f + 0.08f * sheen);
    };
    BlockFont::draw(c, x, y, name, style);

    // A thin highlight on the upper part of every stroke.
    TextStyle shine = style;
    shine.pen = 0.18f;
    shine.paint = solid({1, 1, 1, 0.45f});
    BlockFont::draw(c, x - 1, y - 2, name, shine);

    // Fronds on both sides.
    auto frond = [&](float root_x, float dir) {
        std::vector<std::pair<Vec2, Vec2>> stem;
        Vec2 previous{root_x, 100};
        for (int i = 1; i <= 12; ++i) {
            float t = static_cast<float>(i) / 12;
            Vec2 p{root_x + dir * 20 * t * t, 100 - 78 * t};
            stem.emplace_back(previous, p);
            float leaf = 11 * (1.1f - t);
            c.capsule(p, {p.x - dir * leaf, p.y + leaf * 0.35f}, std::max(1.0f, leaf * 0.24f), solid(rgb(0x3F7F2E)));
            c.capsule(p, {p.x + dir * leaf * 0.9f, p.y - leaf * 0.1f}, std::max(1.0f, leaf * 0.24f),
                      solid(rgb(0x56A03C)));
            previous = p;
        }
        c.capsules(stem, 1.4f, solid(rgb(0x2F5F22)));
    };
    frond(x - 18, -1);
    frond(x + text_width + 18, 1);

    set.image("Map.nx", "Obj/login.img/Title/logo/0", c, {width / 2.0f, height / 2.0f});
}

// The signboard under the fields: a wooden board with two inset fields,
// their labels and a rule above the bottom row of buttons.
void add_signboard(DemoArchiveSet& set) {
    // In window coordinates the board spans (244, 212) to (588, 392) and is
    // drawn at (400, 330).
    constexpr float left = 244;
    constexpr float top = 212;
    constexpr int width = 344;
    constexpr int height = 180;
    constexpr int margin = 8;
    Canvas c(width + 2 * margin, height + 2 * margin);
    float m = margin;
    auto wx = [&](float x) { return x - left + m; };  // window x -> picture x
    auto wy = [&](float y) { return y - top + m; };

    Canvas shadow(c.width(), c.height());
    shadow.rounded_rect(m + 2, m + 5, m + width + 2, m + height + 5, 14, solid({0.05f, 0.03f, 0.01f, 0.6f}));
    c.draw(shadow.blurred(3), 0, 0);

    c.rounded_rect(m, m, m + width, m + height, 14, solid(rgb(0x3A2412)));
    Rgba wood_top = rgb(0x8A5A32);
    Rgba wood_bottom = rgb(0x5E3B1F);
    c.rounded_rect(m + 2, m + 2, m + width - 2, m + height - 2, 12, [&](float x, float y) {
        float grain = fbm(x / 60.0f, y / 3.5f, 91, 5);
        float rings = 0.5f + 0.5f * std::sin(grain * 18.0f);
        Rgba base = mix(wood_top, wood_bottom, (y - m) / height);
        return scaled(base, 0.86f + 0.16f * rings);
    });
    c.rounded_border(m + 6, m + 6, m + width - 6, m + height - 6, 9, 1.2f, solid(rgb(0xE2B86A, 0.8f)));
    for (Vec2 p : {Vec2{m + 12, m + 12}, Vec2{m + width - 12, m + 12}, Vec2{m + 12, m + height - 12},
                   Vec2{m + width - 12, m + height - 12}}) {
        c.circle(p.x, p.y, 3, radial({p.x - 1, p.y - 1}, 4, rgb(0xF3D89A), rgb(0x8C6A2E)));
    }

    // The two fields, each a dark frame round a blue fill whose pixels run
    // from x0 to x1 and y0 to y1 (edges included): the text rows are 243 to
    // 256 and 270 to 282, and the fill reaches 2 pixels past each field's
    // left edge, where its caret stands a pixel out.
    auto field = [&](float x0, float x1, float y0, float y1) {
        c.rect(wx(x0 - 1), wy(y0 - 1), wx(x1 + 2), wy(y1 + 2), solid(rgb(0x2A1A0C)));
        c.rect(wx(x0), wy(y0), wx(x1 + 1), wy(y1 + 1), vertical(wy(y0), rgb(0x4F6584), wy(y1 + 1), rgb(0x6F86A6)));
    };
    field(343, 495, 239, 260);
    field(343, 475, 266, 287);

    TextStyle label;
    label.cell = 1.35f;
    label.round = true;
    label.pen = 0.55f;
    label.paint = solid(rgb(0xF6E7C4));
    label.shadow = {0, 1};
    label.shadow_colour = {0, 0, 0, 0.6f};
    float label_right = wx(335);
    for (auto [text, middle] : {std::pair{"ACCOUNT", 250.0f}, std::pair{"PASSWORD", 277.0f}}) {
        float w = BlockFont::measure(text, label);
        float y = std::round(middle - BlockFont::line_height(label) / 2);
        BlockFont::draw(c, std::round(label_right - w), wy(y), text, label);
    }

    // A carved rule over the bottom row.
    c.rect(wx(268), wy(336), wx(564), wy(337), solid({0, 0, 0, 0.35f}));
    c.rect(wx(268), wy(337), wx(564), wy(338), solid({1, 0.9f, 0.7f, 0.25f}));

    set.image("Map.nx", "Obj/login.img/Title/signboard/0/0", c, {400 - left + m, 330 - top + m});
}

// The remember-account button: its label right of the tick box, its art
// (and so its click area) reaching left under the box at (280, 305), which
// the window draws over it.
void add_remember_button(DemoArchiveSet& set) {
    constexpr int under_box = 20;
    const ButtonArt art =
        draw_button({150, 16, "REMEMBER ACCOUNT", {}, 1.3f, ButtonIcon::NONE, true, rgb(0xF6E7C4)});
    auto widened = [&](const Canvas& state) {
        Canvas c(state.width() + under_box, state.height());
        c.draw(state, under_box, 0);
        return c;
    };
    const std::string base = std::string(kTitle) + "/BtLoginIDSave";
    const Vec2 origin{under_box, 0};
    set.frame("UI.nx", base + "/normal", 0, widened(art.normal), origin, 0);
    for (size_t i = 0; i < art.mouse_over.size(); ++i)
        set.frame("UI.nx", base + "/mouseOver", static_cast<int>(i), widened(art.mouse_over[i]), origin, 50);
    set.frame("UI.nx", base + "/pressed", 0, widened(art.pressed), origin, 0);
    set.frame("UI.nx", base + "/disabled", 0, widened(art.disabled), origin, 0);
}

void add_buttons(DemoArchiveSet& set) {
    struct Entry {
        const char* node;
        ButtonLook look;
        Vec2 origin;
    };
    const Rgba gold = rgb(0xD98A1C);
    const Rgba teal = rgb(0x2F8F8A);
    const Rgba red = rgb(0xB0443A);
    const Rgba green = rgb(0x4E8F2F);
    const Rgba slate = rgb(0x4F6A8F);
    // LOG IN and GUEST stand at x 485, QUIT at 480: their art starts right
    // of the account field's area (which ends at x 495), all three at 497.
    const Entry entries[] = {
        {"BtLogin", {66, 36, "LOG IN", gold, 1.7f}, {-12, 0}},
        {"BtGuestLogin", {66, 24, "GUEST", teal, 1.5f}, {-12, 0}},
        {"BtQuit", {66, 20, "QUIT", red, 1.5f}, {-17, 0}},
        {"BtPasswdLost", {100, 18, "FIND PASSWORD", slate, 1.3f}, {0, 0}},
        {"BtNew", {100, 22, "SIGN UP", green, 1.5f}, {0, 0}},
        {"BtHomePage", {30, 22, "WEB", slate, 1.3f}, {0, 0}},
        {"BtLoginIDLost", {120, 22, "FIND ACCOUNT", slate, 1.5f}, {0, 0}},
    };
    for (const Entry& e : entries) {
        add_button(set, "UI.nx", std::string(kTitle) + "/" + e.node, e.look, e.origin);
    }
    add_remember_button(set);
}

// The tick box of the remember-account button: "check/0" unticked,
// "check/1" ticked, 14 x 14 at (280, 305).
void add_check(DemoArchiveSet& set) {
    for (int ticked = 0; ticked <= 1; ++ticked) {
        Canvas c(14, 14);
        c.rounded_rect(0.5f, 0.5f, 13.5f, 13.5f, 3, solid(rgb(0x2A1A0C)));
        c.rounded_rect(1.5f, 1.5f, 12.5f, 12.5f, 2, vertical(1.5f, rgb(0xFFF8E6), 12.5f, rgb(0xE0CFA6)));
        if (ticked == 1) {
            draw_icon(c, ButtonIcon::CHECK, 1.5f, 1.5f, 11, rgb(0x2E8A2E));
        }
        set.image("UI.nx", std::string(kTitle) + "/check/" + std::to_string(ticked), c, {0, 0});
    }
}

// A four-pointed star with a soft glow.
Canvas twinkle(int size) {
    Canvas c(size, size);
    float h = static_cast<float>(size) / 2;
    c.fill([h](float x, float y) {
        float dx = std::fabs(x - h);
        float dy = std::fabs(y - h);
        float d = std::hypot(dx, dy);
        float core = std::exp(-d / (h * 0.18f));
        float rays = std::exp(-(dx * dy) / (h * 0.6f)) * std::max(0.0f, 1 - d / h);
        return Rgba{1.0f, 0.97f, 0.85f, std::min(1.0f, core + 0.8f * rays)};
    });
    return c;
}

// Six twinkles near the sun in the upper right corner. Every effect is drawn
// at (735, -10); each frame's origin places its star: hidden for a while,
// then fading in and out.
void add_effects(DemoArchiveSet& set) {
    struct Star {
        Vec2 at;  // centre in window coordinates
        int size;
        int wait;  // milliseconds hidden before it shows
    };
    const Star stars[] = {
        {{690, 40}, 24, 300}, {{748, 76}, 16, 1100}, {{640, 22}, 14, 1700},
        {{772, 30}, 20, 600}, {{705, 110}, 12, 1400}, {{610, 70}, 18, 2100},
    };
    std::string base = std::string(kTitle) + "/effect/";
    for (size_t i = 0; i < std::size(stars); ++i) {
        const Star& s = stars[i];
        NxBitmapRef picture = set.picture("UI.nx", twinkle(s.size));
        Vec2 origin{735 - (s.at.x - s.size / 2.0f), -10 - (s.at.y - s.size / 2.0f)};
        std::string path = base + std::to_string(i);
        auto& hidden = set.frame("UI.nx", path, 0, picture, origin, s.wait);
        hidden["a0"] = 0;
        hidden["a1"] = 0;
        auto& rise = set.frame("UI.nx", path, 1, picture, origin, 350);
        rise["a0"] = 0;
        rise["a1"] = 255;
        auto& fall = set.frame("UI.nx", path, 2, picture, origin, 650);
        fall["a0"] = 255;
        fall["a1"] = 0;
        auto& rest = set.frame("UI.nx", path, 3, picture, origin, 2400 - s.wait);
        rest["a0"] = 0;
        rest["a1"] = 0;
    }
}

}  // namespace login_title_helpers
}  // namespace

void add_login_title(DemoArchiveSet& set) {
    using namespace login_title_helpers;
    add_logo(set);
    add_signboard(set);
    add_buttons(set);
    add_check(set);
    add_effects(set);
}

}  // namespace pq::demo
