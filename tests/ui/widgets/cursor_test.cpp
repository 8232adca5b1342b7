/*
 * Checks the mouse cursor's state, its hiding after 1875 idle updates, and the art it draws. The
 * first group works on a bare Cursor without art; the second opens a small UI.nx and calls init()
 * before drawing. Movement and a change of look reset the idle count, while setting the same look
 * again does not. The same rule governs the animation, which restarts only on a real change.
 */
#include "ui/widgets/cursor.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

void step(Cursor& c, int n) {
    for (int i = 0; i < n; ++i) {
        c.update();
    }
}

TEST(CursorTest, StartsIdleAtOrigin) {
    Cursor c;
    EXPECT_EQ(c.get_state(), Cursor::IDLE);
    EXPECT_EQ(c.get_position(), (Point<int16_t>(0, 0)));
    EXPECT_TRUE(c.is_shown());
}

TEST(CursorTest, HidesAfterIdleTimeAndShowsOnMovement) {
    Cursor c;
    c.set_position({100, 50});
    step(c, 1874);
    EXPECT_TRUE(c.is_shown());
    c.update();
    EXPECT_FALSE(c.is_shown());
    // A very long idle time must not bring the cursor back, for example by the count wrapping
    // round.
    step(c, 100000);
    EXPECT_FALSE(c.is_shown());

    // Movement to the same point still counts.
    c.set_position({100, 50});
    EXPECT_TRUE(c.is_shown());
    EXPECT_EQ(c.get_position(), (Point<int16_t>(100, 50)));
}

TEST(CursorTest, LookChangeShowsAgainButTheSameLookDoesNot) {
    Cursor c;
    step(c, 1875);
    c.set_state(Cursor::IDLE);
    EXPECT_FALSE(c.is_shown());
    c.set_state(Cursor::VSCROLL);
    EXPECT_TRUE(c.is_shown());
    step(c, 1000);
    c.set_state(Cursor::VSCROLL);  // unchanged: the idle count goes on
    // 1000 + 875 = 1875 updates since the look changed; had the repeated set_state() reset the
    // count, the cursor would still be shown.
    step(c, 875);
    EXPECT_FALSE(c.is_shown());
}

TEST(CursorTest, BusyLooksNeverHide) {
    for (int32_t look : {1, 4, 5, 11, 12}) {
        Cursor c;
        c.set_state(static_cast<Cursor::State>(look));
        // Far beyond the 1875 updates that hide other looks.
        step(c, 5000);
        EXPECT_TRUE(c.is_shown()) << "look " << look;
        // Leaving the busy look starts the idle count from zero.
        c.set_state(Cursor::IDLE);
        step(c, 1874);
        EXPECT_TRUE(c.is_shown()) << "look " << look;
        c.update();
        EXPECT_FALSE(c.is_shown()) << "look " << look;
    }
    // 73 is the last look in the table; the next test starts beyond it with 74.
    for (int32_t look : {0, 2, 3, 7, 9, 18, 73}) {
        Cursor c;
        c.set_state(static_cast<Cursor::State>(look));
        step(c, 1875);
        EXPECT_FALSE(c.is_shown()) << "look " << look;
    }
}

TEST(CursorTest, LookOutsideTheTableIsIdle) {
    for (int32_t look : {-1, 74, 1000}) {
        Cursor c;
        // Moves away from IDLE first, so that IDLE afterwards comes from the bad look and not from
        // the starting state.
        c.set_state(Cursor::CLICKING);
        c.set_state(static_cast<Cursor::State>(look));
        EXPECT_EQ(c.get_state(), Cursor::IDLE) << look;
        c.draw(1.0f);
    }
}

}  // namespace
}  // namespace pq

#include "data/nx/nx_files.h"
#include "../../support/ui_widget_fixture.h"

namespace pq {
namespace {

class CursorArtTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        NxWriter w;
        auto& looks = w.root()["Basic.img"]["Cursor"];
        // The origin (1, 1) shifts the picture up and left: at (200, 150) its corner is at (199,
        // 149).
        test::put_picture(looks["0"]["0"], 10, 10, 1, 1)["delay"] = 80;
        test::put_picture(looks["0"]["1"], 10, 10, 1, 1)["delay"] = 80;
        test::put_picture(looks["12"]["0"], 12, 12);
        nx_ui = open(w, "UI.nx");
        name(nx_ui["Basic.img"]["Cursor"]["0"]["0"], "idle0");
        name(nx_ui["Basic.img"]["Cursor"]["0"]["1"], "idle1");
        name(nx_ui["Basic.img"]["Cursor"]["12"]["0"], "clicking");
        // Must follow the nx_ui assignment, since init() takes no argument and gets its pictures
        // from there.
        cursor.init();
    }

    // Starts a new record before drawing, so the names returned belong to this one draw.
    std::vector<std::string> frame() {
        new_frame();
        cursor.draw(1.0f);
        return drawn_names();
    }

    Cursor cursor;
};

TEST_F(CursorArtTest, DrawsTheLookAtThePosition) {
    cursor.set_position({200, 150});
    EXPECT_EQ(frame(), std::vector<std::string>{"idle0"});
    EXPECT_EQ(drawn()[0].left_top(), (Point<int16_t>(199, 149)));
    cursor.set_state(Cursor::CLICKING);
    EXPECT_EQ(frame(), std::vector<std::string>{"clicking"});
    // A look without art draws nothing.
    cursor.set_state(Cursor::VSCROLL);
    EXPECT_TRUE(frame().empty());
    // Beyond the table: drawn as IDLE.
    cursor.set_state(static_cast<Cursor::State>(80));
    EXPECT_EQ(frame(), std::vector<std::string>{"idle0"});
}

TEST_F(CursorArtTest, AnimatesAndRestartsOnlyOnANewLook) {
    // Ten updates are enough to get past the first picture's delay of 80.
    for (int i = 0; i < 10; ++i) {
        cursor.update();
    }
    EXPECT_EQ(frame(), std::vector<std::string>{"idle1"});
    cursor.set_state(Cursor::IDLE);
    EXPECT_EQ(frame(), std::vector<std::string>{"idle1"});
    // Going to another look and back counts as two changes, so the animation is at its first
    // picture again.
    cursor.set_state(Cursor::CLICKING);
    cursor.set_state(Cursor::IDLE);
    EXPECT_EQ(frame(), std::vector<std::string>{"idle0"});
}

TEST_F(CursorArtTest, HiddenCursorDrawsNothing) {
    for (int i = 0; i < 1874; ++i) {
        cursor.update();
    }
    EXPECT_EQ(frame().size(), 1u);
    cursor.update();
    EXPECT_TRUE(frame().empty());
    cursor.set_position({5, 5});
    EXPECT_EQ(frame().size(), 1u);
}

}  // namespace
}  // namespace pq
