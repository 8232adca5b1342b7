// The doors and support zones of the custom skills under X at 800 x 600,
// driven by the zone packet (416): the up key at the player's own linked
// door (sub-op 18) asks to enter it (91 mode 3); a roar mark on the player
// (24) turns the monster this client controls toward the player, and once
// the mark is gone a decoy doll (8) on the other side draws it there; a
// ring (25), a chain (26) and a pillar (28) show.
#include "game_fixture.h"
#include "map_view.h"

#include "testserver/field_wire.h"
#include "testserver/zone_wire.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::support_zones_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t PLAYER_ID = 101;
constexpr int32_t OTHER_ID = 102;
constexpr int32_t SLIME = 100100;
constexpr int32_t CONTROLLED_OID = 6262;
constexpr int32_t DOOR = 10013;
constexpr int32_t WARCRY = 10015;
constexpr int32_t ROAR = 10016;
constexpr int32_t MEND = 10017;
constexpr int32_t REVIVE = 10018;
constexpr int32_t DECOY = 10007;
// The demo art's own colours.
constexpr uint32_t RING_GREEN = 0x30E060;
constexpr uint32_t CHAIN_PINK = 0xFF40E0;
constexpr uint32_t PILLAR_GOLD = 0xFFD020;

// A monster that this client controls (238 mode 1) at a point.
Packet spawn_controlled(Point<int16_t> at) {
    return Packet(238).i8(1).i32(CONTROLLED_OID).i8(0).i32(SLIME).zeros(16).point(at.x(), at.y()).i8(2).zeros(2)
        .i16(2).i8(-2).i8(0).zeros(4);
}

Packet mark(int32_t oid, int32_t ms) { return testserver::zone_subop(24).i32(oid).i32(ROAR).i32(ms); }

// The start x of every move of the controlled monster (188) from index from.
std::vector<int16_t> monster_xs(const std::vector<Body>& received, size_t from) {
    std::vector<int16_t> xs;
    for (size_t i = from; i < received.size(); ++i) {
        const Body& body = received[i];
        // After the oid, the count, six bytes and 13 skipped ones, the start point.
        if (e2e::opcode_of(body) != 188 || body.size() < 29)
            continue;
        const int32_t oid = body[2] | body[3] << 8 | body[4] << 16 | body[5] << 24;
        if (oid == CONTROLLED_OID)
            xs.push_back(static_cast<int16_t>(body[27] | body[28] << 8));
    }
    return xs;
}

class SupportZonesEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::Scenario scenario = entering();
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
        feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    }
    Point<int16_t> on_window(Point<int16_t> map_point) const {
        return e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, map_point);
    }
    // Whether the controlled monster's moves from index from reach x from
    // the side it starts on.
    bool monster_reaches(size_t from, int16_t x, bool rising, std::chrono::milliseconds timeout) {
        return line.wait_for(
            [&](const std::vector<Body>& received) {
                for (const int16_t seen : monster_xs(received, from))
                    if (rising ? seen >= x : seen <= x)
                        return true;
                return false;
            },
            timeout);
    }

    Point<int16_t> feet;
};

TEST_F(SupportZonesEndToEnd, TheUpKeyAtTheOwnLinkedDoorAsksToEnterIt) {
    ASSERT_NO_FATAL_FAILURE(enter());
    line.post(testserver::zone_subop(18).i32(PLAYER_ID).i32(DOOR).i32(0).i8(2).point(feet.x(), feet.y())
                  .point(static_cast<int16_t>(feet.x() + 600), feet.y()).i32(120000));
    // The door stands before Up goes down; Up then stays down until the
    // request comes (a short press can pass unseen by a client that runs
    // behind the clock).
    ASSERT_TRUE(handled_so_far()) << "no answer to the ping";
    const size_t from = line.received().size();
    const auto entered = [&] {
        const std::vector<Body> received = line.received();
        for (size_t i = from; i < received.size(); ++i) {
            const Body& body = received[i];
            if (e2e::opcode_of(body) == 91 && body.size() == 18 && body[6] == (DOOR & 0xFF) &&
                body[7] == (DOOR >> 8) && body[12] == 3 && body[14] == PLAYER_ID && body[15] == 0)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(hold_until(XK_Up, entered, 20s, 20s)) << "no door entry";
    end_and_check();
}

TEST_F(SupportZonesEndToEnd, ARoarMarkAndThenADollDrawTheControlledMonster) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const auto start_x = static_cast<int16_t>(feet.x() + 250);
    line.post(spawn_controlled({start_x, feet.y()}));
    // The monster walks on the game's own steps, which a busy machine draws
    // out.
    ASSERT_TRUE(line.wait_for([&](const std::vector<Body>& r) { return !monster_xs(r, 0).empty(); }, 60s))
        << "the monster does not move";
    size_t from = line.received().size();
    line.post(mark(PLAYER_ID, 60000));
    EXPECT_TRUE(monster_reaches(from, static_cast<int16_t>(feet.x() + 120), false, 60s))
        << "the marked player does not draw the monster: " << testing::PrintToString(monster_xs(line.received(), from));

    line.post(mark(PLAYER_ID, 0));
    ASSERT_TRUE(handled_so_far()) << "no answer to the ping";
    const std::vector<int16_t> before = monster_xs(line.received(), from);
    const int16_t near_x = before.empty() ? start_x : before.back();
    // Well inside the doll's reach of 300 px, wherever the monster has
    // wandered since its last report.
    const auto doll_x = static_cast<int16_t>(near_x + 150);
    from = line.received().size();
    line.post(testserver::zone_subop(8).i32(7301).i32(OTHER_ID).i32(DECOY).i8(4).point(doll_x, feet.y())
                  .point(doll_x, feet.y()).i32(200).i32(200).i32(60000).i8(0));
    EXPECT_TRUE(monster_reaches(from, static_cast<int16_t>(near_x + 100), true, 60s))
        << "the doll does not draw the monster from " << near_x << ": "
        << testing::PrintToString(monster_xs(line.received(), from));
    end_and_check();
}

TEST_F(SupportZonesEndToEnd, ARingAChainAndAPillarShow) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const Point<int16_t> seen = on_window(feet);
    line.post(testserver::zone_subop(25).i32(PLAYER_ID).i32(WARCRY).i16(100).i16(50).i32(60000));
    EXPECT_TRUE(eventually(
        [&] { return e2e::find_colour(window.capture(), RING_GREEN, seen.x() - 130, seen.y() - 80, 260, 160).count >= 40; },
        10s))
        << "no ring around the player";

    line.post(testserver::zone_subop(28).i32(0).i32(PLAYER_ID).i32(REVIVE));
    EXPECT_TRUE(eventually(
        [&] { return e2e::find_colour(window.capture(), PILLAR_GOLD, seen.x() - 40, seen.y() - 180, 80, 190).count >= 200; },
        10s))
        << "no pillar on the player";

    // A chain from a character 200 px to the right back to the player.
    testserver::WireCharSpawn other;
    other.oid = OTHER_ID;
    other.x = static_cast<int16_t>(feet.x() + 200);
    other.y = feet.y();
    line.post(testserver::spawn_char(other));
    bool chained = false;
    for (int attempt = 0; attempt < 15 && !chained; ++attempt) {
        line.post(testserver::zone_subop(26).i32(OTHER_ID).i32(PLAYER_ID).i32(MEND).i32(300));
        chained = eventually(
            [&] { return e2e::find_colour(window.capture(), CHAIN_PINK, seen.x() - 20, seen.y() - 90, 240, 80).count >= 30; },
            2s);
    }
    EXPECT_TRUE(chained) << "no chain between the characters";
    end_and_check();
}

}  // namespace pq::support_zones_e2e
