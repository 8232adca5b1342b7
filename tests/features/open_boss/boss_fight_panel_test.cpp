// The fight panel of the awake boss: HP bar, score and rank, the fight
// clock, the next prize, the leading fighters with the player's own row, the
// fight time and the leave warning, and where each is drawn.
#include "boss_clock_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace pq::test {
namespace {

// Positions in these tests are measured from the right edge of the screen: the panel starts at w -
// 242, its content at w - 230, and right-aligned texts end at w - 18. What lies below the rows
// moves down with rows_height().
class BossFightPanel : public BossClockFixture {
protected:
    std::vector<Quad> panel() {
        return drawn([] { display().draw_panel(); });
    }
    // The names come from the display's row objects in list order, the player's own added row
    // included, without drawing anything.
    static std::vector<std::string> row_names() {
        std::vector<std::string> out;
        for (const BossClockRow& row : display().rows)
            out.push_back(row.name().get_text());
        return out;
    }
};

// The text and the fill treat the percentage differently: the text prints the number as sent,
// while the fill is limited to the bar's 210 px.
TEST_F(BossFightPanel, TheHpBarIsCappedAtItsWidthAndEmptyAtZero) {
    struct Case {
        uint8_t hp;
        std::string text;
        int fill;  // 0: no fill drawn
    };
    // The fill is 210 px times the percentage, rounded down: 99 gives 207.9 and so 207. 150 is
    // drawn as 210, not 315.
    for (const Case& c : {Case{150, "150%", 210}, Case{50, "50%", 105}, Case{99, "99%", 207}, Case{0, "0%", 0}}) {
        SCOPED_TRACE(c.text);
        BossClockState s = boss_fight(2, 1);
        s.hp_percent = c.hp;
        display().take_state(s);
        EXPECT_EQ(display().hp_text.get_text(), c.text);
        const std::vector<Quad> quads = panel();
        const int16_t w = screen_width();
        EXPECT_EQ(corners(quads, 212, 8), std::vector<P>{P(w - 230, 90)});
        EXPECT_EQ(corners(quads, 213, 9), std::vector<P>{P(w - 230, 90)});
        // The widths of what lies where the fill starts.
        std::vector<int> fills;
        // The fill's width is the value being tested, so it cannot be looked up by size. It is
        // found by its place, 1 px inside the track, and by its height of 6, which sets it apart
        // from the other pieces.
        for (const Quad& q : quads)
            if (corner(q) == P(w - 229, 91) && height_of(q) == 6)
                fills.push_back(width_of(q));
        EXPECT_EQ(fills, c.fill > 0 ? std::vector<int>{c.fill} : std::vector<int>{});
        EXPECT_TRUE(shows_text(quads, display().hp_text, P(w - 18, 64)));
    }
}

// Scores and shares are sent in tenths, so 57 reads 5.7 and 123 reads 12.3%. Rank 0 means no place
// yet: it gives its own text and adds no row for the player.
TEST_F(BossFightPanel, ScoreRankAndShare) {
    BossClockState s = boss_fight(5, 0);
    s.score_tenths = 57;
    s.share_tenths = 123;
    display().take_state(s);
    EXPECT_EQ(display().score_text.get_text(), "5.7");
    EXPECT_EQ(display().rank_text.get_text(), "No score yet");
    EXPECT_EQ(display().share_text.get_text(), "Your damage: 12.3% of its HP");
    EXPECT_EQ(row_names(), (std::vector<std::string>{"F1", "F2", "F3", "F4", "F5"}));

    // The points follow the score with a 4 px gap.
    const std::vector<Quad> quads = panel();
    const int16_t w = screen_width();
    EXPECT_TRUE(shows_text(quads, display().score_text, P(w - 230, 98)));
    // The x is the score's start at w - 230 plus its measured width plus the gap of 4, which makes
    // w - 226 plus the width.
    EXPECT_TRUE(shows_text(quads, display().points_text, P(w - 226 + display().score_text.width(), 102)));

    // A rank above the fighters counted reads as the last place.
    s.rank = 15;
    display().take_state(s);
    // The total is the larger of the rank and the fighter count, here 15 against 12, so the line
    // cannot read "15 of 12".
    EXPECT_EQ(display().rank_text.get_text(), "Rank 15 of 15");
}

// Rank 3 is the row at index 2. The player is already listed there, so no extra row is added and
// the height stays at 5 x 16 = 80.
TEST_F(BossFightPanel, ARankAmongTheLeadersHighlightsItsRow) {
    display().take_state(boss_fight(5, 3));
    EXPECT_EQ(row_names(), (std::vector<std::string>{"F1", "F2", "F3", "F4", "F5"}));
    for (size_t i = 0; i < display().rows.size(); ++i) {
        const BossClockRow& row = display().rows[i];
        EXPECT_EQ(row.is_highlighted(), i == 2);
        EXPECT_EQ(row.name().get_font(), i == 2 ? Text::BOLD_11 : Text::REGULAR_11);
        EXPECT_EQ(row.name().get_color(), i == 2 ? Text::GOLD : Text::WHITE);
    }
    EXPECT_EQ(display().rank_text.get_text(), "Rank 3 of 12");
    EXPECT_EQ(display().rows_height(), 80);
    const int16_t w = screen_width();
    // The light lies at 200 plus 16 for each row above it, which is two rows here.
    EXPECT_EQ(corners(panel(), 214, 15), std::vector<P>{P(w - 230, 200 + 32)});
}

// Rank 7 lies outside the five leaders, so the player gets a sixth row. Its value comes from the
// player's own score of 300 tenths, not from the list of leaders. The height is 5 x 16 + 16 + 4 =
// 100.
TEST_F(BossFightPanel, ARankBelowTheLeadersAddsYouFourPixelsLower) {
    display().take_state(boss_fight(5, 7));
    ASSERT_EQ(row_names(), (std::vector<std::string>{"F1", "F2", "F3", "F4", "F5", "You"}));
    const BossClockRow& own = display().rows.back();
    EXPECT_EQ(own.rank().get_text(), "7");
    EXPECT_EQ(own.value().get_text(), "30.0");
    EXPECT_TRUE(own.is_highlighted());
    EXPECT_EQ(display().rows_height(), 100);

    const std::vector<Quad> quads = panel();
    const int16_t w = screen_width();
    // The panel is stacked from y 62: 14 px of top, a middle of 139 + 100 starting at 76, then the
    // 12 px bottom at 315, which ends at 327.
    EXPECT_EQ(corners(quads, 232, 12), std::vector<P>{P(w - 242, 315)});
    EXPECT_EQ(corners(quads, 232, 139 + 100), std::vector<P>{P(w - 242, 76)});
    EXPECT_TRUE(shows_text(quads, display().fight_text, P(w - 230, 300)));
    // The fifth row on the grid, the own row 4 px below the sixth place.
    EXPECT_TRUE(shows_text(quads, display().rows[4].name(), P(w - 210, 194 + 64)));
    EXPECT_TRUE(shows_text(quads, own.name(), P(w - 210, 194 + 80 + 4)));
    EXPECT_EQ(corners(quads, 214, 15), std::vector<P>{P(w - 230, 200 + 80 + 4)});
    EXPECT_EQ(display().panel_bottom(), 327);
}

// With no leaders the player's row sits in the first place, without the 4 px offset, but the
// height still counts those 4 px: 16 + 4 = 20. The fight time below therefore lies at 200 + 20.
TEST_F(BossFightPanel, NoLeadersYetListsOnlyYouUnshifted) {
    display().take_state(boss_fight(0, 2));
    EXPECT_EQ(display().top_title_text.get_text(), "Top fighters: nobody yet");
    ASSERT_EQ(row_names(), std::vector<std::string>{"You"});
    EXPECT_EQ(display().rows_height(), 20);
    const int16_t w = screen_width();
    const std::vector<Quad> quads = panel();
    EXPECT_TRUE(shows_text(quads, display().rows[0].name(), P(w - 210, 194)));
    EXPECT_TRUE(shows_text(quads, display().fight_text, P(w - 230, 220)));

    // Rank 0 adds no row for the player, so one leader makes 16 px.
    display().take_state(boss_fight(1, 0));
    EXPECT_EQ(display().top_title_text.get_text(), "Top fighters");
    EXPECT_EQ(display().rows_height(), 16);
}

TEST_F(BossFightPanel, TheNextPrizeSkipsMissingThresholds) {
    struct Case {
        std::array<int16_t, 4> points;
        int32_t score;
        std::string text;
    };
    // Thresholds are whole points and the score is in tenths, so 99 tenths (9.9) misses a
    // threshold of 10 and 100 tenths meets it exactly. A threshold of 0 or less is skipped, but
    // the later prizes keep their names, because the name goes with the slot. With no threshold
    // above 0 the line is empty; with all of them met it says so.
    const std::vector<Case> cases = {
        {{10, 30, 0, 100}, 300, "Next prize: Safe Stone at 100"},
        {{10, 30, 0, 100}, 99, "Next prize: Wooden Chest at 10"},
        {{10, 30, 0, 100}, 100, "Next prize: Iron Chest at 30"},
        {{10, 20, 30, 40}, 450, "Best prize reached!"},
        {{-5, 0, 30, 0}, 10, "Next prize: Gold Chest at 30"},
        {{0, 0, 0, 0}, 10, ""},
        {{32767, 0, 0, 0}, INT_MAX, "Best prize reached!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BossClockState s = boss_fight(1, 1);
        s.prize_points = c.points;
        s.score_tenths = c.score;
        display().take_state(s);
        EXPECT_EQ(display().prize_text.get_text(), c.text);
    }
}

// The limit is 120 seconds inclusive: 121 shows nothing, and one second later the warning appears
// as 2:00.
TEST_F(BossFightPanel, TheLeaveWarningShowsInTheLastTwoMinutes) {
    BossClockState s = boss_fight(1, 1);
    s.leave_seconds = 121;
    display().take_state(s);
    EXPECT_TRUE(display().leave_text.empty());
    const int16_t w = screen_width();
    // This frame must be captured before the steps, because the updates change the display that it
    // would otherwise be drawn from.
    const std::vector<Quad> before = panel();
    steps(125);
    EXPECT_EQ(display().leave_text.get_text(), "Leaves in 2:00 if not hit");
    const std::vector<Quad> after = panel();
    EXPECT_TRUE(shows_text(after, display().leave_text, P(w - 18, 216)));
    EXPECT_FALSE(shows_text(before, display().leave_text, P(w - 18, 216)));
    // Another 200 seconds run past the 120 that were left, and the warning stays at 0:00.
    steps(125 * 200);
    EXPECT_EQ(display().leave_text.get_text(), "Leaves in 0:00 if not hit");
}

// The window is counted locally from the packet. At zero the text changes to a reminder without a
// number and stays there, as the three further seconds show.
TEST_F(BossFightPanel, TheFightClockCountsDownItsWindow) {
    BossClockState s = boss_fight(1, 1);
    s.clock_on = true;
    s.clock_window = 5;
    display().take_state(s);
    for (int32_t left = 5; left >= 1; --left) {
        EXPECT_EQ(display().clock_text.get_text(), "Clock on: hit again within " + std::to_string(left) + " s");
        EXPECT_EQ(display().clock_text.get_color(), Text::LIME);
        steps(125);
    }
    EXPECT_EQ(display().clock_text.get_text(), "Clock on: keep hitting");
    steps(125 * 3);
    EXPECT_EQ(display().clock_text.get_text(), "Clock on: keep hitting");

    // With the clock off, the same window chooses between two texts: paused while it still runs,
    // and the call to hit the boss once it has run out.
    s.clock_on = false;
    s.clock_window = 1;
    display().take_state(s);
    EXPECT_EQ(display().clock_text.get_text(), "Clock paused: too far away");
    EXPECT_EQ(display().clock_text.get_color(), Text::YELLOW);
    steps(125);
    EXPECT_EQ(display().clock_text.get_text(), "Hit the boss to start your clock");
}

// The time since the packet is added to the seconds sent. 95 + 2 gives 1:37, while INT_MAX + 1
// would overflow 32 bits, so the sum is formed in a wider type and held at INT_MAX, which is
// 596523 h 14 min 7 s.
TEST_F(BossFightPanel, TheFightTimeAddsWideAndClamps) {
    BossClockState s = boss_fight(1, 1);
    display().take_state(s);
    EXPECT_EQ(display().fight_text.get_text(), "Fight 1:35");
    steps(250);
    EXPECT_EQ(display().fight_text.get_text(), "Fight 1:37");

    s.fight_seconds = INT_MAX;
    display().take_state(s);
    EXPECT_EQ(display().fight_text.get_text(), "Fight 596523:14:07");
    steps(125);
    EXPECT_EQ(display().fight_text.get_text(), "Fight 596523:14:07");
}

// The panel asks for phase 3 exactly. Phase 4 gets the pill even with fight data present, although
// phases above 3 share the awake texts.
TEST_F(BossFightPanel, ThePanelNeedsTheAwakeBossOnItsChannel) {
    struct Case {
        uint8_t phase;
        bool on_channel;
        bool panel;
    };
    for (const Case c : {Case{3, true, true}, Case{3, false, false}, Case{2, true, false}, Case{4, true, false}}) {
        // The phase is a byte and would be streamed as a character, so it is turned into an int to
        // be readable in a failure message.
        SCOPED_TRACE(int{c.phase});
        BossClockState s = boss_fight(2, 1);
        s.phase = c.phase;
        s.on_channel = c.on_channel;
        display().take_state(s);
        const std::vector<Quad> quads = panel();
        // The panel's top piece and the pill's left piece stand for the whole of each. The two
        // checks together require that one is drawn and the other is not.
        EXPECT_EQ(sized(quads, 232, 14).size() == 1, c.panel);
        EXPECT_EQ(sized(quads, 26, 22).size() == 1, !c.panel);
        // Rank 1 is among the two leaders, so the rows take 2 x 16 = 32 below the panel's fixed
        // 227.
        EXPECT_EQ(display().panel_bottom(), c.panel ? 227 + 32 : 84);
    }
}

}  // namespace
}  // namespace pq::test
