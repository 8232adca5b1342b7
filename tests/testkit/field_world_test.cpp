#include "testserver/field_world.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "testserver/scenario.h"

namespace pq::testserver {
namespace {

// The auto-play field's footholds: the ground's first two pieces (y 0,
// 0..600 and 600..1200) and the ledge (y -50, 200..360); its ladder at 900
// runs from -250 down to the ground.
constexpr uint16_t FIELD_GROUND_A = 1;
constexpr uint16_t FIELD_GROUND_B = 2;
constexpr uint16_t FIELD_LEDGE = 6;
constexpr uint8_t FIELD_STAND = 4;
constexpr uint8_t FIELD_FALL = 6;
constexpr uint8_t FIELD_LADDER = 14;

// A 41 body as the client writes it: nine zeros and one fragment.
std::vector<uint8_t> field_move(int16_t x, int16_t y, int16_t last_x, int16_t last_y, uint16_t foothold,
                                uint8_t stance) {
    Packet packet(41);
    packet.zeros(9).i8(1).i8(0).i16(x).i16(y).i16(last_x).i16(last_y).i16(static_cast<int16_t>(foothold));
    packet.i8(static_cast<int8_t>(stance)).i16(1);
    return packet.body();
}

uint16_t opcode_of_packet(const Packet& packet) { return packet.opcode(); }

class FieldWorldTest : public ::testing::Test {
protected:
    FieldWorldTest() : world(*field_plan("autoplay"), 5) {
        world.start(false);
        // The first report after entering is not measured as a step.
        world.receive(field_move(600, 0, 600, 0, FIELD_GROUND_A, FIELD_STAND));
    }
    // Whether the world takes this fragment.
    bool takes(const std::vector<uint8_t>& body) {
        const size_t before = world.rejected();
        world.receive(body);
        return world.rejected() == before;
    }

    FieldWorld world;
};

TEST_F(FieldWorldTest, FragmentsMustStandClimbAndStepAsTheLayoutAllows) {
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"on the floor", field_move(700, 0, 699, 0, FIELD_GROUND_B, FIELD_STAND), true},
        {"2 px above it", field_move(700, -2, 699, -2, FIELD_GROUND_B, FIELD_STAND + 1), true},
        {"3 px above it", field_move(700, -3, 699, -3, FIELD_GROUND_B, FIELD_STAND), false},
        {"taking off from it", field_move(700, -5, 700, 0, FIELD_GROUND_B, FIELD_STAND), true},
        {"2 px past its end", field_move(1202, 0, 1201, 0, FIELD_GROUND_B, FIELD_STAND), true},
        {"3 px past its end", field_move(1203, 0, 1203, 0, FIELD_GROUND_B, FIELD_STAND), false},
        {"on another foothold's span", field_move(300, -50, 300, -50, FIELD_GROUND_B, FIELD_STAND), false},
        {"on the ledge", field_move(300, -50, 300, -50, FIELD_LEDGE, FIELD_STAND), true},
        {"on no foothold", field_move(300, 0, 300, 0, 999, FIELD_STAND), false},
        {"on a wall", field_move(0, -100, 0, -100, 5, FIELD_STAND), false},
        {"in the air anywhere", field_move(3000, -700, 2999, -705, 0, FIELD_FALL), true},
        {"on the ladder", field_move(905, -100, 905, -101, FIELD_GROUND_B, FIELD_LADDER), true},
        {"at its foot's reach", field_move(900, -5, 900, -4, FIELD_GROUND_B, FIELD_LADDER), true},
        {"11 px beside it", field_move(911, -100, 911, -101, FIELD_GROUND_B, FIELD_LADDER), false},
        {"above its top's reach", field_move(900, -256, 900, -255, FIELD_GROUND_B, FIELD_LADDER), false},
        {"12 px across in a step", field_move(712, 0, 700, 0, FIELD_GROUND_B, FIELD_STAND), true},
        {"13 px across in a step", field_move(713, 0, 700, 0, FIELD_GROUND_B, FIELD_STAND), false},
        {"rising 9 px in a step", field_move(700, -100, 700, -91, 0, FIELD_FALL), false},
        {"falling 20 px in a step", field_move(700, -100, 700, -120, 0, FIELD_FALL), true},
        {"falling 60 px in a step", field_move(700, -100, 700, -160, 0, FIELD_FALL), false},
        {"cut short", std::vector<uint8_t>{41, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(takes(c.body), c.taken) << c.what;
    EXPECT_EQ(world.checked(), cases.size() + 1);
    // A rejection names the fragment's fields and why.
    bool named = false;
    for (const std::string& line : world.log())
        named = named || line == "rejected 41 x=700 y=-3 last_x=699 last_y=-3 foothold=2 stance=4: not on its foothold";
    EXPECT_TRUE(named);
}

TEST_F(FieldWorldTest, AJumpOffALadderMayNameTheStandAboveTheFloor) {
    // Climbing the ladder at 900, then jumping off it: the take-off names
    // the stand and the ground below, 18 px up.
    EXPECT_TRUE(takes(field_move(900, -17, 900, -16, FIELD_GROUND_B, FIELD_LADDER)));
    EXPECT_TRUE(takes(field_move(900, -18, 900, -17, FIELD_GROUND_B, FIELD_STAND + 1)));
    // Only its first step: standing there again is not on the floor.
    EXPECT_FALSE(takes(field_move(900, -19, 900, -18, FIELD_GROUND_B, FIELD_STAND + 1)));
}

TEST_F(FieldWorldTest, AMonstersTouchLetsTheStandFlyForASecondAndAHalf) {
    const auto flying = [](int16_t y) { return field_move(700, y, 700, static_cast<int16_t>(y + 3), FIELD_GROUND_B, FIELD_STAND); };
    EXPECT_FALSE(takes(flying(-10)));
    // 48: the client reports the touch (time, index, element, damage, mob,
    // oid, direction).
    Packet touch(48);
    touch.i32(0).i8(-1).i8(0).i32(5).i32(100100).i32(5000).i8(0);
    world.receive(touch.body());
    EXPECT_TRUE(takes(flying(-13)));
    world.advance(1499);
    EXPECT_TRUE(takes(flying(-16)));
    world.advance(1);
    EXPECT_FALSE(takes(flying(-19)));
}

TEST_F(FieldWorldTest, ATaggedMonsterComesBackOnTheNextPlatformOfTheList) {
    // The ground's monster stands within 20 px of 760.
    std::vector<Packet> out = world.receive(field_move(600, 0, 599, 0, FIELD_GROUND_A, FIELD_STAND));
    EXPECT_TRUE(out.empty());
    // Above it on the ledge: another platform, no tag.
    EXPECT_TRUE(world.receive(field_move(340, -50, 340, -50, FIELD_LEDGE, FIELD_STAND)).empty());
    out = world.receive(field_move(700, 0, 699, 0, FIELD_GROUND_B, FIELD_STAND));
    int16_t x = 700;
    while (out.empty() && x < 900) {
        ++x;
        out = world.receive(field_move(x, 0, static_cast<int16_t>(x - 1), 0, FIELD_GROUND_B, FIELD_STAND));
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(opcode_of_packet(out[0]), 237);
    EXPECT_EQ(world.tagged(), std::vector<std::string>{"ground"});
    // The monster was more than 80 px away one step before.
    EXPECT_GE(x, 760 - FieldWorld::SPOT_JITTER - FieldWorld::TAG_REACH);

    EXPECT_TRUE(world.advance(FieldWorld::RESPAWN_MS - 1).empty());
    out = world.advance(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(opcode_of_packet(out[0]), 236);
    // On the ledge now: reached from the ledge, not from the ground below.
    EXPECT_TRUE(world.receive(field_move(300, 0, 300, 0, FIELD_GROUND_A, FIELD_STAND)).empty());
    EXPECT_EQ(world.receive(field_move(300, -50, 300, -50, FIELD_LEDGE, FIELD_STAND)).size(), 1u);
}

TEST_F(FieldWorldTest, AFieldChangeBringsTheMonstersOnlyOnceTheClientShowsIt) {
    FieldWorld world(*field_plan("autoplay"), 1);
    const std::vector<Packet> first = world.start(true);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].opcode(), 125);
    // Still on the old map: its movement is not the field's.
    world.receive(field_move(-500, 300, -400, 300, 77, FIELD_STAND));
    EXPECT_EQ(world.rejected(), 0u);
    EXPECT_EQ(world.checked(), 0u);
    const std::vector<Packet> spawns = world.receive(Packet(207).body());
    ASSERT_EQ(spawns.size(), 2u);  // the ground's and the island's
    for (const Packet& packet : spawns)
        EXPECT_EQ(packet.opcode(), 236);
    // The same seed puts them in the same places.
    FieldWorld again(*field_plan("autoplay"), 1);
    again.start(true);
    const std::vector<Packet> repeated = again.receive(Packet(207).body());
    ASSERT_EQ(repeated.size(), 2u);
    EXPECT_EQ(repeated[0].body(), spawns[0].body());
}

TEST_F(FieldWorldTest, TheScenarioStepNamesALayoutASeedATimeAndMonsterHp) {
    const Scenario scenario = Scenario::parse("accept\nfield autoplay seed=9 for=250\n");
    ASSERT_EQ(scenario.steps().size(), 2u);
    EXPECT_EQ(scenario.steps()[1].kind, Scenario::Step::Kind::CALL);
    EXPECT_THROW(Scenario::parse("field nowhere\n"), std::invalid_argument);
    EXPECT_THROW(Scenario::parse("field autoplay speed=3\n"), std::invalid_argument);
    EXPECT_EQ(Scenario::parse("field autoplay fight=80\n").steps().size(), 1u);
    EXPECT_THROW(Scenario::parse("field autoplay fight=0\n"), std::invalid_argument);
    EXPECT_EQ(Scenario::parse("field autoplay fight=80 kit=autoplay figures=f.json\n").steps().size(), 1u);
    EXPECT_THROW(Scenario::parse("field autoplay kit=other\n"), std::invalid_argument);
    EXPECT_FALSE(field_plan("nowhere"));
}

}  // namespace
}  // namespace pq::testserver
