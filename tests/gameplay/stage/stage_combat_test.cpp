#include "gameplay/stage/stage.h"

#include "app/core/configuration.h"
#include "app/game_clock.h"
#include "character/look/stance.h"
#include "gameplay/combat/attack.h"
#include "gameplay/combat/skill/move.h"
#include "net/session.h"
#include "testserver/test_server.h"

#include "../../support/demo_set_fixture.h"
#include "../../support/process_state.h"
#include "../../support/stage_hero.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <vector>

// Named, not anonymous: the stage tests compile in batches.
namespace pq::stage_combat_test {

constexpr int16_t END = 999;
constexpr int32_t SLIME = 100100;
constexpr int32_t SLIME_OID = 41;
constexpr int32_t HEAVY_STRIKE = 1001004;
constexpr int32_t TWIN_SWEEP = 1001005;

uint16_t opcode_of(const std::vector<uint8_t>& body) {
    return body.size() < 2 ? 0 : static_cast<uint16_t>(body[0] | body[1] << 8);
}

int32_t int_at(const std::vector<uint8_t>& body, size_t at) {
    int32_t v = 0;
    std::memcpy(&v, body.data() + at, 4);
    return v;
}

// The whole demo set, the hero with the demo sword on the first demo map and
// a demo slime in front of it, the Session connected to a server that keeps
// every packet until the end.
class StageCombat : public test::DemoSetTest {
protected:
    static int64_t fake_clock() { return 5'000'000; }

    void SetUp() override {
        DemoSetTest::SetUp();
        GameClock::set_source(fake_clock);
        Configuration::get().load();
        server.start("accept\nexpect 999 end within=10000\n");
        testserver::configure_client(server);
        ASSERT_EQ(Session::get().init().code, 0);
        CharEntry hero = test::hero_entry();
        hero.look.equips[11] = 1302000;
        // Enough accuracy and strength that the first swing hits.
        for (const BasicStat stat : {BasicStat::STR, BasicStat::DEX, BasicStat::LUK})
            hero.stats.set_stat(stat, 200);
        stage.load_player(hero);
        stage.get_player().recalc_stats(true);
        stage.load(100000000, 0);
        for (int i = 0; i < 100; ++i)
            stage.update();
        const Point<int16_t> feet = stage.get_player().get_position();
        MobSpawn slime;
        slime.oid = SLIME_OID;
        slime.id = SLIME;
        slime.mode = 1;  // controlled by this client: it reports its moves
        slime.stance = Mob::STAND;
        const int16_t ahead = stage.get_player().is_facing_right() ? 30 : -30;
        spot = {static_cast<int16_t>(feet.x() + ahead), feet.y()};
        slime.position = spot;
        // Built in the next update, just before that update's attack key
        // rule: the slime has no time to walk away.
        stage.get_mobs().send_spawn(slime);
    }

    void TearDown() override {
        stage.clear();
        GameClock::set_source(nullptr);
        test::renew<Session>();
        DemoSetTest::TearDown();
    }

    std::vector<std::vector<uint8_t>> received() {
        PacketWriter(END).dispatch();
        const testserver::Result result = server.pump([] { Session::get().read(); });
        EXPECT_TRUE(result.passed) << result.report();
        return result.received;
    }

    testserver::TestServer server;
    Stage stage;
    Point<int16_t> spot;
};

TEST_F(StageCombat, TheAttackKeyByTheSlimeHitsItAndReportsTheMob) {
    // The key stays held until a swing lands (a swing may miss), and the
    // wandering slime is kept in front.
    stage.send_key(KeyType::ACTION, KeyAction::ATTACK, true);
    bool shown = false;
    for (int i = 0; i < 2000 && !shown; ++i) {
        if (Mob* slime = stage.get_mobs().get_mob(SLIME_OID))
            slime->set_position(spot);
        stage.update();
        shown = !stage.get_combat().get_damage_numbers().empty();
    }
    stage.send_key(KeyType::ACTION, KeyAction::ATTACK, false);
    ASSERT_TRUE(shown);
    EXPECT_EQ(stage.get_mobs().get_mob(SLIME_OID)->get_stance() & ~1, Mob::HIT);

    const auto bodies = received();
    size_t attack = bodies.size();
    for (size_t i = 0; i < bodies.size(); ++i)
        if (opcode_of(bodies[i]) == 44 && bodies[i].size() > 25) {
            attack = i;
            break;
        }
    ASSERT_LT(attack, bodies.size());
    const std::vector<uint8_t>& body = bodies[attack];
    ASSERT_GE(body.size(), 29u);
    EXPECT_EQ(body[3], 0x11);
    EXPECT_EQ(int_at(body, 4), 0);
    EXPECT_EQ(int_at(body, 25), SLIME_OID);
    EXPECT_GE(int_at(body, 25 + 18), 1);  // the line after the oid and 14 zero bytes
    bool reported = false;
    for (size_t i = attack + 1; i < bodies.size(); ++i) {
        // The hit stance's report: flag 0, action 0, aim 0.
        if (opcode_of(bodies[i]) == 188 && int_at(bodies[i], 2) == SLIME_OID && bodies[i][8] == 0 &&
            bodies[i][9] == 0 && bodies[i][12] == 0 && bodies[i][13] == 0) {
            reported = true;
            break;
        }
    }
    EXPECT_TRUE(reported);
}

// A regular attack picks one of the sword's five stances at random: each
// must reach the slime in front, through its afterimage's range.
TEST_F(StageCombat, EveryStanceOfTheDemoSwordReachesTheSlimeInFront) {
    stage.update();
    const Mob* slime = stage.get_mobs().get_mob(SLIME_OID);
    ASSERT_NE(slime, nullptr);
    Player& hero = stage.get_player();
    Combat& combat = stage.get_combat();
    for (const Stance stance : {Stance::STABO1, Stance::STABO2, Stance::SWINGO1, Stance::SWINGO2, Stance::SWINGO3}) {
        SCOPED_TRACE(stance_name(stance));
        hero.get_look().set_stance(stance);
        hero.set_afterimage(0);
        Attack attack = hero.prepare_attack(false);
        ASSERT_EQ(attack.type, Attack::CLOSE);
        combat.get_move(0).apply_stats(hero, attack);
        EXPECT_TRUE(slime->is_in_range(combat.compute_range(attack, attack.toleft)));
    }
}

TEST_F(StageCombat, ASkillKeyOfHeavyStrikeSendsItsAttack) {
    stage.update();
    stage.get_player().change_skill(HEAVY_STRIKE, 1, 20, 0);
    stage.send_key(KeyType::SKILL, HEAVY_STRIKE, true);
    stage.send_key(KeyType::SKILL, HEAVY_STRIKE, false);
    stage.update();
    const auto bodies = received();
    bool sent = false;
    for (const auto& body : bodies)
        if (opcode_of(body) == 44 && int_at(body, 4) == HEAVY_STRIKE)
            sent = true;
    EXPECT_TRUE(sent);
}

// The skill macros as the Stage keeps them: a MACRO key queues a macro's
// skills, and the Stage's steps fire them one at a time.
class SkillMacros : public StageCombat {};

TEST_F(SkillMacros, AMacroKeyQueuesItsSkillsFiredOnLaterStepsAndShoutsItsName) {
    stage.update();
    stage.get_player().change_skill(HEAVY_STRIKE, 1, 20, 0);
    stage.get_player().change_skill(TWIN_SWEEP, 1, 3, 0);
    pq::SkillMacros& macros = stage.get_macros();
    macros.set(4, "Go!", true, {HEAVY_STRIKE, 0, TWIN_SWEEP, 0, 0, 0});
    macros.set(0, "", true, {HEAVY_STRIKE, 0, 0, 0, 0, 0});
    macros.set(1, "Quiet", false, {});

    // Action 5 names macro 4; a release does nothing.
    stage.send_key(KeyType::MACRO, 5, false);
    EXPECT_FALSE(macros.has_queued());
    stage.send_key(KeyType::MACRO, 5, true);
    EXPECT_EQ(macros.get_queue(), (std::deque<int32_t>{HEAVY_STRIKE, TWIN_SWEEP}));
    // Not in the same step: the second waits until the first swing ends.
    stage.update();
    EXPECT_EQ(macros.get_queue().size(), 1u);
    for (int i = 0; i < 400 && macros.has_queued(); ++i)
        stage.update();
    EXPECT_FALSE(macros.has_queued());

    // No name or no shout flag: nothing is said.
    stage.send_key(KeyType::MACRO, 1, true);
    macros.take_next();
    stage.send_key(KeyType::MACRO, 2, true);

    const auto bodies = received();
    std::vector<int32_t> used;
    std::vector<std::vector<uint8_t>> said;
    for (const auto& body : bodies) {
        if (opcode_of(body) == 44 && int_at(body, 4) != 0)
            used.push_back(int_at(body, 4));
        if (opcode_of(body) == 49)
            said.push_back(body);
    }
    // The first skill swings; the second left the queue on a later step
    // (this fixture's clock stands still, so combat refuses its swing).
    ASSERT_FALSE(used.empty());
    EXPECT_EQ(used[0], HEAVY_STRIKE);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], (std::vector<uint8_t>{49, 0, 3, 0, 'G', 'o', '!', 1}));
}

TEST_F(SkillMacros, ANewCharacterStartsWithoutMacros) {
    pq::SkillMacros& macros = stage.get_macros();
    macros.set(2, "Mine", true, {HEAVY_STRIKE, 0, 0, 0, 0, 0});
    macros.use(2);
    stage.load_player(test::hero_entry());
    EXPECT_EQ(macros.get(2)->name, "");
    EXPECT_EQ(macros.get(2)->skills[0], 0);
    EXPECT_FALSE(macros.has_queued());
}

}  // namespace pq::stage_combat_test
