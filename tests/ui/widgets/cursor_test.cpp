#include "ui/cursor.h"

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
    step(c, 875);
    EXPECT_FALSE(c.is_shown());
}

TEST(CursorTest, BusyLooksNeverHide) {
    for (int32_t look : {1, 4, 5, 11, 12}) {
        Cursor c;
        c.set_state(static_cast<Cursor::State>(look));
        step(c, 5000);
        EXPECT_TRUE(c.is_shown()) << "look " << look;
        // Leaving the busy look starts the idle count from zero.
        c.set_state(Cursor::IDLE);
        step(c, 1874);
        EXPECT_TRUE(c.is_shown()) << "look " << look;
        c.update();
        EXPECT_FALSE(c.is_shown()) << "look " << look;
    }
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
        c.set_state(Cursor::CLICKING);
        c.set_state(static_cast<Cursor::State>(look));
        EXPECT_EQ(c.get_state(), Cursor::IDLE) << look;
        c.draw(1.0f);
    }
}

}  // namespace
}  // namespace pq
