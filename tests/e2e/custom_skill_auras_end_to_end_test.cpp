// The custom skills' auras, crystals and status marks on the server's word
// (opcode 416), under X at 800 x 600: the war cry aura and ten charged
// crystals about the player, a frozen slime beside it; each shows by the flat
// colour of its demo art and goes when the server ends it.
#include "game_fixture.h"
#include "map_view.h"

#include "demodata/content/custom_skills_auras.h"
#include "testserver/zone_wire.h"

#include <gtest/gtest.h>

#include <chrono>

namespace pq {
namespace {

using namespace std::chrono_literals;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t PLAYER_OID = 101;
constexpr int32_t SLIME = 100100;
constexpr int32_t SLIME_OID = 1001;
constexpr int32_t WARCRY = 10011;
constexpr int32_t RECALL = 10012;
constexpr int32_t TEN_MINUTES = 600000;

class AuraEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::Scenario scenario = entering();
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
    }

    Point<int16_t> in_window(int dx) const {
        return e2e::map_to_window(map_nx.root(), FIRST_MAP, feet,
                                  {static_cast<int16_t>(feet.x() + dx), feet.y()});
    }

    // Pixels of that colour in a box of 200 x 200 whose bottom centre is the
    // point dx from the spawn point.
    size_t colour_near(uint32_t colour, int dx) {
        const Point<int16_t> at = in_window(dx);
        return e2e::find_colour(window.capture(), colour, at.x() - 100, at.y() - 170, 200, 200).count;
    }

    Point<int16_t> feet;
};

TEST_F(AuraEndToEnd, TheAuraTheFrozenMonsterAndTheCrystalsShow) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_LT(colour_near(demo::kAuraRing, 0), 5u);
    EXPECT_LT(colour_near(demo::kCrystalCore, 0), 5u);

    Packet slime(236);
    slime.i32(SLIME_OID).i8(0).i32(SLIME).zeros(16);
    const Point<int16_t> slime_at{static_cast<int16_t>(feet.x() + 260), feet.y()};
    slime.point(slime_at.x(), slime_at.y()).i8(2).zeros(2).i16(2).i8(-2).i8(0).zeros(4);
    line.post(slime);
    line.post(testserver::zone_subop(6).i8(0).i32(SLIME_OID).i8(3).i32(TEN_MINUTES).i8(0));
    line.post(testserver::zone_subop(7).i32(PLAYER_OID).i32(WARCRY).i32(TEN_MINUTES));
    line.post(testserver::zone_subop(31).i32(PLAYER_OID).i32(RECALL).i8(10).i8(10).i32(TEN_MINUTES).i32(0));

    EXPECT_TRUE(eventually([&] { return colour_near(demo::kAuraRing, 0) >= 40; }, 20s)) << "no aura about the player";
    EXPECT_TRUE(eventually([&] { return colour_near(demo::kCrystalCore, 0) >= 20; }, 20s)) << "no crystals";
    EXPECT_TRUE(eventually([&] { return colour_near(demo::kFreezeIce, 260) >= 200; }, 20s)) << "no ice on the slime";

    // The server ends each: a duration of 0 takes it away.
    line.post(testserver::zone_subop(6).i8(0).i32(SLIME_OID).i8(3).i32(0).i8(0));
    line.post(testserver::zone_subop(7).i32(PLAYER_OID).i32(WARCRY).i32(0));
    line.post(testserver::zone_subop(31).i32(PLAYER_OID).i32(RECALL).i8(0).i8(10).i32(0).i32(0));
    EXPECT_TRUE(eventually(
        [&] {
            return colour_near(demo::kAuraRing, 0) < 5 && colour_near(demo::kCrystalCore, 0) < 5 &&
                   colour_near(demo::kFreezeIce, 260) < 5;
        },
        20s))
        << "the marks stay";
}

}  // namespace
}  // namespace pq
