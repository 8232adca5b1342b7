#include "auto_fight_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "autoplay_run/field_world_lockstep.h"
#include "../../support/process_state.h"
#include "demodata/demo_contributors.h"
#include "gameplay/autoplay/auto_skill_ids.h"
#include "net/handlers/handler_registry.h"
#include "testserver/field_world.h"

namespace pq {
namespace {

// Auto-play fighting on the auto-play field against the field world, played
// in lockstep with the client.
class AutoPlayFight : public test::AutoFightTest {
protected:
    static constexpr int FIGHT_STEPS = 3 * 60 * 125;  // three game minutes
    static constexpr uint32_t FIGHT_SEED = 11;

    testserver::Scenario server_scenario() override { return lockstep_.scenario(); }
    void SetUp() override {
        test::AutoFightTest::SetUp();
        if (HasFatalFailure())
            return;
        register_handlers(Session::get().dispatcher());
        ASSERT_TRUE(lockstep_.take_connection());
        enter_fighter(demo::AUTOPLAY_FIELD_MAP);
        // A sure hand: without accuracy nearly every blow misses.
        player().get_stats().set_stat(BasicStat::DEX, 200);
        player().recalc_stats(false);
    }
    void TearDown() override {
        lockstep_.release();
        test::AutoFightTest::TearDown();
        test::renew<Session>();
    }

    void send_all(const std::vector<testserver::Packet>& packets) { lockstep_.send_all(packets); }

    fieldrun::FieldWorldLockstep lockstep_;
};

TEST_F(AutoPlayFight, KillsOnEveryFloorWithTheSweepAndTheBuffKeptUp) {
    testserver::FieldPlan plan = *testserver::field_plan("autoplay");
    plan.mob_id = FIELD_MOB;
    // Three close together on the ground, for the sweep. The field's
    // monsters here have 1 HP: the hero fights unarmed.
    plan.spawns = {{"ground", 760}, {"ground", 780}, {"ground", 800}};
    testserver::FieldWorld world(plan, FIGHT_SEED, false);
    world.fight(nx_mob[zero_pad(FIELD_MOB, 7) + ".img"]["info"]["maxHP"].get_integer(0));
    // The world binds the moves (335), sends a macro of the buff and the
    // sweep (124) and answers the buff (32, 33) and the hawk (175, 176).
    testserver::FieldKit kit;
    kit.character_id = player().get_oid();
    kit.max_hp = kit.max_mp = 100;
    kit.keys = {{2, 1, STRIKE}, {3, 1, SWEEP}, {4, 1, GUARD}, {5, 1, RECOVERY}, {6, 1, HAWK}, {7, 8, 1}};
    kit.macros = {{"Rally", false, {GUARD, SWEEP, 0, 0, 0, 0}}};
    kit.buff_seconds = {{GUARD, 30}};
    kit.summon_seconds = {{HAWK, 60}};
    world.equip(kit);
    send_all(world.start(false));
    Session::get().read();
    ASSERT_EQ(UI::get().get_keyboard().get_game_mapping(3).action, SWEEP);
    ASSERT_NE(Stage::get().get_macros().get(0), nullptr);
    autoplay().toggle();

    for (int i = 0; i < FIGHT_STEPS; ++i)
        lockstep_.step(world);

    std::string world_log;
    for (const std::string& line : world.log())
        world_log += line + "\n";
    EXPECT_EQ(world.rejected(), 0u) << world_log;
    EXPECT_EQ(world.rejected_hits(), 0u) << world_log;
    const std::set<std::string> floors(world.killed().begin(), world.killed().end());
    for (const char* floor : {"ground", "ledge", "upper", "perch"})
        EXPECT_EQ(floors.count(floor), 1u) << floor << "\n" << world_log;
    EXPECT_NE(std::find(world.attacks().begin(), world.attacks().end(), SWEEP), world.attacks().end());
    // The sweep reaches more than one of the three before they fall.
    EXPECT_GE(world.most_targets(), 2);
    const auto guards = std::count(world.skill_uses().begin(), world.skill_uses().end(), GUARD);
    EXPECT_GE(guards, 1);
    EXPECT_LE(guards, FIGHT_STEPS / 125 / 30 + 1);
    // The hawk comes out and is called again only once it has gone.
    const auto hawks = std::count(world.skill_uses().begin(), world.skill_uses().end(), HAWK);
    EXPECT_GE(hawks, 1);
    EXPECT_LE(hawks, FIGHT_STEPS / 125 / 60 + 1);
    for (const int32_t skill : world.skill_uses())
        EXPECT_FALSE(is_auto_excluded(skill)) << skill;
    for (const int32_t skill : world.attacks())
        EXPECT_FALSE(is_auto_excluded(skill)) << skill;
}

}  // namespace
}  // namespace pq
