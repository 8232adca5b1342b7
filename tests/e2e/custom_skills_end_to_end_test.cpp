// The custom skills' zone packet (416) under X at 800 x 600, with the demo's
// skills drawn in plain colours: a hex over a monster's head, a trap tossed,
// lying and sprung, another character's charged hammer on its chain with the
// shock waves of its landing, and an empty body logged without harm.
#include "game_fixture.h"
#include "map_view.h"

#include "testserver/field_wire.h"
#include "testserver/zone_wire.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::zone_e2e {

using namespace std::chrono_literals;
using e2e::eventually;
using testserver::Packet;
namespace ts = testserver;

constexpr int32_t SLIME_OID = 7001;
constexpr int32_t MAREN_ID = 102;
constexpr int32_t HEX = 10001;
constexpr int32_t TRAP = 10002;
constexpr int32_t HAMMER = 10003;
// The demo skills' colours.
constexpr uint32_t MARK = 0xFF00FF;
constexpr uint32_t TRAP_BODY = 0x00FFFF;
constexpr uint32_t TOSS = 0xFF8000;
constexpr uint32_t SNAP = 0xFFFF00;
constexpr uint32_t HEAD = 0x0000FF;
constexpr uint32_t LINK = 0x00C000;
constexpr uint32_t WAVE = 0x8000FF;

class CustomSkillsEndToEnd : public e2e::GameEndToEndFixture {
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
    // Pixels of the colour in the band of the given height above the floor.
    size_t above_floor(uint32_t colour, int rise, int height) {
        return e2e::find_colour(window.capture(), colour, 0, floor - rise, 800, height, 40).count;
    }
    // Posts the packets again and again, checking the screen between, until
    // the check holds: the effects last well under a second.
    bool shows_while_repeated(const std::vector<Packet>& packets, const std::function<bool()>& check,
                              std::chrono::seconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            for (const Packet& packet : packets)
                line.post(packet);
            const auto until = std::chrono::steady_clock::now() + 900ms;
            while (std::chrono::steady_clock::now() < until)
                if (check())
                    return true;
        }
        return false;
    }

    Point<int16_t> feet;
    int floor = 0;
};

TEST_F(CustomSkillsEndToEnd, MarksTrapsAndAHammerFollowTheZonePacket) {
    ASSERT_NO_FATAL_FAILURE(enter());

    // A slime, then a hex on it: the mark floats over its head.
    line.post(std::move(Packet(236).i32(SLIME_OID).i8(0).i32(100100).zeros(16).point(map_x(250), feet.y()).i8(2)
                            .zeros(2).i16(2).i8(-2).i8(0).zeros(4)));
    ASSERT_TRUE(handled_so_far()) << "no answer to the ping";
    EXPECT_LT(above_floor(MARK, 200, 200), 10u);
    line.post(ts::zone_marks({MAREN_ID, -1, HEX, 20, 60000, {SLIME_OID}, {}}));
    EXPECT_TRUE(eventually([&] { return above_floor(MARK, 200, 180) >= 40; }, 10s)) << "no mark";
    EXPECT_TRUE(eventually(
        [&] {
            const e2e::ColourSpot spot = e2e::find_colour(window.capture(), MARK, 0, floor - 200, 800, 180, 40);
            return spot.count >= 40 && std::abs(spot.x - window_x(250)) < 40;
        },
        15s))
        << "the mark is not over the slime";

    // A trap thrown from far away: the toss flies, then the trap lies.
    const Packet tossed = ts::zone_trap(
        {1, MAREN_ID, TRAP, map_x(-150), feet.y(), map_x(150), static_cast<int16_t>(feet.y() - 100), 20000, false});
    EXPECT_TRUE(shows_while_repeated({tossed}, [&] { return above_floor(TOSS, 200, 200) >= 30; }, 20s)) << "no toss";
    EXPECT_TRUE(eventually([&] { return above_floor(TRAP_BODY, 30, 40) >= 100; }, 15s)) << "no trap";
    EXPECT_LT(above_floor(TOSS, 200, 200), 30u);

    // Sprung, it leaves its snap and is gone.
    const Packet lying = ts::zone_trap({1, MAREN_ID, TRAP, map_x(-150), feet.y(), map_x(-150), feet.y(), 20000, false});
    EXPECT_TRUE(shows_while_repeated({lying, ts::zone_trap_sprung(1)},
                                     [&] { return above_floor(SNAP, 40, 50) >= 200; }, 20s))
        << "no snap";
    EXPECT_TRUE(eventually([&] { return above_floor(TRAP_BODY, 30, 40) < 20 && above_floor(SNAP, 40, 50) < 20; }, 15s))
        << "the trap or its snap stayed";

    // Maren charges and throws the hammer: the chain and the head fly, and
    // the shock waves run along the floor.
    testserver::WireCharSpawn maren;
    maren.oid = MAREN_ID;
    maren.level = 22;
    maren.name = "Maren";
    maren.look.female = true;
    maren.look.face = 21000;
    maren.look.hair = 31042;
    maren.look.equips = {{5, 1040002}, {6, 1060002}, {7, 1072001}};
    maren.x = map_x(-250);
    maren.y = feet.y();
    const e2e::Picture empty = window.capture();
    line.post(testserver::spawn_char(maren));
    ASSERT_TRUE(eventually(
        [&] { return e2e::changed_share(empty, window.capture(), window_x(-250) - 25, floor - 70, 50, 68) > 0.1; },
        20s))
        << "no Maren";
    // The map's own pixels of these colours, if any.
    const e2e::Picture before = window.capture();
    const size_t link_before = e2e::find_colour(before, LINK, 0, 0, 800, floor, 40).count;
    const size_t head_before = e2e::find_colour(before, HEAD, 0, 0, 800, floor + 20, 40).count;
    const size_t wave_before = e2e::find_colour(before, WAVE, 0, floor - 30, 800, 40, 40).count;
    const Packet thrown = ts::zone_hammer({MAREN_ID, HAMMER, 1000, map_x(-250), static_cast<int16_t>(feet.y() - 40),
                                          map_x(100), feet.y(), 3000, 100, {}, -1});
    bool link = false;
    bool head = false;
    bool wave = false;
    EXPECT_TRUE(shows_while_repeated({ts::zone_charge(MAREN_ID, HAMMER), thrown},
                                     [&] {
                                         const e2e::Picture shot = window.capture();
                                         link = link || e2e::find_colour(shot, LINK, 0, 0, 800, floor, 40).count >= link_before + 40;
                                         head = head || e2e::find_colour(shot, HEAD, 0, 0, 800, floor + 20, 40).count >= head_before + 200;
                                         wave = wave || e2e::find_colour(shot, WAVE, 0, floor - 30, 800, 40, 40).count >= wave_before + 100;
                                         return link && head && wave;
                                     },
                                     40s))
        << "chain " << link << ", hammer " << head << ", wave " << wave;

    // An empty body is logged, and the next packet is handled.
    const size_t from = line.received().size();
    line.post(Packet(ts::QUILL_ZONE_OPCODE));
    line.post(Packet(17));
    EXPECT_TRUE(client->wait_for_output("Opcode [416] Error: Packet Error: Stack underflow at 2", 10s))
        << client->output();
    EXPECT_TRUE(line.wait_for(
        [&](const std::vector<e2e::Body>& received) {
            for (size_t i = from; i < received.size(); ++i)
                if (e2e::opcode_of(received[i]) == 24)
                    return true;
            return false;
        },
        10s))
        << "no answer to the ping";
    end_and_check();
}

}  // namespace pq::zone_e2e
