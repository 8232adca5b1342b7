// The skill zone manager's marks, traps and charges: their step, their
// drawing and the clear.
#include "zone_fixture.h"

namespace pq {
namespace {

namespace ts = testserver;

// Named after the manager it tests; the manager itself is reached through zone().
class SkillZoneManager : public test::ZoneFixture {};

// The seen flag separates a monster that has not spawned yet from one that has left. While it is
// false, a missing monster keeps its mark. Once it is true, the next step without the monster
// drops the mark.
TEST_F(SkillZoneManager, AMonsterMarkWaitsForItsMonsterAndEndsWhenItLeaves) {
    start_renderer();
    // The 8000 ms are 1000 ticks of 8 ms, so the few steps taken here cannot end the mark by time.
    send(ts::zone_marks({OTHER, 1, HEX, 20, 8000, {100}, {}}));
    update(3);
    ASSERT_EQ(zone().get_mob_marks().count(100), 1u);
    EXPECT_FALSE(zone().get_mob_marks().at(100).seen);
    EXPECT_TRUE(of_side(draw(), 6).empty());

    // The same mark record picks the monster up by its object id; no second packet is sent.
    spawn_mob(100, 300);
    update();
    EXPECT_TRUE(zone().get_mob_marks().at(100).seen);
    const std::vector<Quad> marks = of_side(draw(), 6);
    ASSERT_EQ(marks.size(), 1u);
    const Point<int16_t> head = Stage::get().get_mobs().get_mob_head(100);
    // The expected height comes from the monster's current head, so the test holds whatever the
    // walker's picture measures: the mark sits 12 px above it.
    EXPECT_EQ(top_left(marks[0]), (Point<int16_t>(head.x(), static_cast<int16_t>(head.y() - 12))));

    Stage::get().get_mobs().clear();
    update();
    EXPECT_TRUE(zone().get_mob_marks().empty());
}

// Unlike a monster's mark, a character's mark needs nobody on the map to count down. Character 9
// is never spawned, yet its record runs out on time.
TEST_F(SkillZoneManager, ACharacterMarkOffTheMapRunsDownUndrawn) {
    start_renderer();
    send(ts::zone_marks({OTHER, 1, HEX, 20, 80, {}, {9, me()}}));
    // 80 ms at 8 ms a tick give 10 ticks. The count is read before any update, so the packet alone
    // sets it.
    ASSERT_EQ(zone().get_char_marks().at(9).ticks, 10);
    // Only the player's mark is drawn, 104 px above its feet.
    const std::vector<Quad> marks = of_side(draw(), 6);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(top_left(marks[0]), (Point<int16_t>(0, -104)));
    // Nine steps leave 1 tick, and the tenth brings the count to 0 and removes the record, so a
    // mark is never kept at 0.
    update(9);
    EXPECT_EQ(zone().get_char_marks().at(9).ticks, 1);
    update();
    EXPECT_TRUE(zone().get_char_marks().empty());
}

TEST_F(SkillZoneManager, AnotherCharactersChargeEndsWithoutAThrow) {
    send(ts::zone_charge(OTHER, QUICK));  // chargeMax 80: full after 10 ticks
    ASSERT_EQ(zone().get_charges().at(OTHER).full, 10);
    // Being full does not end the charge. It is full at tick 10, still held at tick 197 and
    // dropped on the step after, the 198th.
    update(197);
    ASSERT_EQ(zone().get_charges().count(OTHER), 1u);
    EXPECT_EQ(zone().get_charges().at(OTHER).elapsed, 197);
    update();
    EXPECT_TRUE(zone().get_charges().empty());
}

TEST_F(SkillZoneManager, TheChargeGaugeFillsAndTurnsRed) {
    start_renderer();
    spawn_char(OTHER, 200);
    send(ts::zone_charge(OTHER, HAMMER));  // chargeMax 1000: full after 125 ticks
    struct Case {
        int steps;  // elapsed ticks
        int glow;   // stage, drawn as a picture of side 20 + stage
        int gauge;
        Text::Color color;
    };
    // The steps of the two cases add up, because both run on the same charge. The first looks at
    // tick 75, where 75 / 125 of the 40 px gauge is 24 px. The second adds 50 ticks and looks at
    // tick 125, where the full 40 px is reached and the colour changes from yellow to red.
    for (const Case& c : {Case{75, 2, 24, Text::YELLOW}, Case{50, 4, 40, Text::RED}}) {
        update(c.steps);
        const std::vector<Quad> quads = draw();
        // The side of the picture tells the stage: 22 px for stage 2 and 24 px for stage 4.
        // Exactly one match means that the earlier stage is no longer drawn.
        const std::vector<Quad> glow = of_side(quads, 20 + c.glow);
        ASSERT_EQ(glow.size(), 1u) << c.glow;
        EXPECT_EQ(top_left(glow[0]), (Point<int16_t>(200, 0)));
        std::vector<Quad> boxes;
        for (const Quad& quad : quads)
            if (quad.vertices[0].v == 0)
                boxes.push_back(quad);
        ASSERT_EQ(boxes.size(), 2u);
        // The frame comes first and the filling over it, so the order of the quads matters here.
        // The frame is 42 px wide and starts 21 px left of the character at 200, which gives 179.
        // The filling is inset by 1 px, which leaves 40 by 5 px when full.
        EXPECT_EQ(top_left(boxes[0]), (Point<int16_t>(179, -97)));
        EXPECT_EQ(width(boxes[0]), 42);
        EXPECT_EQ(height(boxes[0]), 7);
        EXPECT_EQ(top_left(boxes[1]), (Point<int16_t>(180, -96)));
        EXPECT_EQ(width(boxes[1]), c.gauge);
        EXPECT_EQ(height(boxes[1]), 5);
        EXPECT_FLOAT_EQ(boxes[1].vertices[0].r, Text::rgb(c.color).r);
        EXPECT_FLOAT_EQ(boxes[1].vertices[0].g, Text::rgb(c.color).g);
        EXPECT_FLOAT_EQ(boxes[1].vertices[0].a, 0.95f);
    }
}

TEST_F(SkillZoneManager, ATossHopsToAPointAboveTheTrap) {
    start_renderer();
    // The trap belongs at (100, 0) and is tossed from (0, 0). The flight takes 32 ticks, shown as
    // the 5 px picture, and the 7 px picture replaces it on landing.
    send(ts::zone_trap({1, OTHER, TRAP, 100, 0, 0, 0, 4000, false}));
    update(16);  // half-way: 15 px above the line that ends 12 px above the trap
    std::vector<Quad> quads = draw();
    ASSERT_EQ(of_side(quads, 5).size(), 1u);
    EXPECT_TRUE(of_side(quads, 7).empty());
    // The line runs from (0, 0) to (100, -12), so its middle is (50, -6). The hop lifts that by 15
    // px to -21.
    EXPECT_EQ(top_left(of_side(quads, 5)[0]), (Point<int16_t>(50, -21)));
    update(16);
    quads = draw();
    EXPECT_TRUE(of_side(quads, 5).empty());
    ASSERT_EQ(of_side(quads, 7).size(), 1u);
    EXPECT_EQ(top_left(of_side(quads, 7)[0]), (Point<int16_t>(100, 0)));
    // On wheels: raised 5 px, a wheel 12 px to each side.
    send(ts::zone_trap_moved(1, 100, 0, true, false));
    // No update comes between the packet and this drawing: the move and the wheels show at once.
    quads = draw();
    EXPECT_EQ(top_left(of_side(quads, 7).at(0)), (Point<int16_t>(100, -5)));
    const std::vector<Quad> wheels = of_side(quads, 3);
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(top_left(wheels[0]), (Point<int16_t>(88, -5)));
    EXPECT_EQ(top_left(wheels[1]), (Point<int16_t>(112, -5)));
}

// Two ways for a trap to end. Trap 1 runs out after 80 ms, or 10 ticks, and leaves no snap. Trap 2
// has time left but is sprung, which moves it from the traps to the snaps straight away.
TEST_F(SkillZoneManager, ATrapEndsWithItsTimeAndASnapAfter70Ticks) {
    send(ts::zone_trap({1, OTHER, TRAP, 100, 0, 100, 0, 80, false}));
    send(ts::zone_trap({2, OTHER, TRAP, 200, 0, 200, 0, 4000, false}));
    send(ts::zone_trap_sprung(2));
    update(9);
    // The one trap left is trap 1 on its last tick, as trap 2 went when it was sprung.
    EXPECT_EQ(zone().get_traps().size(), 1u);
    update();
    EXPECT_TRUE(zone().get_traps().empty());
    // With the 10 steps before, this makes 69 ticks since trap 2 was sprung. The snap is still
    // there, and the 70th step removes it.
    update(59);
    EXPECT_EQ(zone().get_snaps().size(), 1u);
    update();
    EXPECT_TRUE(zone().get_snaps().empty());
}

TEST_F(SkillZoneManager, TheClearEmptiesEveryRecordButKeepsTheMarkArt) {
    start_renderer();
    send(ts::zone_marks({OTHER, 1, HEX, 20, 8000, {100}, {me()}}));
    send(ts::zone_trap({1, OTHER, TRAP, 100, 0, 0, 0, 4000, false}));
    send(ts::zone_trap({2, OTHER, TRAP, 100, 0, 0, 0, 4000, false}));
    send(ts::zone_trap_sprung(2));
    send(ts::zone_charge(OTHER, HAMMER));
    send(ts::zone_hammer({9, HAMMER, 500, 0, -40, 300, 0, 100, 100, {}, -1}));
    send(ts::zone_sweep({9, SWEEP, 1, 0, 0, false, 200, 100, 100, 100}));
    update(52);
    // These two checks keep the test honest: if the 52 steps had left no effects or waves, finding
    // them empty after the clear would prove nothing.
    ASSERT_FALSE(zone().get_effects().empty());
    ASSERT_FALSE(zone().get_waves().empty());
    zone().clear();
    EXPECT_TRUE(zone().get_mob_marks().empty());
    EXPECT_TRUE(zone().get_char_marks().empty());
    EXPECT_TRUE(zone().get_traps().empty());
    EXPECT_TRUE(zone().get_snaps().empty());
    EXPECT_TRUE(zone().get_charges().empty());
    EXPECT_TRUE(zone().get_hammers().empty());
    EXPECT_TRUE(zone().get_waves().empty());
    EXPECT_TRUE(zone().get_effects().empty());
    EXPECT_TRUE(zone().get_sweeps().empty());
    EXPECT_TRUE(draw().empty());
    // The skill whose art the marks use is not a record of the map, so the clear leaves it. The
    // next mark packet, which carries skill 0, depends on that.
    EXPECT_EQ(zone().get_mark_skill(), HEX);
    // A mark without a skill of its own still shows the kept art.
    send(ts::zone_marks({OTHER, 1, 0, 20, 8000, {}, {me()}}));
    EXPECT_EQ(of_side(draw(), 6).size(), 1u);
}

}  // namespace
}  // namespace pq
