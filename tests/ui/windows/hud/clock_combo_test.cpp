// The clock at the top centre (time of day and the countdown the Stage runs)
// and the combo counter on the right, read back from the recording backend.
#include "../../../support/process_state.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "ui/windows/hud/ui_clock.h"
#include "ui/windows/hud/ui_combo_counter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace pq {
namespace {

// Reads the clock and the combo counter back as drawn pictures. The Stage holds the countdown, the
// time of day and the combo count; the windows only show them, so a case sets the Stage first,
// then builds or steps a window and compares what it draws. Time moves in steps of 8 ms, 125 to
// the second. Each digit picture is named after its digit, which lets the drawn row be compared as
// plain text.
constexpr int16_t DIGIT_WIDTH = 10;
constexpr int16_t BAR_WIDTH = 6;

// Stage is shared by the whole program, so it is renewed both before and after each case: a
// countdown left running would otherwise reach into the next one.
class ClockCombo : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ui = std::make_unique<test::UIFixture>();
        test::renew<Stage>();

        NxWriter writer;
        NxWriter::Node& raid = writer.root()["UIWindow.img"]["muruengRaid"];
        test::put_picture(raid["clock"]["0"], 120, 40);
        for (int digit = 0; digit < 10; ++digit)
            test::put_picture(raid["number"][std::to_string(digit)], DIGIT_WIDTH, 16);
        // The separator is narrower than a digit, so a layout that gave every picture the same
        // width would put the first digit in the wrong place.
        test::put_picture(raid["number"]["bar"], BAR_WIDTH, 16);
        nx_ui = open(writer, "UI.nx");
        const NxNode art = nx_ui["UIWindow.img"]["muruengRaid"];
        name(art["clock"]["0"], "clock");
        for (int digit = 0; digit < 10; ++digit)
            name(art["number"][std::to_string(digit)], std::to_string(digit));
        // Named ":" so that the joined names read like a clock, such as "01:05".
        name(art["number"]["bar"], ":");
    }
    void TearDown() override {
        clock.reset();
        combo.reset();
        ui.reset();
        test::renew<Stage>();
        WidgetTest::TearDown();
    }

    Stage& stage() { return Stage::get(); }
    // Replaces any earlier window, so a reference from a previous call is dead afterwards.
    // clock_steps, clock_text and first_digit_left need this call first.
    UIClock& make_clock() {
        clock = std::make_unique<UIClock>();
        return *clock;
    }
    // Game steps of 8 ms: the Stage's, then the clock's.
    void clock_steps(int count) {
        // The Stage goes first, so that the clock's step already sees the second the Stage has
        // just counted.
        for (int i = 0; i < count; ++i) {
            stage().update();
            clock->update();
        }
    }
    // The digits and separators the clock draws, left to right; "" when it
    // draws nothing.
    std::string clock_text() {
        // Starts a new frame before drawing, so only this draw's quads are read. The backdrop is
        // left out by its name.
        new_frame();
        clock->draw(1.0f);
        std::string text;
        for (const test::DrawnQuad& quad : drawn_pictures())
            if (quad.name != "clock")
                text += quad.name;
        return text;
    }
    int16_t first_digit_left() {
        new_frame();
        clock->draw(1.0f);
        const auto quads = drawn_pictures();
        // Quad 0 is the backdrop and quad 1 the first digit. Without any digit the result is -1.
        return quads.size() > 1 ? quads[1].left : -1;
    }

    void combo_steps(int count) {
        for (int i = 0; i < count; ++i)
            combo->update();
    }
    bool combo_shown() {
        new_frame();
        combo->draw(1.0f);
        return !drawn().empty();
    }

    // Built on demand by the cases; TearDown drops both windows before the UI fixture.
    std::unique_ptr<test::UIFixture> ui;
    std::unique_ptr<UIClock> clock;
    std::unique_ptr<UIComboCounter> combo;
};

TEST_F(ClockCombo, CountdownShowsMinutesThenHoursFromOneHundredMinutes) {
    const int16_t middle = static_cast<int16_t>(ui_screen_size().x() / 2);
    struct Case {
        int32_t seconds;
        std::string shown;
        int16_t first_digit;  // from the middle of the screen
    };
    // Up to 99:59 the row is 4 digits and 1 separator, 46 wide, so the first digit is expected at
    // -23 + 5 = -18 from the middle. From 6000 seconds on it is 6 digits and 2 separators, 72
    // wide: -36 + 5 = -31. The hours show their last two digits, so 360000 seconds, 100 hours,
    // read 00.
    const Case cases[] = {
        {65, "01:05", static_cast<int16_t>(-(4 * DIGIT_WIDTH + BAR_WIDTH) / 2 + DIGIT_WIDTH / 2)},
        {5999, "99:59", static_cast<int16_t>(-(4 * DIGIT_WIDTH + BAR_WIDTH) / 2 + DIGIT_WIDTH / 2)},
        {6000, "01:40:00", static_cast<int16_t>(-(3 * DIGIT_WIDTH + BAR_WIDTH) + DIGIT_WIDTH / 2)},
        {360000, "00:00:00", static_cast<int16_t>(-(3 * DIGIT_WIDTH + BAR_WIDTH) + DIGIT_WIDTH / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        stage().set_timer(c.seconds);
        make_clock();
        EXPECT_EQ(clock_text(), c.shown);
        EXPECT_EQ(first_digit_left(), middle + c.first_digit);
    }
    // Still the window of the last case above: the backdrop is drawn first, under the digits, at
    // the middle of the screen.
    new_frame();
    clock->draw(1.0f);
    ASSERT_FALSE(drawn_pictures().empty());
    EXPECT_EQ(drawn_pictures().front().name, "clock");
    EXPECT_EQ(drawn_pictures().front().left_top(), Point<int16_t>(middle, 32));

    stage().set_timer(65);
    make_clock();
    // 124 steps are 992 ms, one step short of a second.
    clock_steps(124);
    EXPECT_EQ(clock_text(), "01:05");
    clock_steps(1);
    EXPECT_EQ(clock_text(), "01:04") << "one second per 125 steps of 8 ms";
}

// Reaching zero does not end the countdown: 00:00 stays for a full second of its own, and the
// 125th step after it stops the timer and empties the clock.
TEST_F(ClockCombo, TheLastSecondShowsZeroThenTheClockGoes) {
    stage().set_timer(1);
    make_clock();
    EXPECT_EQ(clock_text(), "00:01");
    clock_steps(125);
    EXPECT_EQ(clock_text(), "00:00");
    clock_steps(124);
    EXPECT_EQ(clock_text(), "00:00");
    clock_steps(1);
    EXPECT_EQ(clock_text(), "");
    EXPECT_FALSE(stage().is_timer_running());
}

TEST_F(ClockCombo, TimeOfDayStaysAndStopsACountdown) {
    stage().set_clock(9, 5, 3);
    make_clock();
    EXPECT_EQ(clock_text(), "09:05:03");
    // 8 seconds of steps, enough for any ticking to show.
    clock_steps(1000);
    EXPECT_EQ(clock_text(), "09:05:03") << "the time of day never runs by itself";

    stage().set_timer(30);
    make_clock();
    clock_steps(125);
    EXPECT_EQ(clock_text(), "00:29");
    // Setting the time of day takes over from the running countdown. The timer stops but keeps its
    // 29 seconds, and the 2 seconds of steps below must not count them down.
    stage().set_clock(23, 59, 58);
    make_clock();
    clock_steps(250);
    EXPECT_EQ(clock_text(), "23:59:58");
    EXPECT_FALSE(stage().is_timer_running());
    EXPECT_EQ(stage().get_timer_seconds(), 29);
}

// A value below zero is drawn as zeros, and the first full second ends it, instead of it counting
// further down.
TEST_F(ClockCombo, ANegativeCountdownShowsZerosAndEnds) {
    stage().set_timer(-5);
    make_clock();
    EXPECT_EQ(clock_text(), "00:00");
    clock_steps(125);
    EXPECT_EQ(clock_text(), "");
    // A separate window keeps drawing nothing once the stage cleared the clock.
    stage().clear_clock();
    EXPECT_EQ(clock_text(), "");
}

TEST_F(ClockCombo, DrawNumberDrawsTheLastDigitsAndZerosForNegatives) {
    // No countdown is set: draw_number takes its value and place from the arguments alone.
    make_clock();
    struct Case {
        int32_t value;
        int32_t count;
        std::string shown;
    };
    // The count is the number of digits drawn, filled with zeros on the left: 123 in two digits
    // gives 23, and a count of 0 draws nothing. Twelve digits of the largest int32 need places
    // beyond 10 to the 9th, the highest power of ten that fits in 32 bits.
    const Case cases[] = {
        {7, 2, "07"}, {123, 2, "23"}, {-42, 2, "00"}, {5, 0, ""}, {2147483647, 12, "002147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        new_frame();
        clock->draw_number(c.value, c.count, {100, 100});
        std::string text;
        for (const test::DrawnQuad& quad : drawn_pictures())
            text += quad.name;
        EXPECT_EQ(text, c.shown);
    }
}

TEST_F(ClockCombo, ComboShowsAChangeForThreeSecondsAndAPositiveCountAlways) {
    combo = std::make_unique<UIComboCounter>();
    // The count found at construction is not taken as a change, so a counter built at 0 stays
    // hidden.
    EXPECT_FALSE(combo_shown()) << "0 at construction, no change yet";

    stage().set_combo(5);
    combo_steps(1);
    EXPECT_EQ(combo->get_shown_count(), 5);
    ASSERT_TRUE(combo_shown());
    // These are the quads of the frame that combo_shown() has just drawn. The box comes first,
    // behind the number.
    const auto boxes = drawn_pictures();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front().left_top(), Point<int16_t>(static_cast<int16_t>(ui_screen_size().x() - 160), 150));
    EXPECT_EQ(boxes.front().width(), 140);
    EXPECT_EQ(boxes.front().height(), 44);
    EXPECT_NEAR(boxes.front().color.a(), 0.6f, 1e-3f);

    stage().set_combo(0);
    combo_steps(1);
    EXPECT_EQ(combo->get_shown_count(), 0);
    // The step that notices the change starts the 3000 ms; 374 more use up 2992 of them, and the
    // next one hides the zero.
    combo_steps(374);
    EXPECT_TRUE(combo_shown()) << "0 shows for 3000 ms";
    combo_steps(1);
    EXPECT_FALSE(combo_shown());

    stage().set_combo(12);
    // 7500 steps, a whole minute, far beyond the 3 seconds a zero gets.
    combo_steps(60000 / 8);
    EXPECT_TRUE(combo_shown()) << "a count above 0 stays";
}

}  // namespace
}  // namespace pq
