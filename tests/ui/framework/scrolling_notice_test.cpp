/*
 * Checks a notice that scrolls leftwards over a bar as wide as the UI. Each update keeps the old x
 * as the previous one and moves half a pixel; draw then places the text between the two by its
 * alpha. Once the text has left the screen on the left, or the UI width has changed, it starts
 * again from the right edge. Drawing is checked through the recorded quads, where the bar comes
 * first and the glyphs follow.
 */
#include "ui/framework/scrolling_notice.h"

#include "app/core/constants.h"
#include "render/graphics_gl.h"

#include "../../support/ui_frame_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pq {
namespace {

void set_ui_width(int16_t width) {
    Constants& c = Constants::get();
    c.set_uiscale(1.0f);
    c.set_viewwidth(width);
    c.set_viewheight(720);
}

class ScrollingNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::start_recording_renderer();
        // The constants are global and one test narrows the UI to 1000, so each test starts by
        // setting the width again.
        set_ui_width(1280);
    }
};

TEST_F(ScrollingNoticeTest, MovesHalfAPixelPerStepAndStartsAgainOffScreen) {
    ScrollingNotice notice;
    notice.set_text("Welcome to Brackenholme! Double experience all weekend.");
    const int32_t w = notice.get_text().width();
    ASSERT_GT(w, 0);
    EXPECT_TRUE(notice.is_active());

    notice.update();
    EXPECT_DOUBLE_EQ(notice.get_previous_x(), 1280.0);
    EXPECT_DOUBLE_EQ(notice.get_x(), 1279.5);
    notice.update();
    EXPECT_DOUBLE_EQ(notice.get_x(), 1279.0);

    // The step whose previous x is first below -w: 2562 + 2w for a UI 1280 wide
    // (3162 for a text 300 wide).
    int32_t step = 2;
    // The exact comparison works because half-pixel steps have no rounding error in a double. The
    // limit ends the loop if the notice does not start again, and the count below then fails.
    while (notice.get_x() != 1280.0 && step < 100000) {
        notice.update();
        ++step;
    }
    // For w = 300, the previous x at step n is 1280 - (n - 1) / 2, which first drops below -300 at
    // n = 3162, where it is -300.5.
    EXPECT_EQ(step, 2562 + 2 * w);
    // Both positions are reset together; otherwise the next draw would place the text somewhere
    // between the two edges.
    EXPECT_DOUBLE_EQ(notice.get_previous_x(), 1280.0);
}

TEST_F(ScrollingNoticeTest, NewScreenWidthRestartsAtTheRightEdge) {
    ScrollingNotice notice;
    notice.set_text("notice");
    for (int i = 0; i < 100; ++i)
        notice.update();
    set_ui_width(1000);
    notice.update();
    EXPECT_EQ(notice.get_width(), 1000);
    // The 100 earlier steps are discarded: x goes to 1000 and the same update takes its half step.
    EXPECT_DOUBLE_EQ(notice.get_x(), 999.5);

    GraphicsGL::get().begin_frame();
    notice.draw(1.0f);
    const Quad& bar = GraphicsGL::get().quads().front();
    EXPECT_EQ(bar.vertices[0].x, 0);
    EXPECT_EQ(bar.vertices[2].x, 1000);
    EXPECT_EQ(bar.vertices[2].y, 23);
    EXPECT_FLOAT_EQ(bar.vertices[0].a, 0.535f);
}

TEST_F(ScrollingNoticeTest, DrawsBetweenTheLastTwoSteps) {
    ScrollingNotice notice;
    notice.set_text("notice");
    for (int i = 0; i < 4; ++i)
        notice.update();  // previous x 1278.5, x 1278
    const auto first_glyph_x = [&notice](float alpha) {
        GraphicsGL::get().begin_frame();
        notice.draw(alpha);
        const auto& quads = GraphicsGL::get().quads();
        // Quad 0 is the bar, so the first glyph is quad 1. The odd fallback value marks a draw
        // without glyphs.
        return quads.size() > 1 ? int32_t{quads[1].vertices[0].x} : -99999;
    };
    // 1278.5 rounds to 1279; 1278.25 and 1278 to 1278.
    const int32_t at_previous = first_glyph_x(0.0f);
    // An alpha below 0 or above 1 gives the same place as the nearer end of that range.
    EXPECT_EQ(first_glyph_x(-1.0f), at_previous);
    EXPECT_EQ(first_glyph_x(0.5f), at_previous - 1);
    EXPECT_EQ(first_glyph_x(1.0f), at_previous - 1);
    EXPECT_EQ(first_glyph_x(2.0f), at_previous - 1);
}

TEST_F(ScrollingNoticeTest, EmptyTextHidesTheBarAtOnce) {
    ScrollingNotice notice;
    notice.set_text("notice");
    notice.update();
    notice.set_text("");
    EXPECT_FALSE(notice.is_active());
    const double x = notice.get_x();
    notice.update();
    // Without text, update leaves the position where it was.
    EXPECT_DOUBLE_EQ(notice.get_x(), x);
    GraphicsGL::get().begin_frame();
    notice.draw(1.0f);
    EXPECT_TRUE(GraphicsGL::get().quads().empty());
}

}  // namespace
}  // namespace pq
