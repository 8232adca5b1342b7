/*
 * Checks which solid quads the boxes, lines and health bar append to the renderer for given draw
 * parameters. Each test hands a drawing lambda to rectangles(), which starts a frame, runs it and
 * turns the recorded quads into position, size and colour. Results are compared in drawing order,
 * so a missing, added or reordered quad fails. An empty result means that the shape was skipped,
 * which is not the same as a quad of size zero.
 */
#include "render/solid_shapes.h"

#include "render/graphics_gl.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace pq {
namespace {

struct Rect {
    int16_t x;
    int16_t y;
    int16_t w;
    int16_t h;
    float r;
    float g;
    float b;
    float a;

    // The floats are compared without tolerance, so expected opacities are products that a float
    // holds exactly, such as 0.5 * 0.5 = 0.25.
    bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ", " << r.r << " " << r.g << " "
               << r.b << " " << r.a << ")";
}

// The solid quads one drawing call appends.
std::vector<Rect> rectangles(const std::function<void()>& draw) {
    // The quads are read from the renderer's shared list, so the frame has to begin before draw()
    // or earlier quads would be counted too.
    GraphicsGL& gl = GraphicsGL::get();
    gl.begin_frame();
    draw();
    std::vector<Rect> out;
    for (const Quad& q : gl.quads()) {
        const auto& lt = q.vertices[0];
        const auto& rb = q.vertices[2];
        EXPECT_EQ(lt.v, 0);  // untextured
        // Vertices 0 and 2 are opposite corners, so a mirrored box keeps its sign: corners at x 30
        // and 20 give width -10.
        out.push_back({lt.x, lt.y, static_cast<int16_t>(rb.x - lt.x), static_cast<int16_t>(rb.y - lt.y), lt.r, lt.g,
                       lt.b, lt.a});
    }
    return out;
}

TEST(SolidShapes, BoxesAndLinesFollowStretchScaleAndOpacity) {
    const Text::Rgb red = Text::rgb(Text::RED);
    const Text::Rgb white = Text::rgb(Text::WHITE);
    const Point<int16_t> at(30, 40);
    // In a stretch, 0 keeps the shape's own size and another value replaces it: (0, 20) turns 50 x
    // 10 into 50 x 20. Scaled sizes are whole pixels, so 50 * 1.5 gives 75, while 1 * 0.5 leaves
    // no pixel and no quad.
    const struct {
        const char* name;
        std::function<void()> draw;
        std::optional<Rect> expected;
    } cases[] = {
        {"box", [&] { ColorBox(50, 10, Text::RED, 0.75f).draw(DrawParams(at)); },
         Rect{30, 40, 50, 10, red.r, red.g, red.b, 0.75f}},
        {"box stretched in height", [&] { ColorBox(50, 10, Text::RED, 1.0f).draw(DrawParams(at, Point<int16_t>(0, 20))); },
         Rect{30, 40, 50, 20, red.r, red.g, red.b, 1.0f}},
        {"box scaled", [&] { ColorBox(50, 10, Text::RED, 1.0f).draw(DrawParams(at, 1.5f, 0.5f)); },
         Rect{30, 40, 75, 5, red.r, red.g, red.b, 1.0f}},
        {"box scaled to nothing", [&] { ColorBox(1, 10, Text::RED, 1.0f).draw(DrawParams(at, 0.5f, 1.0f)); },
         std::nullopt},
        {"box mirrored", [&] { ColorBox(10, 10, Text::RED, 1.0f).draw(DrawParams(at, -1.0f, 1.0f)); },
         Rect{30, 40, -10, 10, red.r, red.g, red.b, 1.0f}},
        {"opacities multiply", [&] { ColorBox(5, 5, Text::WHITE, 0.5f).draw(DrawParams(at, 0.5f)); },
         Rect{30, 40, 5, 5, white.r, white.g, white.b, 0.25f}},
        {"colour opacity 0", [&] { ColorBox(5, 5, Text::WHITE, 0.5f).draw(DrawParams(at, 0.0f)); }, std::nullopt},
        {"own opacity 0", [&] { ColorBox(5, 5, Text::WHITE, 0.0f).draw(DrawParams(at)); }, std::nullopt},
        {"default box", [&] { ColorBox().draw(DrawParams(at)); }, std::nullopt},
        {"tint, pivot and angle play no part",
         [&] {
             ColorBox(5, 5, Text::WHITE, 1.0f)
                 .draw(DrawParams(at, Point<int16_t>(7, 7), Point<int16_t>(0, 0), 1.0f, 1.0f,
                                  Color(0.1f, 0.2f, 0.3f, 1.0f), 1.5f));
         },
         Rect{30, 40, 5, 5, white.r, white.g, white.b, 1.0f}},
        {"horizontal line", [&] { ColorLine(12, Text::WHITE, 1.0f, false).draw(DrawParams(at)); },
         Rect{30, 40, 12, 1, white.r, white.g, white.b, 1.0f}},
        {"vertical line", [&] { ColorLine(12, Text::WHITE, 1.0f, true).draw(DrawParams(at)); },
         Rect{30, 40, 1, 12, white.r, white.g, white.b, 1.0f}},
        {"vertical line stretched",
         [&] { ColorLine(12, Text::WHITE, 1.0f, true).draw(DrawParams(at, Point<int16_t>(3, 0))); },
         Rect{30, 40, 3, 12, white.r, white.g, white.b, 1.0f}},
        {"default line", [&] { ColorLine().draw(DrawParams(at)); }, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::vector<Rect> drawn = rectangles(c.draw);
        if (!c.expected) {
            EXPECT_TRUE(drawn.empty()) << c.name;
            continue;
        }
        // Fatal, because reading drawn[0] from an empty vector would be undefined behaviour.
        ASSERT_EQ(drawn.size(), 1u) << c.name;
        EXPECT_EQ(drawn[0], *c.expected) << c.name;
    }
}

TEST(SolidShapes, SettersChangeWhatIsDrawn) {
    ColorBox box;
    box.set_width(8);
    box.set_height(6);
    box.set_color(Text::GREEN);
    box.set_opacity(0.5f);
    const Text::Rgb green = Text::rgb(Text::GREEN);
    EXPECT_EQ(rectangles([&] { box.draw(DrawParams(Point<int16_t>(1, 2))); }),
              (std::vector<Rect>{{1, 2, 8, 6, green.r, green.g, green.b, 0.5f}}));

    ColorLine line;
    line.set_width(9);
    line.set_color(Text::GREEN);
    line.set_opacity(1.0f);
    EXPECT_EQ(rectangles([&] { line.draw(DrawParams(Point<int16_t>(1, 2))); }),
              (std::vector<Rect>{{1, 2, 9, 1, green.r, green.g, green.b, 1.0f}}));
}

TEST(SolidShapes, HealthBarFillFollowsThePercentage) {
    const Point<int16_t> at(100, 200);
    // The black back starts 25 left of and 30 above the given point. The white outline lies one
    // pixel inside it, with side columns 6 high that fit between its top row 171 and bottom row
    // 178.
    const std::vector<Rect> frame = {
        {75, 170, 50, 10, 0, 0, 0, 1},  {76, 171, 48, 1, 1, 1, 1, 1}, {76, 178, 48, 1, 1, 1, 1, 1},
        {76, 172, 1, 6, 1, 1, 1, 1},    {123, 172, 1, 6, 1, 1, 1, 1},
    };
    // The fill is 44 pixels at 100 percent, cut to whole pixels: 99 gives 43.56 and so 43, 1 gives
    // 0.44 and so nothing. Percentages are clamped, so 150 fills 44 and -20 fills none.
    const struct {
        int16_t percent;
        int16_t fill;  // 0: no green
    } cases[] = {{100, 44}, {50, 22}, {1, 0}, {0, 0}, {99, 43}, {150, 44}, {-20, 0}};
    for (const auto& c : cases) {
        std::vector<Rect> expected = frame;
        if (c.fill != 0) {
            // A full bar covers columns 78 to 121, which leaves one black column to the outline on
            // each side.
            expected.push_back({78, 173, c.fill, 3, 0, 1, 0, 1});
            expected.push_back({78, 176, c.fill, 1, 0, 0.5f, 0, 1});
        }
        EXPECT_EQ(rectangles([&] { MobHpBar().draw(at, c.percent); }), expected) << c.percent;
    }
}

}  // namespace
}  // namespace pq
