// What characters and monsters draw of their auras, crystals and status
// marks: art, order, place, scale and opacity. Every picture is 10 x 4 with
// its pivot at its top left, so a sprite's corner is the point it was drawn at
// and its width is ten times its scale.
#include "aura_fixture.h"

#include <gtest/gtest.h>

namespace pq::test {
namespace {

// The target byte of a mark: 0 puts it on a monster, and CHAR, or any other non-zero value, on a
// character.
constexpr int MOB = 0;
constexpr int CHAR = 1;
// The four kind bytes that a mark accepts. Each kind has its own countdown in the target's record.
constexpr int CHILL = 1;
constexpr int STUN = 2;
constexpr int FREEZE = 3;
constexpr int LANCE = 4;
constexpr Point<int16_t> FEET{200, 300};

class AuraDrawing : public AuraFixture {
protected:
    // Draws inside the callback of drawn(), which begins a new frame first, so the result holds
    // the sprites of this one call and nothing from an earlier pass.
    std::vector<Sprite> behind(int32_t oid) {
        return drawn([oid] { manager().draw_behind(oid, FEET, 1.0f); });
    }
    std::vector<Sprite> front(int32_t oid) {
        return drawn([oid] { manager().draw_front(oid, FEET, 1.0f); });
    }
    std::vector<Sprite> mob(int32_t oid, float scale) {
        // The head point lies 50 px above the feet, so a sprite placed from the head can be told
        // from one placed at the feet.
        return drawn([oid, scale] { manager().draw_mob_status(oid, FEET, {200, 250}, scale, 1.0f); });
    }
};

TEST_F(AuraDrawing, AnAuraFadesOverItsLastSixtySteps) {
    struct Case {
        int32_t ms;
        float opacity;
    };
    // A step is 8 ms and opacity is the steps left over 60, at most 1: 240 ms is 30 steps and
    // gives 0.5, 480 ms is 60 steps and gives exactly 1, and 8 ms is a single step.
    for (const Case& c : {Case{240, 0.5f}, Case{480, 1.0f}, Case{80000, 1.0f}, Case{8, 1.0f / 60.0f}}) {
        // Setting the same aura again replaces its time, so each case still finds one sprite and
        // not one per case so far.
        aura(7, WARCRY, c.ms);
        const std::vector<Sprite> back = behind(7);
        ASSERT_EQ(back.size(), 1u) << c.ms;
        EXPECT_EQ(back[0].art, "warcry back 0");
        EXPECT_EQ(back[0].x, FEET.x());
        EXPECT_EQ(back[0].y, FEET.y());
        EXPECT_EQ(back[0].w, 10) << "scale 1";
        EXPECT_FLOAT_EQ(back[0].alpha, c.opacity) << c.ms;
        EXPECT_FLOAT_EQ(front(7).at(0).alpha, c.opacity) << c.ms;
    }
}

TEST_F(AuraDrawing, TwoAurasDrawInTheOrderTheyWereLastSetBehindAndInFront) {
    aura(7, WARCRY, 8000);
    aura(7, BANNER, 8000);
    aura(7, BARE_SKILL, 8000);  // no art: counts down, draws nothing
    EXPECT_EQ(arts(behind(7)), (std::vector<std::string>{"warcry back 0", "banner back"}));
    EXPECT_EQ(arts(front(7)), (std::vector<std::string>{"warcry front 0"}));
    aura(7, WARCRY, 8000);
    EXPECT_EQ(arts(behind(7)), (std::vector<std::string>{"banner back", "warcry back 0"}));
    EXPECT_TRUE(behind(8).empty());
    // Frames of 100 ms: every 12 steps the next, for every aura of that art.
    aura(9, WARCRY, 8000);
    // 100 ms is cut to 12 steps of 8 ms. The frame follows the manager's shared step counter and
    // not the age of the aura, which is why 7 and 9 change together.
    steps(12);
    EXPECT_EQ(arts(behind(9)), (std::vector<std::string>{"warcry back 1"}));
    EXPECT_EQ(arts(front(7)), (std::vector<std::string>{"warcry front 1"}));
    steps(12);
    EXPECT_EQ(arts(behind(9)), (std::vector<std::string>{"warcry back 0"}));
    // 8000 ms is 1000 steps, less the two runs of 12 above. An aura without art counts down like
    // the others.
    EXPECT_EQ(manager().aura_ticks(7, BARE_SKILL), 1000 - 24);
}

TEST_F(AuraDrawing, CrystalsSplitBetweenTheFarAndTheNearPass) {
    struct Case {
        int count;
        int threshold;
        size_t near;
        size_t far;
        int width;
    };
    // At step 0 crystal i stands at i / n of a turn: sin 0 is near.
    for (const Case& c : {Case{9, 10, 2, 1, 10}, Case{10, 10, 2, 1, 12}, Case{20, 0, 3, 2, 10},
                          Case{127, 0, 3, 2, 10}, Case{4, 1, 1, 0, 12}}) {
        SCOPED_TRACE(c.count);
        // The near and far counts add up to fewer sprites than crystals held: 10 show as 3, 20 and
        // 127 both as 5, and 4 as 1. The width grows from 10 to 12 once the count reaches a
        // threshold above 0; a threshold of 0 never charges them.
        crystals(7, RECALL, c.count, c.threshold, 8000);
        const std::vector<Sprite> far = behind(7);
        const std::vector<Sprite> near = front(7);
        ASSERT_EQ(near.size(), c.near);
        ASSERT_EQ(far.size(), c.far);
        for (const Sprite& s : near) {
            EXPECT_EQ(s.art, "recall crystal");
            EXPECT_EQ(s.w, c.width);
            EXPECT_FLOAT_EQ(s.alpha, 1.0f);
            // The ring is centred 40 px above the feet. With three sprites at 0, 120 and 240
            // degrees the sine is negative for the last alone, so two are near and one is far.
            EXPECT_GE(s.y, FEET.y() - 40);
        }
        for (const Sprite& s : far) {
            EXPECT_FLOAT_EQ(s.alpha, 0.8f);
            EXPECT_LT(s.y, FEET.y() - 40);
        }
    }
}

TEST_F(AuraDrawing, OneCrystalAtStepZeroStandsThirtyPixelsRight) {
    crystals(7, RECALL, 1, 0, 8000);
    EXPECT_TRUE(behind(7).empty());
    const std::vector<Sprite> near = front(7);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0].x, FEET.x() + 30);
    EXPECT_EQ(near[0].y, FEET.y() - 40);
}

TEST_F(AuraDrawing, ChargedCrystalsTurnFaster) {
    struct Case {
        int threshold;
        int step;
        int dx;
        int dy;
    };
    // A quarter turn is 550 ms uncharged (68.75 steps) and 330 ms charged
    // (41.25 steps): just short of it, at the bottom of the ellipse, 9 px below its centre.
    for (const Case& c : {Case{0, 68, 0, -32}, Case{1, 41, 0, -32}, Case{0, 41, 17, -33}}) {
        // The expected offsets are counted from the start of a turn, so each case begins with a
        // fresh manager.
        manager().reset();
        crystals(7, RECALL, 1, c.threshold, 8000);
        steps(c.step);
        const std::vector<Sprite> near = front(7);
        ASSERT_EQ(near.size(), 1u) << c.threshold << " " << c.step;
        // Positions are cut to whole pixels, not rounded. After 41 uncharged steps, 328 of 550 ms,
        // the angle is about 54 degrees: 30 * cos gives 17.8 and shows as 17, and 9 * sin gives
        // 7.2, so y is 267.2 and shows as 267, 33 above the feet.
        EXPECT_EQ(near[0].x - FEET.x(), c.dx) << c.threshold << " " << c.step;
        EXPECT_EQ(near[0].y - FEET.y(), c.dy) << c.threshold << " " << c.step;
    }
}

TEST_F(AuraDrawing, CrystalsOfTwoSkillsShowTheirOwnArtAndFade) {
    crystals(7, RECALL, 1, 0, 240);
    crystals(8, SHARDS, 1, 0, 8000);
    // The second round asks again after both arts have been looked up, so art kept for one skill
    // must not turn up for the other.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(arts(front(7)), (std::vector<std::string>{"recall crystal"}));
        EXPECT_EQ(arts(front(8)), (std::vector<std::string>{"shards crystal"}));
    }
    EXPECT_FLOAT_EQ(front(7).at(0).alpha, 0.5f);
}

TEST_F(AuraDrawing, AMonstersMarksFollowItsScaleWithinBounds) {
    // The marks are set in another order than they are drawn in: chill, its snow, lance and then
    // stun, whatever came first.
    mark(MOB, 5, CHILL, 8000, 1);
    mark(MOB, 5, LANCE, 8000);
    mark(MOB, 5, STUN, 8000);
    struct Case {
        float scale;
        int width;
    };
    // The scale is held between 0.6 and 2: 3.0 gives a width of 20, 0.3 gives 6, and 1.5 passes
    // through as 15.
    for (const Case& c : {Case{3.0f, 20}, Case{0.3f, 6}, Case{1.5f, 15}}) {
        const std::vector<Sprite> marks = mob(5, c.scale);
        ASSERT_EQ(arts(marks), (std::vector<std::string>{"chill 0", "snow 0", "lance", "stun"})) << c.scale;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(marks[i].w, c.width) << c.scale;
            EXPECT_EQ(marks[i].x, FEET.x());
            EXPECT_EQ(marks[i].y, FEET.y());
        }
        EXPECT_EQ(marks[3].w, 10) << "the stun keeps scale 1";
        EXPECT_EQ(marks[3].y, 254) << "4 px below the head point";
        EXPECT_FLOAT_EQ(marks[3].alpha, 1.0f);
    }
    // The freeze takes the place of the stun at the end of the list, but follows the monster's
    // scale as the stun does not.
    mark(MOB, 5, FREEZE, 8000);
    EXPECT_EQ(arts(mob(5, 3.0f)), (std::vector<std::string>{"chill 0", "snow 0", "lance", "freeze"}));
    EXPECT_EQ(mob(5, 3.0f).back().w, 20);
}

TEST_F(AuraDrawing, AFrozenTargetShowsNoStunUntilTheFreezeEnds) {
    mark(MOB, 5, STUN, 8000);
    mark(MOB, 5, FREEZE, 80);
    EXPECT_EQ(arts(mob(5, 1.0f)), (std::vector<std::string>{"freeze"}));
    // 80 ms is 10 steps, so the freeze has just ended. The stun was hidden but not removed, and
    // has time left to show.
    steps(10);
    EXPECT_EQ(arts(mob(5, 1.0f)), (std::vector<std::string>{"stun"}));
}

TEST_F(AuraDrawing, MarksFadeAndACharactersStunStandsOverItsHead) {
    mark(CHAR, 7, CHILL, 240);
    mark(CHAR, 7, STUN, 240);
    const std::vector<Sprite> marks = front(7);
    ASSERT_EQ(arts(marks), (std::vector<std::string>{"chill 0", "stun"}));
    EXPECT_FLOAT_EQ(marks[0].alpha, 0.5f);
    EXPECT_EQ(marks[0].w, 10);
    EXPECT_EQ(marks[1].x, FEET.x());
    EXPECT_EQ(marks[1].y, FEET.y() - 76);
    EXPECT_FLOAT_EQ(marks[1].alpha, 1.0f) << "the stun does not fade";
    EXPECT_TRUE(behind(7).empty()) << "marks are drawn in front only";
    EXPECT_TRUE(mob(7, 1.0f).empty()) << "a character's marks are not a monster's";
}

TEST_F(AuraDrawing, ASnowBurstPlaysEachFrameOnceForItsDelay) {
    // The chill lasts 10000 steps, far beyond the loop, so it is the burst itself that ends the
    // snow.
    mark(MOB, 5, CHILL, 80000, 1);
    std::vector<std::string> shown;
    int steps_shown = 0;
    // Five frames of 12 steps make 60, and the 20 steps after them would show a burst that looped
    // or stayed on its last frame.
    for (int step = 0; step < 80; ++step) {
        for (const Sprite& s : mob(5, 1.0f)) {
            if (s.art.rfind("snow", 0) == 0) {
                ++steps_shown;
                if (shown.empty() || shown.back() != s.art)
                    shown.push_back(s.art);
            }
        }
        steps(1);
    }
    EXPECT_EQ(steps_shown, SNOW_FRAMES * 12);
    EXPECT_EQ(shown, (std::vector<std::string>{"snow 0", "snow 1", "snow 2", "snow 3", "snow 4"}));
    // -1 means that no burst is running.
    EXPECT_EQ(manager().mob_marks(5)->snow, -1);
}

}  // namespace
}  // namespace pq::test
