// Entering the game under X at 800 x 600: the scripted server answers the
// login screen's first packet with the map entry (no login road), and the
// real client draws the demo map with the player on it. The keys are held
// and pressed on the client's window; the server hands over the packets the
// test posts and keeps every packet the client sends.
#include "character/stats/basic_stat.h"
#include "character/stats/stat_tables.h"
#include "game_fixture.h"
#include "testserver/field_wire.h"
#include "xdriver/held_key.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <chrono>
#include <vector>

namespace pq {
namespace {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using e2e::Move;
using testserver::Packet;

constexpr uint8_t WALK_RIGHT = 2;
constexpr uint8_t STAND_RIGHT = 4;

// The moves the client reported from the index on.
std::vector<Move> moves_after(const std::vector<Body>& received, size_t from) {
    std::vector<Move> moves;
    for (size_t i = from; i < received.size(); ++i)
        if (auto move = e2e::parse_move(received[i]))
            moves.push_back(*move);
    return moves;
}

bool has_opcode_after(const std::vector<Body>& received, size_t from, uint16_t opcode) {
    for (size_t i = from; i < received.size(); ++i)
        if (e2e::opcode_of(received[i]) == opcode)
            return true;
    return false;
}

// Opcode 31 setting HP alone.
Packet hp_change(int32_t hp) {
    return Packet(31).boolean(false).i32(static_cast<int32_t>(stat_change_mask(BasicStat::HP))).i32(hp);
}

class EnteringGameEndToEnd : public e2e::GameEndToEndFixture {
protected:
    // Starts the client, lets the server take it into the first map and
    // waits until the map shows. The server then serves the live line.
    void enter() {
        testserver::Scenario scenario = entering();
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
        ASSERT_TRUE(milestones.wait("entered", 120s)) << "no map-ready answer to the map entry\n" << client->output();
        ASSERT_TRUE(map_shows(400)) << "no ground tile with the player above it on the screen";
    }

    // Waits until one frame shows the ground tile (searched from x = left)
    // and the player above it, and keeps that frame. The ground shows first,
    // while the map fades in and the player lands; a loaded machine can
    // capture a frame in between, so the wait is for the player itself.
    bool map_shows(int left) {
        return eventually(
            [&] {
                shown = window.capture();
                const e2e::ArtSpot ground = ground_tile(shown, left, 90, 0.9);
                shown_floor = ground.y;
                return ground.match.ratio() >= 0.9 &&
                       player_skin(shown, 0, shown_floor - 100, shown.width, 100).count >= 30;
            },
            60s);
    }
    e2e::Picture shown;
    int shown_floor = 0;

    // The floor line on the screen: where the ground tiles begin.
    int floor_y() { return ground_tile(window.capture(), 400, 90).y; }
};

TEST_F(EnteringGameEndToEnd, TheMapShowsWithThePlayerAndWalkingRightIsReported) {
    ASSERT_NO_FATAL_FAILURE(enter());

    // Sky, ground, the portal near the spawn point and the player on it.
    const e2e::Picture map = window.capture();
    const int floor = floor_y();
    EXPECT_GE(sky_share(map), 0.5);
    EXPECT_GE(portal_light(map, 0, floor - 140, map.width, 140), 20u) << "no portal above the floor";
    const e2e::ColourSpot standing = player_skin(map, 0, floor - 100, map.width, 100);
    ASSERT_GE(standing.count, 30u) << "no player above the floor";

    // Held Right: walking moves with rising x. The key stays down until two
    // walking moves apart came: a client that runs behind the clock walks
    // less in a fixed time.
    const size_t before = line.received().size();
    {
        xdriver::HeldKey right(window, XK_Right);
        ASSERT_TRUE(line.wait_for(
            [&](const auto& r) {
                std::vector<int16_t> walked;
                for (const Move& move : moves_after(r, before))
                    if (move.stance == WALK_RIGHT)
                        walked.push_back(move.x);
                return walked.size() >= 2 && walked.back() > walked.front();
            },
            20s))
            << "no walking moves while Right is held";
    }
    ASSERT_TRUE(line.wait_for(
        [&](const auto& r) {
            const std::vector<Move> moves = moves_after(r, before);
            return !moves.empty() && moves.back().stance == STAND_RIGHT;
        },
        15s))
        << "no standing move after Right was released";

    const std::vector<Move> moves = moves_after(line.received(), before);
    std::vector<Move> walking;
    for (const Move& move : moves)
        if (move.stance == WALK_RIGHT)
            walking.push_back(move);
    ASSERT_GE(walking.size(), 2u);
    for (size_t i = 1; i < walking.size(); ++i)
        EXPECT_GE(walking[i].x, walking[i - 1].x) << "move " << i;
    EXPECT_GT(walking.back().x, walking.front().x);
    EXPECT_GE(moves.back().x, walking.back().x);
    EXPECT_EQ(moves.back().y, walking.back().y);

    // The drawn player went right with them.
    e2e::ColourSpot walked;
    EXPECT_TRUE(eventually(
        [&] {
            walked = player_skin(window.capture(), 0, floor - 100, map.width, 100);
            return walked.count >= 30 && walked.x > standing.x;
        },
        15s))
        << walked.count << " skin pixels at x " << walked.x << ", standing at " << standing.x;
    end_and_check();
}

TEST_F(EnteringGameEndToEnd, DeathNoticeOkAsksForTownAndTheNextMapShows) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_LT(notice(window.capture()).ratio(), 0.5);

    line.post(hp_change(0));
    ASSERT_TRUE(shows([&] { return notice(window.capture()); })) << "no death notice";
    size_t from = line.received().size();
    window.press(XK_Return);
    const Body to_town = Packet(38).i8(1).i32(0).str("").i8(0).i16(0).body();
    ASSERT_TRUE(line.wait_for([&](const auto& r) { return has_opcode_after(r, from, 38); }, 15s))
        << "no way to town after OK";
    const std::vector<Body> answered = line.received();
    for (size_t i = from; i < answered.size(); ++i) {
        if (e2e::opcode_of(answered[i]) == 38) {
            EXPECT_EQ(answered[i], to_town);
        }
    }
    EXPECT_TRUE(hides([&] { return notice(window.capture()); }));

    // Back to life, then the server moves the player to the second map.
    line.post(hp_change(500));
    from = line.received().size();
    line.post(testserver::set_field_change(SECOND_MAP, 0));
    ASSERT_TRUE(line.wait_for([&](const auto& r) { return has_opcode_after(r, from, 207); }, 60s))
        << "no map-ready answer to the map change";
    const std::vector<Body> changed = line.received();
    for (size_t i = from; i < changed.size(); ++i) {
        if (e2e::opcode_of(changed[i]) == 207) {
            EXPECT_EQ(changed[i].size(), 2u) << "207 has no body";
        }
    }

    // The second map's spawn point lies at its right end: the same sky and
    // ground, the player right of the middle where the view stops at the
    // map's edge, and no portal in sight.
    ASSERT_TRUE(map_shows(100)) << "no ground tile with the player above it on the second map";
    const e2e::Picture& map = shown;
    const int floor = shown_floor;
    EXPECT_GE(sky_share(map), 0.5);
    const e2e::ColourSpot player = player_skin(map, 0, floor - 100, map.width, 100);
    EXPECT_GT(player.x, map.width / 2 + 40);
    EXPECT_LT(portal_light(map, 0, floor - 140, map.width, 140), 5u);
    end_and_check();
}

}  // namespace
}  // namespace pq
