// The boss clock on the stage: the altar clock and its channel note, the
// status pill of each phase, the once-a-second countdown from the last
// packet, and where the quest tracker starts below these panels.
#include "boss_clock_fixture.h"

#include "features/outposts/stretched_bar_art.h"
#include "ui/windows/quest/quest_tracker_data.h"
#include "ui/windows/quest/ui_quest_tracker.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace pq::test {
namespace {

// The display under test is a single shared instance, not a member. The fixture assigns a fresh
// one before and after a test, so a state taken in one test does not leak into the next.
class BossClock : public BossClockFixture {};

// On the boss's own channel the altar text stays empty, so drawing the altar yields no quads at
// all.
TEST_F(BossClock, AwakeOnItsChannelWithoutAFightShowsOnlyThePill) {
    display().take_state(boss_clock(3, true));
    EXPECT_TRUE(display().altar_text.empty());
    EXPECT_TRUE(drawn([] { display().draw_altar(P(10, 20)); }).empty());

    const Text& status = display().status_text;
    EXPECT_EQ(status.get_text(), "Grimmaw is awake!");
    EXPECT_EQ(status.get_color(), Text::GOLD);
    EXPECT_EQ(status.get_font(), Text::REGULAR_12);
    const std::vector<Quad> panel = drawn([] { display().draw_panel(); });
    const int16_t w = status.width();
    ASSERT_GT(w, 0);
    const int16_t right = screen_width();
    // The pill is laid out from the right edge: a 16 px cap, a middle stretched to the text width
    // w, and a 26 px cap, so it starts at w + 42 from the edge. Each piece has its own height,
    // which lets one lookup by size find it.
    EXPECT_EQ(corners(panel, 26, 22), std::vector<P>{P(right - w - 42, 62)});
    EXPECT_EQ(corners(panel, w, 23), std::vector<P>{P(right - w - 16, 62)});
    EXPECT_EQ(corners(panel, 16, 24), std::vector<P>{P(right - 16, 62)});
    EXPECT_TRUE(shows_text(panel, status, P(right - w - 18, 58)));
    // The bottom is the pill's top at 62 plus the 22 px of its left piece, although the right
    // piece is 24 px high.
    EXPECT_EQ(display().panel_bottom(), 84);
}

TEST_F(BossClock, AwakeOnAnotherChannelNamesTheChannelAboveTheAltar) {
    display().take_state(boss_clock(3, false));
    EXPECT_EQ(display().altar_text.get_text(), "Grimmaw is awake");
    EXPECT_EQ(display().altar_text.get_color(), Text::WHITE);
    EXPECT_EQ(display().channel_text.get_text(), "Only on channel 3");
    EXPECT_EQ(display().status_text.get_text(), "Grimmaw is awake on channel 3");

    // The altar at (300, 400) seen through a view offset of (10, 20): the
    // clock 144 px above it and the channel note 16 px higher still.
    const std::vector<Quad> altar = drawn([] { display().draw_altar(P(10, 20)); });
    // The expected frame is built with the same plate function, clock first and note second. The
    // comparison covers order as well as position, so swapping the two draws would fail it.
    const std::vector<Quad> expected = drawn([] {
        draw_text_plate(display().altar_text, 310, 276);
        draw_text_plate(display().channel_text, 310, 260);
    });
    EXPECT_FALSE(altar.empty());
    EXPECT_TRUE(same_frame(altar, expected));
}

// Phase 0 is ready, 1 resting, 2 waking, and 3 or more reads as awake. The same 75 seconds go into
// each case: resting prints them as 1:15, waking as a plain 75, and the other phases do not show
// them.
TEST_F(BossClock, EachPhaseHasItsAltarLineAndPill) {
    struct Case {
        uint8_t phase;
        bool on_channel;
        std::string woken_by;
        std::string altar;
        Text::Color altar_colour;
        std::string pill;
        Text::Color pill_colour;
    };
    // The altar line is the same on either channel. The pill adds the channel when the player is
    // elsewhere, and the waker's name when it is not empty.
    const std::vector<Case> cases = {
        {0, true, "", "Ready - talk to the altar", Text::GOLD, "Grimmaw is ready: talk to the altar", Text::GOLD},
        {0, false, "", "Ready - talk to the altar", Text::GOLD,
         "Grimmaw is ready: talk to the altar (channel 3 only)", Text::GOLD},
        {1, true, "", "Ready in 1:15", Text::WHITE, "Grimmaw rests: ready in 1:15", Text::WHITE},
        {2, true, "", "Grimmaw wakes in 75", Text::GOLD, "Grimmaw wakes in 75", Text::GOLD},
        {2, false, "Maren", "Grimmaw wakes in 75", Text::GOLD,
         "Grimmaw wakes in 75 - woken by Maren (channel 3 only)", Text::GOLD},
        // Above 3 reads as awake.
        {9, false, "", "Grimmaw is awake", Text::WHITE, "Grimmaw is awake on channel 3", Text::GOLD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pill);
        BossClockState s = boss_clock(c.phase, c.on_channel, 75);
        s.woken_by = c.woken_by;
        display().take_state(s);
        EXPECT_EQ(display().altar_text.get_text(), c.altar);
        EXPECT_EQ(display().altar_text.get_color(), c.altar_colour);
        EXPECT_EQ(display().altar_text.get_alignment(), Text::CENTER);
        EXPECT_EQ(display().status_text.get_text(), c.pill);
        EXPECT_EQ(display().status_text.get_color(), c.pill_colour);
    }
}

// One update is a step of 8 ms, so 125 steps make a second. After 124 steps (992 ms) the text must
// still show the old value, and the next step changes it. 3725 seconds is 1 h 2 min 5 s.
TEST_F(BossClock, TheRestingCountdownTicksOncePerSecondAndStopsAtZero) {
    display().take_state(boss_clock(1, true, 3725));
    EXPECT_EQ(display().altar_text.get_text(), "Ready in 1:02:05");
    steps(124);
    EXPECT_EQ(display().altar_text.get_text(), "Ready in 1:02:05");
    steps(1);
    EXPECT_EQ(display().altar_text.get_text(), "Ready in 1:02:04");
    EXPECT_EQ(display().status_text.get_text(), "Grimmaw rests: ready in 1:02:04");

    // Two seconds pass on a one-second countdown, so the remainder would be -1 without the stop at
    // zero.
    display().take_state(boss_clock(2, true, 1));
    steps(250);
    EXPECT_EQ(display().altar_text.get_text(), "Grimmaw wakes in 0");
}

TEST_F(BossClock, TheCountHoldsAfterWeeksWithoutAPacket) {
    // 2^28 steps are 24.9 days: their milliseconds pass the 32-bit range.
    const struct {
        // With one more step, the first two cases come to 2147483640 ms and 2147483648 ms, on
        // either side of the 32-bit limit, and both give 2147483 whole seconds. In the last two
        // the counter itself ends at its maximum, whether it arrives there or was already there.
        int32_t steps_before;
        int32_t seconds;
    } cases[] = {
        {268435454, 2147483},
        {268435455, 2147483},
        // The count holds at its top instead of wrapping.
        {std::numeric_limits<int32_t>::max() - 1, 17179869},
        {std::numeric_limits<int32_t>::max(), 17179869},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps_before);
        display().take_state(boss_clock(1, true, 3725));
        // The counter must be set after the packet is taken, since taking a state puts it back to
        // 0. Stepping there one by one would take hundreds of millions of updates.
        display().steps = c.steps_before;
        steps(1);
        EXPECT_EQ(display().elapsed_seconds(), c.seconds);
        EXPECT_EQ(display().altar_text.get_text(), "Ready in 0:00");
    }
}

TEST_F(BossClock, TheChannelIsShownAsSent) {
    // The two ends of the byte's range: 0 gets no special reading, and 255 is printed as a number,
    // not as a character.
    for (const uint8_t channel : {uint8_t{0}, uint8_t{255}}) {
        BossClockState s = boss_clock(3, false);
        s.channel = channel;
        display().take_state(s);
        const std::string ch = std::to_string(channel);
        EXPECT_EQ(display().channel_text.get_text(), "Only on channel " + ch);
        EXPECT_EQ(display().status_text.get_text(), "Grimmaw is awake on channel " + ch);
    }
}

TEST_F(BossClock, APacketRestartsTheLocalCount) {
    display().take_state(boss_clock(1, true, 70));
    steps(1250);
    EXPECT_EQ(display().altar_text.get_text(), "Ready in 1:00");
    // The new packet carries the remaining 60 seconds itself. If the 1250 old steps were kept, ten
    // seconds would be taken off twice and the text would read 0:50.
    display().take_state(boss_clock(1, true, 60));
    EXPECT_EQ(display().steps, 0);
    EXPECT_EQ(display().altar_text.get_text(), "Ready in 1:00");
    steps(125);
    EXPECT_EQ(display().altar_text.get_text(), "Ready in 0:59");
}

TEST_F(BossClock, NothingIsDrawnOrCountedAfterAMapChange) {
    display().take_state(boss_clock(1, false, 70));
    display().reset();
    EXPECT_TRUE(drawn([] {
                    display().draw_altar(P(0, 0));
                    display().draw_panel();
                }).empty());
    // The updates must leave the counter at 0: without an active clock there is no countdown to
    // advance.
    steps(200);
    EXPECT_EQ(display().steps, 0);
    EXPECT_EQ(display().panel_bottom(), 0);
}

TEST_F(BossClock, TheQuestTrackerStartsBelowThePillOrThePanel) {
    // The tracker's data is kept outside the tracker object, so it is reset before the test and
    // again at the end for whichever test follows.
    reset_quest_tracker_data();
    UIQuestTracker tracker;
    tracker.update();
    EXPECT_EQ(tracker.get_position().y(), 62);

    display().take_state(boss_clock(1, true, 70));
    tracker.update();
    // The tracker starts 6 px below what is shown: 84 + 6 = 90 for the pill, and 227 + 52 + 6 =
    // 285 for the panel with its rows. It picks up the change in its own update, so that call has
    // to follow the new state.
    EXPECT_EQ(tracker.get_position().y(), 90);

    // Two leading fighters and the player seventh: b = 2 x 16 + 16 + 4.
    display().take_state(boss_fight(2, 7));
    ASSERT_EQ(display().rows_height(), 52);
    tracker.update();
    EXPECT_EQ(tracker.get_position().y(), 233 + 52);

    // A default state is inactive, so the panel's bottom no longer counts and the tracker returns
    // to its default 62.
    display().take_state(BossClockState());
    tracker.update();
    EXPECT_EQ(tracker.get_position().y(), 62);
    reset_quest_tracker_data();
}

}  // namespace
}  // namespace pq::test
