#include "player_motion_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pq {
namespace {

namespace K = KeyAction;
using Bodies = std::vector<std::vector<uint8_t>>;

// What the player sends from its per-step update.
class PlayerUpdateTest : public test::PlayerMotionTest {
protected:
    void SetUp() override {
        test::PlayerMotionTest::SetUp();
        connect();
    }

    // The bodies received after the first marker.
    Bodies after_marker() {
        Bodies all = received();
        Bodies out;
        bool seen = false;
        for (auto& body : all) {
            if (seen) out.push_back(std::move(body));
            else seen = test::opcode_of(body) == test::MARKER;
        }
        return out;
    }

    // A movement body as the server reads it.
    static std::vector<uint8_t> move_body(const Movement& m) {
        std::vector<uint8_t> out = {41, 0};
        out.insert(out.end(), 9, 0);
        out.push_back(1);  // one fragment
        out.push_back(0);  // command
        for (int16_t v : {m.x, m.y, m.last_x, m.last_y, static_cast<int16_t>(m.fh)}) {
            out.push_back(static_cast<uint8_t>(v & 0xFF));
            out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
        }
        out.push_back(m.stance);
        out.insert(out.end(), {1, 0});
        return out;
    }

    // The opcodes received, without the movement packets.
    std::vector<uint16_t> without_moves() {
        std::vector<uint16_t> out;
        for (uint16_t op : opcodes(received()))
            if (op != 41) out.push_back(op);
        return out;
    }

    void set_vitals(int32_t hp, int32_t max_hp, int32_t mp, int32_t max_mp) {
        CharStats& stats = player.get_stats();
        stats.set_stat(BasicStat::HP, hp);
        stats.set_stat(BasicStat::MAXHP, max_hp);
        stats.set_stat(BasicStat::MP, mp);
        stats.set_stat(BasicStat::MAXMP, max_mp);
    }
};

TEST_F(PlayerUpdateTest, StandingStillSendsNothingAndTurningSendsOne) {
    marker();
    steps(200);
    test::PlayerMotionTest::marker();
    player.set_direction(false);
    steps(50);
    const Bodies bodies = after_marker();
    ASSERT_EQ(opcodes(bodies), (std::vector<uint16_t>{test::MARKER, 41}));
    Movement turned = player.get_last_move();
    EXPECT_EQ(turned.stance, Char::STAND + 1);
    EXPECT_EQ(bodies[1], move_body(turned));
}

TEST_F(PlayerUpdateTest, WalkingRightSendsEveryChangedStepByteExact) {
    marker();
    press(K::RIGHT);
    std::vector<Movement> sent;
    for (int i = 0; i < 10; ++i) {
        const Movement before = player.get_last_move();
        steps(1);
        if (!(player.get_last_move() == before)) sent.push_back(player.get_last_move());
    }
    const Bodies bodies = after_marker();
    ASSERT_EQ(bodies.size(), sent.size());
    ASSERT_GE(sent.size(), 5u);
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(bodies[i], move_body(sent[i])) << i;
        EXPECT_EQ(sent[i].y, test::UPPER_Y);
        EXPECT_EQ(sent[i].fh, 1);
        if (i > 0) {
            EXPECT_GE(sent[i].x, sent[i - 1].x) << i;
        }
    }
    EXPECT_EQ(sent.back().stance, Char::WALK);
    EXPECT_GT(sent.back().x, sent.front().x);
}

TEST_F(PlayerUpdateTest, PushingAgainstAWallKeepsOneStateAndSendsNothing) {
    place(950, false);
    press(K::RIGHT);
    steps(200);
    ASSERT_DOUBLE_EQ(body().x, 975.0);  // the map's right wall
    marker();
    const uint8_t state = player.get_state();
    int changes = 0;
    for (int i = 0; i < 600; ++i) {
        steps(1);
        if (player.get_state() != state) ++changes;
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(player.get_state(), Char::WALK);
    EXPECT_DOUBLE_EQ(body().x, 975.0);
    // As many movement packets as standing still sends: none.
    EXPECT_TRUE(after_marker().empty());

    // Letting go stands.
    release(K::RIGHT);
    steps(1);
    EXPECT_EQ(player.get_state(), Char::STAND);
}

// Each case runs against a server of its own.
class PlayerRegenerationTest : public test::PlayerMotionTest {};

TEST_F(PlayerRegenerationTest, RequestEvery300CountedSteps) {
    struct Case {
        int32_t hp, max_hp, mp, max_mp;
        Bodies expected;
    };
    // Level 500, INT total 0: gains 102 HP (capped at 100) and 103 MP.
    const Case cases[] = {
        // A missing HP of 40,000 asks for 100, not a wrapped negative nothing.
        {10000, 50000, 300, 300, {{89, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0}}},
        {499, 500, 290, 300, {{89, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 10, 0}}},
        {500, 500, 300, 300, {}},
    };
    for (const Case& c : cases) {
        test::renew<Session>();
        testserver::TestServer own;
        own.start("accept\nexpect 999 end within=10000\n");
        testserver::configure_client(own);
        ASSERT_EQ(Session::get().init().code, 0);

        player = Player(CharEntry{});
        CharStats& stats = player.get_stats();
        stats.set_stat(BasicStat::LEVEL, 500);
        stats.set_stat(BasicStat::HP, c.hp);
        stats.set_stat(BasicStat::MAXHP, c.max_hp);
        stats.set_stat(BasicStat::MP, c.mp);
        stats.set_stat(BasicStat::MAXMP, c.max_mp);
        place(200, false);  // 3 counted steps
        steps(296);
        marker();
        steps(1);
        marker();
        steps(299);  // the counter restarted: nothing more
        PacketWriter(test::END).dispatch();
        const testserver::Result result = own.pump([] { Session::get().read(); });
        ASSERT_TRUE(result.passed) << result.report();
        Bodies between;
        int markers = 0;
        for (const auto& body : result.received) {
            const uint16_t op = test::opcode_of(body);
            if (op == test::MARKER) ++markers;
            else if (op != 41 && op != test::END) {
                EXPECT_EQ(markers, 1) << "a request outside the 300th step";
                between.push_back(body);
            }
        }
        EXPECT_EQ(between, c.expected) << c.hp << "/" << c.max_hp;
    }
}

TEST_F(PlayerUpdateTest, HpLossPausesCountingFor90Steps) {
    player = Player(CharEntry{});
    player.get_stats().set_stat(BasicStat::LEVEL, 10);
    set_vitals(400, 500, 300, 300);
    place(200, false);
    steps(97);
    // Step 101 sees the loss: 100 steps counted, the pause starts there and
    // counting resumes at step 190, reaching 300 at step 389.
    player.get_stats().set_stat(BasicStat::HP, 390);
    steps(288);
    marker();
    steps(1);
    EXPECT_EQ(without_moves(), (std::vector<uint16_t>{test::MARKER, 89}));
}

TEST_F(PlayerUpdateTest, NoRegenerationWhileDead) {
    set_vitals(100, 500, 300, 300);
    player.set_state(Char::DIED);
    steps(400);
    EXPECT_TRUE(without_moves().empty());
}

// The retry 120 steps later meets the potion gap on the real clock, so only
// the first use and the quiet wait are checked here.
TEST_F(PlayerUpdateTest, AutomaticPotionsOnlyWithAPet) {
    Configuration::get().auto_hp_potion = 2000000;
    player.get_inventory().add_item(InventoryType::USE, 1, 2000000, false, 0, 10, "", 0);
    set_vitals(200, 500, 300, 300);
    marker();
    steps(200);  // no pet: nothing
    test::PlayerMotionTest::marker();
    player.set_pet(0, 5000000, "Pet", 1, player.get_position(), 0, 0);
    steps(1);
    test::PlayerMotionTest::marker();
    steps(119);  // the next try waits 120 steps
    const std::vector<uint16_t> ops = opcodes(after_marker());
    std::vector<uint16_t> no_moves;
    for (uint16_t op : ops)
        if (op != 41) no_moves.push_back(op);
    EXPECT_EQ(no_moves, (std::vector<uint16_t>{test::MARKER, 72, test::MARKER}));
}

}  // namespace
}  // namespace pq
