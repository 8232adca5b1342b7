#include "gameplay/autoplay/auto_play.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../support/app_temp_dir.h"
#include "../../support/auto_play_fixture.h"
#include "autoplay_run/field_world_lockstep.h"
#include "../../support/process_state.h"
#include "demodata/demo_contributors.h"
#include "gameplay/autoplay/autoplay_log.h"
#include "gameplay/mapobjects/mob.h"
#include "net/handlers/handler_registry.h"
#include "net/session.h"
#include "testserver/field_world.h"

namespace pq {
namespace {

// Auto-play hunting on the auto-play field against the field world, played in
// lockstep with the client.
class AutoPlayWalk : public test::AutoPlayTest {
protected:
    static constexpr int WALK_STEPS = 3 * 60 * 125;  // three game minutes
    static constexpr uint32_t WALK_SEED = 7;

    testserver::Scenario server_scenario() override { return lockstep_.scenario(); }
    void SetUp() override {
        test::AutoPlayTest::SetUp();
        if (HasFatalFailure())
            return;
        register_handlers(Session::get().dispatcher());
        ASSERT_TRUE(lockstep_.take_connection());
        enter(demo::AUTOPLAY_FIELD_MAP);
    }
    void TearDown() override {
        lockstep_.release();
        test::AutoPlayTest::TearDown();
        // The handlers registered above leave with the Session.
        test::renew<Session>();
    }

    void send_all(const std::vector<testserver::Packet>& packets) { lockstep_.send_all(packets); }

    fieldrun::FieldWorldLockstep lockstep_;
};

TEST_F(AutoPlayWalk, ReachesEveryPlatformItCanAndCountsTheIslandUnreachable) {
    test::ScopedEnv log_wanted("LARKSPIRE_AUTOPLAY_LOG", "1");
    reset_autoplay_log();
    testserver::FieldWorld world(*testserver::field_plan("autoplay"), WALK_SEED);
    send_all(world.start(false));
    Session::get().read();
    autoplay().toggle();

    std::set<std::string> kinds;
    std::set<std::string> climbs;
    std::set<int32_t> chosen;
    for (int i = 0; i < WALK_STEPS; ++i) {
        lockstep_.step(world);
        const std::string& decision = autoplay().decision;
        if (decision.rfind("route ", 0) == 0) {
            const size_t colon = decision.find(": ");
            const std::string edge = decision.substr(colon + 2);
            kinds.insert(edge.substr(0, edge.find(" at x ")));
            if (edge.rfind("climb up", 0) == 0)
                climbs.insert(edge.substr(0, edge.find(" -> ")));
        }
        if (autoplay().target_oid != 0)
            chosen.insert(autoplay().target_oid);
    }

    std::string world_log;
    for (const std::string& line : world.log())
        world_log += line + "\n";
    EXPECT_EQ(world.rejected(), 0u) << world_log;
    EXPECT_GT(world.checked(), 1000u);
    const std::vector<std::string> tagged = {"ground", "ledge", "upper", "ground", "upper", "perch", "ground"};
    EXPECT_EQ(world.tagged(), tagged) << world_log;
    // The ledge by a jump, the upper floor by the ladder and by the rope, the
    // perch by the ladder beside it, and down again by drops and walks.
    for (const char* kind : {"walk off", "drop", "jump", "climb up"})
        EXPECT_EQ(kinds.count(kind), 1u) << kind;
    EXPECT_EQ(climbs, (std::set<std::string>{"climb up at x 900", "climb up at x 1500", "climb up at x 1870"}));

    // The island's monster is never chased; once it is all that is left the
    // choice names it as unreachable.
    int32_t island = 0;
    for (const auto& [oid, mob] : stage().get_mobs().get_mobs())
        if (mob->get_position().x() > 3000)
            island = oid;
    ASSERT_NE(island, 0);
    EXPECT_EQ(chosen.count(island), 0u);
    const std::string log = test::read_text_file(dir.path() / "autoplay.log");
    EXPECT_NE(log.find("1 unreachable (e.g. " + std::to_string(island) + " at "), std::string::npos);
    EXPECT_EQ(autoplay().decision, "wait: no reachable monster (0 ignored)");
}

}  // namespace
}  // namespace pq
