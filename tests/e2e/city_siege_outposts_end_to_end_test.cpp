// The city siege and the outposts under X at 800 x 600: the town monument
// (236) with its block (428 mode 1) shows its plate with the HP bar above
// it; an owner change (428 mode 2) brings the banner; two outposts (424),
// one held by the player's guild and one it is taking, show their rings and
// flags, the capture box over the second and the bonus pill at the top
// right. A picture of the scene is kept in the build folder.
#include "game_fixture.h"
#include "map_view.h"

#include "testserver/packet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::city_siege_e2e {

using namespace std::chrono_literals;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t MONUMENT_OID = 1090;
// The demo art's colours.
constexpr uint32_t PLATE_EDGE = 0xC9A227;
constexpr uint32_t HP_FILL = 0xD8413A;
constexpr uint32_t BANNER_EDGE = 0xE8C547;
constexpr uint32_t RING_HELD = 0x3FBF5F;
constexpr uint32_t FLAG_HELD = 0xF08A24;
constexpr uint32_t CAPTURE_FILL = 0x4CD964;
constexpr uint32_t PILL_EDGE = 0x7BE08F;

class CitySiegeEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::Scenario scenario = entering();
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
        floor = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, feet).y();
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
    }
    int16_t map_x(int dx) const { return static_cast<int16_t>(feet.x() + dx); }
    int window_x(int dx) const {
        return e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, Point<int16_t>(map_x(dx), feet.y())).x();
    }
    size_t pixels(uint32_t colour, int left, int top, int width, int height, int tolerance = 24) {
        return e2e::find_colour(window.capture(), colour, left, top, width, height, tolerance).count;
    }
    // The player joins Heathguard (900) as its master.
    void join_heathguard() {
        Packet guild(65);
        guild.i8(26)
            .i8(1)
            .i32(900)
            .str("Heathguard")
            .str("Master")
            .str("Warden")
            .str("Member")
            .str("Member")
            .str("Member")
            .i8(1)
            .i32(101)
            .padded("Rowan", 13)
            .i32(100)
            .i32(10)
            .i32(1)
            .i32(1)
            .i32(0)
            .i32(0)
            .i32(30)
            .i16(0)
            .i8(0)
            .i16(6)
            .i8(3)
            .str("Welcome to Heathguard.")
            .i32(0)
            .i32(0);
        line.post(std::move(guild));
    }

    Point<int16_t> feet;
    int floor = 0;
};

TEST_F(CitySiegeEndToEnd, PlateBannerOutpostsAndPill) {
    ASSERT_NO_FATAL_FAILURE(enter());
    join_heathguard();

    // The monument left of the player, owned by Thornwall, no shield.
    const int monument = window_x(-150);
    line.post(std::move(Packet(236)
                            .i32(MONUMENT_OID)
                            .i8(0)
                            .i32(100300)
                            .zeros(16)
                            .point(map_x(-150), feet.y())
                            .i8(2)
                            .zeros(2)
                            .i16(2)
                            .i8(-2)
                            .i8(0)
                            .zeros(4)));
    line.post(std::move(Packet(428)
                            .i8(1)
                            .i32(FIRST_MAP)
                            .i32(950)
                            .str("Thornwall")
                            .str("TW")
                            .i32(42000)
                            .i32(50000)
                            .i32(0)
                            .i8(1)
                            .i8(2)
                            .i8(1)));
    EXPECT_TRUE(eventually([&] { return pixels(PLATE_EDGE, monument - 120, floor - 300, 240, 280) >= 200; }, 20s))
        << "no plate over the monument";
    EXPECT_TRUE(eventually([&] { return pixels(HP_FILL, monument - 100, floor - 300, 200, 280, 16) >= 150; }, 15s))
        << "no HP bar on the plate";

    // Two outposts right of the player: one Heathguard holds, one it takes.
    const int held = window_x(80);
    const int taken = window_x(230);
    line.post(std::move(Packet(424)
                            .i8(2)
                            .i32(1)
                            .point(map_x(80), feet.y())
                            .i16(50)
                            .i32(900)
                            .str("Heathguard")
                            .i32(0)
                            .str("")
                            .i8(0)
                            .i8(10)
                            .i8(0)
                            .i8(0)
                            .i8(20)
                            .i8(10)
                            .i32(2)
                            .point(map_x(230), feet.y())
                            .i16(50)
                            .i32(950)
                            .str("Thornwall")
                            .i32(900)
                            .str("Heathguard")
                            .i8(4)
                            .i8(10)
                            .i8(1)
                            .i8(0)
                            .i8(10)
                            .i8(5)));
    for (const int x : {held, taken}) {
        EXPECT_TRUE(eventually([&] { return pixels(RING_HELD, x - 60, floor - 12, 120, 24) >= 40; }, 10s))
            << "no ring at " << x;
        EXPECT_TRUE(eventually([&] { return pixels(FLAG_HELD, x - 10, floor - 70, 50, 70) >= 150; }, 15s))
            << "no flag at " << x;
    }
    EXPECT_TRUE(eventually([&] { return pixels(CAPTURE_FILL, taken - 70, floor - 260, 140, 120, 16) >= 60; }, 15s))
        << "no capture bar over the outpost being taken";
    EXPECT_LT(pixels(CAPTURE_FILL, held - 70, floor - 260, 140, 120, 16), 10u) << "a capture bar over the held one";
    EXPECT_TRUE(eventually([&] { return pixels(PILL_EDGE, 400, 55, 400, 35) >= 100; }, 15s)) << "no bonus pill";

    // A town changes hands: the banner at the top.
    line.post(std::move(Packet(428).i8(2).i32(FIRST_MAP).str("Heathguard").str("HG").i8(6).i8(3)));
    EXPECT_TRUE(eventually([&] { return pixels(BANNER_EDGE, 0, 90, 800, 70) >= 300; }, 15s)) << "no banner";

    const std::string path = std::string(PQ_BINARY_DIR) + "/e2e_city_siege_outposts.ppm";
    EXPECT_TRUE(window.capture().save_ppm(path)) << path;
    end_and_check();
}

}  // namespace pq::city_siege_e2e
