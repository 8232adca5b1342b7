/*
 * Exercises single windows without the UI's routing: hit tests, centred placement, button states,
 * dragging by the grab strip and rescaling of positions to a new screen size. Small subclasses add
 * buttons and expose base-class fields, and tests feed them cursor events by hand and then read
 * the window's state. Screen size and settings live in shared objects, so a test sets them before
 * it builds the window that reads them. A drag is a press on the strip, further pressed moves and
 * an end, at which the place goes into the position setting.
 */
#include "ui/framework/ui_drag_element.h"
#include "ui/framework/ui_element.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/core/settings.h"

#include "../../support/app_temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

// Sets the UI-space screen size through the view size at scale 1.
void set_screen(int16_t width, int16_t height) {
    // The size is global and stays in force until the next call. Windows that already exist are
    // affected too, which the centring and activation tests rely on.
    Constants& c = Constants::get();
    c.set_uiscale(1.0f);
    c.set_viewwidth(width);
    c.set_viewheight(height);
}

// A plain window with buttons; clicks answer with the state the test sets.
class PlainWindow : public UIElement {
public:
    PlainWindow(Point<int16_t> pos, Point<int16_t> dim, int32_t center = 0) : UIElement(pos, dim, center) {}

    Type get_type() const override { return SHOP; }

    void add_button(uint16_t id, Point<int16_t> pos, Point<int16_t> dim) {
        // Positions are relative to the window's corner. Adding the same id again destroys the
        // earlier button, so references from button() to it end there.
        buttons[id] = std::make_unique<AreaButton>(pos, dim);
    }
    Button& button(uint16_t id) { return *buttons.at(id); }
};

// The base answer to a click: the button becomes DISABLED.
class DefaultAnswerWindow : public PlainWindow {
public:
    using PlainWindow::PlainWindow;
};

// Logs the id of a pressed button and hands back a state chosen by the test, so a press can be
// told apart from the button state that results.
class AnsweringWindow : public PlainWindow {
public:
    using PlainWindow::PlainWindow;
    Button::State button_pressed(uint16_t id) override {
        pressed.push_back(id);
        return answer;
    }
    Button::State answer = Button::NORMAL;
    std::vector<uint16_t> pressed;
};

// A movable window bound to the stats window's position setting.
class StatsLikeWindow : public UIDragElement<PosSTATS> {
public:
    // The setting behind PosSTATS supplies the start position during construction, so it must be
    // set earlier. An empty area leaves the size of the grab strip to the defaults. dimension
    // belongs to a base class, so it can be assigned here but not in the initialiser list.
    explicit StatsLikeWindow(Point<int16_t> dim, Point<int16_t> area = {}) : UIDragElement<PosSTATS>(area) {
        dimension = dim;
    }
    Type get_type() const override { return STATSINFO; }
    void add_button(uint16_t id, Point<int16_t> pos, Point<int16_t> dim) {
        buttons[id] = std::make_unique<AreaButton>(pos, dim);
    }
    Button& button(uint16_t id) { return *buttons.at(id); }
    // Returns the raw member, whereas get_position() may add a centring offset, as the centred
    // window shows.
    Point<int16_t> stored_position() const { return position; }
    bool is_dragged() const { return dragged; }
};

class WindowTest : public ::testing::Test {
protected:
    // dir_ is a member and so already exists when this runs, which means load() works with the
    // temporary directory in place.
    void SetUp() override {
        Configuration::get().load();
        set_screen(800, 600);
    }
    test::AppTempDir dir_;
};

TEST_F(WindowTest, RangeIncludesEdgesAndNeverHitsAnEmptyWindow) {
    // Covers x 10..40 and y 20..60, since 10 + 30 and 20 + 40 still count as inside. The misses
    // lie one unit beyond each of the four edges.
    PlainWindow window({10, 20}, {30, 40});
    struct Case {
        Point<int16_t> cursor;
        bool inside;
    };
    const std::vector<Case> cases = {
        {{10, 20}, true}, {{40, 60}, true}, {{9, 20}, false}, {{41, 60}, false}, {{40, 61}, false}, {{25, 19}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window.is_in_range(c.cursor), c.inside) << c.cursor.x() << "," << c.cursor.y();

    // With inclusive edges alone, a window of size zero would still contain its own corner (10,
    // 20). It has to be ruled out separately.
    PlainWindow empty({10, 20}, {0, 0});
    EXPECT_FALSE(empty.is_in_range({10, 20}));
}

TEST_F(WindowTest, CentredWindowSitsInTheMiddleFrame) {
    struct Case {
        int16_t width;
        int16_t height;
        Point<int16_t> expected;
    };
    // Both divisions truncate toward zero: 801 and 799 wide both give 0.
    const std::vector<Case> cases = {
        {1024, 768, {212, 134}}, {801, 600, {100, 50}}, {799, 599, {100, 50}}, {600, 400, {0, -50}},
    };
    // Half the difference from 800 x 600 is added to the position. At 1024 x 768 that is 224 / 2 =
    // 112 and 168 / 2 = 84, giving (212, 134); at 600 x 400 it is -100 on both axes, giving (0,
    // -50). The offset is worked out on reading, so this one window follows all the sizes below.
    PlainWindow window({100, 50}, {10, 10}, 1);
    // A center value of 2 leaves the position as given, so a test for nonzero would not be enough
    // to decide on centring.
    PlainWindow plain({100, 50}, {10, 10}, 2);
    for (const Case& c : cases) {
        set_screen(c.width, c.height);
        EXPECT_EQ(window.get_position(), c.expected) << c.width;
        EXPECT_EQ(plain.get_position(), Point<int16_t>(100, 50));
    }
    // The loop ends on 600 x 400, so the larger screen is set again. Hit tests must use the
    // shifted position: the unshifted corner (100, 50) now lies outside.
    set_screen(1024, 768);
    EXPECT_TRUE(window.is_in_range({212, 134}));
    EXPECT_FALSE(window.is_in_range({100, 50}));
}

TEST_F(WindowTest, ButtonsAreHitAtTheScreenPosition) {
    set_screen(1024, 768);
    AnsweringWindow window({100, 50}, {300, 300}, 1);
    window.add_button(1, {10, 10}, {20, 20});
    // Screen position (212, 134): the button covers 222..242 x 144..164.
    EXPECT_EQ(window.send_cursor(false, {222, 144}), Cursor::CANCLICK);
    EXPECT_EQ(window.button(1).get_state(), Button::MOUSEOVER);
    // (242, 164) is the button's far corner, which still counts as a hit.
    EXPECT_EQ(window.send_cursor(true, {242, 164}), Cursor::IDLE);
    EXPECT_EQ(window.pressed, std::vector<uint16_t>{1});
    // NORMAL as the answer shows the button hovered again.
    EXPECT_EQ(window.button(1).get_state(), Button::MOUSEOVER);
    // This point would be the button's corner if the centring offset were left out: 100 + 10 and
    // 50 + 10. It hits nothing here, and the hover from the earlier event is cleared.
    EXPECT_EQ(window.send_cursor(true, {110, 60}), Cursor::CLICKING);
    EXPECT_EQ(window.button(1).get_state(), Button::NORMAL);
}

TEST_F(WindowTest, ClickWithoutAnOverrideDisablesTheButton) {
    DefaultAnswerWindow window({0, 0}, {100, 100});
    window.add_button(3, {0, 0}, {10, 10});
    // The press needs no earlier hover event to count.
    window.send_cursor(true, {5, 5});
    EXPECT_EQ(window.button(3).get_state(), Button::DISABLED);
}

TEST_F(WindowTest, RemoveCursorAndToggleActive) {
    AnsweringWindow window({0, 0}, {100, 100});
    window.add_button(1, {0, 0}, {10, 10});
    window.send_cursor(false, {5, 5});
    // Hover has to be cleared explicitly when the cursor leaves, because the window gets no
    // further position that would show it.
    window.remove_cursor();
    EXPECT_EQ(window.button(1).get_state(), Button::NORMAL);
    EXPECT_TRUE(window.is_active());
    window.toggle_active();
    EXPECT_FALSE(window.is_active());
    window.toggle_active();
    EXPECT_TRUE(window.is_active());
}

TEST(RescaleTest, KeepsTheRelativePlace) {
    struct Case {
        int16_t p;
        int16_t size;
        int16_t old_size;
        int16_t new_size;
        int16_t expected;
    };
    // The span is the screen size less the window size, here 800 - 200 = 600 before and 1000 - 200
    // = 800 after. The result is p * new span / old span, with half the old span added away from
    // zero for rounding. In the last row the quotient is 536838145, so the arithmetic needs more
    // than 16 bits before the clamp.
    const std::vector<Case> cases = {
        {600, 200, 800, 1000, 800},   // (600 * 800 + 300) / 600
        {-50, 200, 800, 1000, -67},   // (-50 * 800 - 300) / 600, overhang kept
        {700, 200, 800, 1000, 933},   // beyond the old span: not clamped
        {300, 200, 800, 600, 200},    // (300 * 400 + 300) / 600 = 200
        {0, 200, 800, 1000, 0},
        {100, 800, 800, 1000, 0},     // old span 0
        {100, 200, 800, 200, 0},      // new span 0
        {100, 300, 800, 250, 0},      // new span negative
        {32767, 0, 2, 32767, 32767},  // far outside: clamped to 16 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(rescale_window_coordinate(c.p, c.size, c.old_size, c.new_size), c.expected)
            << c.p << " " << c.size << " " << c.old_size << "->" << c.new_size;
}

TEST_F(WindowTest, DragByTheStripSavesThePositionSetting) {
    test::write_file("Settings", "PosSTATS = (50, 60)\n");
    // SetUp loaded the configuration before this file was written, so it is loaded again, and the
    // window is built after that to pick up (50, 60).
    Configuration::get().load();
    StatsLikeWindow window({200, 100});
    ASSERT_EQ(window.stored_position(), Point<int16_t>(50, 60));

    // A press below the strip (y 60..80) does not drag.
    EXPECT_EQ(window.send_cursor(true, {60, 90}), Cursor::CLICKING);
    EXPECT_FALSE(window.is_dragged());
    window.send_cursor(false, {60, 90});

    EXPECT_EQ(window.send_cursor(true, {60, 65}), Cursor::CLICKING);
    EXPECT_TRUE(window.is_dragged());
    // The press at (60, 65) gripped the window 10 right of and 5 below its corner. That grip is
    // kept, so the corner lands at (160 - 10, 265 - 5) = (150, 260).
    EXPECT_EQ(window.send_cursor(true, {160, 265}), Cursor::CLICKING);
    EXPECT_EQ(window.stored_position(), Point<int16_t>(150, 260));
    // Letting go ends the drag and writes the place to the setting in memory; the file changes at
    // save().
    window.send_cursor(false, {160, 265});
    EXPECT_FALSE(window.is_dragged());
    EXPECT_EQ(Configuration::get<PosSTATS>().get_point(), Point<int16_t>(150, 260));

    ASSERT_TRUE(Configuration::get().save());
    // The saved form has no space after the comma, while the file above had one, so loading has to
    // accept both.
    EXPECT_NE(test::read_file("Settings").find("PosSTATS = (150,260)"), std::string::npos);

    Configuration::get().load();
    StatsLikeWindow reopened({200, 100});
    EXPECT_EQ(reopened.get_position(), Point<int16_t>(150, 260));
}

TEST_F(WindowTest, DragStartPressesAButtonAndLeavesButtonsAloneWhileDragging) {
    // Set before the window is built, so that the strip and the button both start at (0, 0) and
    // (5, 5) hits the two at once.
    Configuration::get<PosSTATS>().set_point({0, 0});
    StatsLikeWindow window({200, 100});
    window.add_button(1, {0, 0}, {20, 20});
    EXPECT_EQ(window.send_cursor(true, {5, 5}), Cursor::IDLE);
    EXPECT_TRUE(window.is_dragged());
    EXPECT_EQ(window.button(1).get_state(), Button::DISABLED);
    // Reset by hand so that a second press would show: the window's answer to a press would turn
    // the button DISABLED again.
    window.button(1).set_state(Button::NORMAL);
    // The grip was (5, 5), so the window moves to (2, 2). The cursor is still over the button, yet
    // the drag takes the event.
    EXPECT_EQ(window.send_cursor(true, {7, 7}), Cursor::CLICKING);
    EXPECT_EQ(window.button(1).get_state(), Button::NORMAL);
    // Leaving the window ends the drag and stores the place.
    window.remove_cursor();
    EXPECT_FALSE(window.is_dragged());
    EXPECT_EQ(Configuration::get<PosSTATS>().get_point(), Point<int16_t>(2, 2));
}

TEST_F(WindowTest, GrabStripDefaultsAndOwnArea) {
    Configuration::get<PosSTATS>().set_point({10, 10});
    struct Case {
        Point<int16_t> dim;
        Point<int16_t> area;
        Point<int16_t> cursor;
        bool grabs;
    };
    // With the window at (10, 10), the default strip ends at x 10 + 300 = 310 and y 10 + 20 = 30,
    // edges included. A positive window width replaces the 300, and an area passed in replaces
    // both sizes: 10 + 20 = 30 and 10 + 40 = 50.
    const std::vector<Case> cases = {
        {{0, 0}, {}, {310, 30}, true},      // no width: a 300 x 20 strip
        {{0, 0}, {}, {311, 30}, false},
        {{-5, 0}, {}, {310, 10}, true},
        {{50, 80}, {}, {60, 30}, true},     // the window's width
        {{50, 80}, {}, {61, 30}, false},
        {{50, 80}, {}, {60, 31}, false},
        {{50, 80}, {20, 40}, {30, 50}, true},
        {{50, 80}, {20, 40}, {31, 50}, false},
    };
    for (const Case& c : cases) {
        const StatsLikeWindow window(c.dim, c.area);
        EXPECT_EQ(window.is_in_drag_range(c.cursor), c.grabs)
            << c.dim.x() << " " << c.area.x() << " at " << c.cursor.x() << "," << c.cursor.y();
    }
}

TEST_F(WindowTest, ReanchoringScalesFromThePlayersPlace) {
    Configuration::get<PosSTATS>().set_point({0, 0});
    StatsLikeWindow window({200, 100});
    // The player puts the window at x 600 on an 800-wide screen.
    window.send_cursor(true, {10, 10});
    window.send_cursor(true, {610, 10});
    window.send_cursor(false, {610, 10});
    ASSERT_EQ(window.stored_position(), Point<int16_t>(600, 0));

    window.update_screen(1000, 600);
    EXPECT_EQ(window.stored_position(), Point<int16_t>(800, 0));
    // Scaled from the dragged x 600 on the 800-wide screen, not from the 800 just reached: (600 *
    // 700 + 300) / 600 = 700. Starting from the player's place keeps rounding from adding up over
    // several resizes.
    window.update_screen(900, 600);
    EXPECT_EQ(window.stored_position(), Point<int16_t>(700, 0));
    window.update_screen(800, 600);
    EXPECT_EQ(window.stored_position(), Point<int16_t>(600, 0));
    // An empty size changes nothing.
    window.update_screen(0, 600);
    EXPECT_EQ(window.stored_position(), Point<int16_t>(600, 0));
}

TEST_F(WindowTest, FirstActivationAdoptsTheCurrentPlace) {
    Configuration::get<PosSTATS>().set_point({300, 250});
    StatsLikeWindow window({200, 100});
    window.deactivate();
    // The hidden window gets no update_screen() call, so make_active() itself has to notice the
    // new size.
    set_screen(1000, 700);
    window.make_active();
    EXPECT_TRUE(window.is_active());
    // Built on 800 x 600, so the window moves with the new size.
    EXPECT_EQ(window.stored_position(), Point<int16_t>((300 * 800 + 300) / 600, (250 * 600 + 250) / 500));
    set_screen(800, 600);
    // The window is already active, and the call still adapts it to the current size.
    window.make_active();
    EXPECT_EQ(window.stored_position(), Point<int16_t>(300, 250));
}

}  // namespace
}  // namespace pq
