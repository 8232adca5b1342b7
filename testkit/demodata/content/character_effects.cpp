// What characters on the map show besides their look:
// - Effect.nx BasicEff.img: the one-shot animations LevelUp, JobChanged,
//   Enchant/Success, Enchant/Failure, QuestClear and Teleport (origin at the
//   character's feet), and the damage digit sets NoRed, NoCri, NoViolet,
//   NoBlue and NoSnipe (set 1 holds the first digit, set 0 the following
//   digits and the miss mark "Miss"); each digit is as wide as the advance
//   the damage numbers give it.
// - UI.nx ChatBalloon.img/0: the speech balloon, a nine-piece frame of 8 px
//   tiles around the text plus the arrow under it.
// - UI.nx NameTag.img/0: one styled name tag (left cap, stretched middle,
//   right cap, text colour in "clr").
// - UI.nx UIWindow2.img/QuillEmblem: the 17 emblem symbols and the 9 town
//   discs at 14, 20, 32, 36 and 96 px, centred on their origin.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace character_effects_helpers {

constexpr float kPi = 3.14159265f;
constexpr const char* kEff = "BasicEff.img/";

// One-shot effects: a ring that widens and fades with sparks rising around it.
struct Burst {
    const char* path;
    Rgba core;
    Rgba spark;
    int frames;
    bool falling;  // sparks drop instead of rising (a failed enchant)
};

Canvas burst_frame(const Burst& b, int frame) {
    constexpr int w = 96;
    constexpr int h = 120;
    Canvas c(w, h);
    const float t = static_cast<float>(frame + 1) / static_cast<float>(b.frames);
    const float fade = 1.0f - 0.8f * t;
    const float cx = w / 2.0f;
    const float ground = h - 10.0f;
    c.ring(cx, ground - 30, 12 + 30 * t, 3, solid(with_alpha(b.core, fade)));
    for (int i = 0; i < 8; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / 8 + t;
        const float reach = 14 + 26 * t;
        const float rise = (b.falling ? -1.0f : 1.0f) * 60 * t;
        const float sx = cx + reach * std::cos(angle);
        const float sy = ground - 30 - rise + 8 * std::sin(angle);
        c.circle(sx, sy, 3.0f * (1.1f - t), solid(with_alpha(b.spark, fade)));
    }
    return c;
}

// The damage digit sets.
struct DigitSet {
    const char* name;
    Rgba fill;
    float scale;  // far-aimed digits are a third wider
    int extra;    // the first digit and the critical digits are wider still
};

constexpr int kDigitWidths[10] = {24, 20, 22, 22, 24, 23, 24, 22, 24, 24};

Canvas digit_glyph(char c, int width, int height, Rgba fill, float cell) {
    Canvas canvas(width, height);
    TextStyle style;
    style.cell = cell;
    style.tracking = 0;
    style.paint = vertical(0, scaled(fill, 1.25f), static_cast<float>(height), scaled(fill, 0.8f));
    style.outline = 1.5f;
    style.outline_colour = rgb(0x1A0E08);
    const std::string text(1, c);
    const float tw = BlockFont::measure(text, style);
    BlockFont::draw(canvas, (static_cast<float>(width) - tw) / 2, (static_cast<float>(height) - 7 * cell) / 2, text,
                    style);
    return canvas;
}

void add_digit_sets(DemoArchiveSet& set) {
    const DigitSet sets[] = {
        {"NoRed", rgb(0xFF7A3A), 1.0f, 0},   {"NoCri", rgb(0xFFD23A), 1.0f, 4},
        {"NoViolet", rgb(0xC07AFF), 1.0f, 0}, {"NoBlue", rgb(0x5AB4FF), 1.0f, 0},
        {"NoSnipe", rgb(0x3AE0C8), 4.0f / 3.0f, 0},
    };
    for (const DigitSet& d : sets) {
        for (int first = 0; first < 2; ++first) {
            const std::string base = std::string(kEff) + d.name + std::to_string(first) + "/";
            const int height = first == 1 ? 34 : 30;
            const float cell = first == 1 ? 4.0f : 3.5f;
            for (int digit = 0; digit < 10; ++digit) {
                const int width = static_cast<int>(static_cast<float>(kDigitWidths[digit]) * d.scale) + d.extra;
                set.image("Effect.nx", base + std::to_string(digit),
                          digit_glyph(static_cast<char>('0' + digit), width, height, d.fill, cell), {0, 0});
            }
            if (first == 0) {
                set.image("Effect.nx", base + "Miss", digit_glyph('M', 30, height, d.fill, cell), {0, 0});
            }
        }
    }
}

// The speech balloon: cream fill, brown border, 8 px tiles placed around the
// text box (the corners and edges sit outside it).
void add_chat_balloon(DemoArchiveSet& set) {
    constexpr int t = 8;
    const std::string base = "ChatBalloon.img/0/";
    const Rgba fill = rgb(0xFFFBEF);
    const Rgba border = rgb(0x5A3E22);
    auto tile = [&](bool left, bool right, bool top, bool bottom) {
        Canvas c(t, t, fill);
        if (left) c.rect(0, 0, 1.5f, t, solid(border));
        if (right) c.rect(t - 1.5f, 0, t, t, solid(border));
        if (top) c.rect(0, 0, t, 1.5f, solid(border));
        if (bottom) c.rect(0, t - 1.5f, t, t, solid(border));
        return c;
    };
    // Corners are rounded: clear the outer pixel.
    auto corner = [&](bool left, bool top) {
        Canvas c = tile(left, !left, top, !top);
        const int x = left ? 0 : t - 1;
        const int y = top ? 0 : t - 1;
        c.set(x, y, {0, 0, 0, 0});
        return c;
    };
    set.image("UI.nx", base + "c", Canvas(t, t, fill), {0, 0});
    set.image("UI.nx", base + "n", tile(false, false, true, false), {0, t});
    set.image("UI.nx", base + "s", tile(false, false, false, true), {0, 0});
    set.image("UI.nx", base + "w", tile(true, false, false, false), {t, 0});
    set.image("UI.nx", base + "e", tile(false, true, false, false), {0, 0});
    set.image("UI.nx", base + "nw", corner(true, true), {t, t});
    set.image("UI.nx", base + "ne", corner(false, true), {0, t});
    set.image("UI.nx", base + "sw", corner(true, false), {t, 0});
    set.image("UI.nx", base + "se", corner(false, false), {0, 0});
    Canvas arrow(14, 14);
    arrow.polygon({{0, 0}, {14, 0}, {7, 13}}, solid(border));
    arrow.polygon({{2, 0}, {12, 0}, {7, 9.5f}}, solid(fill));
    set.image("UI.nx", base + "arrow", arrow, {7, 1});
}

// A gold plate for the styled name tag, 18 px high.
void add_name_tag(DemoArchiveSet& set) {
    constexpr int h = 18;
    const std::string base = "NameTag.img/0/";
    const Paint body = vertical(0, rgb(0x5A3A8A), h, rgb(0x2A1848));
    const Rgba rim = rgb(0xE8C060);
    Canvas left(8, h);
    left.rounded_rect(0, 0, 16, h, 6, solid(rim));
    left.rounded_rect(1.5f, 1.5f, 16, h - 1.5f, 5, body);
    Canvas middle(4, h);
    middle.rect(0, 0, 4, h, solid(rim));
    middle.rect(0, 1.5f, 4, h - 1.5f, body);
    Canvas right(8, h);
    right.rounded_rect(-8, 0, 8, h, 6, solid(rim));
    right.rounded_rect(-8, 1.5f, 6.5f, h - 1.5f, 5, body);
    set.image("UI.nx", base + "w", left, {8, 0});
    set.image("UI.nx", base + "c", middle, {0, 0});
    set.image("UI.nx", base + "e", right, {0, 0});
    set.node("UI.nx", base + "clr") = int64_t{0xFFFFE7A0};
}

// The emblems: a symbol in cream over a disc in the town's colour.
constexpr uint32_t kDiscColours[9] = {0xFF7373, 0xFFA64F, 0xFFDE59, 0x78E378, 0x4FDBCC,
                                      0x7DB3FF, 0xC29CFF, 0xFF8FD1, 0xABABAB};

Canvas emblem_symbol(int symbol) {
    constexpr float s = 14;
    constexpr float c = s / 2;
    Canvas canvas(14, 14);
    const Paint ink = solid(rgb(0xFFF6DC));
    switch (symbol % 9) {
        case 0: canvas.circle(c, c, 3, ink); break;
        case 1: canvas.polygon({{c, 2.5f}, {11.5f, 11}, {2.5f, 11}}, ink); break;
        case 2: canvas.polygon({{c, 2}, {12, c}, {c, 12}, {2, c}}, ink); break;
        case 3: canvas.rect(6, 2.5f, 8, 11.5f, ink); canvas.rect(2.5f, 6, 11.5f, 8, ink); break;
        case 4: canvas.ring(c, c, 3.5f, 1.5f, ink); break;
        case 5: canvas.rect(3.5f, 3.5f, 10.5f, 10.5f, ink); break;
        case 6: {
            std::vector<Vec2> star;
            for (int i = 0; i < 10; ++i) {
                const float r = i % 2 == 0 ? 5.0f : 2.2f;
                const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
                star.push_back({c + r * std::cos(a), c + r * std::sin(a)});
            }
            canvas.polygon(star, ink);
            break;
        }
        case 7: canvas.capsule({3.5f, 3.5f}, {10.5f, 10.5f}, 1.2f, ink); canvas.capsule({10.5f, 3.5f}, {3.5f, 10.5f}, 1.2f, ink); break;
        default: canvas.polygon({{2.5f, 4}, {11.5f, 4}, {c, 11.5f}}, ink); break;
    }
    // Symbols 9..16 repeat the shapes with a dot in the middle cut out.
    if (symbol >= 9) {
        canvas.circle(c, c, 1.3f, solid(rgb(0x3A2A18)));
    }
    return canvas;
}

// A square picture resampled to size x size (bilinear, straight colour
// weighted by opacity), for the emblem sizes above 14 px.
Canvas resampled(const Canvas& source, int size) {
    Canvas out(size, size);
    const float step = static_cast<float>(source.width()) / static_cast<float>(size);
    const int last = source.width() - 1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float sx = std::clamp((static_cast<float>(x) + 0.5f) * step - 0.5f, 0.0f, static_cast<float>(last));
            const float sy = std::clamp((static_cast<float>(y) + 0.5f) * step - 0.5f, 0.0f, static_cast<float>(last));
            const int x0 = static_cast<int>(sx);
            const int y0 = static_cast<int>(sy);
            const int x1 = std::min(x0 + 1, last);
            const int y1 = std::min(y0 + 1, last);
            const float fx = sx - static_cast<float>(x0);
            const float fy = sy - static_cast<float>(y0);
            Rgba sum{0, 0, 0, 0};
            const auto add = [&](int px, int py, float w) {
                const Rgba c = source.get(px, py);
                sum.r += c.r * c.a * w;
                sum.g += c.g * c.a * w;
                sum.b += c.b * c.a * w;
                sum.a += c.a * w;
            };
            add(x0, y0, (1 - fx) * (1 - fy));
            add(x1, y0, fx * (1 - fy));
            add(x0, y1, (1 - fx) * fy);
            add(x1, y1, fx * fy);
            if (sum.a > 0) {
                out.set(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a});
            }
        }
    }
    return out;
}

void add_emblems(DemoArchiveSet& set) {
    const std::string base = "UIWindow2.img/QuillEmblem/";
    // The five sizes of the emblem pictures; the larger ones are the 14 px
    // drawings scaled up.
    constexpr int kSizes[] = {14, 20, 32, 36, 96};
    for (int symbol = 0; symbol < 17; ++symbol) {
        const Canvas small = emblem_symbol(symbol);
        for (const int size : kSizes) {
            set.image("UI.nx", base + "symbol/" + std::to_string(symbol) + "/" + std::to_string(size),
                      size == 14 ? small : resampled(small, size),
                      {static_cast<float>(size / 2), static_cast<float>(size / 2)});
        }
    }
    for (int colour = 0; colour < 9; ++colour) {
        Canvas disc(14, 14);
        const Rgba tone = rgb(kDiscColours[colour]);
        disc.circle(7, 7, 6.8f, solid(scaled(tone, 0.5f)));
        disc.circle(7, 7, 5.8f, radial({5, 5}, 8, scaled(tone, 1.1f), scaled(tone, 0.8f)));
        for (const int size : kSizes) {
            set.image("UI.nx", base + "disc/" + std::to_string(size) + "/" + std::to_string(colour),
                      size == 14 ? disc : resampled(disc, size),
                      {static_cast<float>(size / 2), static_cast<float>(size / 2)});
        }
    }
}

}  // namespace character_effects_helpers
}  // namespace

void add_character_effects(DemoArchiveSet& set) {
    using namespace character_effects_helpers;
    const Burst bursts[] = {
        {"LevelUp", rgb(0xFFD84A), rgb(0xFFF3B0), 8, false},
        {"JobChanged", rgb(0x7AC8FF), rgb(0xE0F4FF), 8, false},
        {"Enchant/Success", rgb(0x7AF07A), rgb(0xE4FFD8), 6, false},
        {"Enchant/Failure", rgb(0x9A9AA8), rgb(0x5A5A66), 6, true},
        {"QuestClear", rgb(0xFF9A4A), rgb(0xFFE0B8), 8, false},
        {"Teleport", rgb(0xB07AFF), rgb(0xEAD8FF), 6, false},
    };
    for (const Burst& b : bursts) {
        for (int frame = 0; frame < b.frames; ++frame) {
            set.frame("Effect.nx", std::string(kEff) + b.path, frame, burst_frame(b, frame), {48, 110}, 90);
        }
    }
    add_digit_sets(set);
    add_chat_balloon(set);
    add_name_tag(set);
    add_emblems(set);
}

}  // namespace pq::demo
