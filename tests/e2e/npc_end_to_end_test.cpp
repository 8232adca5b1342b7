// The demo NPC under X at 800 x 600: the server places the guide (Npc.nx
// 1002000.img) next to the player with the spawn-NPC packet (257); the real
// client shows its sprite, its name and function line, the mark of the quest
// it offers and, after its timer, its balloon, and a click on it asks for a
// conversation (58 with its object id). Runs once the client spawns NPCs
// from 257.
#include "demo_guide.h"
#include "game_fixture.h"
#include "map_view.h"

#include "data/nx/nx_file.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

namespace pq {
namespace {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t GUIDE_OID = 4242;

// 257: oid, template id, position, flip, foothold, two ignored ranges and
// an ignored byte.
Packet spawn_npc(int32_t oid, int32_t id, Point<int16_t> at) {
    return Packet(257).i32(oid).i32(id).point(at.x(), at.y()).boolean(true).i16(0).i16(0).i16(0).i8(1);
}

bool client_spawns_npcs() {
    PacketDispatcher dispatcher;
    register_handlers(dispatcher);
    return dispatcher.has_handler(257);
}

class NpcEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void SetUp() override {
        if (!client_spawns_npcs())
            GTEST_SKIP() << "the client does not spawn NPCs from 257 yet";
        GameEndToEndFixture::SetUp();
        if (IsSkipped())
            return;
        npc_nx.open((dir.path() / "Npc.nx").string());
    }

    // The guide's feet in the window (it strolls, so it is searched for
    // along the floor), or nothing when it does not show.
    std::optional<Point<int16_t>> find_guide(const e2e::Picture& shot, int floor) const {
        const e2e::ArtSpot spot =
            e2e::find_art(shot, npc_nx.root().resolve("1002000.img/stand/0"), 0, floor - 30, shot.width, 60, 0.8);
        if (spot.match.ratio() < 0.8)
            return std::nullopt;
        return Point<int16_t>(static_cast<int16_t>(spot.x), static_cast<int16_t>(spot.y));
    }

    NxFile npc_nx;
};

TEST_F(NpcEndToEnd, GuideShowsNameMarkAndBalloonAndAClickTalks) {
    testserver::Scenario scenario = entering();
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();

    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    const Point<int16_t> at(static_cast<int16_t>(feet.x() + 160), feet.y());
    const Point<int16_t> expected = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, at);
    const int floor = expected.y();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 30s));
    ASSERT_FALSE(find_guide(window.capture(), floor).has_value());
    line.post(spawn_npc(GUIDE_OID, GUIDE, at));

    // Before its first line (2.5 s): the guide where the server put it, the
    // yellow name and function line under its feet and the gold mark of the
    // quest it offers at its head's right.
    std::optional<Point<int16_t>> guide;
    e2e::Picture first;
    ASSERT_TRUE(eventually(
        [&] {
            first = window.capture();
            guide = find_guide(first, floor);
            return guide.has_value();
        },
        20s))
        << "no guide on the floor";
    EXPECT_NEAR(guide->x(), expected.x(), 40) << "placed at the map point";
    EXPECT_NEAR(guide->y(), expected.y(), 2);
    const int gx = guide->x();
    const int gy = guide->y();
    EXPECT_GE(e2e::find_colour(first, 0xFFFF00, gx - 50, gy, 100, 40, 40).count, 40u) << "no name lines";
    // The 16-pixel mark, drawn 22 right of the guide's middle and 10 above
    // its picture, with its origin 12 from its left and at its middle.
    EXPECT_GE(e2e::find_colour(first, 0xF2B632, gx + 10, gy - GUIDE_HEIGHT - 18, 16, 16, 40).count, 40u)
        << "no quest mark";

    // Its line: a light balloon over its head, 2.5 s of the game's own steps
    // in, which a busy machine draws out.
    EXPECT_TRUE(eventually(
        [&] {
            const e2e::Picture shot = window.capture();
            const auto now = find_guide(shot, floor);
            return now && e2e::find_colour(shot, 0xFFFBEF, now->x() - 40, now->y() - GUIDE_HEIGHT - 60, 80, 40, 24)
                                  .count >= 400;
        },
        90s))
        << "no balloon over the guide";

    // A click on it asks for a conversation; it may stroll between the
    // capture and the click, so the click is repeated until one lands.
    const size_t sent = line.received().size();
    const auto talked = [&](const std::vector<Body>& received) {
        for (size_t i = sent; i < received.size(); ++i)
            if (received[i] == Body{58, 0, 0x92, 0x10, 0, 0})
                return true;
        return false;
    };
    bool answered = false;
    for (int attempt = 0; attempt < 10 && !answered; ++attempt) {
        if (const auto now = find_guide(window.capture(), floor))
            window.click(now->x(), now->y() - GUIDE_HEIGHT / 2);
        answered = line.wait_for(talked, 2s);
    }
    EXPECT_TRUE(answered) << "no talk request for the clicked guide";
    end_and_check();
}

}  // namespace
}  // namespace pq
