// The custom skills' objects under X at 800 x 600, driven by the zone packet
// (416): a sentry placed beside the player (sub-op 8) shows its art, and its
// arrows (9) spark at the demo slime; an anchor (12) stops the player's
// walk at its reach; a tether (20) to a slime 300 px away pulls the player
// toward it.
#include "game_fixture.h"
#include "map_view.h"

#include "data/nx/nx_file.h"
#include "testserver/zone_wire.h"
#include "xdriver/held_key.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::skill_objects_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t PLAYER_ID = 101;
constexpr int32_t SLIME = 100100;
constexpr int32_t SLIME_OID = 5252;
constexpr int32_t SENTRY = 10005;
constexpr int32_t ANCHOR = 10009;
constexpr int32_t SENTRY_ID = 7001;
constexpr int16_t ANCHOR_RADIUS = 100;
// The spark of the demo sentry's arrows.
constexpr uint32_t SPARK_YELLOW = 0xFFE060;

Packet spawn_slime(Point<int16_t> at) {
    return Packet(236).i32(SLIME_OID).i8(1).i32(SLIME).zeros(16).point(at.x(), at.y()).i8(4).zeros(2).i16(0).i8(0)
        .i8(-1).zeros(4);
}

Packet place_sentry(Point<int16_t> at) {
    return testserver::zone_subop(8).i32(SENTRY_ID).i32(PLAYER_ID).i32(SENTRY).i8(1).point(at.x(), at.y())
        .point(at.x(), at.y()).i32(500).i32(500).i32(120000).i8(0);
}

class SkillObjectsEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::Scenario scenario = entering();
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
        skill_nx.open((dir.path() / "Skill.nx").string());
        feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    }
    Point<int16_t> on_window(Point<int16_t> map_point) const {
        return e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, map_point);
    }
    // The x of every movement the client reported from the index on.
    std::vector<int16_t> moves_from(size_t from) {
        std::vector<int16_t> xs;
        const std::vector<Body> received = line.received();
        for (size_t i = from; i < received.size(); ++i)
            if (auto move = e2e::parse_move(received[i]))
                xs.push_back(move->x);
        return xs;
    }

    NxFile skill_nx;
    Point<int16_t> feet;
};

TEST_F(SkillObjectsEndToEnd, ASentryShowsAndItsArrowsSparkAtTheSlime) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const Point<int16_t> sentry_at(static_cast<int16_t>(feet.x() - 80), feet.y());
    line.post(place_sentry(sentry_at));
    const Point<int16_t> seen = on_window(sentry_at);
    const NxNode body = skill_nx.root().resolve("001.img/skill/0010005/sentry/0");
    EXPECT_TRUE(eventually(
        [&] {
            return e2e::find_art(window.capture(), body, seen.x() - 40, seen.y() - 40, 80, 80, 0.8).match.ratio() >=
                   0.8;
        },
        10s))
        << "no sentry beside the player";

    const Point<int16_t> slime_at(static_cast<int16_t>(feet.x() + 160), feet.y());
    line.post(spawn_slime(slime_at));
    const Point<int16_t> slime_seen = on_window(slime_at);
    // An arrow of 200 ms at a time until a spark shows around the slime
    // (which may wander a little); none shows far from it.
    bool sparked = false;
    for (int attempt = 0; attempt < 20 && !sparked; ++attempt) {
        line.post(testserver::zone_subop(9).i32(SENTRY_ID).i8(0).i32(SLIME_OID).i16(200));
        const auto until = std::chrono::steady_clock::now() + 1500ms;
        while (!sparked && std::chrono::steady_clock::now() < until)
            sparked = e2e::find_colour(window.capture(), SPARK_YELLOW, slime_seen.x() - 120, slime_seen.y() - 120, 240,
                                       160, 12)
                          .count >= 12;
    }
    EXPECT_TRUE(sparked) << "no spark at the slime";
    end_and_check();
}

TEST_F(SkillObjectsEndToEnd, AnAnchorStopsTheWalkAtItsReachAndATetherPulls) {
    ASSERT_NO_FATAL_FAILURE(enter());
    line.post(testserver::zone_subop(12).i32(PLAYER_ID).i32(ANCHOR).point(feet.x(), feet.y()).i16(ANCHOR_RADIUS)
                  .i32(120000).i32(0).i32(0));
    // The anchor is in place before the walk starts.
    ASSERT_TRUE(handled_so_far()) << "no answer to the ping";
    size_t from = line.received().size();
    const auto farthest = [&] {
        const std::vector<int16_t> walked = moves_from(from);
        return walked.empty() ? std::optional<int16_t>() : *std::max_element(walked.begin(), walked.end());
    };
    {
        // Right stays down until a move reaches the anchor's reach, then
        // pushes against it until the next move or for three seconds: a
        // client that runs behind the clock walks less in a fixed time.
        xdriver::HeldKey right(window, XK_Right);
        EXPECT_TRUE(eventually([&] { return farthest().value_or(feet.x()) >= feet.x() + ANCHOR_RADIUS - 2; }, 30s))
            << "the walk does not reach the anchor's reach";
        const size_t pushing = line.received().size();
        eventually([&] { return !moves_from(pushing).empty(); }, 3s);
    }
    // The last move after the release stands.
    EXPECT_TRUE(line.wait_for(
        [&](const std::vector<Body>& received) {
            for (size_t i = received.size(); i-- > from;)
                if (auto move = e2e::parse_move(received[i]))
                    return (move->stance & ~1) == 4;
            return false;
        },
        20s))
        << "no standing move after Right was released";
    const std::vector<int16_t> walked = moves_from(from);
    ASSERT_FALSE(walked.empty()) << "no movement reported";
    EXPECT_LE(*farthest(), feet.x() + ANCHOR_RADIUS);
    EXPECT_GE(*farthest(), feet.x() + ANCHOR_RADIUS - 2);

    // Let go of the anchor; a slime 300 px to the right is tethered with a
    // slack of 100 px: the player slides toward it without a key.
    line.post(testserver::zone_subop(12).i32(PLAYER_ID).i32(ANCHOR).point(feet.x(), feet.y()).i16(ANCHOR_RADIUS)
                  .i32(0).i32(0).i32(0));
    const int16_t start = walked.back();
    line.post(spawn_slime({static_cast<int16_t>(start + 300), feet.y()}));
    from = line.received().size();
    line.post(testserver::zone_subop(20).i32(PLAYER_ID).i32(ANCHOR).i8(0).i32(SLIME_OID).i16(100).i16(300).i16(50)
                  .i32(4000));
    EXPECT_TRUE(line.wait_for(
        [&](const std::vector<Body>& received) {
            for (size_t i = from; i < received.size(); ++i)
                if (auto move = e2e::parse_move(received[i]); move && move->x >= start + 40)
                    return true;
            return false;
        },
        30s))
        << "the tether does not pull the player toward the slime";
    end_and_check();
}

}  // namespace pq::skill_objects_e2e
