/*
 * Checks how a gauge eases its shown fraction toward a target, turns that fraction into a bar
 * length in pixels, and sweeps a highlight over the bar. Easing is driven by update, while the
 * highlight advances with draw calls. The fixture builds a small picture archive, puts it into
 * nx_ui and names the pictures, so that tests can draw and then read the recorded quads back.
 * Recorded quads pile up until new_frame.
 */
#include "ui/widgets/gauge.h"

#include "data/nx/nx_files.h"

#include "../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pq {
namespace {

using P = Point<int16_t>;
using Names = std::vector<std::string>;

// A step is 12 percent of the distance but at least 0.0015, and it stops at the target instead of
// passing it. From 0.5 to 0.51 the 12 percent is only 0.0012, so the bar moves 0.0015; from 0.5 to
// 0.501 that step would be too long, so it lands on 0.501.
TEST(GaugeEaseTest, Steps) {
    struct Case {
        float shown;
        float target;
        float next;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0.5f},       // already there
        {0.0f, 0.5f, 0.06f},      // 12 percent of the distance
        {1.0f, 0.0f, 0.88f},
        {0.5f, 0.501f, 0.501f},   // the minimum step would overshoot: the distance
        {0.5f, 0.51f, 0.5015f},   // 0.0012 raised to the minimum step
        {0.5f, 0.49f, 0.4985f},
        {0.5f, 0.5004f, 0.5004f}, // closer than 0.0005: snaps
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Gauge::ease(c.shown, c.target), c.next, 1e-6) << c.shown << " -> " << c.target;
    }
}

TEST(GaugeEaseTest, FullBarEmptiesInUnderASecond) {
    Gauge g(0, Texture(), 100, 1.0f);
    int steps = 0;
    // The exact comparison with zero works because the last step lands on the target. From 1.0
    // about 35 steps of 12 percent get below 0.0125, then some eight steps of 0.0015 finish: about
    // 43 steps, or 344 ms at 8 ms each. The cap only ends the loop if zero is not reached.
    while (g.get_shown() != 0.0f && steps < 1000) {
        g.update(0.0f);
        ++steps;
    }
    EXPECT_EQ(g.get_shown(), 0.0f);
    EXPECT_LT(steps * 8, 1000);
    EXPECT_EQ(g.get_target(), 0.0f);
}

class GaugeTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        NxWriter w;
        // One pixel wide, so the width of the drawn fill is the bar length itself.
        test::put_picture(w.root()["fill"], 1, 8);
        test::put_picture(w.root()["start"], 3, 8);
        test::put_picture(w.root()["end"], 2, 8);
        auto& mob = w.root()["MobGage.img"];
        test::put_picture(mob["backgrnd"], 300, 40);
        test::put_picture(mob["bar"]["0"], 200, 10);
        test::put_picture(mob["bar"]["1"], 200, 10);
        test::put_picture(mob["frame"], 300, 40);
        // The archive has to be in nx_ui before a gauge is built, because its textures are looked
        // up there.
        nx_ui = open(w, "UI.nx");
        for (const char* n : {"fill", "start", "end"}) {
            name(nx_ui[n], n);
        }
        name(nx_ui["MobGage.img"]["backgrnd"], "background");
        name(nx_ui["MobGage.img"]["bar"]["0"], "empty");
        name(nx_ui["MobGage.img"]["bar"]["1"], "full");
        name(nx_ui["MobGage.img"]["frame"], "frame");
    }

    Gauge gauge(int16_t maximum, float fraction) {
        return Gauge(0, Texture(nx_ui["fill"]), Texture(nx_ui["start"]), Texture(nx_ui["end"]), maximum, fraction);
    }

    std::vector<test::DrawnQuad> boxes() {
        std::vector<test::DrawnQuad> out;
        for (const auto& d : drawn()) {
            if (d.name == "box") {
                out.push_back(d);
            }
        }
        return out;
    }
};

TEST_F(GaugeTest, LengthFromTheShownFraction) {
    // The length is cut down to whole pixels: 137 * 0.004 is 0.548, so nothing is drawn, not even
    // the end pieces. 137 * 0.01 is 1.37, a bar of one pixel with its end piece at 100 + 1.
    gauge(137, 0.004f).draw(DrawParams(P(100, 50)));
    EXPECT_TRUE(drawn().empty());

    gauge(137, 0.01f).draw(DrawParams(P(100, 50)));
    auto d = drawn();
    ASSERT_GE(d.size(), 3u);
    EXPECT_EQ(d[0].name, "fill");
    EXPECT_EQ(d[0].width(), 1);
    EXPECT_EQ(d[0].height(), 8);
    EXPECT_EQ(d[1].name, "start");
    EXPECT_EQ(d[1].left, 100);
    EXPECT_EQ(d[2].name, "end");
    EXPECT_EQ(d[2].left, 101);

    // A fraction above 1 (more EXP than the level needs, or a huge one)
    // stops at the maximum; below 0 or not a number draws nothing.
    struct Case {
        float fraction;
        int16_t length;  // 0: nothing drawn
    };
    const Case cases[] = {{1.5f, 100}, {1.3111f, 100}, {1e12f, 100}, {-1e12f, 0}, {std::nanf(""), 0}};
    for (const Case& c : cases) {
        new_frame();
        gauge(100, c.fraction).draw(DrawParams(P(100, 50)));
        if (c.length == 0) {
            EXPECT_TRUE(drawn().empty()) << c.fraction;
            continue;
        }
        ASSERT_GE(drawn().size(), 3u) << c.fraction;
        EXPECT_EQ(drawn()[0].width(), c.length) << c.fraction;
        EXPECT_EQ(drawn()[2].left, 100 + c.length) << c.fraction;
    }
}

TEST_F(GaugeTest, HighlightSweepsAlongTheBar) {
    Gauge g = gauge(100, 1.0f);
    // Highlight x (relative) and width after each draw number; -1 means none.
    struct Expect {
        int draw;
        int16_t x;
        int16_t width;
    };
    // From draw 20 on, x is the draw number less 20. The six pixels are cut off at the end of the
    // bar, so draw 119 leaves 100 - 99 = 1. The rows have to stay sorted by draw number, since the
    // loop below moves on to a row only after the one before it.
    const Expect expected[] = {{1, -1, 0}, {14, -1, 0}, {15, 0, 6}, {20, 0, 6}, {21, 1, 6},
                               {119, 99, 1}, {120, -1, 0}, {139, -1, 0}, {141, -1, 0}};
    size_t next = 0;
    for (int i = 1; i <= 141 && next < std::size(expected); ++i) {
        new_frame();
        // Drawing moves the highlight, so iterations without a row have to draw too.
        g.draw(DrawParams(P(100, 50), 0.5f));
        if (i != expected[next].draw) {
            continue;
        }
        auto b = boxes();
        if (expected[next].x < 0) {
            EXPECT_TRUE(b.empty()) << "draw " << i;
        } else {
            ASSERT_EQ(b.size(), 1u) << "draw " << i;
            EXPECT_EQ(b[0].left, 100 + expected[next].x) << "draw " << i;
            EXPECT_EQ(b[0].top, 50);
            EXPECT_EQ(b[0].width(), expected[next].width) << "draw " << i;
            EXPECT_EQ(b[0].height(), 8);
            // White at 0.4, whatever the bar's own opacity.
            EXPECT_FLOAT_EQ(b[0].color.a(), 0.4f);
            EXPECT_FLOAT_EQ(b[0].color.r(), 1.0f);
        }
        ++next;
    }
    EXPECT_EQ(next, std::size(expected));
}

TEST_F(GaugeTest, HighlightWithoutFillHeightIsSixHigh) {
    Gauge g(0, Texture(), 100, 1.0f);
    // At draw 20 the highlight is on the bar, as in the sweep above. There is no fill texture to
    // take a height from, so 6 is used.
    for (int i = 0; i < 20; ++i) {
        new_frame();
        g.draw(DrawParams(P(100, 50)));
    }
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].height(), 6);
}

TEST_F(GaugeTest, MobGaugeBarAndPercent) {
    MobGauge mob;
    EXPECT_FALSE(mob.is_visible());
    mob.draw({300, 30}, 0.5f);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(mob.width(), 300);

    mob.show(9300001, "Slime");
    EXPECT_TRUE(mob.is_visible());
    EXPECT_EQ(mob.get_mob_id(), 9300001);
    EXPECT_EQ(mob.get_name(), "Slime");
    struct Case {
        float fraction;
        int16_t full_width;  // 0: no full bar
        const char* percent;
    };
    // 200 * 0.004 is 0.8 and still shows one pixel, where the plain gauge draws nothing for less
    // than one. 0.505 gives 101 pixels, and its 50.5 percent is rounded up in the text.
    const Case cases[] = {{0.004f, 1, "0%"}, {0.0f, 0, "0%"}, {1.0f, 200, "100%"}, {0.505f, 101, "51%"}};
    for (const Case& c : cases) {
        new_frame();
        mob.draw({300, 30}, c.fraction);
        auto pictures = drawn_pictures();
        Names names;
        for (const auto& p : pictures) {
            names.push_back(p.name);
            EXPECT_EQ(p.left_top(), P(300, 30));
        }
        if (c.full_width > 0) {
            EXPECT_EQ(names, (Names{"background", "empty", "full", "frame"}));
            EXPECT_EQ(pictures[2].width(), c.full_width);
        } else {
            EXPECT_EQ(names, (Names{"background", "empty", "frame"}));
        }
        EXPECT_EQ(mob.get_percent(), c.percent) << c.fraction;
    }
    // The percent is right-aligned to 10 pixels inside the right end.
    int16_t right = 0;
    // The frame still holds the last case, 51%. The gauge ends at 300 + 300 = 600, hence 590 as
    // the limit; with no glyph drawn, right stays 0 and the lower bound fails.
    for (const auto& d : drawn()) {
        if (d.name == "glyph") {
            right = std::max(right, d.right);
        }
    }
    EXPECT_LE(right, 590);
    EXPECT_GE(right, 580);

    mob.hide();
    EXPECT_FALSE(mob.is_visible());
    EXPECT_EQ(mob.get_mob_id(), 0);
}

}  // namespace
}  // namespace pq
