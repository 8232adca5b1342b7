// The map's objects on the server's word, under X at 800 x 600: monsters
// spawned and handed to this client, an HP gauge and a death; the guide's
// talk requests paced and its quest mark back after the answer (whose talk
// window Escape closes); gold picked
// up with the pick-up key and taken away by the server; a hired merchant
// whose click asks to enter its room.
#include "demo_guide.h"
#include "game_fixture.h"
#include "map_view.h"

#include "data/nx/nx_file.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace pq {
namespace {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t SLIME = 100100;
constexpr int32_t SLIME_OID = 1001;
constexpr int32_t CONTROLLED_OID = 1002;
constexpr int32_t LIVE_GUIDE_OID = 2001;
constexpr int32_t GOLD_OID = 4001;
constexpr int32_t ROOM_ID = 6001;

// 236 or 238: the monster record from the template id on, a new spawn.
Packet& mob_record(Packet& packet, int32_t id, Point<int16_t> at) {
    return packet.i32(id).zeros(16).point(at.x(), at.y()).i8(2).zeros(2).i16(2).i8(-2).i8(0).zeros(4);
}

bool starts_with(const Body& body, const Body& start) {
    return body.size() >= start.size() && std::equal(start.begin(), start.end(), body.begin());
}

// The packets received since index from whose bodies begin like start.
size_t count_since(const std::vector<Body>& received, size_t from, const Body& start) {
    size_t count = 0;
    for (size_t i = from; i < received.size(); ++i)
        count += starts_with(received[i], start) ? 1 : 0;
    return count;
}

Body le32(uint16_t opcode, std::initializer_list<uint8_t> head, int32_t value) {
    Body body = {static_cast<uint8_t>(opcode & 0xFF), static_cast<uint8_t>(opcode >> 8)};
    body.insert(body.end(), head.begin(), head.end());
    for (int i = 0; i < 4; ++i)
        body.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return body;
}

class WorldObjectsEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void SetUp() override {
        GameEndToEndFixture::SetUp();
        if (IsSkipped())
            return;
        for (auto [file, name] : {std::pair{&mob_nx, "Mob.nx"}, {&npc_nx, "Npc.nx"}, {&item_nx, "Item.nx"}})
            file->open((dir.path() / name).string());
    }

    // Enters the map and waits until the floor shows.
    void enter() {
        testserver::Scenario scenario = entering();
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
        floor = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, feet).y();
        // A loaded machine may take a while over the first frames of the map.
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
    }

    Point<int16_t> on_map(int dx) const { return {static_cast<int16_t>(feet.x() + dx), feet.y()}; }
    Point<int16_t> in_window(int dx) const { return e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, on_map(dx)); }

    // The best match of a picture along the floor band (at least the wanted
    // sample ratio, as find_art).
    e2e::ArtSpot on_floor(const e2e::Picture& shot, const char* path, NxFile& file, double wanted = 0) const {
        return e2e::find_art(shot, file.root().resolve(path), 0, floor - 30, shot.width, 60, wanted);
    }

    bool received_since(size_t from, const Body& start, std::chrono::milliseconds timeout) {
        return line.wait_for([&](const std::vector<Body>& received) { return count_since(received, from, start) > 0; },
                             timeout);
    }

    // The frame colour of the demo's NPC talk window, across its top.
    bool talk_window_shows() {
        return e2e::find_colour(window.capture(), 0x5A1E5A, 138, 0, 524, 600, 8).count >= 2000;
    }

    NxFile mob_nx;
    NxFile npc_nx;
    NxFile item_nx;
    Point<int16_t> feet;
    int floor = 0;
};

TEST_F(WorldObjectsEndToEnd, MonstersDropsAndMerchantsFollowTheServer) {
    ASSERT_NO_FATAL_FAILURE(enter());

    // A slime, and a monster that this client is to move: its moves go out
    // as 188 with its oid.
    size_t sent = line.received().size();
    Packet slime(236);
    mob_record(slime.i32(SLIME_OID).i8(0), SLIME, on_map(260));
    Packet controlled(238);
    mob_record(controlled.i8(1).i32(CONTROLLED_OID).i8(0), SLIME, on_map(420));
    line.post(slime);
    line.post(controlled);
    EXPECT_TRUE(received_since(sent, le32(188, {}, CONTROLLED_OID), 60s)) << "no move of the controlled monster";
    EXPECT_EQ(count_since(line.received(), sent, le32(188, {}, SLIME_OID)), 0u) << "moves of a monster not ours";
    ASSERT_TRUE(eventually(
                    [&] { return on_floor(window.capture(), "0100100.img/stand/0", mob_nx, 0.8).match.ratio() >= 0.8; },
                    20s))
        << "no slime on the floor";

    // Its HP gauge (the green fill over a black box), then its death: both
    // slimes are gone once the one that was killed has faded.
    EXPECT_LT(e2e::find_colour(window.capture(), 0x00FF00, 0, 0, 800, floor).count, 10u);
    line.post(Packet(250).i32(SLIME_OID).i8(40));
    EXPECT_TRUE(eventually([&] { return e2e::find_colour(window.capture(), 0x00FF00, 0, 0, 800, floor).count >= 30; },
                           10s))
        << "no HP gauge";
    line.post(Packet(237).i32(SLIME_OID).i8(1));
    line.post(Packet(237).i32(CONTROLLED_OID).i8(1));
    EXPECT_TRUE(eventually([&] { return on_floor(window.capture(), "0100100.img/stand/0", mob_nx).match.ratio() < 0.5; },
                           20s))
        << "the slimes did not fade";

    // Gold lying by the player's feet: the pick-up key asks for it (202 with
    // its oid), and the server's answer takes it away.
    line.post(Packet(268).i8(2).i32(GOLD_OID).boolean(true).i32(500).i32(101).i8(0).point(on_map(20).x(), feet.y())
                  .zeros(4).boolean(true));
    const auto gold_shows = [&] {
        const e2e::Picture shot = window.capture();
        for (const char* frame : {"0", "1", "2", "3"}) {
            const std::string path = std::string("Special/0900.img/09000002/iconRaw/") + frame;
            const Point<int16_t> at = in_window(20);
            if (e2e::find_art(shot, item_nx.root().resolve(path), at.x() - 30, at.y() - 30, 60, 60, 0.7)
                    .match.ratio() >= 0.7)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(eventually(gold_shows, 10s)) << "no gold";
    sent = line.received().size();
    Body pickup = {202, 0};
    const auto asked = [&] {
        const std::vector<Body> received = line.received();
        for (size_t i = sent; i < received.size(); ++i)
            if (starts_with(received[i], pickup) && received[i].size() == 15 &&
                std::equal(received[i].end() - 4, received[i].end(), le32(0, {}, GOLD_OID).end() - 4))
                return true;
        return false;
    };
    EXPECT_TRUE(hold_until(XK_z, asked, 20s)) << "no pick-up request for the gold";
    line.post(Packet(269).i8(2).i32(GOLD_OID).i32(101));
    EXPECT_TRUE(eventually([&] { return !gold_shows(); }, 10s)) << "the gold stayed";

    // A hired merchant: a click on its employee asks to visit its room.
    line.post(Packet(265).i32(5001).i32(5030000).point(on_map(-140).x(), feet.y()).i16(0).str("Maren").i8(0)
                  .i32(ROOM_ID).str("Tonics").i8(0).i8(0).i8(0));
    // The click comes once the client has the merchant.
    ASSERT_TRUE(handled_so_far()) << "no answer to the ping";
    sent = line.received().size();
    const Point<int16_t> merchant = in_window(-140);
    EXPECT_TRUE(e2e::retry_until([&] { window.click(merchant.x(), merchant.y() - 40); },
                                 [&] { return count_since(line.received(), sent, le32(123, {4}, ROOM_ID)) > 0; }, 5s))
        << "no visit request";
    end_and_check();
}

TEST_F(WorldObjectsEndToEnd, TalkRequestsArePacedAndTheAnswerBringsTheMarkBack) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const Point<int16_t> at = on_map(160);
    line.post(Packet(257).i32(LIVE_GUIDE_OID).i32(GUIDE).point(at.x(), at.y()).boolean(true).i16(2).i16(0).i16(0).i8(1));
    const auto find_guide = [&](const e2e::Picture& shot) -> std::optional<Point<int16_t>> {
        const e2e::ArtSpot spot = on_floor(shot, "1002000.img/stand/0", npc_nx, 0.8);
        if (spot.match.ratio() < 0.8)
            return std::nullopt;
        return Point<int16_t>(static_cast<int16_t>(spot.x), static_cast<int16_t>(spot.y));
    };
    // The gold of the mark over the guide's head, wherever it strolls to.
    const auto mark_shows = [&] {
        return e2e::find_colour(window.capture(), 0xF2B632, 0, floor - GUIDE_HEIGHT - 45, 800, 40, 40).count >= 40;
    };
    ASSERT_TRUE(eventually([&] { return find_guide(window.capture()).has_value(); }, 20s)) << "no guide";
    ASSERT_TRUE(eventually(mark_shows, 15s)) << "no quest mark";

    // One round: two clicks 300 ms apart give one talk request (the guide
    // strolls, so the first click is repeated until one lands); while the
    // guide waits its mark is hidden, and the answer brings it back before
    // the unanswered request would run out (3 s after the click). A loaded
    // machine may miss that window, so a round that cannot tell is repeated
    // once the request has run out; without the answer no round can pass.
    const Body talk = le32(58, {}, LIVE_GUIDE_OID);
    bool mark_back = false;
    for (int round = 0; round < 3 && !mark_back; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const size_t sent = line.received().size();
        bool asked = false;
        auto clicked_at = std::chrono::steady_clock::now();
        for (int attempt = 0; attempt < 10 && !asked; ++attempt) {
            if (const auto now = find_guide(window.capture())) {
                clicked_at = std::chrono::steady_clock::now();
                window.click(now->x(), now->y() - GUIDE_HEIGHT / 2);
                std::this_thread::sleep_for(300ms);
                window.click(now->x(), now->y() - GUIDE_HEIGHT / 2);
            }
            asked = received_since(sent, talk, 800ms);
        }
        ASSERT_TRUE(asked) << "no talk request";
        EXPECT_TRUE(eventually([&] { return !mark_shows(); }, 1s)) << "the mark stayed while waiting";
        line.post(Packet(304).i8(4).i32(GUIDE).i8(0).i8(0).str("Welcome to Heathfell."));
        // The answer opens the talk window in the middle of the screen, over
        // the mark's band: Escape closes it before the mark is looked for.
        EXPECT_TRUE(eventually([&] { return talk_window_shows(); }, 2s)) << "no talk window";
        window.press(XK_Escape);
        EXPECT_TRUE(eventually([&] { return !talk_window_shows(); }, 2s)) << "the talk window stayed";
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(clicked_at + 2800ms -
                                                                                std::chrono::steady_clock::now());
        mark_back = left.count() > 0 && eventually(mark_shows, left);
        std::this_thread::sleep_until(clicked_at + 1s);
        EXPECT_EQ(count_since(line.received(), sent, talk), 1u);
        if (!mark_back)
            std::this_thread::sleep_until(clicked_at + 3500ms);
    }
    EXPECT_TRUE(mark_back) << "no mark after the answer";
    end_and_check();
}

}  // namespace
}  // namespace pq
