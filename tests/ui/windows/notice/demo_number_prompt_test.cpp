// The buy prompt over the shop as a real game window draws them from the
// generated demo archives: the count it shows reads on its input row, and
// the notice hides the shop beneath it whole.
#include "demo_prompt_fixture.h"

#include "../../../support/render_gl_driver.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/window.h"
#include "render/gl_backend.h"
#include "render/graphics_gl.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

namespace pq {
namespace {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
    auto operator<=>(const Rgb&) const = default;
};

// Relative luminance of an sRGB colour.
double luminance(Rgb c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(Rgb a, Rgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class DemoNumberPrompt : public test::DemoPromptTest {
protected:
    // At a scale that puts the seams of the frame's stacked pieces between
    // two pixels, a seam pixel blends a level of what lies under it; what a
    // see-through notice lets through is many times more.
    static constexpr int SEAM_TRACE = 3;

    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no X display";
        DemoPromptTest::SetUp();
        if (HasFatalFailure())
            return;
        Configuration::get().set_desktop_width(1920);
        Configuration::get().set_desktop_height(1080);
        GraphicsGL::get().set_backend(make_opengl_backend());
        testing::internal::CaptureStdout();
        const InitError result = Window::get().init();
        testing::internal::GetCapturedStdout();
        test::keep_gl_driver_loaded();
        window_open_ = true;
        ASSERT_EQ(result.code, 0) << result.detail;
    }

    void TearDown() override {
        if (window_open_)
            Window::get().release();
        if (dir)
            DemoPromptTest::TearDown();
    }

    // The game's windows drawn into one frame, read back.
    void capture() {
        Window::get().begin();
        game().draw(1.0f, {0, 0});
        GraphicsGL::get().flush(1.0f);
        glfwGetFramebufferSize(Window::get().game_window(), &width_, &height_);
        pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
        GraphicsGL::get().backend().read_pixels(width_, height_, pixels_.data());
    }

    // The pixels that lie wholly inside a box of the UI space, row by row,
    // as the screen shows them at the window's scale.
    std::vector<Rgb> pixels_in(Rectangle<int16_t> box) const {
        const double scale = static_cast<double>(width_) / Constants::get().get_uiwidth();
        std::vector<Rgb> out;
        for (int py = static_cast<int>(std::ceil(box.top() * scale)); py + 1 <= box.bottom() * scale; ++py) {
            for (int px = static_cast<int>(std::ceil(box.left() * scale)); px + 1 <= box.right() * scale; ++px) {
                const int row = height_ - 1 - py;
                if (px < 0 || px >= width_ || row < 0 || row >= height_)
                    continue;
                const size_t i = (static_cast<size_t>(row) * width_ + px) * 4;
                out.push_back({pixels_[i], pixels_[i + 1], pixels_[i + 2]});
            }
        }
        return out;
    }

    static Rectangle<int16_t> box_of(const UIElement& window) {
        const Point<int16_t> at = window.get_position();
        return Rectangle<int16_t>(at, at + window.get_dimension());
    }

    bool window_open_ = false;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

TEST_F(DemoNumberPrompt, TheBuyPromptsCountReadsAndNothingOfTheShopShowsThrough) {
    UIShop& shop = open_shop();
    ask_to_buy(shop);
    UIEntryNotice* buy = prompt();
    ASSERT_NE(buy, nullptr);
    ASSERT_EQ(buy->get_field().get_text(), "1");
    // The caret blinks in the text's colour: the figure is measured without it.
    for (int step = 0; step < 200 && buy->get_field().is_marker_visible(); ++step)
        UI::get().update();
    ASSERT_FALSE(buy->get_field().is_marker_visible());

    const Rectangle<int16_t> notice = box_of(*buy);
    const Rectangle<int16_t> under = box_of(shop);
    ASSERT_TRUE(under.contains(notice.get_left_top()) && under.contains(notice.get_right_bottom()))
        << "the prompt does not lie over the shop";

    // The figure: the darkest pixel of the field's line (a field draws its
    // text from 8 to 21 pixels below its top) against the box it is drawn
    // on, the colour most of the line shows.
    capture();
    const Rectangle<int16_t> field = buy->get_field().get_bounds();
    const std::vector<Rgb> line = pixels_in(
        Rectangle<int16_t>(field.left(), field.right(), field.top(), static_cast<int16_t>(field.top() + 22)));
    ASSERT_FALSE(line.empty());
    std::map<Rgb, int> counts;
    for (const Rgb& p : line)
        ++counts[p];
    const Rgb box = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                    })->first;
    const Rgb figure = *std::min_element(line.begin(), line.end(),
                                         [](Rgb a, Rgb b) { return luminance(a) < luminance(b); });
    const auto inked = std::count_if(line.begin(), line.end(), [&](Rgb p) { return contrast(p, box) >= 3.0; });
    EXPECT_GE(inked, 4) << "no figure on the input row";
    EXPECT_GE(contrast(figure, box), 4.5) << "figure " << figure.r << "," << figure.g << "," << figure.b << " on "
                                          << box.r << "," << box.g << "," << box.b;

    // The same prompt with the shop hidden: not one pixel of the notice
    // changes.
    const std::vector<Rgb> over_shop = pixels_in(notice);
    shop.deactivate();
    capture();
    const std::vector<Rgb> alone = pixels_in(notice);
    ASSERT_EQ(over_shop.size(), alone.size());
    size_t differ = 0;
    for (size_t i = 0; i < alone.size(); ++i) {
        const int apart = std::max({std::abs(over_shop[i].r - alone[i].r), std::abs(over_shop[i].g - alone[i].g),
                                    std::abs(over_shop[i].b - alone[i].b)});
        differ += apart > SEAM_TRACE ? 1 : 0;
    }
    EXPECT_EQ(differ, 0u) << "pixels of the shop show through the notice";
}

}  // namespace
}  // namespace pq
