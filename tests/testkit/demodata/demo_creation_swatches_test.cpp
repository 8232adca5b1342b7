// The demo's character-creation art against the real window drawn from the
// generated archives in a program window: each hair swatch of the look step
// gives the hair the colour it is drawn in, the arrow buttons show their
// arrows, and the name step's box holds the name and takes its clicks.

#include "../../support/demo_field_art.h"
#include "../../support/demo_window_fixture.h"

#include "ui/framework/ui.h"
#include "ui/windows/login/ui_explorer_creation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

// A namespace of its own: the program's files compile in batches.
namespace pq::creation_swatches_test {
namespace {

using P = Point<int16_t>;
using Box = Rectangle<int16_t>;

class DemoCreationSwatches : public test::DemoWindowTest {
protected:
    DemoCreationSwatches() {
        window_width = 1600;
        window_height = 900;
    }

    void SetUp() override {
        test::DemoWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        creation = UI::get().emplace<UIExplorerCreation>();
        ASSERT_NE(creation, nullptr);
        step();
    }

    // The next step of the three (gender, look, name).
    void confirm_step() {
        creation->button_pressed(UICreationBase::BT_CONFIRM);
        step();
    }

    // A button's art of the given design size at a design point, on the
    // screen (the window covers it from (0, 0)).
    Box button_box(int16_t x, int16_t y, int size) const {
        const P at = creation->to_screen(x, y);
        const auto side = static_cast<int16_t>(static_cast<float>(size) * creation->get_scale());
        return Box(at.x(), static_cast<int16_t>(at.x() + side - 1), at.y(), static_cast<int16_t>(at.y() + side - 1));
    }
    static P middle(const Box& box) {
        return P(static_cast<int16_t>((box.left() + box.right()) / 2),
                 static_cast<int16_t>((box.top() + box.bottom()) / 2));
    }

    test::UiShot still_frame() {
        UI::get().send_cursor(P(-100, -100));
        return capture();
    }

    UIExplorerCreation* creation = nullptr;
};

// How far a pixel lies from a colour seen lighter or darker (the hair is
// shaded from 1.25 down to 0.85 of its colour): the squared distance to the
// colour's best-fitting shade.
double shade_distance(test::ScreenColour pixel, test::ScreenColour colour) {
    const double cc = colour.r * colour.r + colour.g * colour.g + colour.b * colour.b;
    const double pc = pixel.r * colour.r + pixel.g * colour.g + pixel.b * colour.b;
    const double f = std::clamp(cc > 0 ? pc / cc : 1.0, 0.6, 1.5);
    const double dr = pixel.r - f * colour.r;
    const double dg = pixel.g - f * colour.g;
    const double db = pixel.b - f * colour.b;
    return dr * dr + dg * dg + db * db;
}

TEST_F(DemoCreationSwatches, EachHairSwatchGivesTheHairTheColourItIsDrawnIn) {
    confirm_step();
    ASSERT_TRUE(creation->in_look_stage());
    constexpr int COUNT = 8;
    std::array<Box, COUNT> swatches;
    std::array<test::ScreenColour, COUNT> shown;
    const test::UiShot board = still_frame();
    for (int k = 0; k < COUNT; ++k) {
        swatches[k] = button_box(static_cast<int16_t>(543 + 15 * k), 205, 12);
        shown[k] = board.at(middle(swatches[k]).x(), middle(swatches[k]).y());
    }
    std::array<test::UiShot, COUNT> previews;
    for (int k = 0; k < COUNT; ++k) {
        test::ui_click(middle(swatches[k]));
        previews[k] = still_frame();
    }

    // The preview stands at (440, 440) with its feet; its hair is what
    // changes between two colours.
    const Box preview(360, 520, 300, 450);
    for (int k = 0; k < COUNT; ++k) {
        SCOPED_TRACE("swatch " + std::to_string(k));
        std::array<int, COUNT> votes{};
        int hair = 0;
        const test::UiShot& mine = previews[k];
        const test::UiShot& other = previews[(k + 1) % COUNT];
        for (int y = preview.top(); y <= preview.bottom(); ++y) {
            for (int x = preview.left(); x <= preview.right(); ++x) {
                const test::ScreenColour a = mine.at(x, y);
                const test::ScreenColour b = other.at(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 30)
                    continue;
                ++hair;
                int nearest = 0;
                for (int j = 1; j < COUNT; ++j)
                    if (shade_distance(a, shown[j]) < shade_distance(a, shown[nearest]))
                        nearest = j;
                ++votes[nearest];
            }
        }
        ASSERT_GT(hair, 40) << "no hair changed colour";
        const int winner = static_cast<int>(std::max_element(votes.begin(), votes.end()) - votes.begin());
        EXPECT_EQ(winner, k) << "the hair looks like swatch " << winner << " (" << votes[winner] << " of " << hair
                             << " pixels; this swatch's colour got " << votes[k] << ")";
    }
}

TEST_F(DemoCreationSwatches, EveryArrowButtonShowsAnArrowPointingItsWay) {
    confirm_step();
    const test::UiShot frame = still_frame();
    for (const int16_t row : {152, 178, 230, 256, 282, 308}) {
        for (const bool left : {true, false}) {
            SCOPED_TRACE(std::string(left ? "left" : "right") + " arrow of row " + std::to_string(row));
            const Box box = button_box(left ? 520 : 672, row, 16);
            // The arrow's light pixels, counted by halves of the button.
            int left_half = 0;
            int right_half = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (const test::ScreenColour c = frame.at(x, y); c.r > 200 && c.g > 200 && c.b > 200)
                        ++(x <= middle(box).x() ? left_half : right_half);
            ASSERT_GE(left_half + right_half, 12) << "no arrow on the button at " << test::describe(box);
            // An arrow is widest at its base, away from the way it points.
            if (left)
                EXPECT_GT(right_half, left_half);
            else
                EXPECT_GT(left_half, right_half);
        }
    }
}

TEST_F(DemoCreationSwatches, TheNameBoxHoldsTheNameTakesItsClicksAndEndsInsideItsBoard) {
    confirm_step();
    confirm_step();
    ASSERT_TRUE(creation->in_naming_stage());
    const auto results = test::walk_field_art([] { return test::capture_ui_frame(); },
                                              {{"name", &creation->get_name_field()}});
    EXPECT_EQ(test::field_art_faults(results), "");
    ASSERT_TRUE(results[0].box.has_value());
    // Beside the box, on both sides, the board's own paper.
    const Box box = *results[0].box;
    const test::UiShot frame = still_frame();
    const int y = middle(box).y();
    const test::ScreenColour before = frame.at(box.left() - 5, y);
    const test::ScreenColour after = frame.at(box.right() + 5, y);
    EXPECT_LE(std::abs(before.r - after.r) + std::abs(before.g - after.g) + std::abs(before.b - after.b), 24)
        << "left of the box (" << before.r << ", " << before.g << ", " << before.b << "), right of it (" << after.r
        << ", " << after.g << ", " << after.b << ")";
}

}  // namespace
}  // namespace pq::creation_swatches_test
