#include "ui/framework/text_tooltip.h"

#include "app/core/constants.h"
#include "render/graphics_gl.h"

#include "../../support/ui_frame_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace pq {
namespace {

class TextTooltipTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::start_recording_renderer();
        Constants& c = Constants::get();
        c.set_uiscale(1.0f);
        c.set_viewwidth(800);
        c.set_viewheight(600);
    }

    // The x and y of every quad the call draws.
    template <typename Draw>
    static std::vector<std::pair<int16_t, int16_t>> corners(Draw draw) {
        GraphicsGL::get().begin_frame();
        draw();
        std::vector<std::pair<int16_t, int16_t>> result;
        for (const Quad& q : GraphicsGL::get().quads())
            result.emplace_back(q.vertices[0].x, q.vertices[0].y);
        return result;
    }

    static Text laid_out(const std::string& s) { return Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, s, 340, true, 2); }

    // The same text as the tooltip lays it out, drawn at (x, y).
    static std::vector<std::pair<int16_t, int16_t>> text_at(const std::string& s, int32_t x, int32_t y) {
        const Text text = laid_out(s);
        return corners([&] { text.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(x), static_cast<int16_t>(y)))); });
    }

    // Where the text of a tooltip at p goes: 1 left and 2 up for one line
    // (a height of 18 or less), 1 down for several.
    static Point<int16_t> text_offset(const std::string& s) {
        return laid_out(s).height() <= 18 ? Point<int16_t>(-1, -2) : Point<int16_t>(0, 1);
    }
};

TEST_F(TextTooltipTest, LaysOutOnlyNewTexts) {
    TextTooltip tooltip;
    EXPECT_TRUE(tooltip.set_text("hint"));
    EXPECT_FALSE(tooltip.set_text("hint"));
    EXPECT_FALSE(tooltip.set_text(""));
    EXPECT_EQ(tooltip.get_text(), "");
    EXPECT_TRUE(tooltip.set_text("hint"));
}

TEST_F(TextTooltipTest, EmptyTooltipDrawsNothing) {
    const TextTooltip tooltip;
    EXPECT_TRUE(corners([&] { tooltip.draw({10, 10}); }).empty());
}

TEST_F(TextTooltipTest, TextSitsByTheNumberOfLines) {
    for (const std::string& s : {std::string("hint"), std::string("first line\\nsecond line\\nthird line")}) {
        TextTooltip tooltip;
        tooltip.set_text(s);
        const Point<int16_t> offset = text_offset(s);
        EXPECT_EQ(corners([&] { tooltip.draw({100, 100}); }), text_at(s, 100 + offset.x(), 100 + offset.y())) << s;
    }
    EXPECT_EQ(text_offset("first line\\nsecond line\\nthird line"), Point<int16_t>(0, 1));
}

TEST_F(TextTooltipTest, HintIsKeptInsideTheScreen) {
    TextTooltip tooltip;
    tooltip.set_text("hint");
    const Text probe = laid_out("hint");
    const int32_t w = probe.width();
    const int32_t f = std::max<int32_t>(probe.height(), 18);
    const Point<int16_t> offset = text_offset("hint");
    // At the right edge: p.x becomes the UI width - w - 21. At the bottom:
    // p.y + f + 40 becomes the UI height. Never moved right or down.
    EXPECT_EQ(corners([&] { tooltip.draw({795, 595}); }),
              text_at("hint", 800 - w - 21 + offset.x(), 600 - f - 40 + offset.y()));
    EXPECT_EQ(corners([&] { tooltip.draw({-30, -30}); }), text_at("hint", -30 + offset.x(), -30 + offset.y()));
}

}  // namespace
}  // namespace pq
