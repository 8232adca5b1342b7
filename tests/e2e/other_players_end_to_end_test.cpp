// Another player on the map under X at 800 x 600: the server brings Maren
// in (160) beside the player with her name tag, guild line, pet and shop
// balloon; she walks (185), changes her hair (197), strikes a monster (186,
// whose damage number shows over it), the player takes a hit that shows its
// number and pushes it back (192), her hawk comes (175), and she leaves
// with it (161).
#include "game_fixture.h"
#include "map_view.h"

#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "testserver/field_wire.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::others_e2e {

using namespace std::chrono_literals;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t MAREN_ID = 102;
constexpr int32_t SLIME_OID = 5252;
constexpr uint32_t GUILD_ORANGE = 0xFF8000;
constexpr int32_t HAWK_OID = 7700;
constexpr int32_t HAWK_SKILL = 3111005;
constexpr uint32_t HAWK_TEAL = 0x18E0D0;

class OtherPlayersEndToEnd : public e2e::GameEndToEndFixture {
protected:
    // Changed pixels of the box against the picture.
    double changed(const e2e::Picture& before, Point<int16_t> at, int dx, int dy, int width, int height) {
        return e2e::changed_share(before, window.capture(), at.x() + dx, at.y() + dy, width, height);
    }
    Point<int16_t> window_point(Point<int16_t> feet, int dx) const {
        return e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, Point<int16_t>(static_cast<int16_t>(feet.x() + dx), feet.y()));
    }
    static Packet walk(int16_t x, int16_t y, uint8_t stance) {
        return std::move(Packet(185).i32(MAREN_ID).i32(0).i8(1).i8(0).i16(x).i16(y).i16(0).i16(0).i16(0).i8(
            static_cast<int8_t>(stance)).i16(300));
    }
};

TEST_F(OtherPlayersEndToEnd, AnotherPlayerComesWalksFightsAndGoes) {
    testserver::Scenario scenario = entering();
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    // The pictures of the empty place are taken once the map has faded in.
    ASSERT_TRUE(scene_settled()) << "the map does not settle";
    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    const Point<int16_t> maren = window_point(feet, 150);
    const Point<int16_t> fox = window_point(feet, 110);
    const e2e::Picture empty = window.capture();
    const size_t orange_before =
        e2e::find_colour(empty, GUILD_ORANGE, maren.x() - 90, maren.y() + 8, 180, 40, 60).count;

    testserver::WireCharSpawn spawn;
    spawn.oid = MAREN_ID;
    spawn.level = 22;
    spawn.name = "Maren";
    spawn.guild_name = "Heathguard";
    spawn.mark = {0, 0, 6, 3};
    spawn.look.female = true;
    spawn.look.face = 21000;
    spawn.look.hair = 31042;
    spawn.look.equips = {{5, 1040002}, {6, 1060002}, {7, 1072001}};
    spawn.x = static_cast<int16_t>(feet.x() + 150);
    spawn.y = feet.y();
    spawn.pets = {testserver::WireSpawnPet{5000000, "Fennec", 1, static_cast<int16_t>(feet.x() + 110), feet.y(), 2, 0}};
    spawn.room = {4, 6002, "Maren's pelts", 1};
    line.post(testserver::spawn_char(spawn));
    EXPECT_TRUE(eventually([&] { return changed(empty, maren, -25, -70, 50, 68) > 0.1; }, 10s)) << "no Maren";
    EXPECT_TRUE(eventually([&] { return changed(empty, maren, -40, 2, 80, 18) > 0.05; }, 15s)) << "no name tag";
    EXPECT_TRUE(eventually(
        [&] {
            return e2e::find_colour(window.capture(), GUILD_ORANGE, maren.x() - 90, maren.y() + 8, 180, 40, 60).count >=
                   orange_before + 15;
        },
        15s))
        << "no guild line";
    EXPECT_TRUE(eventually([&] { return changed(empty, fox, -20, -40, 40, 38) > 0.05; }, 15s)) << "no pet";
    EXPECT_TRUE(eventually([&] { return changed(empty, maren, -60, -150, 120, 75) > 0.05; }, 15s)) << "no balloon";

    // She walks 100 px to the right: her old place empties.
    line.post(walk(static_cast<int16_t>(feet.x() + 250), feet.y(), 2));
    EXPECT_TRUE(eventually([&] { return changed(empty, maren, -25, -70, 50, 68) < 0.02; }, 10s)) << "she did not walk";
    const Point<int16_t> walked = window_point(feet, 250);
    line.post(walk(static_cast<int16_t>(feet.x() + 250), feet.y(), 4));

    // New hair changes her head.
    const e2e::Picture before_hair = window.capture();
    testserver::WireLook look = spawn.look;
    look.hair = 30030;
    Packet hair(197);
    hair.i32(MAREN_ID).i8(1);
    testserver::put_look(hair, look);
    line.post(hair);
    EXPECT_TRUE(eventually([&] { return changed(before_hair, walked, -20, -75, 40, 35) > 0.05; }, 15s))
        << "her hair stayed";

    // Her strike on a monster shows its damage number over it.
    const Point<int16_t> slime_at(static_cast<int16_t>(feet.x() + 300), feet.y());
    line.post(std::move(Packet(236).i32(SLIME_OID).i8(1).i32(100100).zeros(16).point(slime_at.x(), slime_at.y()).i8(4)
                            .zeros(2).i16(0).i8(0).i8(-1).zeros(4)));
    const Point<int16_t> slime = window_point(feet, 300);
    std::this_thread::sleep_for(1s);
    const e2e::Picture before_strike = window.capture();
    line.post(std::move(Packet(186).i32(MAREN_ID).i8(0x11).i8(0).i8(0).i8(0).boolean(false).i8(23).i8(6).i8(0).i32(0)
                            .i32(SLIME_OID).i8(0).i32(9)));
    EXPECT_TRUE(eventually([&] { return changed(before_strike, slime, -15, -90, 160, 58) > 0.01; }, 15s))
        << "no damage number over the monster";

    // A hit on the player: its number shows and it is pushed to the right.
    const Point<int16_t> player = window_point(feet, 0);
    const e2e::Picture before_hit = window.capture();
    const size_t from = line.received().size();
    line.post(std::move(Packet(192).i32(101).i8(0).i32(25).i32(0).i8(1)));
    EXPECT_TRUE(eventually([&] { return changed(before_hit, player, -40, -130, 80, 60) > 0.01; }, 15s))
        << "no damage number over the player";
    EXPECT_TRUE(line.wait_for(
        [&](const std::vector<e2e::Body>& received) {
            for (size_t i = from; i < received.size(); ++i)
                if (const auto move = e2e::parse_move(received[i]); move && move->x != feet.x())
                    return true;
            return false;
        },
        10s))
        << "the player was not pushed";

    // Her hawk stays where the server puts it, left of the player; counted
    // by its teal, which nothing else on the map has.
    const Point<int16_t> hawk_at(static_cast<int16_t>(feet.x() - 150), static_cast<int16_t>(feet.y() - 40));
    const Point<int16_t> hawk = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, hawk_at);
    const auto teal = [&] {
        return e2e::find_colour(window.capture(), HAWK_TEAL, hawk.x() - 80, hawk.y() - 80, 160, 120).count;
    };
    const size_t teal_before = teal();
    line.post(std::move(Packet(175).i32(MAREN_ID).i32(HAWK_OID).i32(HAWK_SKILL).i8(0).i8(10)
                            .point(hawk_at.x(), hawk_at.y()).i8(1).zeros(2).i8(0).boolean(false)));
    EXPECT_TRUE(eventually([&] { return teal() > teal_before + 30; }, 15s)) << "no hawk";

    // She leaves: her place is empty again, and her hawk is gone with her.
    const e2e::Picture with_her = window.capture();
    line.post(Packet(161).i32(MAREN_ID));
    EXPECT_TRUE(eventually([&] { return changed(with_her, walked, -25, -70, 50, 68) > 0.1; }, 15s))
        << "she stayed";
    EXPECT_TRUE(eventually([&] { return teal() <= teal_before + 5; }, 15s)) << "her hawk stayed";
    end_and_check();
}

}  // namespace pq::others_e2e
