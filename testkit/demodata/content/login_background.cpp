// The login screen's backdrop (Map.nx Back/login.img/back/11): a bright
// valley under a morning sky with a castle on the middle hills. The login
// window draws it centred on its 800 x 600 frame and scales it to cover the
// screen, so the picture is 800 x 600 with its origin in the middle.

#include <cmath>

#include "demodata/art/canvas.h"
#include "demodata/art/noise.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace login_background_helpers {

// The outlines and gradients follow these two sizes, but the sun, castle, birds, trees, path and
// fronds sit at literal coordinates fitted to 800 x 600, so a new size means placing them again.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr float kPi = 3.14159265f;

// A hill line: the height of the ground at x.
struct Ridge {
    // Y grows downwards, so a larger base puts the hill lower in the picture.
    float base;
    float wave;
    // A divisor inside the sine, not the distance between crests: 120 gives a crest about every
    // 754 pixels (2 pi times 120).
    float wave_length;
    float phase;
    float roughness;
    // Serves as both the noise seed and the noise row, so ridges with different seeds get
    // unrelated bumps.
    uint32_t seed;

    // Pure function of x. The hill's outline, its trees, its grass and the castle's footing all
    // ask it for the same line, which keeps them attached to the ground when a ridge is retuned.
    float at(float x) const {
        return base + wave * std::sin(x / wave_length + phase) +
               roughness * (fbm(x / 90.0f, static_cast<float>(seed), seed, 4) - 0.5f);
    }
};

// The outline runs left to right along the ridge, then closes through the two bottom corners. It
// overshoots the canvas by 4 pixels on three sides, so the polygon's own edges stay out of sight.
std::vector<Vec2> ground(const Ridge& ridge) {
    std::vector<Vec2> points;
    for (int x = -4; x <= kWidth + 4; x += 4) {
        points.push_back({static_cast<float>(x), ridge.at(static_cast<float>(x))});
    }
    points.push_back({kWidth + 4.0f, kHeight + 4.0f});
    points.push_back({-4.0f, kHeight + 4.0f});
    return points;
}

void sky(Canvas& c) {
    Rgba top = rgb(0x3566BE);
    Rgba middle = rgb(0x89B8E6);
    Rgba horizon = rgb(0xF1E7CC);
    c.fill([&](float, float y) {
        // Two gradients meet at y 230 in the same middle colour, so no seam shows; the horizon
        // colour is reached at y 400.
        return y < 230 ? mix(top, middle, y / 230) : mix(middle, horizon, (y - 230) / 170);
    });
    // The sun and its halo, upper right.
    const Vec2 sun{655, 105};
    c.fill([&](float x, float y) {
        float d = std::hypot(x - sun.x, y - sun.y);
        // A tight glow plus a wide one. They add up to 0.85 at the centre and to about 0.42 at 70
        // pixels. This is the opacity of a second fill, which has to blend over the sky rather
        // than replace it.
        float glow = 0.55f * std::exp(-d / 70.0f) + 0.3f * std::exp(-d / 230.0f);
        return Rgba{1.0f, 0.96f, 0.82f, std::min(1.0f, glow)};
    });
    c.circle(sun.x, sun.y, 30, solid(rgb(0xFFF8E2)));
}

void clouds(Canvas& c) {
    c.rect(0, 15, kWidth, 335, [](float x, float y) {
        float n = fbm(x / 210.0f, y / 55.0f, 11, 5);
        // Fades the clouds in over y 20 to 90 and out over 250 to 330. Both ends lie inside the
        // rectangle's 15 to 335, so its border never cuts a cloud.
        float band = smoothstep(20, 90, y) * (1 - smoothstep(250, 330, y));
        // Noise below 0.5 leaves clear sky and above 0.72 gives full cloud; raising the first
        // number thins the cover.
        float a = smoothstep(0.5f, 0.72f, n) * band;
        float shade = 0.82f + 0.18f * smoothstep(0.5f, 0.8f, fbm(x / 90.0f, y / 30.0f, 12, 3));
        return Rgba{shade, shade, std::min(1.0f, shade + 0.05f), a * 0.9f};
    });
}

void mountains(Canvas& c) {
    std::vector<Vec2> points;
    for (int x = -4; x <= kWidth + 4; x += 3) {
        float fx = static_cast<float>(x);
        // Folding the noise at 0.5 turns its smooth crossings into sharp crests. Noise 0.5 gives 1
        // and a summit at y 185; noise 0.25 gives 0.5, squared to 0.25, so y 297.5. The squaring
        // widens the valleys.
        float peaks = 1 - std::fabs(2 * fbm(fx / 260.0f, 0.5f, 21, 5) - 1);
        points.push_back({fx, 335 - 150 * peaks * peaks});
    }
    points.push_back({kWidth + 4.0f, kHeight + 4.0f});
    points.push_back({-4.0f, kHeight + 4.0f});
    Rgba rock_top = rgb(0x6F86B8);
    Rgba rock_low = rgb(0xAEC0DC);
    Rgba snow = rgb(0xF2F6FC);
    c.polygon(points, [&](float x, float y) {
        float snow_line = 238 + 12 * value_noise(x / 14.0f, 0.3f, 5);
        Rgba rock = mix(rock_top, rock_low, (y - 190) / 160);
        // Broad soft shading, lighter towards the sun.
        float shade = fbm(x / 70.0f, y / 45.0f, 8, 4);
        rock = scaled(rock, 0.9f + 0.14f * shade + 0.05f * (x / kWidth));
        // Snow blends into rock over the last 16 pixels above the line: with the line at 240, y
        // 232 is an even mix.
        return y < snow_line ? mix(snow, rock, (y - snow_line + 16) / 16) : rock;
    });
}

// The castle is laid out around x 240 and the shift moves it sideways only, since ground_y is
// already a height in the final picture. The caller's shift of -110 centres it on x 130, the same
// x at which it samples the ridge; change the two together.
void castle(Canvas& target, float ground_y, int shift) {
    // Drawn on a layer of its own, then moved into place.
    Canvas c(kWidth, kHeight);
    Rgba wall = rgb(0x7B86A6);
    Rgba wall_dark = rgb(0x66708F);
    Rgba roof = rgb(0x8E4F5E);
    Rgba window = rgb(0xFFE6A0);
    auto tower = [&](float x0, float x1, float top, float roof_height) {
        c.rect(x0, top, x1, ground_y + 6, vertical(top, wall, ground_y, wall_dark));
        c.polygon({{x0 - 3, top}, {(x0 + x1) / 2, top - roof_height}, {x1 + 3, top}}, vertical(top - roof_height,
                                                                                            scaled(roof, 1.15f), top,
                                                                                            scaled(roof, 0.85f)));
        c.rect((x0 + x1) / 2 - 1.5f, top + 10, (x0 + x1) / 2 + 1.5f, top + 16, solid(window));
    };
    // The curtain wall with its battlements.
    float wall_top = ground_y - 46;
    c.rect(168, wall_top, 312, ground_y + 6, vertical(wall_top, wall, ground_y, wall_dark));
    // Merlons 5 wide with gaps of 4; the last starts at x 303 and ends at 308, inside the wall.
    for (float x = 168; x < 312; x += 9) {
        c.rect(x, wall_top - 5, x + 5, wall_top, solid(wall));
    }
    c.rounded_rect(230, ground_y - 24, 248, ground_y + 6, 8, solid(rgb(0x4E5570)));
    // The keep and the towers.
    c.rect(210, ground_y - 92, 268, wall_top, vertical(ground_y - 92, wall, wall_top, wall_dark));
    for (float x = 210; x < 268; x += 8) {
        c.rect(x, ground_y - 97, x + 5, ground_y - 92, solid(wall));
    }
    c.rect(224, ground_y - 80, 228, ground_y - 72, solid(window));
    c.rect(250, ground_y - 80, 254, ground_y - 72, solid(window));
    tower(158, 180, ground_y - 70, 30);
    tower(300, 322, ground_y - 64, 28);
    // The roof's tip lands at x 239, ground_y - 148. The pennant's pole is placed by hand to
    // overlap it by 2 pixels, so moving this tower means moving the pole and flag too.
    tower(232, 246, ground_y - 122, 26);
    // A pennant on the keep's spire.
    c.rect(238.5f, ground_y - 168, 239.5f, ground_y - 146, solid(rgb(0x4E5570)));
    c.polygon({{239.5f, ground_y - 168}, {256, ground_y - 163}, {239.5f, ground_y - 158}}, solid(rgb(0xE0B040)));
    target.draw(c, shift, 0);
}

void trees(Canvas& c, const Ridge& ridge, uint32_t seed, float size, Rgba leaves, int count, float x_from,
           float x_to) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        float x = random.uniform(x_from, x_to);
        float s = size * random.uniform(0.75f, 1.25f);
        // The foot sits below the ridge line, so the tree stands on the slope and not on its edge.
        // For s = 10 the foot is 4 below the line, the trunk rises 6 from it and the crown starts
        // 3.5 above it, hiding the trunk's top.
        float y = ridge.at(x) + s * 0.4f;
        c.rect(x - s * 0.1f, y - s * 0.6f, x + s * 0.1f, y + 2, solid(scaled(leaves, 0.55f)));
        c.circle(x, y - s * 0.9f, s * 0.55f, radial({x - s * 0.2f, y - s * 1.2f}, s * 1.1f, scaled(leaves, 1.25f),
                                                    scaled(leaves, 0.8f)));
    }
}

void hills(Canvas& c, const Ridge& ridge, Rgba top, Rgba bottom, uint32_t seed) {
    // The crest height without roughness, where the top colour starts; for the middle hills 388 -
    // 14 = 374.
    float y0 = ridge.base - ridge.wave;
    c.polygon(ground(ridge), [&](float x, float y) {
        Rgba base = mix(top, bottom, (y - y0) / (kHeight - y0));
        float texture = fbm(x / 40.0f, y / 16.0f, seed, 4);
        return scaled(base, 0.9f + 0.18f * texture);
    });
}

void grass(Canvas& c, const Ridge& ridge, uint32_t seed, int count, float height, Rgba colour) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Each random value is drawn in its own statement, which fixes the order of the draws.
        // Folding them into one call's arguments would leave that order to the compiler and could
        // change the picture.
        float x = random.uniform(-5, kWidth + 5);
        float y = ridge.at(x) + random.uniform(1, 4);
        float h = height * random.uniform(0.5f, 1.2f);
        float lean = random.uniform(-0.5f, 0.5f) * h;
        Rgba blade = scaled(colour, random.uniform(0.8f, 1.2f));
        c.polygon({{x - 1.2f, y}, {x + lean, y - h}, {x + 1.2f, y}}, solid(blade));
    }
}

void path(Canvas& c, float top_y) {
    std::vector<Vec2> left;
    std::vector<Vec2> right;
    for (int i = 0; i <= 24; ++i) {
        float t = static_cast<float>(i) / 24;
        // Squaring t packs the rows together near the top, as distance does. Halfway, at t = 0.5,
        // the path is a quarter of the way down, about 27 to each side of a centre near x 414.
        float y = top_y + (kHeight + 4 - top_y) * t * t;
        float centre = 400 + 30 * std::sin(t * kPi * 1.2f) * t;
        float half = 3 + 95 * t * t;
        left.push_back({centre - half, y});
        right.push_back({centre + half, y});
    }
    std::vector<Vec2> outline = left;
    // The right side goes in reversed, bottom to top, so the outline runs round the path instead
    // of crossing itself.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    Rgba near = rgb(0xD8BF86);
    Rgba far = rgb(0xE6D6AA);
    c.polygon(outline, [&](float x, float y) {
        float pebbles = value_noise(x / 3.0f, y / 3.0f, 31);
        Rgba base = mix(far, near, (y - top_y) / (kHeight - top_y));
        return scaled(base, 0.93f + 0.1f * pebbles);
    });
}

// A bracken frond: a curved stem with paired leaflets that shrink to the tip.
void frond(Canvas& c, Vec2 root, Vec2 control, Vec2 tip, float leaf, Rgba colour) {
    std::vector<std::pair<Vec2, Vec2>> stem;
    constexpr int steps = 18;
    auto point = [&](float t) {
        float u = 1 - t;
        return Vec2{u * u * root.x + 2 * u * t * control.x + t * t * tip.x,
                    u * u * root.y + 2 * u * t * control.y + t * t * tip.y};
    };
    for (int i = 0; i < steps; ++i) {
        stem.emplace_back(point(static_cast<float>(i) / steps), point(static_cast<float>(i + 1) / steps));
    }
    c.capsules(stem, 1.3f, solid(scaled(colour, 0.7f)));
    // Starts at 2 to leave the foot of the stem bare.
    for (int i = 2; i < steps; ++i) {
        float t = static_cast<float>(i) / steps;
        Vec2 p = point(t);
        Vec2 q = point(t + 0.02f);
        float dx = q.x - p.x;
        float dy = q.y - p.y;
        float len = std::hypot(dx, dy);
        // Coinciding points give no direction, and dividing by a zero length would spoil the
        // leaflet's coordinates.
        if (len <= 0) {
            continue;
        }
        dx /= len;
        dy /= len;
        // Taking t from 1.1 rather than 1 keeps the last leaflets visible: with leaf 20 they
        // shrink from about 19.8 to 3.1.
        float size = leaf * (1.1f - t);
        for (float side : {-1.0f, 1.0f}) {
            // (-dy, dx) is the stem's normal, and side picks which way it points. The 0.45 along
            // the stem tilts both leaflets towards the tip.
            Vec2 end{p.x + (-dy * side * 0.9f + dx * 0.45f) * size, p.y + (dx * side * 0.9f + dy * 0.45f) * size};
            c.capsule(p, end, std::max(1.0f, size * 0.22f), solid(scaled(colour, 0.9f + 0.2f * t)));
        }
    }
}

void vignette(Canvas& c) {
    c.fill([](float x, float y) {
        float dx = (x - kWidth / 2.0f) / (kWidth / 2.0f);
        float dy = (y - kHeight / 2.0f) / (kHeight / 2.0f);
        // Distance is 1 at the middle of each edge and about 1.41 in the corners, so the tint is
        // about 0.08 at the edges, nearly its full 0.28 in the corners and nothing in the centre.
        float d = std::sqrt(dx * dx + dy * dy);
        return Rgba{0.05f, 0.08f, 0.15f, 0.28f * smoothstep(0.75f, 1.45f, d)};
    });
}

}  // namespace login_background_helpers
}  // namespace

void add_login_background(DemoArchiveSet& set) {
    using namespace login_background_helpers;
    Canvas c(kWidth, kHeight);
    // Painted from back to front, each layer covering the ones before it, so the order of the
    // calls is the depth of the scene.
    sky(c);
    clouds(c);
    // Birds near the sun.
    for (Vec2 b : {Vec2{560, 150}, Vec2{585, 138}, Vec2{602, 160}}) {
        c.capsules({{{b.x - 6, b.y - 3}, b}, {b, {b.x + 6, b.y - 3}}}, 0.8f, solid(rgb(0x35415A, 0.8f)));
    }
    mountains(c);

    Ridge middle{388, 14, 120, 1.2f, 22, 41};
    hills(c, middle, rgb(0x6E9E86), rgb(0x5B8A70), 42);
    castle(c, middle.at(130) - 2, -110);
    // The range starts at x 330 to clear the castle, which ends at about x 215; the smaller group
    // below may stand before its walls.
    trees(c, middle, 43, 16, rgb(0x4F8262), 14, 330, 780);
    trees(c, middle, 44, 14, rgb(0x4F8262), 5, 10, 150);

    Ridge near{462, 18, 170, 2.5f, 14, 51};
    hills(c, near, rgb(0x8CC45E), rgb(0x5E9A3E), 52);
    grass(c, near, 53, 260, 9, rgb(0x6FAE45));

    Ridge front{548, 10, 90, 0.4f, 10, 61};
    hills(c, front, rgb(0x5C9A3A), rgb(0x3F7A2A), 62);
    // Starts just under the near ridge and runs over both hills, so it must follow them; the front
    // grass comes later and overlaps it.
    path(c, near.at(400) + 2);
    grass(c, front, 63, 320, 12, rgb(0x4F8C31));

    // The roots lie below the canvas, so the fronds seem to grow in from outside the frame.
    frond(c, {-10, 610}, {40, 470}, {150, 455}, 20, rgb(0x3E7A2C));
    frond(c, {20, 612}, {30, 520}, {95, 500}, 15, rgb(0x4C8C34));
    frond(c, {810, 610}, {760, 470}, {650, 450}, 20, rgb(0x3E7A2C));
    frond(c, {790, 612}, {775, 520}, {705, 505}, 15, rgb(0x4C8C34));
    vignette(c);

    set.image("Map.nx", "Back/login.img/back/11", c, {kWidth / 2.0f, kHeight / 2.0f});
}

}  // namespace pq::demo
